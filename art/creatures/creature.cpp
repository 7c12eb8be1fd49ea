/*
 * Builds a small jointed animal from library definitions and paints it purely from the age of its
 * clip. readCreature finds the kind, the act and the stance that the act calls for, and RigReader
 * turns the stance's bones into a tree of parts once, when the look is made. Painting then works
 * out the act's waves for the current moment and walks that tree, parents before children, so
 * nothing is remembered from one picture to the next.
 */
#include "art/creatures/creature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/clip.h"

namespace merrimix {
namespace {

constexpr double kHeldSize = 32;
// A blink takes the last 2 ticks of every 70.
constexpr int kBlinkEvery = 70, kBlinkTicks = 2;

/// A number that swings about its rest, once in each cycle of the act.
struct Wave {
    // `delay` counts in cycles, not ticks: at 0.25 the wave passes its rest a quarter of the way
    // through and peaks halfway.
    double rest = 0, swing = 0, delay = 0;

    double at(double cycles) const {
        return rest + swing * std::sin(2 * std::numbers::pi * (cycles - delay));
    }
};

Wave readWave(const Value& value) {
    std::vector<Value> numbers = value.items();
    if (numbers.size() > 3) value.fail("a number, [rest, swing] or [rest, swing, delay]");
    // Padding the list lets the later numbers be left out, as they then read as 0: [5, 10] rests
    // at 5, swings by 10 and has no delay.
    numbers.resize(3);
    return {numbers[0].number(0), numbers[1].number(0), numbers[2].number(0)};
}

/// One piece of the rig. It turns about its origin and takes its `parts` along, which lie over it.
struct Part {
    Matrix place;
    Wave turn, rise;
    DrawingPtr drawing;
    DrawingPtr blinking;  ///< stands in for `drawing` during a blink, if there is one
    // Applies to the drawing alone, so that sizing a held thing does not scale the child parts.
    Matrix fit;
    std::vector<Part> parts;

    void paint(const Painter& parent, double cycles, bool blink) const {
        // The turn comes first, about the part's own origin, and the rise after it, so a part
        // rises along the axes of its place however far it is turned.
        const Painter painter =
            parent.with(place * Matrix::moved({0, -rise.at(cycles)}) * Matrix::turned(turn.at(cycles)));
        if (drawing) painter.with(fit).draw(blink && blinking ? blinking : drawing);
        for (const Part& part : parts) part.paint(painter, cycles, blink);
    }
};

/// Dresses a stance in one creature's drawings and gives it the movements of one act.
struct RigReader {
    Library& library;
    const Value& node;
    const Value& kind;
    const Value& act;

    // Movements are looked up by joint name, so bones that share a name move alike. A bone without
    // a `part` paints nothing itself but still carries its children.
    Part read(const Value& bone) const {
        const std::string joint = bone["joint"].text("");
        Part part;
        if (bone["at"]) part.place = Matrix::moved(bone["at"].point());
        if (bone["flip"].flag(false)) part.place = part.place * Matrix::scaled(-1, 1);
        part.turn = readWave(act["turn"][joint]);
        part.rise = readWave(act["rise"][joint]);
        if (bone["part"]) dress(part, bone["part"].text());
        for (const Value& child : bone["parts"].items()) part.parts.push_back(read(child));
        return part;
    }

    void dress(Part& part, const std::string& slot) const {
        if (slot == "held") {
            if (!node["holds"]) return;
            part.drawing = library.drawing(node["holds"]);
            const Rect box = part.drawing->box;
            // Centres the drawing on the joint and brings its longer side to kHeldSize: a box of
            // 64 by 16 is halved to 32 by 8.
            part.fit = Matrix::scaled(kHeldSize / std::max(box.width, box.height)) *
                       Matrix::moved(box.centre() * -1);
        } else if (slot == "eyes" || slot == "mouth") {
            const std::string name = "pet-" + slot + "-" + act[slot].text();
            part.drawing = library.drawing(act[slot].word(name), kind["colours"]);
            part.blinking = library.findDrawing(name + "-blink", kind["colours"]);
        } else {
            part.drawing = library.drawing(kind["parts"][slot], kind["colours"]);
        }
    }
};

class CreatureLook : public Look {
public:
    // The rig holds only references, and they are used only during construction. `ticks_` is kept
    // at 1 or more because paint divides by it.
    explicit CreatureLook(const RigReader& rig, const Value& stance)
        : root_(rig.read(stance)),
          shadow_(rig.act["shadow"].flag(true) ? rig.library.findDrawing("shadow") : nullptr),
          lift_(readWave(rig.act["lift"])),
          stretch_(readWave(rig.act["stretch"])),
          ticks_(std::max(1, rig.act["ticks"].integer())),
          blinkDelay_(rig.kind["blinks"].integer(0)),
          height_(rig.kind["height"].number()) {}

    void paint(const Painter& painter, const Clip& clip) const override {
        const double cycles = static_cast<double>(clip.age() % ticks_) / ticks_;
        // The lift stops at 0, so a wave that swings below its rest cannot push the animal into
        // the ground.
        const double lift = std::max(0.0, lift_.at(cycles));
        // Stretch is in hundredths, and half of it is taken off the width: 10 gives 1.1 times the
        // height and 0.95 times the width.
        const double stretch = stretch_.at(cycles) / 100;
        const bool blink =
            blinks(clip) && (clip.age() + blinkDelay_) % kBlinkEvery >= kBlinkEvery - kBlinkTicks;

        // Painted first and without the lift, so the shadow stays on the ground and shrinks as the
        // animal leaves it: a lift of 60 halves it to 0.31.
        if (shadow_) painter.with(Matrix::scaled(0.62 / (1 + lift / 60))).draw(shadow_);
        root_.paint(painter.with(Matrix::moved({0, -lift}) * Matrix::scaled(1 - stretch / 2, 1 + stretch)),
                    cycles, blink);
    }

    Rect bounds() const override { return {-32, -height_, 64, height_}; }

    /// An animal in a picture that stands for it, as in a bubble, never blinks, as people there do not.
    static bool blinks(const Clip& clip) {
        const std::string* eyes = clip.trait("eyes");
        return !(eyes && *eyes == "open");
    }

private:
    Part root_;
    DrawingPtr shadow_;
    Wave lift_, stretch_;
    int ticks_;
    int blinkDelay_;
    double height_;
};

std::shared_ptr<const Look> readCreature(const Value& node, Library& library) {
    const Value& kind = library.definition("creature." + node["creature"].text());
    if (!kind) node["creature"].fail("the name of a creature");
    const Value& act = library.definition("creatures.acts")[node["does"].text("normal")];
    if (!act) node["does"].fail("an act that creatures know");
    // The stance can be looked up only once the act is known, since the act names it.
    const Value& stance = library.definition("creatures.stances")[act["stance"].text("sitting")];
    if (!stance) act.fail("a known stance");
    return std::make_shared<CreatureLook>(RigReader{library, node, kind, act}, stance);
}

}  // namespace

LookKind creatureLook() {
    return {"creature", {"does", "holds"}, readCreature};
}

}  // namespace merrimix
