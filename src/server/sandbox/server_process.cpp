/*
 * Starts the server as a child, reads its ports from the first line that it prints, and kills and
 * reaps it in the end.
 */
#include "server/sandbox/server_process.hpp"

#include <array>
#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/resources.hpp"

namespace server {
namespace {

pid_t spawn(const std::filesystem::path& dataDir, int output) {
    const auto program = common::resourceDir().parent_path() / "bin/vuzezezuruza-server";
    const pid_t pid = fork();
    if (pid != 0) return pid;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy on standard output survives the exec, while both close-on-exec pipe ends vanish.
    dup2(output, STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--data", dataDir.c_str(), "--http-port", "0", "--chat-port", "0",
          nullptr);
    _exit(EXIT_FAILURE);
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataDir) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe to the server");
    pid_ = spawn(dataDir, ends[1]);
    // With this end left open here, a child that died before printing would leave the read below
    // waiting for ever.
    close(ends[1]);

    const std::unique_ptr<FILE, int (*)(FILE*)> output(fdopen(ends[0], "r"), std::fclose);
    if (std::fscanf(output.get(), "Listening on %*s http port %hu, chat port %hu", &httpPort_, &chatPort_) !=
        2) {
        // No destructor runs when a constructor throws. After a failed fork pid_ is -1 and this
        // does nothing.
        kill();
        throw std::runtime_error("the server did not start");
    }
}

void ServerProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

}  // namespace server
