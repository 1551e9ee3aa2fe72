// Points, sizes and colours in logical screen units. The y axis points down.
#pragma once

#include <type_traits>

namespace platform {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec {
    double x = 0;
    double y = 0;

    constexpr Vec() = default;
    constexpr Vec(Number auto x_, Number auto y_) : x(static_cast<double>(x_)), y(static_cast<double>(y_)) {}

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Vec, Vec) = default;
};

struct Size {
    double w = 0;
    double h = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w_, Number auto h_) : w(static_cast<double>(w_)), h(static_cast<double>(h_)) {}

    friend constexpr Size operator*(Size a, double k) { return {a.w * k, a.h * k}; }
    friend constexpr bool operator==(Size, Size) = default;
};

// An upright rectangle, by its edges.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Vec p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color grey(double level, double alpha = 1) {
    return {level, level, level, alpha};
}
constexpr Color rgb(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

inline constexpr Color kWhite = grey(1);
inline constexpr Color kBlack = grey(0);
// The dark brown of the pictures' outlines: the colour of a text that asks for none.
inline constexpr Color kInk = rgb(58, 31, 18);

// Which point of an object stands at its position, as fractions of its size.
inline constexpr Vec kCentre{0.5, 0.5};
inline constexpr Vec kLeft{0, 0.5};
inline constexpr Vec kRight{1, 0.5};
inline constexpr Vec kTop{0.5, 0};
inline constexpr Vec kBottom{0.5, 1};
inline constexpr Vec kTopLeft{0, 0};

}  // namespace platform
