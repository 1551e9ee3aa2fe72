# Magic: a whole-tone shimmer and a far choir.
phrase 8 "cde^f^g^ac'd'e'^f'^g'^a' c''8" | lay 0 0
phrase 52 "[CE^Gd]16" | lay 0 -7
swish 0.5 0.6 6000 13000 | lay 0 -16 tremolo 16 60
yard -3
mix fade h 0 1.7 0.7
effect
