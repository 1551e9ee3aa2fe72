# A bassoon's rude two notes downwards.
phrase 70 "!ff!_B,,2 z E,,6" | lay 0 0 overdrive 22 equalizer 900 1q 6
knock 0 -8 210
knock 0.15 -6 150
mix fade h 0 0.65 0.2
effect
