# Synthesised sources: things that are struck, scraped and rattled.

generate() { sox -r 44100 -c 1 -n -p synth "$@"; }

# ring LENGTH FREQUENCY...: a struck body. Each partial is weaker and dies sooner than the one before.
ring() {
    awk -v life="$1" -v frequencies="${*:2}" 'BEGIN {
        print "; Sample Rate 22050"
        print "; Channels 1"
        partials = split(frequencies, frequency)
        for (t = 0; t < 0.7 * life; t += 1 / 22050) {
            sum = 0
            for (n = 1; n <= partials; n++)
                sum += 0.7 ^ n * sin(6.2832 * frequency[n] * t) * exp(-11 * t * (0.65 + 0.35 * n) / life)
            print t, 0.4 * sum
        }
    }' | sox -t dat - -p
}

# thump LENGTH FROM TO: a dull blow whose pitch falls.
thump() { generate "$1" sine "$2/$3" gain -6 fade l 0 "$1" "$1" overdrive 12 0; }

# burst LENGTH LOW HIGH: a crack of noise within a band.
burst() { generate "$1" whitenoise gain -9 highpass "$2" lowpass "$3" fade l 0 "$1" "$1"; }

# swish RISE FALL LOW HIGH: noise within a band that swells and fades.
swish() {
    local length
    length=$(calc "$1 + $2")
    generate "$length" pinknoise gain -6 highpass "$3" lowpass "$4" fade h "$1" "$length" "$2"
}

# creak LENGTH FROM TO BODY: wood that sticks and slips FROM to TO times a second, resonating at BODY.
creak() {
    generate "$1" sawtooth "$2/$3" gain -24 highpass 500 equalizer "$4" 12q 18 \
        equalizer $(($4 * 17 / 10)) 14q 14 equalizer $(($4 * 29 / 10)) 16q 10 lowpass 3500 fade h 0.04 "$1" 0.1
}

# knock TIME LEVEL PITCH: lays a knock on a plank.
knock() {
    ring 0.28 "$3" $(($3 * 158 / 100)) $(($3 * 257 / 100)) $(($3 * 41 / 10)) | lay "$1" "$2"
    burst 0.04 900 5000 | lay "$1" $(($2 - 5))
}

# roll LIMIT: sets `die` to a number below LIMIT, from a sequence that is the same on every machine.
chance=2024
roll() {
    chance=$(((chance * 1103515245 + 12345) % 2147483648))
    die=$((chance / 65536 % $1))
}

# scatter TIME LENGTH COUNT LEVEL SOURCE...: lays the source COUNT times at uneven moments, pitches and levels.
scatter() {
    local n moment pitch
    "${@:5}" > "$work/grain.sox"
    for ((n = 0; n < $3; n++)); do
        roll 90 && moment=$(calc "$1 + $2 * ($n + $die / 100) / $3")
        roll 900 && pitch=$((die - 450))c
        roll 9 && lay "$moment" $(($4 - die)) speed "$pitch" rate 44100 < "$work/grain.sox"
    done
}

# chain TIME LENGTH LEVEL: lays iron links running over each other.
chain() { scatter "$1" "$2" "$(awk "BEGIN { print int($2 * 36) }")" "$3" ring 0.3 2350 3710 5230 1490 6890; }
