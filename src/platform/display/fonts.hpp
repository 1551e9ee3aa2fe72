// Breaks texts into lines, and draws them at the screen's real density.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/node.hpp"
#include "platform/window.hpp"

namespace platform {
class Console;
}

namespace platform::detail {

// One font at one size.
class Face;
// Holds the font library open.
class Library;

struct TextLayout {
    struct Line {
        std::string text;
        double width;
    };

    const Face* face = nullptr;  // null when the font is missing
    std::vector<Line> lines;
    double lineHeight = 0;
    Align align = Align::Centre;
    Size size;   // of the whole box
    Bounds ink;  // the lines, from the box's top-left corner
};

class Fonts {
public:
    Fonts(const Files& files, Console& console, double density);
    ~Fonts();

    TextLayout layOut(const TextDesc& desc);

    // The work that inks the lines in white, with `margin` pixels all around for accents and flourishes. It
    // may run on another thread, with a face of its own, and outlive these fonts.
    std::function<std::optional<Bitmap>()> inking(std::shared_ptr<const TextLayout> layout) const;
    // The same at once, on this thread, with the layout's own face: for a text that is quicker to ink than to
    // wait for.
    Bitmap inkNow(const TextLayout& layout) const;
    int margin(const TextLayout& layout) const;

private:
    struct Plan;

    const Face* face(const std::string& font, double size);
    Plan plan(const TextLayout& layout) const;
    static Bitmap ink(const Face* face, const TextLayout& layout, const Plan& plan);
    TextLayout layOutAt(const TextDesc& desc, double size);
    std::shared_ptr<const std::string> fileBytes(std::string_view file);
    int pixels(double units) const;

    const Files& files_;
    Console& console_;
    double density_;
    std::shared_ptr<Library> library_;
    std::map<std::string_view, std::shared_ptr<const std::string>> fileBytes_;
    std::map<std::pair<std::string_view, int>, std::unique_ptr<Face>> faces_;
};

}  // namespace platform::detail
