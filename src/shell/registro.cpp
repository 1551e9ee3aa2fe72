/*
 * Turns the player's record into JSON text and back. One function, recorre, names every known
 * field with its rule, and both directions walk it with a different visitor, so a new field is
 * added there once. Reading starts from a default Registro, overwrites what is fit, then applies
 * the rules that span several values. Names that recorre does not know are kept as text and put
 * back on writing.
 */
#include "shell/registro.hpp"

#include <concepts>
#include <set>

#include "shell/json.hpp"
#include "shell/niveles.hpp"

namespace shell {
namespace {

using json::Valor;

// What a field may hold, beyond being of its type. In a list it applies to each entry.
struct Regla {
    // A rule that gives only a minimum, such as {1}, keeps 1e9 as its maximum, which still fits a
    // 32-bit int.
    double minimo = 0;
    double maximo = 1e9;
    bool esId = false;
};

// For the 64-bit fields, which may pass the default maximum of 1e9.
constexpr Regla kCantidad{0, json::kMayorCantidad};
constexpr Regla kId{.esId = true};
constexpr Regla kBandera{0, 1};
constexpr Regla kVolumen{0.1, 1};

// The one list of the record's fields, for reading and for writing.
void recorre(auto& r, auto campo) {
    campo("idusuario", r.idusuario, kId);
    campo("idlogueo", r.idlogueo, kId);
    campo("idjugador", r.idjugador, kCantidad);
    campo("nombre", r.nombre, {});
    campo("email", r.email, {});
    campo("pushToken", r.pushToken, {});
    campo("idioma", r.idioma, {1, 2});
    campo("country", r.country, {});
    campo("pais", r.pais, {});
    campo("preferencias", r.preferencias, kBandera);
    campo("mandopreferencias", r.mandopreferencias, {});
    campo("usuariossilenciados", r.usuariossilenciados, {});
    campo("coronas", r.coronas, kCantidad);
    campo("pistas", r.pistas, {});
    campo("pistasletra", r.pistasletra, {});
    campo("ganados", r.ganados, kCantidad);
    campo("perdidos", r.perdidos, kCantidad);
    campo("xp", r.xp, kCantidad);
    campo("nivel", r.nivel, {1, kNivelMaximo});
    campo("multiplicadorxp", r.multiplicadorxp, {1, 100});
    campo("pcv1", r.pcv1, {0, 99});
    campo("pcv2", r.pcv2, {0, 99});
    campo("palabrasvistas", r.palabrasvistas, kCantidad);
    campo("PaquetePalabras", r.PaquetePalabras, {1});
    campo("tpalabras", r.tpalabras, {});
    campo("carasunlock", r.carasunlock, kBandera);
    campo("patibulerasunlock", r.patibulerasunlock, kBandera);
    campo("caraseleccionada", r.caraseleccionada, {0, kCaras - 1});
    campo("patibuleraseleccionada", r.patibuleraseleccionada, {1, kPatibuleras});
    campo("sonido", r.sonido, {});
    campo("musica", r.musica, {});
    campo("maxefectos", r.maxefectos, kVolumen);
    campo("maxmusica", r.maxmusica, kVolumen);
    campo("ratiox", r.ratiox, {1});
    campo("ratioy", r.ratioy, {1});
    campo("bienvenida", r.bienvenida, {});
    campo("checkedYoutube", r.checkedYoutube, {});
    campo("apertura", r.apertura, {});
    campo("lavox", r.lavox, {31, 43});
    campo("tocaparaquitar", r.tocaparaquitar, {});
    campo("tireparasubir", r.tireparasubir, {});
    campo("avisodesliza", r.avisodesliza, {});
    campo("infoantesala", r.infoantesala, {});
    campo("jugadoresenlasala", r.jugadoresenlasala, {});
    campo("apuestaseleccionada", r.apuestaseleccionada, {});
    campo("categoriaseleccionada", r.categoriaseleccionada, {});
    campo("usuario", r.usuario, {});
}

// Each `lee` answers whether the value was fit, and leaves the target alone when it was not.

bool lee(const Valor& valor, bool& destino, Regla) {
    // Only a JSON true or false will do; a 0 or 1 is refused.
    if (valor.is_boolean()) destino = valor.get<bool>();
    return valor.is_boolean();
}

template <std::signed_integral Entero>
bool lee(const Valor& valor, Entero& destino, Regla regla) {
    // The limits are cut to whole numbers here, so a fractional one like that of `kVolumen` suits
    // only the double fields.
    const auto numero =
        json::entero(valor, static_cast<std::int64_t>(regla.minimo), static_cast<std::int64_t>(regla.maximo));
    if (numero) destino = static_cast<Entero>(*numero);
    return numero.has_value();
}

bool lee(const Valor& valor, double& destino, Regla regla) {
    const bool cabe = valor.is_number() && valor >= regla.minimo && valor <= regla.maximo;
    if (cabe) destino = valor.get<double>();
    return cabe;
}

bool lee(const Valor& valor, std::string& destino, Regla regla) {
    // An id goes through json::id, while other texts must be JSON strings. The limits of the rule
    // play no part.
    const auto texto = regla.esId ? json::id(valor) : valor.is_string() ? json::texto(valor) : std::nullopt;
    if (texto) destino = *texto;
    return texto.has_value();
}

bool lee(const Valor& valor, std::vector<int>& destino, Regla regla) {
    if (!valor.is_array()) return false;
    // Filled apart from the target, so that an entry refused halfway leaves the old list whole.
    std::vector<int> lista;
    for (const Valor& entrada : valor) {
        if (!lee(entrada, lista.emplace_back(), regla)) return false;
    }
    destino = std::move(lista);
    return true;
}

// Entry by entry, so that one bad deck does not cost the player the other nine.
template <class T, std::size_t N>
bool lee(const Valor& valor, std::array<T, N>& destino, Regla regla) {
    if (!valor.is_array()) return false;
    // The result of each entry is ignored on purpose. A shorter list leaves the remaining places
    // at their defaults, and entries beyond N are dropped.
    for (std::size_t i = 0; i < std::min(N, valor.size()); ++i) lee(valor[i], destino[i], regla);
    return true;
}

bool lee(const Valor& valor, std::map<std::string, bool>& destino, Regla) {
    if (!valor.is_object()) return false;
    for (const auto& [clave, entrada] : valor.items()) {
        // An entry that is not a boolean is skipped without refusing the others.
        if (entrada.is_boolean()) destino[clave] = entrada.get<bool>();
    }
    return true;
}

template <class T>
bool lee(const Valor& valor, std::optional<T>& destino, Regla regla) {
    // Read into a temporary first, so a bad value leaves the optional empty instead of holding a
    // T{}.
    T leido{};
    if (!lee(valor, leido, regla)) return false;
    destino = std::move(leido);
    return true;
}

// The rules that look at more than one value.
void corrige(Registro& registro) {
    // An id of "0" counts as nobody logged in, which the rest of the code tests by the optional
    // alone.
    if (registro.idusuario == "0") registro.idusuario.reset();
    // The places added are 0, which is on: [1, 0] becomes [1, 0, 0, 0].
    // ServerManager::updatePreferencias reads indexes 0 to 3 and relies on this.
    if (registro.preferencias && registro.preferencias->size() < 4) registro.preferencias->resize(4);
    for (std::vector<int>& mazo : registro.PaquetePalabras) {
        // A deck is a permutation of 1 to its length.
        const std::set<int> distintos(mazo.begin(), mazo.end());
        // Reading has already refused entries below 1, so no repeats and a largest entry equal to
        // the length prove the permutation. [3, 1, 2] stays; [1, 2, 4] goes because 4 is not 3,
        // and [1, 1, 2] because only two are distinct. The test for empty comes first, as rbegin
        // needs an element.
        if (!mazo.empty() && (distintos.size() != mazo.size() || *distintos.rbegin() != std::ssize(mazo)))
            mazo.clear();
    }
}

template <class T>
void escribe(Valor& objeto, const char* nombre, const T& valor) {
    objeto[nombre] = valor;
}

template <class T>
void escribe(Valor& objeto, const char* nombre, const std::optional<T>& valor) {
    // An empty optional writes no key at all, so it is empty again when read back.
    if (valor) objeto[nombre] = *valor;
}

}  // namespace

std::optional<Registro> leeRegistro(std::string_view texto) {
    std::optional<Valor> objeto = json::decodifica(texto);
    if (!objeto || !objeto->is_object()) return std::nullopt;

    Registro registro;
    recorre(registro, [&](const char* nombre, auto& destino, Regla regla) {
        lee(json::campo(*objeto, nombre), destino, regla);
        // Erased only after it has been read, and even if it was unfit, so that what is left in
        // the end is just the unknown names.
        objeto->erase(nombre);
    });
    corrige(registro);

    // Written by escribeRegistro but not a field of Registro; left in, it would be stored among
    // the unknown ones.
    objeto->erase("nivelXpRequerido");
    for (const auto& [nombre, valor] : objeto->items()) registro.desconocidos[nombre] = json::codifica(valor);
    return registro;
}

std::string escribeRegistro(const Registro& registro) {
    Valor objeto = Valor::object();
    // The unknown fields go first, so that a known field written afterwards wins if the names
    // meet. A text that does not decode is written as null.
    for (const auto& [nombre, texto] : registro.desconocidos)
        objeto[nombre] = json::decodifica(texto).value_or(nullptr);
    recorre(registro, [&](const char* nombre, const auto& valor, Regla) { escribe(objeto, nombre, valor); });
    objeto["nivelXpRequerido"] = nivelXpRequerido;
    return json::codifica(objeto);
}

}  // namespace shell
