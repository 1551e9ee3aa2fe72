# The mixing desk. A recipe pipes sources into `lay`, and ends with `effect` or `music`.
# Times are in seconds and levels in dB; [EFFECTS] are further SoX effects.

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# lay TIME LEVEL [EFFECTS]: adds what is piped in to the mix, starting at TIME and peaking at LEVEL.
lay() {
    local layers=("$work"/layer*)
    [[ -e $layers ]] || layers=()
    cat > "$work/take.sox"  # whole, since some effects stop reading early
    sox "$work/take.sox" "$work/layer${#layers[@]}.sox" gain -12 rate 44100 "${@:3}" channels 2 norm $(($2 - 20)) pad "$1"
}

# side POSITION: a filter that places a sound between -1 (left) and 1 (right).
side() { sox -p -p channels 1 remix "1v$(calc "(1 - $1) / 2")" "1v$(calc "(1 + $1) / 2")"; }

# mix [EFFECTS]: sums the layers so far. Only needed to treat the sum before the recipe ends.
mix() {
    local layer inputs=()
    for layer in "$work"/layer*; do inputs+=(-v 1 "$layer"); done
    ((${#inputs[@]} == 3)) || inputs=(-m "${inputs[@]}")
    sox "${inputs[@]}" "$work/mix.sox" "$@"
    rm "$work"/layer*
    mv "$work/mix.sox" "$work/layer0.sox"
}

# yard WET: the short echo of the castle yard.
yard() { mix pad 0 0.6 reverb 35 60 55 80 12 "$1"; }

# loop LENGTH: cuts on the bar line and folds what rings beyond it onto the start, so the join is not heard.
loop() {
    mix pad 0 1
    sox "$work/layer0.sox" "$work/layer1.sox" trim "$1"
    mix trim 0 "$1"
    looped=yes
}

# effect: levels the mix by its loudest moment and writes it.
effect() {
    mix pad 0.012  # the game fades every sound in over 10 ms, which would swallow the attack
    master "RMS Pk" -16
}

# music [LEVEL]: levels the mix by its average, under the effects, and writes it.
music() { master "RMS lev" "${1:--24}"; }

master() {
    local measure=$1 target=$2 level pass sum=$work/layer0.sox
    # Everything stays 20 dB down until the end, so that the limiter has room to work in.
    local limiter=(compand 0,0.01 -90,-90,-27,-27,-20,-23.5,0,-23 0 -90)
    [[ -v looped ]] || mix highpass 35 reverse silence 1 0.002 -72d fade t 0.015 reverse
    for pass in 1 2; do  # the second makes up for what the limiter took
        level=$(sox "$sum" -n pad 0.3 0.1 stats 2>&1 | awk "/^$measure/ { print \$4 }")
        mix gain "$(calc "$target - 20 - ($level)")" "${limiter[@]}"
    done
    # Only at a variable bit rate does SoX record the encoder's padding, which the player then leaves out.
    sox "$sum" -C -4.5 "$work/out.mp3" gain 20
    mv "$work/out.mp3" "$output"
}
