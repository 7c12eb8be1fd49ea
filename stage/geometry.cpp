/*
 * Tests points against boxes, builds and inverts matrices, and turns colours into hex text and
 * back, without any shared state.
 */
#include "stage/geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace merrimix {

bool Rect::contains(Point point) const {
    // The right and bottom edges are outside, so boxes side by side never share a point.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Matrix Matrix::turned(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::inverse() const {
    const double det = a * d - b * c;
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

std::optional<Colour> Colour::parse(std::string_view text) {
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    // Up to four characters are one digit a channel, so "#rgba" is read as well.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return {};
    std::uint8_t channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        // from_chars stops at a character that is no hex digit, which leaves its end short.
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return {};
        // Doubles the digit: a is 10, and 10 * 17 = 170 = 0xaa.
        if (digits == 1) channels[i] *= 17;
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

std::string Colour::hex() const {
    // By hand rather than by a formatted print, as a scene asks for thousands of these.
    constexpr char kDigits[] = "0123456789abcdef";
    // The first '#' stays and the other six are overwritten.
    std::string text(7, '#');
    for (int i = 0; const std::uint8_t channel : {r, g, b}) {
        text[1 + 2 * i] = kDigits[channel >> 4];
        text[2 + 2 * i++] = kDigits[channel & 0xf];
    }
    return text;
}

}  // namespace merrimix
