# The scenery is hauled along for half a second.
chain 0 0.55 0
scatter 0 0.5 7 -5 ring 0.2 870 1430 2260
swish 0.1 0.45 120 700 | lay 0 -10 tremolo 22 70
knock 0.52 -6 160
effect
