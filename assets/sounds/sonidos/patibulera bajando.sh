# The winch pays out a long stretch of rope.
creak 1.1 28 64 520 | lay 0 -2
for moment in 0 0.17 0.33 0.48 0.62 0.75 0.87; do knock $moment -7 610; done
chain 0.2 0.7 -12
knock 1.05 0 170
effect
