# The barbarians know what they came for.
for moment in 0 0.95 1.9; do
    crowd $moment 0.07 6 0 175 "¡Cabeza!"
    thump 0.6 130 50 | lay "$(calc "$moment + 0.17")" 0
done
crowd 2.8 0.25 8 0 100 "[['e::::::]]" "[['a::::::]]"
yard -4
effect
