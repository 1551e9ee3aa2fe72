# Through the gate: a rush of air, a roll of the tambora and a chord in the round's key.
swish 0.45 0.25 400 5000 | lay 0 -4 flanger 2 6 40 80 1.2
phrase drums "!mp!DD!mf!DE!f!DEE!ff!E [CC,b]16" | lay 0.05 0
phrase 61 "[B,,B,]3 [E,B,EG]8" | lay 0.3 -2
mix fade h 0 1.7 0.8
music
