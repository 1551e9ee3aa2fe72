# Every button: a knuckle on an oak plank.
knock 0 0 430
thump 0.2 260 150 | lay 0 -5
ring 0.35 545 1190 | lay 0.004 -8
effect
