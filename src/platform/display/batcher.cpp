/*
 * Walks the shown objects from back to front and turns them into quads, and the quads into
 * triangles in one vertex list. A fill gives at most one quad, a text one for each copy of its
 * letters. Binding a picture or an effect completes the quad's material, and `add` opens a new
 * batch only when that material differs from the last one's. Batches refer to vertices by
 * position, so vertices may only be appended, or cleared together with the batches.
 */
#include "platform/display/batcher.hpp"

#include <cmath>
#include <numbers>

namespace platform::detail {
namespace {

// The layers that only catch touches are this faint. Nobody sees them, and each would cost a full screen.
constexpr double kFaintest = 0.011;
// A quad with moved corners is cut up, or its picture would crease along the diagonal.
constexpr int kWarpDivisions = 8;
constexpr int kMostHalvings = 4;
// One copy every 30 degrees around the letters.
constexpr int kOutlineCopies = 12;

// Moved corners are added before the transform, so they are in the object's own units and turn and
// grow with it. The order of the result is the one that `Quad::corners` relies on.
std::array<Vec, 4> cornersOf(const Bounds& box, const Transform& toScreen, const Corners& moved = {}) {
    return {toScreen(Vec{box.left, box.top} + moved.topLeft),
            toScreen(Vec{box.right, box.top} + moved.topRight),
            toScreen(Vec{box.left, box.bottom} + moved.bottomLeft),
            toScreen(Vec{box.right, box.bottom} + moved.bottomRight)};
}

// For a tilted quad this box is larger than the quad itself, which is good enough for telling that
// it is out of sight, but not for telling what it covers.
Bounds boundsOf(const std::array<Vec, 4>& c) {
    const auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [top, bottom] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return {left, top, right, bottom};
}

bool warped(const Corners& c) {
    return c.topLeft != Vec{} || c.topRight != Vec{} || c.bottomLeft != Vec{} || c.bottomRight != Vec{};
}

Vec pointIn(const Bounds& box, Vec fraction) {
    return {box.left + box.width() * fraction.x, box.top + box.height() * fraction.y};
}

Color faded(Color color, double alpha) {
    color.a *= alpha;
    return color;
}

std::array<std::uint8_t, 4> premultiplied(const Color& color) {
    const auto byte = [](double share) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(share, 0.0, 1.0) * 255));
    };
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

// How often a picture can be halved and still have a pixel for every pixel that it covers.
int halvingsFor(Size available, Size needed) {
    // Both sides must allow a halving. 1000 x 800 pixels for a need of 200 x 200 become 500 x 400
    // and then 250 x 200, where 250 is less than 400, so the answer is 2. A need of zero stops at
    // the limit.
    int halvings = 0;
    while (halvings < kMostHalvings && available.w >= 2 * needed.w && available.h >= 2 * needed.h) {
        available = available * 0.5;
        ++halvings;
    }
    return halvings;
}

// Opaque on the near side of the edge when `inverted`, on the far side otherwise.
Fade fadeAcross(double near, double far, bool inverted) {
    const auto from = static_cast<float>(near);
    // The ends are kept apart even for a hard edge, since an opacity that runs from 0 to 1 over no
    // distance is undefined.
    const auto to = static_cast<float>(std::max(far, near + 0.002));
    return inverted ? Fade{to, from} : Fade{from, to};
}

// A gradient that starts clear still shows its other end.
double mostOpaque(const Object& object) {
    const bool gradient = object.fill && object.fill->bottom;
    return gradient ? std::max(object.color.a, object.fill->bottom->a) : object.color.a;
}

}  // namespace

void Batcher::build() {
    vertices_.clear();
    batches_.clear();
    forEachShown(*scene_.root, {}, 1, scene_.screen(),
                 [this](const Object& object, const Transform& toScreen, double alpha, const Bounds& clip) {
                     // A gradient is judged by its stronger end, so one that fades out completely
                     // at the top is still drawn.
                     if (alpha * mostOpaque(object) < kFaintest) return;
                     // `addLabel` dereferences the label without a test, so an object that gets
                     // here without a fill must have one.
                     object.fill ? addFill(object, toScreen, alpha, clip)
                                 : addLabel(object, toScreen, alpha, clip);
                 });
}

