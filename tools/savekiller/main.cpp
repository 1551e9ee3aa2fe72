// Kills a game that is saving its record over and over, and looks at what is left on disk each time: it
// must be the last record that was saved, or the one that was being saved.
#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/juego.hpp"
#include "pilot/pilot.hpp"
#include "server/sandbox/temporary_folder.hpp"
#include "shell/app.hpp"

namespace {

using shell::Registro;

// The number of the last save that came to its end, in memory that outlives the game that counts.
using SavesDone = std::atomic<std::int64_t>;

SavesDone& sharedCounter() {
    void* memory =
        ::mmap(nullptr, sizeof(SavesDone), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory");
    return *new (memory) SavesDone{0};
}

// Each save differs from the one before it in its length, and in fields that lie far apart in the file.
Registro stamped(Registro record, std::int64_t save) {
    record.coronas = record.xp = save;
    record.nombre = std::string(1 + save % 20, 'a');
    return record;
}

pilot::Options gameIn(const server::TemporaryFolder& data) {
    return {.dataDir = data.path(), .log = [](std::string_view) {}};
}

Registro recordAtStartUp(const server::TemporaryFolder& data) {
    Registro record = pilot::Pilot(gameIn(data)).juego().app().Game;
    record.apertura.reset();  // counts the starts
    return record;
}

[[noreturn]] void saveForEver(const server::TemporaryFolder& data, const Registro& base, SavesDone& done) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    pilot::Pilot game(gameIn(data));
    for (;; ++done) {
        game.juego().app().Game = stamped(base, done + 1);
        game.event(platform::SystemEvent::Suspend);
    }
}

void killWhileSaving(const server::TemporaryFolder& data, const Registro& base, SavesDone& done,
                     std::chrono::microseconds after) {
    const std::int64_t before = done;
    const pid_t game = ::fork();
    if (game < 0) throw std::runtime_error("cannot start the game");
    if (game == 0) saveForEver(data, base, done);

    while (done == before) {
        if (::waitpid(game, nullptr, WNOHANG) != 0) throw std::runtime_error("the game ended by itself");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::this_thread::sleep_for(after);
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
}

std::ptrdiff_t filesIn(const server::TemporaryFolder& data) {
    return std::ranges::distance(std::filesystem::recursive_directory_iterator(data.path()));
}

void run(int kills) {
    const server::TemporaryFolder data;
    const Registro base = recordAtStartUp(data);
    const std::ptrdiff_t files = filesIn(data);
    SavesDone& done = sharedCounter();
    platform::Random random(1);

    int newer = 0;
    int halfWritten = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        killWhileSaving(data, base, done, std::chrono::microseconds(random.between(0, 10'000)));
        halfWritten += filesIn(data) > files;

        const Registro found = recordAtStartUp(data);
        if (found == stamped(base, done + 1)) {
            ++newer;
        } else if (found != stamped(base, done)) {
            throw std::runtime_error(fmt::format("kill {} left neither the old record nor the new", kill));
        }
        if (filesIn(data) > files) throw std::runtime_error(fmt::format("kill {} left litter behind", kill));
    }
    fmt::print("{} kills: {} left the old record and {} the new. {} came with a file half written.\n", kills,
               kills - newer, newer, halfWritten);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App flags("Kills the game at random moments of saving");
    int kills = 500;
    flags.add_option("--kills", kills, "How many times")->capture_default_str();
    CLI11_PARSE(flags, argc, argv);
    run(kills);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "save-killer: " << error.what() << '\n';
    return EXIT_FAILURE;
}
