/*
 * Keeps named tables of JSON text on disk, and scrambles those that `seRevuelve` names. The record
 * passes through `saveTable` and `loadTable` like any other table, so these two must stay exact
 * inverses. Before a record is replaced by a fresh or foreign one, `apartaRegistro` renames the
 * old file so that it is not overwritten.
 */
#include "shell/global.hpp"

#include <array>

#include "platform/platform.hpp"

namespace shell {
namespace {

// `kRegistro` is the name used for the table functions and `nombreEnDisco` turns it into the
// other. Direct calls to `files` need the disk name, as in `apartaRegistro`.
constexpr std::string_view kRegistro = "game.json";
constexpr std::string_view kRegistroEnDisco = "xlsm32v55.json";

// The scrambling only keeps a curious player from editing the file by hand. Changing these values makes
// every saved record unreadable.
constexpr std::array kDesplazamientos{17, 43, 8, 61};
// Random characters added after the text; loading cuts off the same number.
constexpr std::size_t kRelleno = 9;
constexpr int kPrimerImprimible = 32;
constexpr int kImprimibles = 95;

bool seRevuelve(std::string_view nombre) {
    return nombre == kRegistro || nombre == "w_x22.json" || nombre == "pal.json";
}

std::string_view nombreEnDisco(std::string_view nombre) {
    return nombre == kRegistro ? kRegistroEnDisco : nombre;
}

// Shifts each character within the 95 printable ones, 32 to 126. The first uses entry 1, so '{'
// (123) becomes (91 + 43 + 95) % 95 + 32 = 71, 'G', and a `sentido` of -1 gives (39 - 43 + 95) %
// 95 + 32 = 123 again. The extra 95 keeps the dividend from going negative. Bytes outside the
// range do not come back, so the text has to be printable ASCII.
std::string rota(std::string_view texto, int sentido) {
    std::string rotado(texto);
    for (std::size_t i = 0; i < rotado.size(); ++i) {
        const int paso = sentido * kDesplazamientos[(i + 1) % kDesplazamientos.size()];
        const int codigo = static_cast<unsigned char>(rotado[i]) - kPrimerImprimible + paso + kImprimibles;
        rotado[i] = static_cast<char>(codigo % kImprimibles + kPrimerImprimible);
    }
    return rotado;
}

}  // namespace

Registro Global::cargaRegistro() {
    // Relative to a base of 320 by 480: a display 640 wide gives 2.
    const double ratiox = plataforma_.display.size().w / 320;
    const double ratioy = plataforma_.display.size().h / 480;
    std::optional<Registro> registro = leeRegistro(loadTable(kRegistro).value_or(""));
    if (!registro) {
        // Does nothing when there is no file, so a first start sets nothing aside.
        apartaRegistro("ilegible", "El registro no se pudo leer");
        const Registro nuevo{
            .idioma = plataforma_.system.language() == "es" ? 1 : 2, .ratiox = ratiox, .ratioy = ratioy};
        // The game goes on with what the disk gives back, so a record that does not survive its own file
        // shows at once.
        guardaRegistro(nuevo);
        registro = leeRegistro(loadTable(kRegistro).value_or("")).value_or(nuevo);
    }
    // The saved ratios may belong to another display size, so each load replaces them.
    registro->ratiox = ratiox;
    registro->ratioy = ratioy;
    plataforma_.files.makeFolder("fbpic");
    guardaRegistro(*registro);
    return *registro;
}

bool Global::sustituyeRegistro(const Registro& registro) {
    // If the old record cannot be moved, `&&` stops before the save and it stays in place.
    return apartaRegistro("anterior", "Ya había un registro") && guardaRegistro(registro);
}

bool Global::apartaRegistro(const std::string& sufijo, const std::string& motivo) {
    platform::Files& archivos = plataforma_.files;
    if (!archivos.exists(kRegistroEnDisco)) return true;
    // Takes the first free number, so earlier copies survive: after `ilegible-1` comes
    // `ilegible-2`.
    for (int numero = 1;; ++numero) {
        const std::string aparte =
            std::string(kRegistroEnDisco) + '.' + sufijo + '-' + std::to_string(numero);
        if (archivos.exists(aparte)) continue;
        if (!archivos.rename(kRegistroEnDisco, aparte)) return false;
        plataforma_.console.log(motivo + "; queda guardado como " + aparte);
        return true;
    }
}

bool Global::guardaRegistro(const Registro& registro) {
    return saveTable(escribeRegistro(registro), kRegistro);
}

bool Global::saveTable(std::string_view json, std::string_view nombre, platform::Folder carpeta) {
    if (!seRevuelve(nombre)) return plataforma_.files.write(nombre, json, carpeta);
    std::string revuelto = rota(json, +1);
    // Added after the shift, so loading has to cut it off before shifting back. The range 0 to 94
    // keeps it printable.
    for (std::size_t i = 0; i < kRelleno; ++i) {
        revuelto += static_cast<char>(kPrimerImprimible + plataforma_.random.between(0, kImprimibles - 1));
    }
    return plataforma_.files.write(nombreEnDisco(nombre), revuelto, carpeta);
}

std::optional<std::string> Global::loadTable(std::string_view nombre, platform::Folder carpeta) const {
    std::optional<std::string> texto = plataforma_.files.read(nombreEnDisco(nombre), carpeta);
    if (!texto || !seRevuelve(nombre)) return texto;
    // Without this test the subtraction below would wrap around, as sizes are unsigned.
    if (texto->size() < kRelleno) return std::nullopt;
    return rota(std::string_view(*texto).substr(0, texto->size() - kRelleno), -1);
}

}  // namespace shell
