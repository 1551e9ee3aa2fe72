// Kills a game that is saving its record over and over, and looks at what is left on disk each time: it
// must be the last record that was saved, or the one that was being saved.
//
// The game that is killed is this program again, started afresh. A child that a process with threads forks
// inherits their locks held and their work half done (the network library's loader, for one), so the game
// is never run in a bare fork: the child only starts the program anew.
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/juego.hpp"
#include "pilot/pilot.hpp"
#include "server/sandbox/temporary_folder.hpp"
#include "shell/app.hpp"
#include "shell/registro.hpp"

namespace {

namespace fs = std::filesystem;
using shell::Registro;
using namespace std::chrono_literals;

// How long a game may take to finish its first save before the run is given up as stuck.
constexpr auto kFirstSaveLimit = 60s;

// The number of the last save that came to its end, in a file that both programs map.
using SavesDone = std::atomic<std::int64_t>;
static_assert(SavesDone::is_always_lock_free, "the count is shared between processes");

SavesDone& sharedCounter(const fs::path& file, bool create) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT | O_EXCL : 0), 0600);
    if (fd < 0) throw std::runtime_error("cannot open " + file.string());
    if (create && ::ftruncate(fd, sizeof(SavesDone)) != 0) throw std::runtime_error("cannot size the count");
    void* const memory = ::mmap(nullptr, sizeof(SavesDone), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory");
    return create ? *new (memory) SavesDone{0} : *static_cast<SavesDone*>(memory);
}

// Each save differs from the one before it in its length, and in fields that lie far apart in the file.
Registro stamped(Registro record, std::int64_t save) {
    record.coronas = record.xp = save;
    record.nombre = std::string(1 + save % 20, 'a');
    return record;
}

pilot::Options gameIn(const fs::path& data) {
    return {.dataDir = data, .log = [](std::string_view) {}};
}

Registro recordAtStartUp(const fs::path& data) {
    Registro record = pilot::Pilot(gameIn(data)).juego().app().Game;
    record.apertura.reset();  // counts the starts
    return record;
}

// What the killer and the game it kills share: the record that every save stamps, and the count.
struct Bench {
    fs::path base() const { return side.path() / "base.json"; }
    fs::path counter() const { return side.path() / "saves"; }

    server::TemporaryFolder data;
    server::TemporaryFolder side;
};

[[noreturn]] void saveForEver(const fs::path& data, const fs::path& base, const fs::path& counter) {
    std::ifstream file(base);
    const std::optional<Registro> record = shell::leeRegistro(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    if (!record) throw std::runtime_error("cannot read " + base.string());
    SavesDone& done = sharedCounter(counter, false);
    pilot::Pilot game(gameIn(data));
    for (;; ++done) {
        game.juego().app().Game = stamped(*record, done + 1);
        game.event(platform::SystemEvent::Suspend);
    }
}

// Starts this program again as the game that saves, and gives back its process.
pid_t startGame(const Bench& bench) {
    const std::vector<std::string> words{fs::read_symlink("/proc/self/exe"),
                                         "--save-for-ever",
                                         bench.data.path(),
                                         "--base",
                                         bench.base(),
                                         "--count",
                                         bench.counter()};
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    const pid_t game = ::fork();
    if (game < 0) throw std::runtime_error("cannot start the game");
    if (game == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execv(argv.front(), argv.data());
        ::_exit(EXIT_FAILURE);
    }
    return game;
}

void killWhileSaving(const Bench& bench, SavesDone& done, std::chrono::microseconds after) {
    const std::int64_t before = done;
    const pid_t game = startGame(bench);
    const auto limit = std::chrono::steady_clock::now() + kFirstSaveLimit;
    while (done == before) {
        if (::waitpid(game, nullptr, WNOHANG) != 0) throw std::runtime_error("the game ended by itself");
        if (std::chrono::steady_clock::now() > limit) {
            ::kill(game, SIGKILL);
            ::waitpid(game, nullptr, 0);
            throw std::runtime_error("the game saved nothing in a minute");
        }
        std::this_thread::sleep_for(100us);
    }
    std::this_thread::sleep_for(after);
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
}

std::ptrdiff_t filesIn(const fs::path& data) {
    return std::ranges::distance(fs::recursive_directory_iterator(data));
}

void run(int kills) {
    const Bench bench;
    const Registro base = recordAtStartUp(bench.data.path());
    std::ofstream(bench.base()) << shell::escribeRegistro(base);
    const std::ptrdiff_t files = filesIn(bench.data.path());
    SavesDone& done = sharedCounter(bench.counter(), true);
    platform::Random random(1);

    int newer = 0;
    int halfWritten = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        killWhileSaving(bench, done, std::chrono::microseconds(random.between(0, 10'000)));
        halfWritten += filesIn(bench.data.path()) > files;

        const Registro found = recordAtStartUp(bench.data.path());
        if (found == stamped(base, done + 1)) {
            ++newer;
        } else if (found != stamped(base, done)) {
            throw std::runtime_error(fmt::format("kill {} left neither the old record nor the new", kill));
        }
        if (filesIn(bench.data.path()) > files) {
            throw std::runtime_error(fmt::format("kill {} left litter behind", kill));
        }
    }
    fmt::print("{} kills: {} left the old record and {} the new. {} came with a file half written.\n", kills,
               kills - newer, newer, halfWritten);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App flags("Kills the game at random moments of saving");
    int kills = 500;
    flags.add_option("--kills", kills, "How many times")->capture_default_str();
    std::string saving;
    std::string base;
    std::string count;
    auto* game =
        flags.add_option("--save-for-ever", saving, "Be the game that is killed, saving in this folder")
            ->group("");
    flags.add_option("--base", base)->group("")->needs(game);
    flags.add_option("--count", count)->group("")->needs(game);
    CLI11_PARSE(flags, argc, argv);
    if (!saving.empty()) saveForEver(saving, base, count);
    run(kills);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "save-killer: " << error.what() << '\n';
    return EXIT_FAILURE;
}
