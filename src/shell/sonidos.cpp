/*
 * Plays the game's sounds through the platform audio, from a fixed table that ties each number to
 * a file and to a class, effect or music. The constructor preloads the files of the table. A call
 * to suena picks a channel, finds the row, checks the player's switch for its class, then sets the
 * volume and starts playback. Switches and volumes are read from the record at each call, so a
 * change there reaches the next sound by itself, while aplicaVolumenDeMusica carries it to three
 * tunes already playing.
 */
#include "shell/sonidos.hpp"

#include <algorithm>
#include <array>

#include "platform/audio.hpp"
#include "platform/console.hpp"
#include "shell/registro.hpp"

namespace shell {
namespace {

using namespace std::chrono_literals;

// Decides which switch and volume of the record govern a sound: sonido and maxefectos, or musica
// and maxmusica.
enum class Clase { Efecto, Musica };

struct Entrada {
    int id;
    const char* archivo;
    Clase clase = Clase::Efecto;
};

// The ids must match the values of Sonido, because suena looks rows up by that number. They need
// not be contiguous: 14 to 19 have no row.
constexpr std::array TablaSonidos{
    Entrada{1, "sonidos/gente vociando.mp3", Clase::Musica},
    Entrada{2, "sonidos/patibulera bajando.mp3"},
    Entrada{3, "sonidos/patibulera bajando2.mp3"},
    Entrada{4, "sonidos/patibulera1.mp3"},
    Entrada{5, "sonidos/corta cabeza.mp3"},
    Entrada{6, "sonidos/cabeza al suelo.mp3"},
    Entrada{7, "sonidos/alivio gente.mp3"},
    Entrada{8, "sonidos/cabeza deslizandose.mp3"},
    Entrada{9, "sonidos/clic.mp3"},
    Entrada{10, "sonidos/letra correcta.mp3"},
    Entrada{11, "sonidos/yahoo.mp3", Clase::Musica},
    Entrada{12, "sonidos/levelup.mp3"},
    Entrada{13, "sonidos/letra error.mp3"},
    Entrada{20, "sonidos/finales/introp bajo mas.mp3", Clase::Musica},
    Entrada{21, "sonidos/finales/juego fondo sin.mp3", Clase::Musica},
    Entrada{22, "sonidos/finales/juego fondo con .mp3", Clase::Musica},
    Entrada{23, "sonidos/finales/expetativa navaja.mp3", Clase::Musica},
    Entrada{24, "sonidos/finales/voces_barbaros.mp3"},
    Entrada{25, "sonidos/finales/papel.mp3"},
    Entrada{26, "sonidos/finales/ojo revelador.mp3"},
    Entrada{27, "sonidos/finales/win.mp3"},
    Entrada{28, "sonidos/finales/voz2-patibulera.mp3"},
    Entrada{29, "sonidos/finales/voz1-risa.mp3"},
    Entrada{30, "sonidos/finales/voz3-risa.mp3"},
    Entrada{31, "sonidos/finales/voz4-juega juega.mp3"},
    Entrada{32, "sonidos/finales/voz5-heyjuega.mp3"},
    Entrada{33, "sonidos/finales/voz6-juegajuega.mp3"},
    Entrada{34, "sonidos/finales/voz7-juegajuega.mp3"},
    Entrada{35, "sonidos/finales/voz8-conversacion.mp3"},
    Entrada{36, "sonidos/finales/voz9-oye tu.mp3"},
    Entrada{37, "sonidos/finales/voz10-vasonoajugar.mp3"},
    Entrada{38, "sonidos/finales/voz11-seleccionaalgo.mp3"},
    Entrada{39, "sonidos/finales/voz12-todosestamosesperando.mp3"},
    Entrada{40, "sonidos/finales/voz13-cuandovasadarlealboton.mp3"},
    Entrada{41, "sonidos/finales/voz14-hey.mp3"},
    Entrada{42, "sonidos/finales/voz15-heytu.mp3"},
    Entrada{43, "sonidos/finales/voz16-heytuuu.mp3"},
    Entrada{44, "sonidos/22/hip hop.mp3", Clase::Musica},
    Entrada{45, "sonidos/22/barbaro.mp3", Clase::Musica},
    Entrada{46, "sonidos/22/madera.mp3"},
    Entrada{47, "sonidos/22/reloj.mp3"},
    Entrada{48, "sonidos/22/transicion.mp3", Clase::Musica},
    Entrada{49, "sonidos/22/tristeza.mp3"},
    Entrada{50, "sonidos/22/chain.mp3"},
};

constexpr int kUltimoCanalPropio = 29;
constexpr int kPrimerRotatorio = 24;
constexpr int kUltimoRotatorio = 28;

int numero(Sonido sonido) {
    return static_cast<int>(sonido);
}

}  // namespace

Sonidos::Sonidos(platform::Audio& audio, const platform::Console& consola, const Registro& Game)
    : audio_(audio), consola_(consola), Game_(Game), rotatorio_(kPrimerRotatorio) {
    for (const Entrada& entrada : TablaSonidos) audio_.preload(entrada.archivo);
}

// Numbers up to 29 map to themselves. Higher ones take turns on 24 to 28: from a fresh start, five
// in a row get 24, 25, 26, 27 and 28, and the sixth gets 24 again. Sounds 24 to 28 therefore share
// their channels with the rotation.
int Sonidos::canalPara(Sonido sonido) {
    if (numero(sonido) <= kUltimoCanalPropio) return numero(sonido);
    const int canal = rotatorio_;
    rotatorio_ = canal == kUltimoRotatorio ? kPrimerRotatorio : canal + 1;
    return canal;
}

void Sonidos::suena(Sonido sonido, int loops, platform::Callback onComplete) {
    consola_.log("SONIDO " + std::to_string(numero(sonido)));
    // Runs before the lookup and the switch test, so even a silenced sound above 29 uses up its
    // turn.
    const int canal = canalPara(sonido);
    const auto entrada = std::ranges::find(TablaSonidos, numero(sonido), &Entrada::id);
    if (entrada == TablaSonidos.end()) return;
    const bool esMusica = entrada->clase == Clase::Musica;
    if (!(esMusica ? Game_.musica : Game_.sonido)) return;

    platform::Playback toque{.file = entrada->archivo, .channel = canal, .loops = loops, .fadeIn = 10ms};
    // Barbaro is limited to 15 seconds and its onComplete is not handed on, so a caller cannot
    // chain anything to its end.
    if (sonido == Sonido::Barbaro) {
        toque.limit = 15s;
    } else {
        toque.onComplete = std::move(onComplete);
    }
    // Set on each play, because a rotating channel may last have carried a sound of the other
    // class.
    audio_.setVolume(canal, esMusica ? Game_.maxmusica : Game_.maxefectos);
    audio_.play(std::move(toque));
}

// Uses the number as a channel and does not look at what plays there. Sounds above 29 run on the
// rotating channels, which stopTodas reaches.
void Sonidos::stop(Sonido canal, platform::Millis time) {
    consola_.log("parando " + std::to_string(numero(canal)));
    audio_.fadeOut(numero(canal), time);
}

void Sonidos::stopTodas() {
    for (int canal = kPrimerRotatorio; canal <= kUltimoRotatorio; ++canal) audio_.fadeOut(canal, 100ms);
}

void Sonidos::stopFondo() {
    stop(Sonido::FondoSin);
    stop(Sonido::FondoCon);
}

bool Sonidos::sonando(Sonido canal) const {
    return audio_.playing(numero(canal));
}

void Sonidos::aplicaVolumenDeMusica() {
    for (const Sonido canal : {Sonido::MusicaMenu, Sonido::FondoSin, Sonido::FondoCon}) {
        audio_.setVolume(numero(canal), Game_.maxmusica);
    }
}

}  // namespace shell
