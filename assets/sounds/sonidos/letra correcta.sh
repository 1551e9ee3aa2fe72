# Two bright notes upwards. It comes once for every tile, so it is short.
phrase 9 "b e'4" | lay 0 0
phrase 46 "B [eb]4" | lay 0 -3
mix fade h 0 0.65 0.45
effect
