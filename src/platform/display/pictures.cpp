#include "platform/display/pictures.hpp"

#include <array>
#include <cstring>
#include <fstream>

#include "platform/console.hpp"

namespace platform::detail {
namespace {

// The build renders every picture at three times its size, and again at twice and at once its size.
constexpr int kShippedDensity = 3;
// Heavier renderings, lightest first: every picture for the largest screens, and a few that a transition
// enlarges at the size they reach there.
constexpr std::array kHeavierDensities{4, 7};
// Nobody sees this much enlargement, and it lets a button pop without a heavier rendering being read.
constexpr double kMostEnlargement = 1.22;

Size pngSize(const std::string& path) {
    std::array<unsigned char, 24> header{};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
    if (std::memcmp(&header[12], "IHDR", 4) != 0) return {};
    const auto number = [&](int at) {
        return unsigned{header[at]} << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {number(16), number(20)};
}

}  // namespace

const Picture& Picture::renderingFor(Size needed) const {
    const Size reach = lighter ? lighter->pixels * kMostEnlargement : Size{};
    return lighter && reach.w >= needed.w && reach.h >= needed.h ? lighter->renderingFor(needed) : *this;
}

std::unique_ptr<const Picture> Pictures::rendering(const Picture& picture, int density) const {
    const std::string name = std::to_string(density) + "x/" + picture.name;
    if (density == 0 || !files_.exists(name, Folder::Resources)) return nullptr;
    return std::make_unique<const Picture>(Picture{.name = name,
                                                   .path = *files_.path(name, Folder::Resources),
                                                   .pixels = picture.natural * density,
                                                   .natural = picture.natural,
                                                   .shipped = true,
                                                   .lighter = rendering(picture, density - 1)});
}

const Picture& Pictures::find(const std::string& name, Folder folder) {
    Picture& picture = known_[static_cast<char>('0' + static_cast<int>(folder)) + name];
    if (!picture.path.empty()) return picture;

    picture.name = name;
    picture.shipped = folder == Folder::Resources;
    if (files_.exists(name, folder)) {
        picture.path = *files_.path(name, folder);
        picture.pixels = pngSize(picture.path);
        picture.natural = picture.pixels * (picture.shipped ? 1.0 / kShippedDensity : 1);
        if (picture.shipped) {
            picture.lighter = rendering(picture, kShippedDensity - 1);
            if (density_ > kShippedDensity) addHeavier(picture);
        }
    } else {
        reportUnreadable(picture);
    }
    return picture;
}

// The heaviest rendering takes the picture's place, and its name, with the others under it.
void Pictures::addHeavier(Picture& picture) const {
    const std::string name = picture.name;
    for (const int density : kHeavierDensities) {
        const std::string heavier = std::to_string(density) + "x/" + name;
        if (!files_.exists(heavier, Folder::Resources)) continue;
        const Size natural = picture.natural;
        auto lighter = std::make_unique<const Picture>(std::move(picture));
        picture = Picture{.name = name,
                          .path = *files_.path(heavier, Folder::Resources),
                          .pixels = natural * density,
                          .natural = natural,
                          .shipped = true,
                          .lighter = std::move(lighter)};
    }
}

void Pictures::reportUnreadable(const Picture& picture) {
    console_.reportMissing(picture.name);
}

}  // namespace platform::detail
