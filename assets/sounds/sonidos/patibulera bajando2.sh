# The blade slips one notch: three teeth of the ratchet, a groan and a clank.
for moment in 0 0.07 0.14; do knock $moment -6 720; done
creak 0.3 85 42 640 | lay 0.02 -4
chain 0.05 0.25 -11
knock 0.29 0 190
ring 0.9 617 1043 1721 2590 | lay 0.29 -7
effect
