// The file names of the numbered families of pictures.
#pragma once

#include <string>

#include "ui/lienzo.hpp"

namespace ui {

// Eyes, nose and mouth alone. The value is the picture's number.
enum class Gesto {
    Tranquilo = 1,
    Encantado,
    Inquieto,
    Preocupado,
    Triste,
    Sudando,
    Panico,
    Gritando,
    Noqueado
};

inline constexpr Size kTamanoDeCara{103.5, 103};
inline constexpr Size kTamanoDePatibulera{216, 332.4};

inline std::string imagenDeGesto(Gesto gesto) {
    return "imagenes nuevas/gestos_" + std::to_string(static_cast<int>(gesto)) + ".png";
}

// Faces are numbered from 0 to 7.
inline std::string imagenDeCara(int cara) {
    return "imagenes nuevas/cara" + std::to_string(cara) + ".png";
}

// Devices are numbered from 1 to 5.
inline std::string imagenDePatibulera(int patibulera) {
    return "patibulera0" + std::to_string(patibulera) + ".png";
}

}  // namespace ui
