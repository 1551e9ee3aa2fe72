// The guessing rule: one hidden answer and the keys tried on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solo {

// The key that uncovers a letter: its own, or the plain one of an accented vowel or of Ñ.
char32_t teclaDe(char32_t letra);

// What one key did. Tiles count from 0, over the answer without its blanks.
struct Jugada {
    std::vector<int> fichas;     // in the order in which they are counted
    std::optional<int> primera;  // the first tile of the key's own letter, if the answer has it

    bool acierto() const { return !fichas.empty(); }
};

class Adivinanza {
public:
    // The answer is in upper case; its blanks make no tiles.
    explicit Adivinanza(std::string_view respuesta);

    // Nothing for a key that was tried before, and once the answer is complete.
    std::optional<Jugada> pulsa(char32_t tecla);

    const std::u32string& letras() const { return letras_; }
    char32_t teclaDeFicha(int ficha) const { return teclaDe(letras_.at(ficha)); }
    bool usada(char32_t tecla) const { return usadas_.find(tecla) != std::u32string::npos; }
    std::vector<int> ocultas() const;

    int total() const { return static_cast<int>(letras_.size()); }
    int encontradas() const { return encontradas_; }
    int fallos() const { return fallos_; }
    bool completa() const { return encontradas_ == total(); }

private:
    std::u32string letras_;
    std::u32string usadas_;
    int encontradas_ = 0;
    int fallos_ = 0;
};

}  // namespace solo
