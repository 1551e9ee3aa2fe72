// What one game whispers to another, in both packet forms, as the other game and the server read it.
#include <limits>

#include "fuzz/target.hpp"
#include "online/protocolo.hpp"
#include "server/live/match_signal.hpp"

namespace {

using namespace online;
using fuzz::require;

// Handed to leeJugada as its bound: a count of 0 to 6 passes.
constexpr int kTiles = 7;

// The first pass only brings arbitrary text into the form that preparapaquete writes, so its
// result may differ from the input. From then on, reading and writing must change nothing.
void checkForm(std::string_view text, common::Separadores form) {
    const std::string once = common::preparapaquete(common::recibepaquete(text, form), form);
    require(common::preparapaquete(common::recibepaquete(once, form), form) == once,
            "a packet survives the wire");
}

// The sender's id and name are fixed here, so whatever the packet itself claims, the deal must
// name this sender. A packet that is no deal passes.
void checkDeal(const Paquete& packet) {
    const platform::ChatPeer sender{.id = "7", .name = "1001"};
    const auto deal = leeReparto(packet, sender, "1002");
    if (!deal) return;
    require(deal->partida.apuesta > 0 && cuentaFichas(deal->partida.palabra) > 0, "a deal can be played");
    require(deal->jugador.usuario == sender.name && deal->jugador.idmultiplayer == sender.id,
            "nobody deals in another's name");

    const Paquete again =
        paqueteDeReparto(Codigo::PasarMisDatos, *deal, std::numeric_limits<std::size_t>::max());
    const auto reread = leeReparto(again, sender, "1002");
    require(reread && reread->partida == deal->partida, "a deal reads back the same");
    // Only the call counts here, not its result. The packet above is the one that must read back.
    paqueteDeReparto(Codigo::PasarMisDatos, *deal, 300);
}

void checkPlay(const Paquete& packet) {
    if (const auto move = leeJugada(packet, kTiles)) {
        require(move->letrasencontradas >= 0 && move->letrasencontradas < kTiles,
                "a count stays on the board");
        // Compares two optionals, so a move that is refused when read again fails as well.
        require(leeJugada(paqueteDe(*move), kTiles) == move, "a move reads back the same");
    }
    // There is a bubble for every packet, so this check has no condition.
    const Nubecita bubble = leeNubecita(packet);
    require(leeNubecita(paqueteDe(bubble)) == bubble, "a bubble reads back the same");
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text = fuzz::asText(bytes, size);
    checkForm(text, common::kFormaActual);
    checkForm(text, common::kFormaAntigua);
    server::readMatchSignal(text, {.id = "7", .name = "1001"}, "1002");
    server::readSaidSignal(text);

    const Paquete packet = common::recibepaquete(text);
    // The code alone must be enough to build a control packet that yields it again.
    if (const auto code = codigoDe(packet))
        require(codigoDe(control(*code)) == code, "a code reads back the same");
    checkDeal(packet);
    checkPlay(packet);
    return 0;
}
