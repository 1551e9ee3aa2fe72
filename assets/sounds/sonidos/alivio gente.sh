# The crowd lets its breath go.
manner="bend 0.1,-450,0.4 fade h 0.08 0.9 0.5" crowd 0 0.2 14 0 95 "[['a::::::]]" "[['u:::::f]]" "[['o::::::]]"
swish 0.15 1 500 2500 | lay 0 -4
yard -4
effect
