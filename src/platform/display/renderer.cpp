/*
 * Draws the scene with OpenGL ES 2. Each frame the batcher sorts out vertices and batches, one
 * material to a batch; if pictures are still being read, the frame is held back or waited for.
 * Then all vertices go to the card in one buffer, and each batch is drawn with the shader program
 * that its material's features call for. Programs are built when first needed, and share the one
 * vertex layout that the constructor sets.
 */
#include "platform/display/renderer.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>
#include <fmt/core.h>

namespace platform::detail {
namespace {

// Positions are in logical units from the top left, with y downwards. On a screen of 800 by 600,
// (0, 0) becomes (-1, 1) and (400, 300) becomes (0, 0).
constexpr const char* kVertexShader = R"(
uniform vec2 screen;
attribute vec2 position;
attribute vec4 coordinates;
attribute vec4 color;
varying vec4 at;
varying vec4 tint;
void main() {
    gl_Position = vec4(position / screen * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    at = coordinates;
    tint = color;
})";

// at.xy places the picture; at.zw serves both the mask and the fade. Outside 0 to 1 the mask
// counts as zero: at 1.2 the distance from 0.5 is 0.7, so step gives 0. Each factor scales colour
// and alpha together, as blending with premultiplied alpha needs.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec2 fade;
varying vec4 at;
varying vec4 tint;
void main() {
    vec4 result = tint;
#ifdef TEXTURED
    result *= texture2D(picture, at.xy);
#endif
#ifdef MASKED
    vec2 inside = step(abs(at.zw - 0.5), vec2(0.5));
    result *= texture2D(mask, at.zw).r * inside.x * inside.y;
#endif
#ifdef FADED
    result *= smoothstep(0.0, 1.0, (length(at.zw) - fade.x) / (fade.y - fade.x));
#endif
    gl_FragColor = result;
})";

enum Attribute : GLuint { kPosition, kCoordinates, kColor };
// Bits, so that their sum names one program: a masked picture is 3.
enum Feature { kTextured = 1, kMasked = 2, kFaded = 4 };

// What the driver said of a shader or a program that it refused.
std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // Never empty, so that there is a buffer even when the driver reports a length of 0. The
    // resize below also drops the terminating zero.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    GLsizei written = 0;
    program ? glGetProgramInfoLog(object, length, &written, log.data())
            : glGetShaderInfoLog(object, length, &written, log.data());
    log.resize(static_cast<std::size_t>(written));
    return log.empty() ? "it gave no reason" : log;
}

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        // The exception leaves buildProgram before it can return the program, so it is deleted
        // here.
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("the graphics driver refused the game's {} shader:\n{}",
                                             kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    glAttachShader(program, shader);
    // Only marks it: GL keeps an attached shader until its program lets go of it.
    glDeleteShader(shader);
}

GLuint buildProgram(int features, Size screen) {
    std::string defines;
    if (features & kTextured) defines += "#define TEXTURED\n";
    if (features & kMasked) defines += "#define MASKED\n";
    if (features & kFaded) defines += "#define FADED\n";

    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, defines + kFragmentShader);
    // Bound locations take effect at linking, so these calls must come before it. They make the
    // constructor's vertex layout fit whichever program is in use.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kCoordinates, "coordinates");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        const std::string log = infoLog(program, true);
        glDeleteProgram(program);
        throw std::runtime_error("the graphics driver could not link the game's shaders:\n" + log);
    }

    glUseProgram(program);
    // Uniforms belong to the program and are set just this once, so the scene's size is fixed from
    // here on. The picture's sampler keeps its default, unit 0.
    glUniform2f(glGetUniformLocation(program, "screen"), static_cast<float>(screen.w),
                static_cast<float>(screen.h));
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    return program;
}

void describe(Attribute attribute, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Whatever is not a float is normalised: a colour byte of 255 reaches the shader as 1.0. The
    // offset counts from the start of the buffer bound at this moment, so that must be bound
    // first.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// GL counts rows from the bottom.
void setBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Bounds& box, Size pixels) {
    // Edges are rounded, not widths, so that boxes which touch still touch: 10.4 to 20.6 becomes
    // 10 to 21, 11 wide.
    const auto whole = [](double value) { return static_cast<GLint>(std::lround(value)); };
    set(whole(box.left), whole(pixels.h) - whole(box.bottom), whole(box.right) - whole(box.left),
        whole(box.bottom) - whole(box.top));
}

}  // namespace

