#pragma once

#include <array>
#include <vector>

#include "art/puppet/face.h"

namespace merrimix::puppet {

/// What a hand or a prop is placed by.
enum class Anchor {
    Rest,      ///< a hand hangs; a prop is held in front of the body
    Shoulder,  ///< measured for a child's arm
    Body,      ///< from the hips, measured for a child's trunk
    Head,      ///< from the middle of the head
    Mouth,     ///< a prop's top touches the lips
    To,
    From,
    Near,    ///< as close to what is faced as the arm gets
    Prop,    ///< a hand at the prop's side
    Handle,  ///< a hand round the prop's lower end
    Hand,    ///< a prop in the leading hand
};

struct Place {
    Anchor anchor = Anchor::Rest;
    Point offset = {};  ///< x counts outwards, so that one place serves both hands
};

/// The numbers of a key. docs/art.md says what each does.
enum Channel { kLean, kTilt, kTurn, kNod, kLift, kCrouch, kShift, kStoop, kSpin, kShrink, kTip, kChannels };

/// Gestures are written for acting to the right. Limb 0 is on that side and leads.
struct Key {
    double at = 0;  ///< 0 to 1
    std::array<double, kChannels> numbers = {};
    std::array<Place, 2> hands = {};
    std::array<Point, 2> feet = {};
    Place prop = {};
    double arc = 0;  ///< how high the prop flies on its way here, as a share of the distance
    bool points = false;
    bool palms = false;  ///< the hands pressed together, fingers up, where they meet
    Face face = {};
};

/// A moment between two keys, and how much still shows of the key that came before the gesture.
struct Moment {
    const Key& from;
    const Key& to;
    double share;
    const Key* before = nullptr;
    double lingering = 0;

    const Key& nearest() const { return share < 0.5 ? from : to; }

    template <class Measure>
    auto blend(const Measure& measure) const {
        const auto now = mix(measure(from), measure(to), share);
        return before ? mix(now, measure(*before), lingering) : now;
    }
    double operator[](Channel channel) const {
        return blend([&](const Key& key) { return key.numbers[channel]; });
    }
};

enum class Grip { None, OneHand, BothHands };

struct Gesture {
    std::vector<Key> keys;
    int ticks = 1;        ///< its natural length
    bool cyclic = false;  ///< keeps its tempo, where others stretch to the frames that they get
    bool movesProp = false;
    Grip grip = Grip::BothHands;

    /// Reads "gesture.NAME".
    static Gesture read(const Value& name, const Wardrobe& wardrobe);

    Moment at(double progress) const;
    /// Gives the hands that it leaves idle the job of holding a prop.
    void hold(Grip how);
    /// Leaves the prop where `key` has it, from start to end.
    void leaveProp(const Key& key);
};

}  // namespace merrimix::puppet
