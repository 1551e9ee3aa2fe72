/*
 * Checks how the packets that two players exchange are read and written. A packet is a run of
 * "]key[value" pairs; recibepaquete takes it apart, the functions beginning with "lee" turn it
 * into typed values or refuse it, and those beginning with "paquete" go the other way for
 * preparapaquete to write. Most cases for a deal start from the valid kDeal and append the pairs
 * under test, so that only those can explain the result.
 */
#include "online/protocolo.hpp"

#include <gtest/gtest.h>

#include "common/text.hpp"

namespace online {
namespace {

using common::preparapaquete;
using common::recibepaquete;

// Agrees with the deal below, whose idmultiplayer is c9 and whose idusuario is 9. A deal that
// names another user than its sender is refused.
const platform::ChatPeer kEva{.id = "c9", .name = "9"};
const std::string kDeal =
    "]codigo[pasarmisdatos]nombre[Eva]idusuario[9]idmultiplayer[c9]ganados[3]perdidos[4"
    "]patibuleraseleccionada[2]caraseleccionada[5]pushtoken[tok]idpartida[7]turno[1]palabra[ÑANDÚ GRIS"
    "]pista[Corre.]apuesta[5000]categoriajuego[5]categoriabase[100]ncategoria[animales]totalletras[10"
    "]roompartida[9-1123";

// A later pair replaces an earlier one.
std::optional<Reparto> dealWith(const std::string& pairs) {
    return leeReparto(recibepaquete(kDeal + pairs), kEva, "1");
}

// The letter count sent, 99, is not believed: it is written back as 10, the characters of ÑANDÚ
// GRIS with its space. Counting bytes would give 12, as Ñ and Ú take two each in UTF-8. The limit
// of 1000 leaves the definition whole.
TEST(Protocolo, ADealIsWrittenAsItWasRead) {
    EXPECT_EQ(
        preparapaquete(paqueteDeReparto(Codigo::PasarMisDatos, dealWith("]totalletras[99").value(), 1000)),
        kDeal);
}

TEST(Protocolo, ADealThatCannotBePlayedIsIgnored) {
    // Each case spoils one field of a deal that is otherwise good. Categories 0 and 11 fail on
    // either side of the accepted 5, and the last word has 78 letters.
    for (const char* pairs :
         {"]idusuario[2", "]turno[3", "]palabra[", "]palabra[R2D2", "]apuesta[150", "]apuesta[-100",
          "]categoriajuego[0", "]categoriajuego[11", "]categoriabase[50", "]idpartida[x",
          "]roompartida[Lobby",
          "]palabra[ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
        EXPECT_FALSE(dealWith(pairs)) << pairs;
    }
}

// Unlike the fields above, these do not cost the player the game: an unfit value is replaced and
// the deal stands. The sender's own idmultiplayer is passed over for the id of the chat peer, so
// c2 becomes c9.
TEST(Protocolo, UnfitDetailsFallBackToTheirDefaults) {
    const DatosJugador eva =
        dealWith("]caraseleccionada[../x]patibuleraseleccionada[6]ganados[-1]idmultiplayer[c2")
            .value()
            .jugador;
    EXPECT_EQ(eva.caraseleccionada, 0);
    EXPECT_EQ(eva.patibuleraseleccionada, 1);
    EXPECT_EQ(eva.ganados, 0);
    EXPECT_EQ(eva.idmultiplayer, "c9");
    EXPECT_EQ(leeNubecita(recibepaquete("]im[10")).im, Gesto::Tranquilo);
}

TEST(Protocolo, ALongDefinitionIsCutBetweenCharacters) {
    Reparto deal = dealWith("").value();
    // The 900 letters take 1800 bytes, beyond either limit. The line break in front becomes two
    // characters when sent, so the length has to be measured after that replacement.
    deal.partida.pista = "\n" + common::encode(std::u32string(900, U'ñ'));
    // Each ñ takes two bytes, so at one of two neighbouring limits the cut would fall inside a
    // letter. There the text must end one byte short, which is why limit - 1 is accepted.
    for (const std::size_t limit : {900, 901}) {
        const std::string text = preparapaquete(paqueteDeReparto(Codigo::InvitacionAJuego, deal, limit));
        const std::size_t onTheWire = common::replaceAll(text, "\n", "//").size();
        EXPECT_LE(onTheWire, limit);
        EXPECT_GE(onTheWire, limit - 1);
        EXPECT_TRUE(common::validUtf8(text));
    }
}

TEST(Protocolo, OnlyTheFinalMoveCompletesTheWord) {
    // With 5 letters in all, an ordinary move is held to 4 however large its number is. A negative
    // or absent count makes the move void, and so does a win that comes with nothing else.
    const auto move = [](const char* text) { return leeJugada(recibepaquete(text), 5); };
    EXPECT_EQ(
        move("]accion[actualiza]razon[encontro]letrasencontradas[99999999999").value().letrasencontradas, 4);
    EXPECT_FALSE(move("]accion[actualiza]razon[encontro]letrasencontradas[-1"));
    EXPECT_FALSE(move("]accion[actualiza]razon[encontro"));
    EXPECT_FALSE(move("]accion[actualiza]razon[ganador"));
}

TEST(Protocolo, BubblesCarryOnlyTheirOwnFields) {
    // The title is written even when empty, while the gesture and the farewell appear only when
    // they are set. Reading the text back must give an equal bubble, so a field left out has to
    // return as its default.
    const std::pair<Nubecita, const char*> cases[] = {
        {{.titulo = "KLK"}, "]tipo[6]titulo[KLK]nubecita[true"},
        {{.im = Gesto::Triste}, "]tipo[6]titulo[]im[5]nubecita[true"},
        {{.titulo = "Me Fui!", .salir = true}, "]tipo[6]titulo[Me Fui!]salir[true]nubecita[true"},
    };
    for (const auto& [bubble, text] : cases) {
        EXPECT_EQ(preparapaquete(paqueteDe(bubble)), text);
        EXPECT_EQ(leeNubecita(recibepaquete(text)), bubble);
    }
}

}  // namespace
}  // namespace online