void Batcher::addFill(const Object& object, const Transform& toScreen, double alpha, const Bounds& clip) {
    const Fill& fill = *object.fill;
    Quad quad{.material = {.clip = clip},
              .corners = cornersOf(object.box(), toScreen, fill.corners),
              .top = faded(object.color, alpha),
              .bottom = faded(fill.bottom.value_or(object.color), alpha),
              .divisions = warped(fill.corners) ? kWarpDivisions : 1,
              .glows = fill.glows};
    const Bounds box = boundsOf(quad.corners);
    const Bounds seen = overlap(box, clip);
    if (seen.empty()) {
        if (fill.picture) readAheadNear(object, toScreen, box, clip);
        return;
    }
    // Both bindings come before `hideBehind`. If either fails, nothing is drawn for this object,
    // and what lies behind it must still be there.
    if (fill.picture && !bindPicture(quad, object, toScreen)) return;
    if (!bindEffect(quad, object)) return;

    const bool opaque =
        !fill.picture && !fill.glows && fill.effect.index() == 0 && std::min(quad.top.a, quad.bottom.a) >= 1;
    quad.material.opaque = opaque;
    // A tilted or warped quad covers less than its bounding box, so it may not hide anything. The
    // call has to precede `add`, or the quad would be cut away with the backdrops.
    if (opaque && toScreen.xAxis.y == 0 && quad.divisions == 1) hideBehind(seen);
    add(quad);
}

// What a scroll or a slide is about to bring into view is read before it comes.
void Batcher::readAheadNear(const Object& object, const Transform& toScreen, const Bounds& box,
                            const Bounds& clip) {
    // One whole screen on each side of the clip: around a clip of 0, 0 to 320, 480 this reaches
    // from -320, -480 to 640, 960. Pictures farther off are not requested.
    const Size reach = scene_.size;
    const Bounds near{clip.left - reach.w, clip.top - reach.h, clip.right + reach.w, clip.bottom + reach.h};
    if (overlap(box, near).empty()) return;
    const Use use = useOf(object, toScreen);
    textures_.readAhead(use.rendering, use.variant);
}

// Saves drawing the backdrops under an opaque rectangle that covers the screen from some height down.
void Batcher::hideBehind(const Bounds& cover) {
    const Bounds screen = scene_.screen();
    if (cover == screen) {
        vertices_.clear();
        batches_.clear();
    } else if (cover == Bounds{screen.left, cover.top, screen.right, screen.bottom}) {
        // Backdrops keep one unit under the cover's upper edge, so no gap can open along it: a
        // cover from 100 down cuts them at 101.
        const Bounds above{screen.left, screen.top, screen.right, cover.top + 1};
        for (Batch& batch : batches_) batch.material.clip = overlap(batch.material.clip, above);
        // The vertices of a dropped batch stay in the list, because removing them would shift the
        // `first` of the batches that remain.
        std::erase_if(batches_, [](const Batch& batch) { return batch.material.clip.empty(); });
    }
}

Batcher::Use Batcher::useOf(const Picture& picture, Size drawn, Variant variant) const {
    // Sizes on the screen are logical, and the density turns them into pixels. The rendering is
    // chosen first, since the number of halvings depends on its own size.
    const Size needed = drawn * scene_.density;
    const Picture& rendering = picture.renderingFor(needed);
    variant.halvings = halvingsFor(rendering.pixels, needed);
    return {rendering, variant};
}

Region Batcher::regionFor(const Picture& picture, Size drawn, Variant variant) {
    const Use use = useOf(picture, drawn, variant);
    return textures_.picture(use.rendering, use.variant);
}

Batcher::Use Batcher::useOf(const Object& object, const Transform& toScreen) const {
    const Fill& fill = *object.fill;
    const Picture& picture = *fill.picture;
    // The shown part as fractions of the whole picture. Without a frame, or when the natural width
    // is not known to be positive, it is the whole.
    Bounds part{0, 0, 1, 1};
    if (fill.frame && picture.natural.w > 0) {
        part = {fill.frame->left / picture.natural.w, fill.frame->top / picture.natural.h,
                fill.frame->right / picture.natural.w, fill.frame->bottom / picture.natural.h};
    }
    // The floor keeps a picture that grows from nothing from being prepared at every size on the way.
    const double scale = std::max(0.5, std::hypot(toScreen.xAxis.x, toScreen.xAxis.y));
    // The size that the entire picture would have at this scale, because the texture holds all of
    // it. If a 50 unit wide object shows a quarter of the width, the picture is prepared for 200
    // units.
    const Size whole{object.size.w / part.width(), object.size.h / part.height()};
    Use use = useOf(picture, whole * scale, {.grey = fill.grey, .blur = fill.blur});
    use.part = part;
    return use;
}

