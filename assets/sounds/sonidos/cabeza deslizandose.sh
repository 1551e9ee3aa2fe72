# It rolls away over planks and grit, ever slower.
swish 0.1 1.2 250 1900 | lay 0 0 tremolo 7 75
scatter 0 1 16 -12 burst 0.03 1500 6000
level=-4
for moment in 0.03 0.17 0.32 0.49 0.69 0.93 1.22; do
    knock $moment $level $((230 + 4 * level))
    level=$((level - 2))
done
effect
