// Preloaded into a program, it ends that program as soon as its first frame is fully drawn. So the game is
// timed as it ships, with no hook for the benchmark in it.
#include <cstdlib>

#include <GLES2/gl2.h>

extern "C" void SDL_GL_SwapWindow(void* /*window*/) {
    glFinish();
    std::_Exit(EXIT_SUCCESS);
}
