# Something round and none too full bounces on the boards.
bounce() {
    thump 0.4 $(($3 * 8 / 10)) 60 | lay "$1" "$2"
    knock "$1" $(($2 - 1)) "$3"
}
bounce 0 0 240
bounce 0.3 -4 265
bounce 0.51 -8 290
bounce 0.65 -12 315
bounce 0.74 -17 335
effect
