# A harp runs up to a trumpet call and a bell.
phrase 46 "G,CEGcegc' [ee']12" | lay 0 -2
phrase 56 "[EG]2[Gc]2[ce]2 [eg]3[ce] [gc']12" | lay 0.35 0
phrase 9 "c'e'g'c''12" | lay 0.85 -6
phrase drums "ffff [Cf]8" | lay 0.65 -7
mix fade h 0 2.2 0.7
effect
