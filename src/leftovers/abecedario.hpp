// The two sheets of letter pictures, and which of their frames draws each character.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/sprite.hpp"

namespace leftovers::abecedario {

enum class Hoja { Blanca, DeColores };

// The sequence that spins through the digits. Every other one is named by its character.
inline constexpr const char* kNumero = "numero";

std::shared_ptr<const platform::SpriteSheet> carga(Hoja hoja);

// The text in the sheets' own characters: capitals without accents, and a blank for what they lack.
std::u32string transcribe(std::string_view texto);

}  // namespace leftovers::abecedario
