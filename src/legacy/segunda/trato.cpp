/*
 * Draws, sends and reads the terms on which two players start a match. The dealing side calls
 * `reparte` to pick a word, a starting player and a room, and `paqueteDeTrato` puts the result in
 * a packet; on the other side `leeTrato` rebuilds the same terms or refuses them. The word itself
 * is not put in the packet, only its list's name and its place in that list. Both sides therefore
 * resolve it through `palabra`, and the lists have to hold the same words in the same order.
 */
#include "legacy/segunda/trato.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "common/reglas.hpp"
#include "common/text.hpp"

namespace legacy::segunda {
namespace {

using common::Paquete;
using online::Codigo;
namespace campo = common::campo;

constexpr int kUltimaCategoriaJugable = 9;
constexpr int kDeportes = 3;

void suponAtuendo(online::DatosJugador& jugador) {
    jugador.patibuleraseleccionada = kAtuendoSupuesto.patibulera;
    jugador.caraseleccionada = kAtuendoSupuesto.cara;
}

// The category has to be one that `buscaCategoria` knows, because its result is dereferenced at
// once. Here it comes from the category table or lies between 1 and the last playable one.
void ponPalabra(Trato& trato, const Palabra& elegida) {
    trato.idpalabra = elegida.idpalabra;
    trato.partida.categoriajuego = elegida.categoria;
    trato.partida.ncategoria = common::buscaCategoria(elegida.categoria)->lista;
    trato.partida.palabra = elegida.word;
    trato.partida.pista = elegida.pista;
}

std::optional<Palabra> leePalabra(App& app, const Paquete& paquete) {
    const auto categoria =
        std::ranges::find(common::categorias, paquete.texto(campo::kNCategoria), &common::Categoria::lista);
    if (categoria == common::categorias.end()) return std::nullopt;
    // The upper bound is the size of this player's own list, so a place beyond its end yields
    // nothing instead of another word.
    const auto indice = paquete.entero(campo::kPalabra, 1, std::ssize(app.palabras.lista(categoria->numero)));
    if (!indice) return std::nullopt;
    return palabra(app, categoria->numero, static_cast<int>(*indice));
}

}  // namespace

std::optional<Palabra> palabra(App& app, std::optional<int> categoria, std::optional<int> indice) {
    if (!categoria) categoria = app.random.between(1, kUltimaCategoriaJugable);
    // The draw above has already filled an omitted category, so only an explicit 10 is turned into
    // 3 here.
    if (categoria == kCualquierCategoria) categoria = kDeportes;

    const auto& lista = app.palabras.lista(*categoria);
    const int cuantas = static_cast<int>(lista.size());
    if (!indice && cuantas > 0) indice = app.random.between(1, cuantas);
    // With an empty list and no index given, `indice` is still unset, and an unset optional
    // compares as less than 1, so this test catches that too. In a list of 5 words, 0 and 6 are
    // refused.
    if (indice < 1 || indice > cuantas) return std::nullopt;

    // Places count from 1 and the list from 0, so place 1 reads element 0.
    const common::EntradaPalabra& entrada = lista[*indice - 1];
    const std::string respuesta = common::upper(entrada.respuesta);
    if (!online::palabraJugable(respuesta)) return std::nullopt;
    return Palabra{
        .word = respuesta, .pista = entrada.definicion, .idpalabra = *indice, .categoria = *categoria};
}

std::optional<Trato> reparte(App& app, online::DatosJugador oponente, int categoriabase,
                             std::string idpartida) {
    const std::string yo = app.Game.idusuario.value_or("");
    Trato trato{.oponente = std::move(oponente),
                .partida = {.idpartida = std::move(idpartida), .categoriabase = categoriabase}};
    // Replaces whatever outfit the caller passed in with the opponent.
    suponAtuendo(trato.oponente);
    trato.partida.turno = app.random.oneIn(2) ? trato.oponente.usuario : yo;

    // Base categories 1 to 9 are used as they are. A base of 10 calls `palabra` without a
    // category, which draws one at random; passing the 10 on would always give the sports list.
    const bool concreta = categoriabase >= 1 && categoriabase <= kUltimaCategoriaJugable;
    const auto elegida = concreta ? palabra(app, categoriabase) : palabra(app);
    // There is no second draw: if the word picked cannot be played, the whole deal comes to
    // nothing and the caller has to handle it.
    if (!elegida) return std::nullopt;
    ponPalabra(trato, *elegida);
    // Players "12" and "34" with a draw of 567 get the room "12-34567". The receiver takes the
    // name from the packet and does not rebuild it.
    trato.partida.roompartida =
        fmt::format("{}-{}{}", yo, trato.oponente.usuario, app.random.between(100, 1000));
    return trato;
}

Paquete paqueteDeTrato(Codigo codigo, const online::DatosJugador& yo, const Trato& trato) {
    const online::DatosPartida& partida = trato.partida;
    Paquete paquete = online::paqueteDeJugador(codigo, yo)
                          .pon(campo::kTurno, partida.turno)
                          .pon(campo::kPalabra, trato.idpalabra)
                          .pon(campo::kCategoriaJuego, partida.categoriajuego)
                          .pon(campo::kCategoriaBase, partida.categoriabase)
                          .pon(campo::kNCategoria, partida.ncategoria)
                          .pon(campo::kRoomPartida, partida.roompartida);
    // Only this code carries the match id and keeps the dealer's outfit. Any other drops both
    // outfit fields, which `leeTrato` makes up for by supposing one when it reads an invitation.
    if (codigo == Codigo::PasarMisDatos) return paquete.pon(campo::kIdPartida, partida.idpartida);
    return paquete.quita(campo::kPatibulera).quita(campo::kCara);
}

std::optional<Trato> leeTrato(App& app, const Paquete& paquete, const platform::ChatPeer& remitente) {
    const auto oponente = online::leeJugador(paquete, remitente);
    const auto elegida = leePalabra(app, paquete);
    const std::string turno = paquete.texto(campo::kTurno);
    const std::string sala = paquete.texto(campo::kRoomPartida);
    // A deal that names this player as his own opponent is refused as well.
    if (!oponente || !elegida || oponente->usuario == app.Game.idusuario) return std::nullopt;
    // The turn must name one of the two players, or neither side would start.
    if (turno != oponente->usuario && turno != app.Game.idusuario) return std::nullopt;
    // The lobby is refused as a match room, since the match must have a room of its own.
    if (!common::safeId(sala) || sala == online::kLobby) return std::nullopt;

    // A missing base category, or one outside 1 to 10, does not spoil the deal; it is read as 10.
    const auto base =
        paquete.entero(campo::kCategoriaBase, 1, kCualquierCategoria).value_or(kCualquierCategoria);
    Trato trato{
        .oponente = *oponente,
        .partida = {
            .idpartida = "", .categoriabase = static_cast<int>(base), .turno = turno, .roompartida = sala}};
    ponPalabra(trato, *elegida);
    // An unset optional compares as less than 0, so a missing or negative id leaves `idpartida`
    // empty without refusing the deal.
    if (online::codigoDe(paquete) == Codigo::InvitacionAJuego) {
        suponAtuendo(trato.oponente);
    } else if (const auto id = paquete.entero(campo::kIdPartida); id >= 0) {
        trato.partida.idpartida = std::to_string(*id);
    }
    return trato;
}

}  // namespace legacy::segunda
