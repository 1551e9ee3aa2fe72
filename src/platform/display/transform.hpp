// A 2D affine map: how an object's coordinates become its parent's, or the screen's.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/geometry.hpp"

namespace platform::detail {

struct Transform {
    Vec xAxis{1, 0};
    Vec yAxis{0, 1};
    Vec origin;

    static Transform place(Vec position, Vec scale, double degrees) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const double radians = degrees * std::numbers::pi / 180;
        const double sin = std::sin(radians);
        const double cos = std::cos(radians);
        return {Vec{cos, sin} * scale.x, Vec{-sin, cos} * scale.y, position};
    }

    Vec turn(Vec v) const { return xAxis * v.x + yAxis * v.y; }
    Vec operator()(Vec point) const { return origin + turn(point); }

    // First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
    }

    // A map that flattens everything has no inverse, and gives a point that is nowhere.
    Vec unmap(Vec point) const {
        const double area = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        if (area == 0) return {HUGE_VAL, HUGE_VAL};
        const Vec p = point - origin;
        return {(p.x * yAxis.y - p.y * yAxis.x) / area, (p.y * xAxis.x - p.x * xAxis.y) / area};
    }

    // The upright box around a mapped box.
    Bounds operator()(const Bounds& box) const {
        const Vec centre = (*this)(box.centre());
        const double w = (std::abs(xAxis.x) * box.width() + std::abs(yAxis.x) * box.height()) / 2;
        const double h = (std::abs(xAxis.y) * box.width() + std::abs(yAxis.y) * box.height()) / 2;
        return {centre.x - w, centre.y - h, centre.x + w, centre.y + h};
    }
};

inline Bounds overlap(const Bounds& a, const Bounds& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

inline Bounds enclose(const Bounds& a, const Bounds& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

inline Vec lerp(Vec from, Vec to, double t) {
    return from + (to - from) * t;
}

}  // namespace platform::detail
