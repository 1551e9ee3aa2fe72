#include "bench/child.hpp"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/samples.hpp"
#include "common/resources.hpp"

namespace bench {
namespace {

[[noreturn]] void become(std::vector<std::string>& command, Until until, int output) {
    if (until == Until::FirstFrame) ::setenv("LD_PRELOAD", FIRST_FRAME_MODULE, 1);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(::open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    ::execv((common::resourceDir().parent_path() / "bin" / command.front()).c_str(), arguments.data());
    std::_Exit(EXIT_FAILURE);
}

std::string readToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> chunk{};
    for (ssize_t count = 0; (count = ::read(descriptor, chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), count);
    }
    ::close(descriptor);
    return text;
}

// The moment that the first-frame module printed, in milliseconds on the monotonic clock.
double firstFrameMoment(const std::string& output) {
    constexpr std::string_view kMark = "\nfirst frame ";
    const std::size_t at = output.rfind(kMark);
    if (at == std::string::npos) throw std::runtime_error("the program showed no frame");
    return std::stod(output.substr(at + kMark.size())) * 1e3;
}

}  // namespace

Finished runChild(std::vector<std::string> command, Until until) {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");

    const Stopwatch watch;
    const pid_t pid = ::fork();
    if (pid == 0) become(command, until, ends[1]);
    ::close(ends[1]);
    std::string output = readToEnd(ends[0]);

    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || status != 0) {
        throw std::runtime_error(command.front() + " failed");
    }
    const double millis =
        until == Until::FirstFrame ? watch.millisUntil(firstFrameMoment(output)) : watch.millis();
    return {std::move(output), millis, static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace bench
