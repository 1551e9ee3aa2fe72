// The sound table, and the service that plays it by the player's switches and volumes.
#pragma once

#include "platform/time.hpp"

namespace platform {
class Audio;
class Console;
}  // namespace platform

namespace shell {

struct Registro;

// The value is the sound's number in the table; up to 29 it is also its channel.
enum class Sonido {
    GenteVociando = 1,
    PatibuleraBajando = 2,
    PatibuleraBajando2 = 3,
    Cuchilla = 4,
    CortaCabeza = 5,
    CabezaAlSuelo = 6,
    AlivioGente = 7,
    CabezaDeslizandose = 8,
    Clic = 9,
    LetraCorrecta = 10,
    Yahoo = 11,
    LevelUp = 12,
    LetraError = 13,
    MusicaMenu = 20,
    FondoSin = 21,
    FondoCon = 22,
    Expectativa = 23,
    VocesBarbaros = 24,
    Papel = 25,
    OjoRevelador = 26,
    Win = 27,
    VozPatibulera = 28,
    Risa1 = 29,
    Risa2 = 30,
    PrimeraVoz = 31,  // the idle voice's thirteen prompts
    UltimaVoz = 43,
    HipHop = 44,
    Barbaro = 45,
    Madera = 46,
    Reloj = 47,
    Transicion = 48,
    Tristeza = 49,
    Cadena = 50,
};

inline constexpr int kSinFin = -1;

class Sonidos {
public:
    Sonidos(platform::Audio& audio, const platform::Console& consola, const Registro& Game);

    // `loops` counts the repeats, or is kSinFin. A sound that its switch silences never completes.
    void suena(Sonido sonido, int loops = 0, platform::Callback onComplete = {});
    // Fades out the channel that has this sound's number.
    void stop(Sonido canal, platform::Millis time = platform::Millis{100});
    // Fades out channels 24 to 28, on which the sounds above 29 take turns.
    void stopTodas();
    // Fades out the two tunes of a round.
    void stopFondo();
    bool sonando(Sonido canal) const;
    // Gives the player's music volume to the tunes that are already playing.
    void aplicaVolumenDeMusica();

private:
    int canalPara(Sonido sonido);

    platform::Audio& audio_;
    const platform::Console& consola_;
    const Registro& Game_;
    int rotatorio_;
};

}  // namespace shell
