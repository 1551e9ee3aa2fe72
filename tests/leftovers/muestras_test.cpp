#include "leftovers/mesa.hpp"

namespace leftovers {
namespace {

using Muestras = Mesa;

TEST_F(Muestras, EveryModuleOpensByItsName) {
    const std::pair<const char*, const char*> casos[]{
        {"VS", "spacio letra.png"},      {"gano", "Palabra Completada"},
        {"cuadrado", "botoncuadro.png"}, {"customfont", "letrasynumeroscolores.png"},
        {"calabozo.justify", "verdugo"}, {"baile", "brazo.png"},
        {"halo", "halo001.png"},         {"calabozo", "RATON1.png"},
    };
    for (const auto& [modulo, senal] : casos) {
        const int antes = ana.count(senal);
        ana.open(modulo);
        ana.wait(1s);
        EXPECT_GT(ana.count(senal), antes) << modulo;
    }
}

}  // namespace
}  // namespace leftovers
