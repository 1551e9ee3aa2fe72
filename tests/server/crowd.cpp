/*
 * Fills a local port with idle connections made by a forked child, and lowers this process's limit
 * of open files while a guard object lives. The crowd's constructor returns once the child has
 * tried all its connections, and its destructor kills and reaps the child, which closes them.
 */
#include "server/crowd.hpp"

#include <array>
#include <csignal>
#include <stdexcept>
#include <tuple>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace server::test {
namespace {

// Only system calls: the child of a process with threads may not allocate.
[[noreturn]] void gather(const sockaddr_in& address, int size, int ready) {
    // Ends the child along with the thread that forked it, so a test that crashes leaves no crowd
    // behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    for (int member = 0; member < size; ++member) {
        // The descriptors are not kept, since the child's death closes them.
        std::ignore = connect(socket(AF_INET, SOCK_STREAM, 0), reinterpret_cast<const sockaddr*>(&address),
                              sizeof address);
    }
    std::ignore = write(ready, "", 1);
    pause();
    _exit(EXIT_SUCCESS);
}

}  // namespace

FileLimit::FileLimit(rlim_t files) {
    getrlimit(RLIMIT_NOFILE, &original_);
    rlimit lowered = original_;
    // Lowers the soft limit alone; an ordinary process could not raise the hard one again in the
    // destructor.
    lowered.rlim_cur = files;
    setrlimit(RLIMIT_NOFILE, &lowered);
}

FileLimit::~FileLimit() {
    setrlimit(RLIMIT_NOFILE, &original_);
}

SilentCrowd::SilentCrowd(std::uint16_t port, int size) {
    std::array<int, 2> ready{};
    if (pipe2(ready.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe to the crowd");
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    pid_ = fork();
    if (pid_ == 0) gather(address, size, ready[1]);
    // With this copy open, the read below would wait forever if the child died before writing.
    close(ready[1]);
    char done = 0;
    std::ignore = read(ready[0], &done, 1);
    close(ready[0]);
}

SilentCrowd::~SilentCrowd() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

}  // namespace server::test
