#include "art/puppet/puppet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/puppet/figure.h"
#include "art/puppet/performance.h"
#include "art/puppet/prop.h"
#include "stage/clip.h"
#include "stage/log.h"

namespace merrimix::puppet {
namespace {

constexpr std::string_view kStanceNames[] = {"standing", "seated", "sitting", "lying", "carried"};
constexpr std::string_view kFacingNames[] = {"left", "front", "right"};
constexpr Point kEmptyHands{14, 14};
constexpr double kGlance = 0.6;      ///< how far the face turns to a target by itself
constexpr int kOpenEyedTicks = 100;  ///< after a person shows, or takes a new pose, before a blink

/// Sets people out of step with each other, the same in every run.
int headStart(const std::string& name) {
    int sum = 0;
    for (const char letter : name) sum = (sum * 31 + letter) % 997;
    return sum;
}

class Puppet : public Look {
public:
    Puppet(const Value& node, const Value& person, const Wardrobe& wardrobe)
        : library_(wardrobe.library()),
          person_(person),
          wears_(node["wears"] ? node["wears"] : node.map()),
          build_(Build::read(
              wardrobe.definition("build", person["build"] ? person["build"] : person.word("child")))),
          stance_(node["stance"] ? static_cast<Stance>(choice(node["stance"], kStanceNames))
                                 : Stance::Standing),
          props_(Prop::readAll(node["holds"], library_)),
          performance_(node["does"] ? node["does"] : node.word("normal"), Prop::gripOf(props_), wardrobe),
          to_(node["to"], library_),
          from_(node["from"], library_),
          shadow_(library_.drawing(node.word("puppet-shadow"))),
          headStart_(headStart(person.key())) {
        if (node["facing"]) facing_ = static_cast<double>(choice(node["facing"], kFacingNames)) - 1;
        if (node["mood"]) mood_ = Face::read(node["mood"], wardrobe);
        costumes_.emplace("", Costume::read(person, wears_, library_));
        const std::string cast = node["cast"].text();
        for (std::size_t slot = 0; slot < kSlots; ++slot)
            ownSlots_[slot] = cast + "." + std::string(kSlotNames[slot]);
    }

    Rect bounds() const override {
        const Rect box = Skeleton::bounds(build_, stance_);
        return facing_.value_or(0) < 0 ? Matrix::scaled(-1, 1).apply(box) : box;
    }

    void paint(const Painter& outer, const Clip& clip) const override {
        // What the clips round her dress her in, each slot asked for her alone and for anyone, and her
        // eyes: looked for all at once.
        std::array<std::string_view, kAsked> slots;
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            slots[slot] = ownSlots_[slot];
            slots[kSlots + slot] = kSlotNames[slot];
        }
        slots[kEyes] = "eyes";
        Traits traits;
        clip.traits(slots, traits);
        const auto [gesture, moment] = performance_.at(clip);
        const auto [setting, side] = settingFor(gesture, clip, traits);
        Skeleton skeleton(setting, moment);
        if (side < 0) skeleton.mirror();

        if (stance_ == Stance::Standing || stance_ == Stance::Sitting) {
            const double spread = stance_ == Stance::Sitting ? 1.4 : 1 - skeleton.lift / 120;
            outer.with(Matrix::scaled(build_.width * spread, build_.limbs)).draw(shadow_);
        }
        const Painter painter = outer.with(skeleton.root);
        const Figure figure{painter, costumeFor(traits), skeleton, setting, moment.nearest()};
        figure.paintBody(mood_ ? *mood_ : moment.nearest().face);
        if (props_.size() > 1)
            props_[1].paint(
                painter.with(Matrix::moved(skeleton.arms[1].end - Skeleton::handle(props_[1].size()))), clip);
        if (!props_.empty() && moment[kShrink] < 1) props_[0].paint(painter.with(skeleton.prop), clip);
        figure.paintHands();
    }

private:
    /// Of `paint`'s slots: her own for each piece, anyone's for each, and her eyes.
    static constexpr std::size_t kEyes = 2 * kSlots, kAsked = kEyes + 1;
    using Traits = std::array<const std::string*, kAsked>;

