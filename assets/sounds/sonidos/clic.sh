# A small latch, down and up.
ring 0.16 1320 2210 3470 | lay 0 0
burst 0.02 2000 9000 | lay 0 -5
ring 0.14 1760 2950 4400 | lay 0.04 -2
effect
