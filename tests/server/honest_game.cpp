#include "server/honest_game.hpp"

#include "common/reparto.hpp"

namespace server::test {
namespace {

using common::Paquete;

common::DatosJugador player(const Member& member) {
    return {.nombre = "Jugador " + member.id, .usuario = member.id, .idmultiplayer = member.chatId};
}

common::Reparto reparto(const Member& dealer, const Layout& layout) {
    return {.jugador = player(dealer),
            .partida = {.idpartida = layout.matchId,
                        .categoriabase = 100,
                        .categoriajuego = 5,
                        .ncategoria = "animales",
                        .palabra = "ELEFANTE",
                        .pista = "El mayor de los animales terrestres de hoy.",
                        .apuesta = layout.bet,
                        .totalletras = 8,
                        .turno = dealer.id,
                        .roompartida = layout.room}};
}

std::string text(const Paquete& packet) {
    return common::preparapaquete(packet);
}

std::string earlier(const Paquete& packet) {
    return common::preparapaquete(packet, common::kFormaAntigua);
}

Paquete earlierDeal(const std::string& code, const Member& dealer, const Layout& layout) {
    return common::paqueteDeJugador(code, player(dealer))
        .pon("turno", dealer.id)
        .pon("palabra", 1)
        .pon("categoriajuego", 5)
        .pon("categoriabase", 100)
        .pon("ncategoria", "animales")
        .pon("roompartida", layout.room);
}

}  // namespace

std::string dealText(const Member& dealer, const Layout& layout) {
    return text(common::paqueteDeReparto("pasarmisdatos", reparto(dealer, layout), 1000));
}

std::string invitationText(const Member& inviter, const Layout& layout) {
    return text(common::paqueteDeReparto("invitacionajuego", reparto(inviter, layout), 1000));
}

std::string answerText(const Member& member) {
    return text(common::paqueteDeJugador("devuelvomisdatos", player(member)));
}

std::string startText(const std::string& matchId) {
    return text({{"codigo", "iniciarpartida"}, {"nombre", "Jugador"}, {"roompartida", matchId}});
}

std::string stillAliveText(const Member& member, const std::string& room) {
    return text({{"codigo", "stillalive"}, {"miid", member.chatId}, {"room", room}});
}

std::string finalText(const std::string& room) {
    return text({{"accion", "final"}, {"razon", "ganador"}, {"updating", "true"}, {"roompartida", room}});
}

std::string surrenderText(const Member& member, const std::string& room) {
    return text({{"accion", "merindo"}, {"sender", member.id}, {"roompartida", room}});
}

std::string abortText(const std::string& room) {
    return text({{"codigo", "muerto"}, {"abortada", "true"}, {"roompartida", room}});
}

std::string rematchText(const std::string& room) {
    return text({{"tipo", "6"},
                 {"titulo", "Revancha?"},
                 {"revancha", "true"},
                 {"accion", "revancha"},
                 {"nubecita", "true"},
                 {"roompartida", room}});
}

std::string earlierDealText(const Member& dealer, const Layout& layout) {
    return earlier(earlierDeal("pasarmisdatos", dealer, layout).pon("idpartida", layout.matchId));
}

std::string earlierInvitationText(const Member& inviter, const Layout& layout) {
    return earlier(earlierDeal("invitacionajuego", inviter, layout));
}

std::string earlierCodeText(const std::string& code) {
    return earlier({{"codigo", code}, {"nombre", "Jugador"}});
}

std::string earlierAnswerText(const Member& member) {
    return earlier(common::paqueteDeJugador("devuelvomisdatos", player(member)));
}

std::string earlierFinalText() {
    return earlier({{"accion", "final"}, {"razon", "ganador"}, {"updating", "true"}});
}

}  // namespace server::test
