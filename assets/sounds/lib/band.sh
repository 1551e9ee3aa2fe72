# Sources played on the sampled instruments.

# Plays the ABC tune that is piped in. A line "%%drums" turns a voice into the kit of scores/drums.abc.
perform() {
    sed "/^%%drums/r $studio/scores/drums.abc" > "$work/tune.abc"
    abc2midi "$work/tune.abc" -o "$work/tune.mid" > "$work/tune.log"
    if grep -E '^(Error|Warning)' "$work/tune.log" >&2; then return 1; fi
    fluidsynth -niq -f /dev/null -r 44100 -g 0.3 -C 0 -O float -F "$work/tune.wav" \
        -o synth.reverb.room-size=0.45 -o synth.reverb.level=0.6 "$soundfont" "$work/tune.mid"
    sox "$work/tune.wav" -p
}

# score NAME [VOICE]: plays scores/NAME.abc, leaving out the voices whose names start with VOICE.
score() {
    awk -v tacet="V:${2:-none}" '/^V:/ { silent = index($0, tacet) == 1 } !silent' "$studio/scores/$1.abc" | perform
}

# phrase PROGRAM NOTES: a few ABC notes, each unit 50 ms long, on a General MIDI program or on "drums".
phrase() {
    local instrument="%%MIDI program $1"
    [[ $1 != drums ]] || instrument=%%drums
    printf '%s\n' X:1 T:Phrase M:none L:1/16 Q:1/4=300 K:C V:1 "$instrument" "$2 z8" | perform
}