Bounds letterbox(Size surface, Size logical) {
    const double scale = std::min(surface.w / logical.w, surface.h / logical.h);
    // The logical screen is rounded up to whole units, which would leave a bar thinner than one: that little
    // is stretched over instead.
    const auto fitted = [scale](double room, double units) {
        // A surface of 1000 by 601 for 500 by 301 units has a scale of about 1.997. The width
        // would come to 998.3, and the 1.7 left over is less than one unit, so all 1000 are used.
        return room - units * scale < scale ? room : units * scale;
    };
    const Size size{fitted(surface.w, logical.w), fitted(surface.h, logical.h)};
    const Vec corner{std::floor((surface.w - size.w) / 2), std::floor((surface.h - size.h) / 2)};
    return {corner.x, corner.y, corner.x + size.w, corner.y + size.h};
}

Renderer::Renderer(Scene& scene)
    : scene_(scene), textures_(scene.pictures, scene.fonts), batcher_(scene, textures_) {
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(kCoordinates, 4, GL_FLOAT, offsetof(Vertex, u));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // For colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    for (const Program& program : programs_) {
        if (program.id != 0) glDeleteProgram(program.id);
    }
    glDeleteBuffers(1, &buffer_);
}

// May run several times for one drawn frame, as draw calls it again after each wait.
FrameStats Renderer::batch() {
    const auto start = std::chrono::steady_clock::now();
    textures_.beginFrame();
    // The driver is slow to compile its first shader: let it, while the first pictures are being decoded.
    programFor(kTextured);
    batcher_.build();
    textures_.endFrame();
    return {.drawCalls = static_cast<int>(batcher_.batches().size()),
            .textures = textures_.count(),
            .pending = textures_.pendingThisFrame(),
            .batchMillis =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
}

FrameStats Renderer::draw(Size pixels, bool whole) {
    // A frame that long in coming is waited for, lest a screen that keeps asking for new pictures never show.
    constexpr int kMostFramesHeld = 4;
    FrameStats stats = batch();
    // Before the first frame there is nothing to hold on the screen.
    whole = whole || !drawnOnce_;
    // The count rises only when a frame could be held. After a drawn frame it holds at 1, 2 and 3;
    // at 4 the frame is waited for instead.
    if (stats.pending > 0 && !whole && ++framesHeld_ < kMostFramesHeld) {
        // Returns before scene_.changed is cleared, so the change still stands as undrawn.
        stats.held = true;
        return stats;
    }
    // What has been read goes to the card while the rest is still being read.
    textures_.upload();
    while (stats.pending > 0) {
        textures_.awaitReading();
        // Each batch brings new stats, so the time of the earlier ones is carried over by hand.
        const double batchedBefore = stats.batchMillis;
        stats = batch();
        stats.batchMillis += batchedBefore;
        textures_.upload();
    }
    framesHeld_ = 0;
    drawnOnce_ = true;

    const auto& vertices = batcher_.vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);

    const Bounds viewport = letterbox(pixels, scene_.size);
    setBox(glViewport, viewport, pixels);
    // glClear heeds the scissor box, which the last frame may have left on, but not the viewport.
    // With the test off, the bars around the picture turn black too.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Batch& batch : batcher_.batches()) {
        use(batch.material);
        clipTo(batch.material.clip, viewport, pixels);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    scene_.changed = false;
    return stats;
}

const Renderer::Program& Renderer::programFor(int features) {
    Program& program = programs_[features];
    // An id of 0 means not built yet. Building makes the new program the current one, so use
    // selects its own afterwards.
    if (program.id == 0) {
        program.id = buildProgram(features, scene_.size);
        program.fade = glGetUniformLocation(program.id, "fade");
    }
    return program;
}

void Renderer::use(const Batch::Material& material) {
    const int features =
        (material.texture ? kTextured : 0) | (material.mask ? kMasked : 0) | (material.fade ? kFaded : 0);
    const Program& program = programFor(features);
    glUseProgram(program.id);
    material.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    if (material.fade) glUniform2f(program.fade, material.fade->from, material.fade->to);
    if (material.mask) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, material.mask);
        // Back to unit 0, or the picture below would be bound in the mask's place.
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, material.texture);
}

void Renderer::clipTo(const Bounds& clip, const Bounds& viewport, Size pixels) const {
    if (clip == scene_.screen()) return glDisable(GL_SCISSOR_TEST);
    // From logical units to surface pixels: with a viewport 900 wide that starts at 50, for 450
    // units, a clip edge at 100 lands at 250.
    const Vec scale{viewport.width() / scene_.size.w, viewport.height() / scene_.size.h};
    glEnable(GL_SCISSOR_TEST);
    setBox(glScissor, Transform::place({viewport.left, viewport.top}, scale, 0)(clip), pixels);
}

}  // namespace platform::detail
