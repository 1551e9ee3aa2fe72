# A barbarian raps over the winner's dance. He comes in on its seventh beat, two before a bar line,
# and must be done in 15 s.
beat() { calc "$1 * 60 / 90"; }

# verse BEAT TEXT: a line fitted to three beats, which the crowd answers on the fourth.
verse() {
    say bruto "$2" 56 215 > "$work/verse.sox"
    sox "$work/verse.sox" "$work/verse.wav"
    lay "$(beat "$1")" 0 tempo -s "$(calc "$(soxi -D "$work/verse.wav") / $(beat 2.9)")" < "$work/verse.sox"
    crowd "$(beat "($1 + 3)")" 0.03 4 -6 190 "¡Ey!"
}
crowd 0 0.03 4 -6 190 "¡Ey!"
crowd "$(beat 1)" 0.03 4 -6 190 "¡Jo!"
verse 2 "¡Bárbaro bárbaro qué destreza!"
verse 6 "¡Letra por letra salvó la cabeza!"
verse 10 "¡Llora el verdugo se oxida el acero!"
verse 14 "¡Baila conmigo el pueblo entero!"
crowd "$(beat 18)" 0.05 7 -3 150 "¡Bárbaro!"
laugh bruto "$(beat 20)" "$(beat 0.25)" "¡Ja!" 80 68 56 44
yard -10
music
