# A cabbage meets a cleaver, and comes off with a pop.
swish 0.07 0.03 2500 10000 | lay 0 -5
burst 0.25 500 6000 | lay 0.08 0
scatter 0.08 0.12 7 -3 burst 0.05 700 2600
thump 0.3 240 70 | lay 0.08 -1
generate 0.09 sine 260/1100 gain -6 fade h 0.01 0.09 0.04 | lay 0.22 -6
effect