    /// The setting, and the side that the person acts to: 1 or -1.
    std::pair<Setting, double> settingFor(const Gesture& gesture, const Clip& clip,
                                          const Traits& traits) const {
        const Point propSize = props_.empty() ? kEmptyHands : props_[0].size();
        const auto to = to_.find(clip, propSize), from = from_.find(clip, propSize);
        const bool fetches = gesture.keys.front().prop.anchor == Anchor::From;
        const auto faced = (fetches && from) || !to ? from : to;

        double side = props_.empty() ? 1 : props_[0].side;
        if (facing_.value_or(0) != 0) side = *facing_;
        if (faced && stance_ != Stance::Lying) side = std::copysign(1.0, faced->x);
        const Point ahead = Skeleton::hips(build_, stance_) + Point{build_.arm + 22, -build_.trunk * 0.3};
        const auto seen = [&](const std::optional<Point>& point) {
            return point ? Point{point->x * side, point->y} : ahead;
        };
        const double turn = facing_ ? *facing_ * side
                            : faced ? kGlance * std::min(1.0, std::abs(faced->x) / 50)
                                    : 0;
        return {{.build = build_,
                 .stance = stance_,
                 .turn = stance_ == Stance::Lying ? 0 : turn,
                 .to = seen(to ? to : from),
                 .from = seen(from ? from : to),
                 .faced = seen(faced),
                 .looks = faced.has_value(),
                 .propSize = propSize,
                 .ticks = static_cast<double>(clip.age() + headStart_),
                 .blinks = blinks(clip, traits[kEyes])},
                side};
    }

    /// Someone who has just come on is first seen with open eyes, or would seem to sleep in a still
    /// picture of that moment; one in a picture that stands for them, as in a bubble, never blinks.
    static bool blinks(const Clip& clip, const std::string* eyes) {
        return clip.age() >= kOpenEyedTicks && !(eyes && *eyes == "open");
    }

    /// What is worn in a slot: what a picture round her says that this person wears, as a bubble dressed
    /// as the scene dresses her, or else what it says that anyone in it wears.
    static const std::string* worn(const Traits& traits, std::size_t slot) {
        return traits[slot] ? traits[slot] : traits[kSlots + slot];
    }

    const Costume& costumeFor(const Traits& worns) const {
        std::string traits;
        for (std::size_t slot = 0; slot < kSlots; ++slot)
            if (const std::string* item = worn(worns, slot))
                traits.append(kSlotNames[slot]).append("=").append(*item).append(" ");
        if (const auto known = costumes_.find(traits); known != costumes_.end()) return known->second;

        Value wears = wears_;
        for (std::size_t slot = 0; slot < kSlots; ++slot)
            if (const std::string* item = worn(worns, slot))
                wears.set(std::string(kSlotNames[slot]), wears_.word(*item));
        try {
            return costumes_[traits] = Costume::read(person_, wears, library_);
        } catch (const LibraryError& error) {
            logError(std::string(error.what()) + ", in the traits " + traits);
            return costumes_[traits] = costumes_.at("");
        }
    }

    Library& library_;
    const Value& person_;
    Value wears_;
    Build build_;
    Stance stance_;
    std::vector<Prop> props_;
    Performance performance_;
    Target to_, from_;
    DrawingPtr shadow_;
    int headStart_;
    std::optional<double> facing_;
    std::optional<Face> mood_;
    std::array<std::string, kSlots> ownSlots_;         ///< each slot's trait for this person alone
    mutable std::map<std::string, Costume> costumes_;  ///< by the traits that ask for them
};

}  // namespace
}  // namespace merrimix::puppet

namespace merrimix {

LookKind castLook() {
    return {"cast",
            {"stance", "does", "holds", "to", "from", "facing", "wears", "mood"},
            [](const Value& node, Library& library) {
                const puppet::Wardrobe wardrobe(library);
                return std::make_shared<puppet::Puppet>(node, wardrobe.definition("cast", node["cast"]),
                                                        wardrobe);
            }};
}

}  // namespace merrimix
