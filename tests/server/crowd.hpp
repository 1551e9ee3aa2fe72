// Crowds of connections for the tests of the server's limits.
#pragma once

#include <cstdint>

#include <sys/resource.h>
#include <sys/types.h>

namespace server::test {

// Lowers this process's limit of open files for as long as it lives.
class FileLimit {
public:
    explicit FileLimit(rlim_t files);
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;
    ~FileLimit();

private:
    rlimit original_{};
};

// Connections that never say a word, held by a process of their own so that they take none of this one's
// files.
class SilentCrowd {
public:
    SilentCrowd(std::uint16_t port, int size);
    SilentCrowd(const SilentCrowd&) = delete;
    SilentCrowd& operator=(const SilentCrowd&) = delete;
    ~SilentCrowd();

private:
    pid_t pid_ = 0;
};

}  // namespace server::test
