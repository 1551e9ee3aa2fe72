# It becomes a chant.
for moment in 0 0.8 1.6; do
    crowd $moment 0.04 4 0 160 "¡Juega!"
    phrase drums "[CB]4 z [CB]4" | lay "$(calc "$moment + 0.1")" -4
done
heckle
