// Turns the display tree into triangles, in as few runs of one material as its order allows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/scene.hpp"
#include "platform/display/textures.hpp"

namespace platform::detail {

struct Vertex {
    float x, y;    // logical units
    float u, v;    // in the texture
    float eu, ev;  // in the mask, or from the point that a fade is measured from
    std::array<std::uint8_t, 4> color;
};

// An opacity that runs from 0 at distance `from` to 1 at distance `to`; irises and wipes are both this.
struct Fade {
    float from = 0;
    float to = 0;

    friend bool operator==(const Fade&, const Fade&) = default;
};

struct Batch {
    struct Material {
        unsigned texture = 0;
        unsigned mask = 0;
        std::optional<Fade> fade;
        Bounds clip;
        bool opaque = false;  // needs no blending, which lets the driver skip what lies behind it

        friend bool operator==(const Material&, const Material&) = default;
    };

    Material material;
    int first = 0;
    int count = 0;
};

class Batcher {
public:
    Batcher(const Scene& scene, Textures& textures) : scene_(scene), textures_(textures) {}

    void build();

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    struct Quad {
        Batch::Material material;
        std::array<Vec, 4> corners;  // top left, top right, bottom left, bottom right, on the screen
        Bounds uv;
        Bounds effect;
        Color top;
        Color bottom;
        int divisions = 1;
        bool glows = false;
    };

    void addFill(const Object& object, const Transform& toScreen, double alpha, const Bounds& clip);
    void addLabel(const Object& object, const Transform& toScreen, double alpha, const Bounds& clip);
    // The rendering of a picture, and how to prepare it, for being drawn so large.
    struct Use {
        const Picture& rendering;
        Variant variant;
        Bounds part{0, 0, 1, 1};  // of the picture, that is shown
    };
    Use useOf(const Picture& picture, Size drawn, Variant variant) const;
    Use useOf(const Object& object, const Transform& toScreen) const;
    Region regionFor(const Picture& picture, Size drawn, Variant variant);
    void readAheadNear(const Object& object, const Transform& toScreen, const Bounds& box,
                       const Bounds& clip);
    bool bindPicture(Quad& quad, const Object& object, const Transform& toScreen);
    bool bindEffect(Quad& quad, const Object& object);
    void hideBehind(const Bounds& cover);
    void add(const Quad& quad);

    const Scene& scene_;
    Textures& textures_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace platform::detail
