# The hecklers. Each is a synthetic voice, slowed or hurried so that his whole body changes size.

# say WHO TEXT [PITCH] [PACE]: PITCH (0 to 99) and PACE (words a minute) override the character's own.
# Within [[ ]] the text is phonemes, where each colon draws a vowel out.
say() {
    local variant pitch pace size rasp growl
    case $1 in
        bruto)   variant=m3 pitch=48 pace=185 size=0.84 rasp=12 growl=40 ;;  # huge and hoarse
        verdugo) variant=m1 pitch=36 pace=190 size=0.80 rasp=9  growl=30 ;;  # the executioner
        flaco)   variant=m2 pitch=72 pace=165 size=1.10 rasp=10 growl=15 ;;  # thin and impatient
        viejo)   variant=m7 pitch=58 pace=155 size=0.96 rasp=14 growl=50 ;;  # all gravel
        comadre) variant=f2 pitch=62 pace=170 size=0.98 rasp=10 growl=20 ;;  # sells fish, and is heard
    esac
    espeak-ng -v "es-419+$variant" -p "${3:-$pitch}" -s "${4:-$pace}" -a 70 -w "$work/voice.wav" "$2"
    sox "$work/voice.wav" -p gain -6 speed "$size" rate 44100 \
        silence 1 0.002 -55d reverse silence 1 0.002 -55d fade t 0.02 reverse \
        highpass 110 equalizer 2400 1q 5 norm -6 tremolo 37 "$growl" overdrive "$rasp" 8 lowpass 6500 fade t 0.004
}

# crowd TIME SPREAD COUNT LEVEL PACE TEXT...: lays COUNT people all about, who start within SPREAD of TIME
# and take the texts in turn. The effects in `manner`, if it is set, apply to each of them.
crowd() {
    local people=(bruto flaco comadre viejo verdugo) texts=("${@:6}") n moment pitch pace place
    for ((n = 0; n < $3; n++)); do
        roll 100 && moment=$(calc "$1 + $2 * ($n + $die / 100) / $3")
        roll 55 && pitch=$((44 + die))
        roll 30 && pace=$(($5 - 15 + die))
        roll 160 && place=$(calc "$die / 100 - 0.8")
        roll 6
        say "${people[n % 5]}" "${texts[n % ${#texts[@]}]}" "$pitch" "$pace" | side "$place" |
            lay "$moment" $(($4 - die)) ${manner:-} lowpass 4200
    done
}

# laugh WHO TIME STEP SYLLABLE PITCH...: lays one syllable at each pitch, STEP apart and dying away.
laugh() {
    local n=0 pitch
    for pitch in "${@:5}"; do
        say "$1" "$4" "$pitch" 230 | lay "$(calc "$2 + $n * $3")" $((-n))
        n=$((n + 1))
    done
}

# heckle: finishes a recipe of voices.
heckle() {
    yard -9
    effect
}
