// The least that a program with a GL window can be, which the game is measured against.
//
//     bench-bare-window LAYERS FRAMES
//
// Draws so many blended full-screen pictures in each frame, and prints every frame's processor time.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "bench/samples.hpp"

namespace {

// The same size that the benchmark passes to the game, so that both fill equally many pixels.
constexpr int kWidth = 640;
constexpr int kHeight = 1136;

// The corners run from 0 to 1 and serve directly as texture coordinates. For the position they are
// stretched to clip space, where 0 becomes -1 and 1 stays 1, so the quad covers the whole window.
constexpr const char* kVertexShader = R"(
attribute vec2 corner;
varying vec2 at;
void main() { at = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 at;
void main() { gl_FragColor = texture2D(picture, at); })";

// Gives null if any step fails. The attributes must be set before the window is created, as SDL
// uses them when it picks the window's format. The new context is left current on this thread.
SDL_Window* openWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

// Leaves the program, the vertices, the texture and the blending bound, so that a layer in the
// frame loop is a single draw call.
void prepareLayer() {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    glUseProgram(program);

    // Static because GL keeps only the pointer and reads the corners at each draw, long after this
    // function has returned. In this order a strip of four makes the two triangles of the quad.
    static constexpr std::array<float, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());

    constexpr int kSide = 256;
    const std::vector<GLubyte> halfClear(kSide * kSide * 4, 128);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, halfClear.data());
    // The default minifying filter wants mipmaps. With only level 0 uploaded the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glEnable(GL_BLEND);
    // The colour is taken as already multiplied by its alpha. At 128 of 255, each layer adds about
    // half its own colour and keeps about half of what lies beneath, so no layer hides the ones
    // under it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

int main(int argc, char** argv) {
    SDL_Window* window = argc == 3 ? openWindow() : nullptr;
    if (!window) return EXIT_FAILURE;
    prepareLayer();

    for (int frames = std::atoi(argv[2]); frames > 0; --frames) {
        const bench::Stopwatch processor(bench::Stopwatch::kThisThread);
        glClear(GL_COLOR_BUFFER_BIT);
        for (int layers = std::atoi(argv[1]); layers > 0; --layers) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        // Waits until the drawing is done, so that its cost on this thread falls within this
        // frame's reading and not a later one.
        glFinish();
        std::printf("%f\n", processor.millis());
    }
    SDL_Quit();
}
