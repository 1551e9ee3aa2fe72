# A parchment is unrolled and snapped flat.
swish 0.14 0.2 1400 8000 | lay 0 -5 tremolo 31 60
scatter 0 0.36 26 -2 burst 0.035 1800 9000
burst 0.16 300 4000 | lay 0.37 0
scatter 0.4 0.12 4 -12 burst 0.03 2500 9000
effect
