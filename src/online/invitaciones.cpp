/*
 * Takes a friend's invitation through both of its sides. The inviter's side makes a deal and
 * raises Invita; the friend's side puts up a banner, whose answer becomes either AceptaInvitacion
 * or a refusal sent to the inviter. The match itself changes only through ocurre_, and the effects
 * of that call on muestra, quita and reconfirma. Those three share alerta_, keyed by the inviter's
 * user id.
 */
#include "online/invitaciones.hpp"

#include "common/reglas.hpp"
#include "online/apuestas.hpp"
#include "online/reparto.hpp"

namespace online {
namespace {

using Tipo = social::Notificacion::Tipo;

std::string condiciones(const DatosPartida& partida) {
    return "La Apuesta es de " + std::to_string(partida.apuesta) + " Coronas y la categoría es " +
           std::string(categoriasTT(partida.categoriajuego));
}

}  // namespace

// ---- The inviter's side ----

void Invitaciones::JuegaConAmigo(const shell::FilaAmigo& amigo) {
    const DatosJugador oponente{.ganados = amigo.ganados,
                                .perdidos = amigo.perdidos,
                                .nombre = amigo.nombre,
                                .usuario = amigo.idlogueo,
                                .push = amigo.pushtoken,
                                .idmultiplayer = amigo.idmultiplayer,
                                .caraseleccionada = kCaraSupuesta};
    repartePalabra(app_, nuevaPartida(app_, amigo.idlogueo, "0", categoriaseleccionada(app_.Game)),
                   [this, oponente](const DatosPartida& partida) {
                       // The lobby is looked for when the deal is ready, not when the friend was
                       // chosen: if it is no longer up, the deal is dropped and no Invita is
                       // raised.
                       if (!escenas_.lobbydesplegado()) return;
                       ocurre_(Invita{.partida = partida, .oponente = oponente, .yo = sesion_.misDatos()});
                   });
}

// Here `name` is the sender's user id, which Rechazo needs, and `id` would be his chat id. The
// bubble shows in whatever phase the refusal comes.
void Invitaciones::nopuedojugarahora(const platform::ChatPeer& remitente) {
    notificaciones_.nuevo({.tipo = Tipo::Burbuja, .titulo = "No Puedo!"});
    ocurre_(Rechazo{.de = remitente.name});
}

// ---- The friend's side ----

void Invitaciones::muestra(const Reparto& invitacion, const std::string& remitente) {
    // Only his last invitation stands.
    Group& alerta = alerta_[invitacion.jugador.usuario];
    // For an inviter not yet in the map, operator[] has just made an empty Group, and remove runs
    // on that.
    alerta.remove();
    alerta =
        notificaciones_
            .nuevo({.tipo = Tipo::Invitacion,
                    .titulo = "TE HA INVITADO A JUGAR!",
                    .texto = condiciones(invitacion.partida),
                    .nombre = invitacion.jugador.nombre,
                    .usuario = invitacion.jugador.usuario,
                    .callback = [this, invitacion](
                                    auto apuesta) { RespondeInvitacion(invitacion, apuesta.has_value()); },
                    .apuesta = invitacion.partida.apuesta})
            .grupo;
    escenas_.ponAlerta(alerta);
    // The inviter's game turns this into InvitacionEntregada, and only if it already holds this
    // player as its opponent.
    sesion_.envia(remitente, control(Codigo::EstatusComunicacion)
                                 .pon(common::campo::kMiId, sesion_.miid())
                                 .pon(common::campo::kRoom, sesion_.data().partida.roompartida)
                                 .pon(common::campo::kComunicacion, 1));
}

// Extracting drops the entry along with what it shows; an inviter with no entry is passed over.
void Invitaciones::quita(const std::string& de) {
    if (const auto alerta = alerta_.extract(de)) alerta.mapped().remove();
}

void Invitaciones::RespondeInvitacion(const Reparto& invitacion, bool acepta) {
    if (!acepta) return rechaza(invitacion);
    // Coins equal to the bet are enough: with a bet of 100, 100 coins go on and 99 refuse.
    if (app_.Game.coronas < invitacion.partida.apuesta) {
        rechaza(invitacion);
        app_.MASTER.mensaje(coronasInsuficientes());
        return;
    }
    ocurre_(AceptaInvitacion{.invitacion = invitacion, .yo = sesion_.misDatos()});
}

void Invitaciones::rechaza(const Reparto& invitacion) {
    // The chat id is copied, so the refusal does not depend on the invitation still existing when
    // the timer fires.
    app_.manager.after(500ms, [this, anfitrion = invitacion.jugador.idmultiplayer] {
        sesion_.envia(anfitrion, control(Codigo::NoPuedoJugarAhora)
                                     .pon(common::campo::kNombre, app_.Game.nombre)
                                     .pon(common::campo::kIdUsuario, sesion_.yo()));
    });
}

void Invitaciones::reconfirma(const Reparto& invitacion) {
    app_.log("estatus EN MEDIO DE PARTIDA");
    // The box takes the banner's place under the same key, so that quita can still remove it if
    // the inviter withdraws.
    alerta_[invitacion.jugador.usuario] = app_.MASTER.mensaje(
        {.titulo = "RECONFIRMANDO",
         .cuerpo = "Estas en medio de una partida, si sales perderás, estas seguro de irte?",
         .etiqueta1 = "SI, me voy!",
         .etiqueta2 = "CANCELAR",
         .imagen = Gesto::Inquieto,
         .alPulsar = [this, invitacion](int boton) {
             // Any other button raises no event, and the match in play goes on.
             if (boton == 1)
                 ocurre_(AceptaInvitacion{
                     .invitacion = invitacion, .yo = sesion_.misDatos(), .confirmada = true});
         }});
}

}  // namespace online
