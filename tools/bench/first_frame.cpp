// Preloaded into a program, it ends that program as soon as its first frame is fully drawn, and prints the
// moment on the monotonic clock as its last line: "first frame SECONDS.NANOSECONDS". So the game is timed as
// it ships, with no hook for the benchmark in it, and what the program's end costs is not counted.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <GLES2/gl2.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(void* /*window*/) {
    glFinish();
    timespec shown{};
    ::clock_gettime(CLOCK_MONOTONIC, &shown);
    ::dprintf(STDOUT_FILENO, "\nfirst frame %lld.%09ld\n", static_cast<long long>(shown.tv_sec),
              shown.tv_nsec);
    std::_Exit(EXIT_SUCCESS);
}
