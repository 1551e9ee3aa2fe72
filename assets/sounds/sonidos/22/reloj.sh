# The last five seconds of a turn: tick, tock, and twice as fast at the end.
tick() {
    ring 0.2 "$2" $(($2 * 17 / 10)) $(($2 * 29 / 10)) | lay "$1" 0
    burst 0.025 2500 9000 | lay "$1" -3
    ring 0.1 3100 4700 | lay "$(calc "$1 + 0.03")" -12
}
for moment in 0 1 2 3 3.5 4 4.5; do tick $moment 1150; done
for moment in 0.5 1.5 2.5 3.25 3.75 4.25 4.75; do tick $moment 820; done
effect
