# One whoop, and the whole fair cheers, whistles and claps.
say flaco "[[ja:x'u::::::]]" 95 130 | lay 0 3 bend 0.25,400,0.15 0.1,-500,0.25
crowd 0.35 1.1 16 -4 110 "[[bj'e::::n]]" "¡Bravo!" "[['e::::::]]" "¡Viva!" "[[w'e:::pa:]]" "[[ol'e::::]]"
phrase 126 "C50" | lay 0.2 -6 fade h 0.2 3 1.4
generate 0.22 sine 1500/2900 gain -6 fade h 0.04 0.22 0.04 | side 0.6 | lay 0.9 -13
generate 0.45 sine 3000/1700 gain -6 fade h 0.04 0.45 0.2 | side 0.6 | lay 1.17 -13
yard -5
music
