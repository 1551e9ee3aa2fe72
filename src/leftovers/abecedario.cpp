/*
 * Cuts a sheet of letter pictures into frames and brings text into the characters that the sheet
 * can draw. Both halves rest on one table: carga makes a frame and a named sequence from each
 * entry, and transcribe blanks whatever has no entry. A new character therefore needs only a new
 * row.
 */
#include "leftovers/abecedario.hpp"

#include <algorithm>
#include <array>

#include "common/text.hpp"
#include "solo/adivinanza.hpp"

namespace leftovers::abecedario {
namespace {

using namespace std::chrono_literals;

// Left, top, width and height within the sheet.
struct Recorte {
    char32_t caracter;
    double x, y, ancho, alto;
};

// The digits must stay first and in order, because the kNumero sequence starts at frame 0 and runs
// on from there.
constexpr std::array<Recorte, 48> kRecortes{{
    {U'0', 0, 4, 65, 90},      {U'1', 71, 0, 46, 90},     {U'2', 120, 0, 55, 90},
    {U'3', 178, 0, 59, 90},    {U'4', 242, 0, 59, 90},    {U'5', 302, 0, 59, 90},
    {U'6', 367, 0, 59, 90},    {U'7', 430, 0, 48, 90},    {U'8', 484, 0, 59, 90},
    {U'9', 547, 0, 59, 90},    {U'A', 0, 150, 59, 96},    {U'B', 62, 150, 59, 96},
    {U'C', 124, 150, 59, 96},  {U'D', 190, 150, 59, 96},  {U'E', 254, 150, 46, 96},
    {U'F', 306, 150, 46, 96},  {U'G', 356, 150, 60, 96},  {U'H', 426, 150, 63, 96},
    {U'I', 496, 150, 32, 100}, {U'J', 537, 150, 38, 96},  {U'K', 0, 277, 65, 96},
    {U'L', 65, 277, 46, 96},   {U'M', 113, 277, 74, 96},  {U'N', 192, 277, 58, 96},
    {U'O', 254, 277, 58, 96},  {U'P', 318, 277, 55, 96},  {U'Q', 377, 277, 59, 96},
    {U'R', 440, 277, 56, 96},  {U'S', 504, 277, 54, 96},  {U'T', 0, 423, 54, 87},
    {U'U', 61, 420, 56, 96},   {U'V', 127, 420, 56, 96},  {U'W', 195, 420, 89, 96},
    {U'X', 290, 420, 56, 96},  {U'Y', 352, 420, 54, 96},  {U'Z', 412, 420, 48, 96},
    {U'¡', 0, 530, 34, 92},    {U'?', 49, 530, 56, 106},  {U'#', 110, 530, 56, 89.9},
    {U';', 168, 530, 25, 112}, {U',', 196, 530, 22, 106}, {U'.', 223, 530, 25, 106},
    {U'!', 253, 530, 30, 106}, {U' ', 500, 530, 40, 86},  {U'+', 292, 530, 80, 86},
    {U'=', 380, 530, 82, 70},  {U':', 470, 530, 32, 86},  {U'$', 470, 415, 70, 94},
}};

}  // namespace

std::shared_ptr<const platform::SpriteSheet> carga(Hoja hoja) {
    const auto hecha = std::make_shared<platform::SpriteSheet>();
    hecha->file = hoja == Hoja::Blanca ? "letrasynumerosblancos.png" : "letrasynumeroscolores.png";
    for (const auto& [caracter, x, y, ancho, alto] : kRecortes) {
        // Read before the push, the size is the index of the frame about to be added: "A" follows
        // ten digits and gets 10. Its cut 0, 150, 59, 96 becomes the frame 0, 150, 59, 246.
        hecha->sequences[common::encode(caracter)] = {.first = static_cast<int>(hecha->frames.size())};
        hecha->frames.push_back({x, y, x + ancho, y + alto});
    }
    hecha->sequences[kNumero] = {.first = 0, .count = 9, .time = 300ms, .passes = 9};
    return hecha;
}

std::u32string transcribe(std::string_view texto) {
    std::u32string letras = common::decode(common::upper(texto));
    for (char32_t& letra : letras) {
        // Ü is turned into U here and doesn't go through teclaDe, as the other characters do.
        letra = letra == U'Ü' ? U'U' : solo::teclaDe(letra);
        // The blank has an entry of its own, so each character of the result names a sequence that
        // carga made, and the text keeps its length.
        if (std::ranges::find(kRecortes, letra, &Recorte::caracter) == kRecortes.end()) letra = U' ';
    }
    return letras;
}

}  // namespace leftovers::abecedario
