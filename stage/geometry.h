#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace merrimix {

/// `std::lround(x)`, halves away from 0, without a call to the library where `x` is well within
/// 2^52, as every pixel and colour here is: there, dropping its fraction and looking at what was
/// dropped is exact. A frame of the renderer asks it some thousands of times.
inline long rounded(double x) {
    constexpr double kExactBelow = 4503599627370496.0;  // 2^52
    if (!(std::abs(x) < kExactBelow)) return std::lround(x);
    const auto whole = static_cast<long>(x);
    const double rest = x - static_cast<double>(whole);
    return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// The value `t` of the way from `from` to `to`.
template <class T>
T mix(T from, T to, double t) {
    return from + (to - from) * t;
}

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    static Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    bool operator==(const Rect&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Point point) const;
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    // Here rather than out of line: the renderer asks them some thousands of times a frame.
    Rect united(const Rect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        const double left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
    Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x), top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }
};

inline constexpr Rect kStageRect{0, 0, 800, 480};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). `outer * inner` applies `inner` first.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix moved(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaled(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix scaled(double both) { return scaled(both, both); }
    /// Clockwise on the screen.
    static Matrix turned(double degrees);

    bool operator==(const Matrix&) const = default;
    // Here, where a caller's code takes them in: the renderer asks these some thousands of times a frame.
    Matrix operator*(const Matrix& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const {
        if (rect.empty()) return {};
        return Rect::around(apply(rect.centre()), std::abs(a) * rect.width + std::abs(c) * rect.height,
                            std::abs(b) * rect.width + std::abs(d) * rect.height);
    }
    /// A matrix that flattens everything has no inverse; it answers with the identity.
    Matrix inverse() const;
};

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Colour> parse(std::string_view text);
    /// As "#rrggbb".
    std::string hex() const;

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kInk{0x4a, 0x2c, 0x2a};

}  // namespace merrimix
