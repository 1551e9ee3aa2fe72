# The blade falls: the catch, 200 ms of steel in its groove, and the block.
knock 0 -8 820
swish 0.18 0.04 1500 9000 | lay 0.01 -2
generate 0.21 sawtooth 1500/3900 gain -9 tremolo 90 70 fade h 0.15 0.21 0.02 | lay 0 -15
thump 0.6 170 45 | lay 0.2 0
knock 0.2 -1 230
ring 2.2 1870 2793 4127 5610 7340 | lay 0.2 -6
effect