bool Batcher::bindPicture(Quad& quad, const Object& object, const Transform& toScreen) {
    const auto [rendering, variant, part] = useOf(object, toScreen);
    const Region region = textures_.picture(rendering, variant);
    // The part is a fraction of the picture, and the picture may fill just a region of its
    // texture, so the fractions are applied within that region.
    const Vec from = pointIn(region.uv, {part.left, part.top});
    const Vec to = pointIn(region.uv, {part.right, part.bottom});
    quad.material.texture = region.texture;
    quad.uv = {from.x, from.y, to.x, to.y};
    // Without a texture the object is left out of this build, and a later build asks again.
    return region.texture != 0;
}

bool Batcher::bindEffect(Quad& quad, const Object& object) {
    const auto& effect = object.fill->effect;
    const Size size = object.size;

    if (const auto* mask = std::get_if<MaskEffect>(&effect)) {
        const Size span{mask->picture->natural.w * mask->scale.x, mask->picture->natural.h * mask->scale.y};
        // A mask scaled to nothing lets nothing through, and the divisions below need a span other
        // than zero.
        if (span.w == 0 || span.h == 0) return false;
        quad.material.mask = regionFor(*mask->picture, span, {.mask = true}).texture;
        // The mask's centre lies `offset` away from the object's centre. An object 100 wide under
        // a mask 200 wide sees 0.25 to 0.75 of it; an offset of 20 makes that 0.15 to 0.65. These
        // count across the whole texture, as the region's own coordinates are not used.
        const Vec corner{0.5 - (size.w / 2 + mask->offset.x) / span.w,
                         0.5 - (size.h / 2 + mask->offset.y) / span.h};
        quad.effect = {corner.x, corner.y, corner.x + size.w / span.w, corner.y + size.h / span.h};
        return quad.material.mask != 0;
    }
    if (const auto* iris = std::get_if<Iris>(&effect)) {
        // A closed iris either hides the whole object or, when it shows the outside, leaves it
        // whole and needs no fade.
        if (iris->aperture <= 0) return !iris->showsInside;
        const double aspect = size.w / size.h;
        const Vec c = iris->centre;
        // Coordinates run from the centre in units of the object's height on both axes, which
        // keeps the iris round. For 320 x 480 and a centre in the middle, x goes from -0.33 to
        // 0.33 and y from -0.5 to 0.5.
        quad.effect = {-c.x * aspect, -c.y, (1 - c.x) * aspect, 1 - c.y};
        // The soft edge narrows as the iris opens, so that wide open it hides nothing.
        const double softness = iris->smoothness * (1 - iris->aperture);
        quad.material.fade = fadeAcross(iris->aperture * (1 - softness), iris->aperture, iris->showsInside);
    }
    if (const auto* wipe = std::get_if<Wipe>(&effect)) {
        // Each coordinate counts from the side on which the wipe starts.
        const Vec d = wipe->direction;
        // Direction (1, 0) gives x from 0 at the left to 1 at the right and y of 0 throughout;
        // (-1, 0) puts the 0 at the right.
        quad.effect = {std::max(-d.x, 0.0), std::max(-d.y, 0.0), std::max(d.x, 0.0), std::max(d.y, 0.0)};
        // The edge travels farther than 1 by the width of the soft band, so that at full progress
        // the band has left the object. With a smoothness of 0.2, half progress puts the edge at
        // 0.6 and the band from 0.4 to 0.6.
        const double edge = wipe->progress * (1 + wipe->smoothness);
        quad.material.fade = fadeAcross(edge - wipe->smoothness, edge, true);
    }
    return true;
}

