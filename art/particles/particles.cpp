/*
 * Paints many small drawings that fall through an area or swell and shrink in place. No state is
 * stored for a particle: each is worked out anew from its index and the clip's age, with scatter
 * supplying its fixed irregularities, so the same age gives the same picture. readParticles finds
 * the kind's definition, and the constructor checks it before anything is painted.
 */
#include "art/particles/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/clip.h"
#include "stage/library/basic_looks.h"

namespace merrimix {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFadeDistance = 12;  ///< so that nothing pops in or out at the area's edge

/// A fixed number from 0 up to 1 for each pair. Painting must not draw on the games' random numbers.
double scatter(unsigned particle, unsigned quality) {
    // The arithmetic is unsigned and meant to wrap. Without the + 1, the pair 0, 0 would start
    // from 0 and stay 0 through every step.
    std::uint32_t bits = (particle + 1) * 0x9e3779b9U + quality * 0x85ebca6bU;
    bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
    return (bits ^ (bits >> 16)) / 4294967296.0;
}

class ParticlesLook : public Look {
public:
    ParticlesLook(const Value& node, const Value& kind, Library& library)
        : area_(node["area"] ? readBox(node["area"]) : kStageRect),
          count_(static_cast<unsigned>(std::max(0, node["count"].integer(kind["count"].integer())))),
          fall_(kind["fall"].number(0)),
          life_(kind["life"].number(0)),
          sway_(kind["sway"].number(0)),
          spin_(kind["spin"].number(0)) {
        for (const Value& piece : kind["pieces"].items())
            pieces_.push_back(library.drawing(piece["draw"], piece["colours"]));
        if (pieces_.empty()) kind.fail("some pieces");
        // Where both are given, the fall wins and the life is ignored.
        if (fall_ <= 0 && life_ <= 0) kind.fail("a fall or a life");
        if (area_.empty()) node["area"].fail("an area with a width and a height");
    }

    void paint(const Painter& painter, const Clip& clip) const override {
        for (unsigned index = 0; index < count_; ++index) paintOne(painter, index, clip.age());
    }

    /// None, so that weather never takes a press.
    Rect bounds() const override { return {}; }

private:
    void paintOne(const Painter& painter, unsigned index, int age) const {
        // Each trait takes its own quality number; sharing one would tie, say, a particle's speed
        // to its lane. Nearness sets speed and size together, so small particles are also slow.
        const double nearness = mix(0.55, 1.0, scatter(index, 0));
        // A height of 360 and a fall of 3 take 120 ticks at nearness 1, and 200 at 0.6.
        const double ticks = (fall_ > 0 ? area_.height / fall_ : life_) / nearness;
        const double lives = age / ticks + scatter(index, 1);
        const double share = lives - std::floor(lives);
        // The number differs for each particle and each of its lives: with a count of 10, particle
        // 3 uses 3, then 13, then 23.
        const unsigned life = index + count_ * static_cast<unsigned>(lives);  // each starts in a new place

        // Capped at half the width, or the left end of the lanes would pass the right one.
        const double sway = std::min(sway_, area_.width / 2);
        const double lane = (index + scatter(life, 2)) / count_;  // a lane each, or they would clump
        const double x = mix(area_.x + sway, area_.right() - sway, lane) +
                         sway * std::sin(age * 0.07 + 2 * kPi * scatter(index, 3));
        const double y = area_.y + area_.height * (fall_ > 0 ? share : scatter(life, 4));
        const double size = nearness * (fall_ > 0 ? 1 : std::sin(kPi * share));
        // In a falling area 240 high, a share of 0.025 lies 6 below the top and gives an alpha of
        // 0.5.
        const double alpha = std::min(1.0, std::min(share, 1 - share) * area_.height / kFadeDistance);
        const double turn = spin_ * (age + 100) * mix(-1.0, 1.0, scatter(index, 5));
        painter.with(Matrix::moved({x, y}) * Matrix::turned(turn) * Matrix::scaled(size), alpha)
            .draw(pieces_[index % pieces_.size()]);
    }

    Rect area_;
    unsigned count_;
    double fall_, life_, sway_, spin_;
    std::vector<DrawingPtr> pieces_;
};

std::shared_ptr<const Look> readParticles(const Value& node, Library& library) {
    const Value& kind = library.definition("particles." + node["particles"].text());
    if (!kind) node["particles"].fail("a kind of particles, such as snow");
    return std::make_shared<ParticlesLook>(node, kind, library);
}

}  // namespace

LookKind particlesLook() {
    return {"particles", {"area", "count"}, readParticles};
}

}  // namespace merrimix
