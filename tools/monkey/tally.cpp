/*
 * Keeps the score of a run: how often each kind of event came, how often each screen was entered,
 * and a fingerprint by which two runs can be compared. note() recognises the screens in a player's
 * scene by their landmarks and compares them with those of the same viewer's last note. A call to
 * count() alone changes neither the event total nor the fingerprint.
 */
#include "monkey/tally.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace monkey {
namespace {

// A screen, and a picture or the start of a text that gives it away.
struct Landmark {
    std::string_view screen;
    std::string_view sign;
};

constexpr Landmark kLandmarks[]{
    {"main menu", "modosolitario.png"},
    {"offer to quit", "Salir del Juego"},
    {"categories", "caballero.png"},
    {"mini clue", "pliego.png"},
    {"round won", "Completaste la Palabra"},
    {"round lost", "Tu Palabra Era:"},
    {"level-up", "Subiste de Nivel"},
    {"item unlocked", "Elemento Desbloqueado"},
    {"advert", "anuncio.png"},
    {"pause", "JUEGO PAUSADO"},
    {"definition", "Cerrar"},
    {"volume", "Controla el Volumen"},
    {"shop", "CARITAS"},
    {"daily gift", "Regalos cada 24 horas"},
    {"channel offer", "OFERTA DE YOUTUBE"},
    {"settings", "Ajustes"},
    {"blocked players", "¡Presiona su nombre para Desbloquear!"},
    {"inbox", "Tus Mensajes"},
    {"rankings", "Solo Amigos"},
    {"profile", "Ha visto "},
    {"friend search", "ENCUENTRA AMIGOS"},
    {"cloud choice", "NUESTRA NUBE"},
    {"sign-in sheet", "Tu cuenta de Vuzezezuruza"},
    {"lobby", "JUGAR AHORA!"},
    {"waiting room", "botones/brujula0.png"},
    {"invitation", "Ahora No"},
    {"match card", "¡PREPÁRATE!"},
    {"match board", "JUEGA"},
    {"quick messages", "botones/messageboard2.png"},
    {"surrender", "Si, Me Rindo"},
    {"match result", "LOBBY"},
    {"rematch asked", "Revancha?"},
};

// Multiplying after each step makes the order matter. std::hash may differ between standard
// libraries, so fingerprints compare only between builds that hash alike.
std::uint64_t mixed(std::uint64_t hash, std::string_view text) {
    return (hash ^ std::hash<std::string_view>{}(text)) * 0x100'0000'01B3;
}

}  // namespace

void Tally::note(const std::string& kind, const std::string& viewer,
                 const std::vector<platform::VisibleNode>& scene) {
    ++events_;
    count(kind);

    // Being a sorted set, it counts a sign found twice once, and keeps the order of the nodes out
    // of the fingerprint. Its views point into kLandmarks, so they stay valid after the scene is
    // gone.
    std::set<std::string_view> showing;
    for (const platform::VisibleNode& node : scene) {
        const std::string& name = node.image.empty() ? node.text : node.image;
        for (const auto& [screen, sign] : kLandmarks) {
            if (name.starts_with(sign)) showing.insert(screen);
        }
    }
    fingerprint_ = mixed(fingerprint_, kind);
    for (const std::string_view screen : showing) {
        // Adds one only if this viewer's last note lacked the screen: a shop seen in three notes
        // running is one visit, and a return to it is a second.
        visits_[screen] += !showing_[viewer].contains(screen);
        fingerprint_ = mixed(fingerprint_, screen);
    }
    showing_[viewer] = std::move(showing);
}

void Tally::print() const {
    fmt::print("{} events, fingerprint {:016x}\n", events_, fingerprint_);
    for (const auto& [what, times] : counts_) fmt::print("{:>10} {}\n", times, what);
    fmt::print("Screens entered:\n");
    // Goes by the table, so that a screen never entered is listed too, with 0.
    for (const Landmark& landmark : kLandmarks) {
        const auto visits = visits_.find(landmark.screen);
        fmt::print("{:>10} {}\n", visits == visits_.end() ? 0 : visits->second, landmark.screen);
    }
}

}  // namespace monkey