void Batcher::addLabel(const Object& object, const Transform& toScreen, double alpha, const Bounds& clip) {
    const Label& label = *object.label;
    const Bounds ink = object.inkBox();
    if (ink.empty() || overlap(toScreen(ink), clip).empty()) return;

    const Region region = textures_.text(label.layout);
    const double pixel = 1 / scene_.density;
    // The text's texture is larger than its ink by this margin, so the quad starts that much
    // earlier and takes its size from the texture, not from the ink.
    const double margin = scene_.fonts.margin(*label.layout) * pixel;
    const Vec corner{ink.left - margin, ink.top - margin};
    const auto corners = cornersOf(
        {corner.x, corner.y, corner.x + region.pixels.w * pixel, corner.y + region.pixels.h * pixel},
        toScreen);
    // Letters are sharp only when their pixels fall on the screen's.
    const Vec snap =
        Vec{std::round(corners[0].x / pixel), std::round(corners[0].y / pixel)} * pixel - corners[0];

    // All copies share one snap, or rounding would move them against each other. The shift follows
    // the label's axes, so an outline turns and grows with its text. As the copies also share one
    // material, they fit in one batch.
    const auto addCopy = [&](Color color, Vec shift) {
        Quad quad{.material = {.texture = region.texture, .clip = clip},
                  .corners = corners,
                  .uv = region.uv,
                  .top = color,
                  .bottom = color};
        for (Vec& point : quad.corners)
            point = point + snap + toScreen.xAxis * shift.x + toScreen.yAxis * shift.y;
        add(quad);
    };
    if (const Outline& outline = label.desc.outline; outline.width > 0) {
        // The copies pile up, so each fades faster than the text does.
        const Color color = faded(outline.color, std::pow(alpha * object.color.a, 3));
        for (int copy = 0; copy < kOutlineCopies; ++copy) {
            const double angle = 2 * std::numbers::pi * copy / kOutlineCopies;
            addCopy(color, Vec{std::cos(angle), std::sin(angle)} * outline.width);
        }
    }
    if (label.desc.embossed) {
        // The relief grows with the letters within limits: size 12 gives 0.6, size 40 stops at 1
        // and size 4 at 0.3. The highlight lies below the letters and the shadow half as far
        // above; the text itself comes last, over both.
        const double depth = std::clamp(label.desc.size / 20, 0.3, 1.0);
        addCopy(faded(label.desc.emboss.highlight, alpha * object.color.a), {0, depth});
        addCopy(faded(label.desc.emboss.shadow, alpha * object.color.a), {0, -depth / 2});
    }
    addCopy(faded(object.color, alpha), {});
}

void Batcher::add(const Quad& quad) {
    // Only the last batch can be extended. Joining an earlier one would draw this quad beneath
    // what was added in between, and its vertices would not follow on from that batch's.
    if (batches_.empty() || batches_.back().material != quad.material) {
        batches_.push_back({quad.material, static_cast<int>(vertices_.size())});
    }
    // Premultiplied, a colour without alpha covers nothing: it is added to what lies behind.
    auto top = premultiplied(quad.top);
    auto bottom = premultiplied(quad.bottom);
    if (quad.glows) top[3] = bottom[3] = 0;
    const auto vertex = [&](int column, int row) {
        const Vec at = Vec{column, row} * (1.0 / quad.divisions);
        const auto& c = quad.corners;
        // Interpolates along the top and bottom edges and then between them, so neighbouring cells
        // of a warped quad meet in exactly the same points.
        const Vec point = lerp(lerp(c[0], c[1], at.x), lerp(c[2], c[3], at.x), at.y);
        const Vec uv = pointIn(quad.uv, at);
        const Vec effect = pointIn(quad.effect, at);
        const auto f = [](double value) { return static_cast<float>(value); };
        return Vertex{
            f(point.x), f(point.y), f(uv.x), f(uv.y), f(effect.x), f(effect.y), row == 0 ? top : bottom};
    };
    for (int row = 0; row < quad.divisions; ++row) {
        for (int column = 0; column < quad.divisions; ++column) {
            const Vertex right = vertex(column + 1, row);
            const Vertex below = vertex(column, row + 1);
            // Two triangles that share the diagonal from right to below, without an index list: a
            // quad cut 8 by 8 takes 64 cells and 384 vertices. The count below must grow by as
            // many as are inserted.
            vertices_.insert(vertices_.end(),
                             {vertex(column, row), right, below, below, right, vertex(column + 1, row + 1)});
            batches_.back().count += 6;
        }
    }
}

}  // namespace platform::detail
