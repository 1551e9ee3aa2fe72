// The form of every entry that ships with the game. A failure names its file and line.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "common/palabras.hpp"
#include "common/text.hpp"

namespace common {
namespace {

struct Form {
    int categoria;
    std::size_t mostWords;
    std::size_t shortestDefinition;  // in bytes
    std::size_t longestDefinition;
    std::size_t fewestEntries;  // lists only grow
    std::size_t aboutEntries;
    std::size_t aboutKiB;  // of the whole file
};

constexpr Form kForms[] = {
    {1, 1, 80, 290, 162, 180, 41}, {2, 3, 80, 290, 315, 350, 69}, {3, 2, 220, 350, 144, 160, 48},
    {4, 2, 330, 440, 54, 60, 25},  {5, 1, 30, 280, 140, 155, 27}, {6, 1, 40, 410, 117, 130, 20},
    {7, 1, 8, 100, 162, 180, 11},  {8, 2, 60, 320, 329, 365, 84}, {9, 2, 50, 185, 311, 345, 44},
};

// Upper case without accents, as the keyboard sees it, with a blank for every other character and at each
// end.
std::string keysOf(std::string_view text) {
    constexpr std::u32string_view kAccented = U"ÁÉÍÓÚÜÑ";
    constexpr std::string_view kPlain = "AEIOUUN";
    std::string keys = " ";
    for (const char32_t character : decode(upper(text))) {
        const std::size_t accent = kAccented.find(character);
        const bool letter = character >= U'A' && character <= U'Z';
        keys += accent != kAccented.npos ? kPlain[accent] : letter ? static_cast<char>(character) : ' ';
    }
    return keys + ' ';
}

bool mentions(std::string_view text, std::string_view answer) {
    std::string stem = keysOf(answer);
    stem.pop_back();
    const std::string keys = keysOf(text);
    return std::ranges::any_of(std::array{" ", "S ", "ES "},
                               [&](const char* ending) { return keys.find(stem + ending) != keys.npos; });
}

// Words of a longer answer that say little alone: function words, titles, and the kinds of land and state and
// the points of the compass that many answers share.
bool saysLittle(std::string_view word) {
    static const std::set<std::string, std::less<>> kWords = {
        "DE",      "DEL",       "EL",     "LA",      "LOS",   "LAS",  "Y",          "E",
        "SAN",     "SANTO",     "SANTA",  "SOR",     "SRI",   "ISLA", "ISLAS",      "REINO",
        "IMPERIO", "REPUBLICA", "ESTADO", "ESTADOS", "NORTE", "SUR",  "OCCIDENTAL", "ORIENTAL"};
    const std::string keys = keysOf(word);
    return kWords.contains(std::string_view(keys).substr(1, keys.size() - 2));
}

// The scroll hint masks the answer only as the round spells it, in upper case: a definition that writes the
// answer otherwise, or a telling word of a longer one, shows it there.
std::vector<std::string> giveaways(const std::string& answer) {
    std::vector<std::string> words{answer};
    const std::vector<std::string> pieces = split(answer, ' ');
    if (pieces.size() > 1) std::ranges::copy_if(pieces, std::back_inserter(words), std::not_fn(saysLittle));
    return words;
}

// The sentence ends in a known abbreviation, or what follows it does not start a new one.
bool clueIsCutShort(const std::string& definition) {
    static const std::regex kAbbreviation(R"(( |\()(a|d|p|ej|EE|Sr|Sra|Dr|Dra|St|Jr)\.$)");
    static const std::regex kContinuation(R"(^([^ ]| [a-z0-9]))");
    const std::string clue = primeraFrase(definition);
    return std::regex_search(clue, kAbbreviation) ||
           std::regex_search(definition.substr(clue.size()), kContinuation);
}

void checkAnswer(const std::string& answer, const Form& form) {
    const std::vector<std::string> words = split(answer, ' ');
    EXPECT_LE(words.size(), form.mostWords);
    EXPECT_GE(length(answer), 4u);
    EXPECT_LE(length(answer), 22u);
    for (const std::string& word : words) EXPECT_TRUE(!word.empty() && length(word) <= 16) << word;
}

void checkDefinition(const EntradaPalabra& entry, const Form& form) {
    EXPECT_GE(entry.definicion.size(), form.shortestDefinition);
    EXPECT_LE(entry.definicion.size(), form.longestDefinition);
    EXPECT_FALSE(clueIsCutShort(entry.definicion));

    for (const std::string& word : giveaways(entry.respuesta))
        EXPECT_FALSE(mentions(entry.definicion, word)) << "It gives the answer away: " << word;
}

void checkList(const std::vector<EntradaPalabra>& entries, const Form& form) {
    const std::string file = "words/" + std::string(buscaCategoria(form.categoria)->lista) + ".tsv";
    EXPECT_GE(entries.size(), form.fewestEntries) << file;

    std::set<std::string> answers;
    for (int line = 1; const EntradaPalabra& entry : entries) {
        const testing::ScopedTrace where(file.c_str(), line++, entry.respuesta);
        EXPECT_TRUE(jugable(entry.respuesta)) << "A character without a key, a missing tab or invalid UTF-8";
        EXPECT_TRUE(answers.insert(upper(entry.respuesta)).second) << "It is in the list twice";
        checkAnswer(entry.respuesta, form);
        checkDefinition(entry, form);
    }
}

TEST(WordLists, EveryEntryKeepsToItsListsForm) {
    const Palabras palabras(WORDS_FOLDER);
    for (const Form& form : kForms) checkList(palabras.lista(form.categoria), form);
    EXPECT_TRUE(palabras.lista(10).empty());
}

// The check itself: a definition gives the answer away in any case and spelling, whole words only.
TEST(WordLists, AGiveawayIsFoundInAnyCaseAndSpelling) {
    const auto givesAway = [](const std::string& answer, std::string_view definition) {
        return std::ranges::any_of(giveaways(answer),
                                   [&](const std::string& word) { return mentions(definition, word); });
    };
    for (const auto& [answer, definition, expected] : {
             std::tuple{"México", "Su capital es Ciudad de México.", true},
             {"México", "Su capital es CIUDAD DE MEXICO.", true},
             {"Rus de Kiev", "Su capital era Kiev.", true},
             {"Nueva Francia", "Sus colonos venían de Francia.", true},
             {"Voz pasiva", "Se prefiere la pasiva refleja.", true},
             {"Tiburón", "Hay tiburones en el lago.", true},
             {"Reino de León", "Antiguo reino del noroeste, del año 910.", false},
             {"El Salvador", "El país más pequeño del istmo.", false},
             {"Perú", "Plato peruano de pescado.", false},
         }) {
        EXPECT_EQ(givesAway(answer, definition), expected) << answer << ": " << definition;
    }
}

// A list teaches as much as it should: neither thin definitions nor a swollen one that crowds the screens.
TEST(WordLists, EveryListIsAboutItsSize) {
    const Palabras palabras(WORDS_FOLDER);
    const auto near = [](double value, double target) {
        return value >= 0.9 * target && value <= 1.1 * target;
    };
    for (const Form& form : kForms) {
        const std::string name = std::string(buscaCategoria(form.categoria)->lista) + ".tsv";
        const double kib =
            static_cast<double>(std::filesystem::file_size(std::filesystem::path(WORDS_FOLDER) / name)) /
            1024;
        EXPECT_TRUE(near(kib, static_cast<double>(form.aboutKiB))) << name << " has " << kib << " KiB";
        const std::size_t entries = palabras.lista(form.categoria).size();
        EXPECT_TRUE(near(static_cast<double>(entries), static_cast<double>(form.aboutEntries)))
            << name << " has " << entries << " entries";
    }
}

// No round deals from these, so their answers need not fit the keyboard or the board.
TEST(WordLists, TheSpareTablesHoldWholeEntriesWithoutRepeats) {
    for (const auto& [name, shortest, longest] :
         {std::tuple{"inform.tsv", 80u, 290u}, {"palabrassubir.tsv", 20u, 200u}}) {
        const auto entries = leeLista(std::filesystem::path(WORDS_FOLDER) / name);
        EXPECT_FALSE(entries.empty()) << name;

        const std::string file = std::string("words/") + name;
        std::set<std::string> answers;
        for (int line = 1; const EntradaPalabra& entry : entries) {
            const testing::ScopedTrace where(file.c_str(), line++, entry.respuesta);
            EXPECT_FALSE(entry.respuesta.empty()) << "A missing tab or invalid UTF-8";
            EXPECT_TRUE(answers.insert(upper(entry.respuesta)).second) << "It is in the list twice";
            EXPECT_GE(entry.definicion.size(), shortest);
            EXPECT_LE(entry.definicion.size(), longest);
        }
    }
}

}  // namespace
}  // namespace common
