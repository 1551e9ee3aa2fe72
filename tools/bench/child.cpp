/*
 * Starts a sibling program with its output on a pipe, reads that to the end, then reaps the child
 * and takes its peak memory from the same call. Start prepares everything in the parent, and the
 * child makes only system calls until it is replaced. For a first frame, the end time is the one
 * the preloaded module printed, which can be compared because both processes read the monotonic
 * clock.
 */
#include "bench/child.hpp"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/samples.hpp"
#include "common/resources.hpp"

namespace bench {
namespace {

// A program to start, made in full before the fork: the child of a process with threads may not allocate.
struct Start {
    Start(std::vector<std::string> command, Until until) : words(std::move(command)) {
        path = common::resourceDir().parent_path() / "bin" / words.front();
        arguments.reserve(words.size() + 1);
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        for (char** variable = environ; *variable; ++variable) {
            // An inherited preload is left out, so that the list holds one such entry, the
            // module's own.
            if (until == Until::FirstFrame && std::string_view(*variable).starts_with("LD_PRELOAD="))
                continue;
            environment.push_back(*variable);
        }
        if (until == Until::FirstFrame) environment.push_back(preload.data());
        // execve finds the end of both lists by a null pointer.
        environment.push_back(nullptr);
    }
    Start(const Start&) = delete;  // the pointers point into it
    Start& operator=(const Start&) = delete;

    std::vector<std::string> words;
    std::string path;
    std::string preload = std::string("LD_PRELOAD=") + FIRST_FRAME_MODULE;
    std::vector<char*> arguments;
    std::vector<char*> environment;
};

[[noreturn]] void become(const Start& start, int output) {
    ::dup2(output, STDOUT_FILENO);
    ::dup2(::open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    ::execve(start.path.c_str(), start.arguments.data(), start.environment.data());
    ::_exit(EXIT_FAILURE);
}

// Returns once every copy of the pipe's write end is closed, or when a read fails. It also closes
// the descriptor.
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
    // Searching from the back skips anything similar the program printed earlier. A tail of
    // 12.500000000 gives 12500.
    const std::size_t at = output.rfind(kMark);
    if (at == std::string::npos) throw std::runtime_error("the program showed no frame");
    return std::stod(output.substr(at + kMark.size())) * 1e3;
}

}  // namespace

Finished runChild(std::vector<std::string> command, Until until) {
    // Both ends close on exec. Only the copy that dup2 puts on standard output, which lacks that
    // flag, lives on in the new program.
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");

    const Start start(std::move(command), until);
    // Started after the lists are built but before the fork, so process creation and loading count
    // and the preparation does not.
    const Stopwatch watch;
    const pid_t pid = ::fork();
    if (pid == 0) become(start, ends[1]);
    ::close(ends[1]);
    // The output is read before the child is waited for: a child that filled the pipe would block,
    // and the wait would never end. The parent's own write end has to be closed by now, or the
    // reading would not end either.
    std::string output = readToEnd(ends[0]);

    int status = 0;
    rusage usage{};
    // A nonzero status covers a failing exit code, death by a signal, and a program that could not
    // be executed.
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || status != 0) {
        throw std::runtime_error(start.words.front() + " failed");
    }
    const double millis =
        until == Until::FirstFrame ? watch.millisUntil(firstFrameMoment(output)) : watch.millis();
    // Linux gives the peak in kilobytes.
    return {std::move(output), millis, static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace bench
