/*
 * Reads expressions and paints them around the middle of a head. Face holds what changes with the
 * expression and Features what belongs to the person, so paintEyes needs both, while
 * paintExpression needs only the face and the ticks. Both work on one side and mirror it for the
 * other.
 */
#include "art/puppet/face.h"

#include <algorithm>

namespace merrimix::puppet {
namespace {

constexpr Point kEye{21, 7};
constexpr int kTicksPerMouth = 3;
constexpr int kTearTicks = 18;
constexpr int kSignTicks = 36;

double phase(int ticks, int period) {
    return static_cast<double>(ticks % period) / period;
}

/// Fades in quickly, and out at the end.
double fleeting(double phase) {
    // Starts at 0.4, is full from a phase of 0.1 to 0.75, and then falls to 0.
    return std::min({1.0, 0.4 + phase * 6, (1 - phase) * 4});
}

}  // namespace

Face Face::read(const Value& name, const Wardrobe& wardrobe) {
    const Value& data = wardrobe.definition("face", name);
    Library& library = wardrobe.library();
    const auto optional = [&](const char* key) { return data[key] ? library.drawing(data[key]) : nullptr; };
    Face face{.eye = library.drawing(data["eyes"] ? data["eyes"] : data.word("eye-open")),
              .open = !data["eyes"],
              .brow = data["brows"] ? data["brows"].point() : Point{},
              .mouths = {},
              .over = optional("over"),
              .tear = optional("tear"),
              .sign = optional("sign")};
    for (const Value& mouth : data["mouth"].items()) face.mouths.push_back(library.drawing(mouth));
    // paintExpression takes a remainder by the number of mouths, so there must be one.
    if (face.mouths.empty()) data.fail("a face with a mouth");
    return face;
}

void Features::paintEyes(const Painter& painter, const Face& face, Point gaze, double eyeSize,
                         bool blinking) const {
    for (const double side : {-1.0, 1.0}) {
        const Painter socket = painter.with(Matrix::moved({kEye.x * side, kEye.y}) * Matrix::scaled(eyeSize));
        // The eye, lashes and brow are mirrored for the other side. The iris goes through `socket`
        // instead, so that both eyes look the same way.
        const Painter outwards = socket.with(Matrix::scaled(side, 1));
        outwards.draw(face.open && blinking ? lid : face.eye);
        if (face.open && !blinking) {
            socket.with(Matrix::moved({gaze.x * 2.4 - side * 0.5, gaze.y * 1.8})).draw(iris);
            outwards.draw(lashes);
        }
        outwards.with(Matrix::moved({0, -17.5 - face.brow.x}) * Matrix::turned(face.brow.y)).draw(brow);
    }
}

void paintExpression(const Painter& painter, const Face& face, int ticks) {
    // With two mouths, ticks 0 to 2 show the first, 3 to 5 the second, and 6 the first again.
    painter.draw(face.mouths[static_cast<std::size_t>(ticks / kTicksPerMouth) % face.mouths.size()]);
    if (face.over) painter.draw(face.over);
    for (const int side : {-1, 1}) {
        if (!face.tear) break;
        // The sides are offset by 4 and 13 ticks, half a cycle apart, so the tears fall in turn.
        const double t = phase(ticks + (side + 2) * kTearTicks / 4, kTearTicks);
        // Tears well up and roll; where they already stream, they spray.
        const Point at =
            face.over ? Point{36 + 40 * t, 6 - 44 * t + 70 * t * t} : Point{30 + 5 * t, 17 + 22 * t * t};
        painter.with(Matrix::moved({at.x * side, at.y}), fleeting(t)).draw(face.tear);
    }
    if (face.sign) {
        const double t = phase(ticks, kSignTicks);
        painter.with(Matrix::moved({62 + 10 * t, -14 - 22 * t}), fleeting(t)).draw(face.sign);
    }
}

}  // namespace merrimix::puppet
