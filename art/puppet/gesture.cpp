/*
 * Turns a written gesture into a row of keys from 0 to 1 and finds the moment between two of them.
 * read() builds and closes the row, then hold() or leaveProp() rewrites its keys in place to suit
 * what is held, and at() looks them up. A Moment refers to the keys themselves, so they must
 * outlive it.
 */
#include "art/puppet/gesture.h"

#include <algorithm>

#include "stage/ease.h"

namespace merrimix::puppet {
namespace {

// Follows the order of Channel, since the index that choice() finds is used as the channel;
// kAnchorNames is tied to Anchor in the same way.
constexpr std::string_view kChannelNames[kChannels] = {"lean",  "tilt",  "turn", "nod",    "lift", "crouch",
                                                       "shift", "stoop", "spin", "shrink", "tip"};
constexpr std::string_view kAnchorNames[] = {"rest", "shoulder", "body", "head",   "mouth", "to",
                                             "from", "near",     "prop", "handle", "hand"};
constexpr Place kCarrying{Anchor::Shoulder, {27, 20}};

Place readPlace(const Value& value) {
    const std::vector<Value> items = value.items();
    if (items.size() != 1 && items.size() != 3) value.fail("an anchor, or [anchor, x, y]");
    const auto anchor = static_cast<Anchor>(choice(items[0], kAnchorNames));
    return {anchor, items.size() == 3 ? Point{items[1].number(), items[2].number()} : Point{}};
}

// Sets just what the entry names, so the rest of the key stays as the key before had it. A name
// not listed here must be a channel.
void readInto(Key& key, const Value& entry, const Wardrobe& wardrobe) {
    const std::string& name = entry.key();
    if (name == "hands")
        key.hands.fill(readPlace(entry));
    else if (name == "hand")
        key.hands[0] = readPlace(entry);
    else if (name == "other")
        key.hands[1] = readPlace(entry);
    else if (name == "foot")
        key.feet[0] = entry.point();
    else if (name == "heel")
        key.feet[1] = entry.point();
    else if (name == "prop")
        key.prop = readPlace(entry);
    else if (name == "arc")
        key.arc = entry.number();
    else if (name == "points")
        key.points = entry.flag();
    else if (name == "palms")
        key.palms = entry.flag();
    else if (name == "face")
        key.face = Face::read(entry, wardrobe);
    else
        key.numbers[choice(entry.word(name), kChannelNames)] = entry.number();
}

}  // namespace

Gesture Gesture::read(const Value& name, const Wardrobe& wardrobe) {
    const Value& data = wardrobe.definition("gesture", name);
    Gesture gesture;
    gesture.cyclic = bool(data["cycle"]);
    gesture.ticks = data[gesture.cyclic ? "cycle" : "once"].integer(0);
    if (gesture.ticks < 1) data.fail("a length in ticks, as cycle or once");
    if (data["tool"].flag(false)) gesture.grip = Grip::OneHand;

    Key key;
    for (const Value& written : data["keys"].entries()) {
        const double at = written.word(written.key()).number() / 100;
        // Strictly rising times keep at() from dividing by zero: 0, 40, 100 passes, but 0, 40, 40
        // fails.
        if (gesture.keys.empty() ? at != 0 : at <= key.at || at > 1)
            written.fail("keys that rise from 0 to 100");
        key.at = at;
        // An arc belongs to the flight towards one key, while the other values carry over.
        key.arc = 0;
        for (const Value& entry : written.entries()) readInto(key, entry, wardrobe);
        if (!key.face.eye) written.fail("a face in the first key");
        gesture.movesProp = gesture.movesProp || written["prop"];
        gesture.keys.push_back(key);
    }
    if (gesture.keys.empty()) data.fail("keys");
    // A row that stops short gets a last key at 1: a cycle returns to its first key, others hold
    // their last. Even a single key thus becomes two, which at() needs.
    if (key.at < 1) {
        gesture.keys.push_back(gesture.cyclic ? gesture.keys.front() : key);
        gesture.keys.back().at = 1;
    }
    return gesture;
}

Moment Gesture::at(double progress) const {
    // Both ends are left out of the search, so `to` has a key before it and falls back to the last
    // one. With keys at 0, 0.4 and 1, progress 0.7 gives a share of 0.5 before easing.
    const auto to =
        std::find_if(keys.begin() + 1, keys.end() - 1, [&](const Key& key) { return key.at > progress; });
    const Key& from = *(to - 1);
    return {from, *to, eased(Ease::Smooth, (progress - from.at) / (to->at - from.at))};
}

void Gesture::hold(Grip how) {
    for (Key& key : keys) {
        auto& [hand, other] = key.hands;
        if (how == Grip::OneHand) {
            if (key.prop.anchor == Anchor::Rest) {
                key.prop = {Anchor::Hand};
                if (hand.anchor == Anchor::Rest || hand.anchor == Anchor::Prop) hand = kCarrying;
            }
            // Reached with a prop that has a place of its own: one hand takes it by the lower end
            // and the other lets go.
            if (hand.anchor == Anchor::Prop) hand.anchor = Anchor::Handle;
            if (other.anchor == Anchor::Prop) other = {};
        } else if (how == Grip::BothHands && key.prop.anchor == Anchor::Rest) {
            if (hand.anchor == Anchor::Rest) hand = {Anchor::Prop};
            other = {Anchor::Prop};
        }
    }
}

void Gesture::leaveProp(const Key& where) {
    for (Key& key : keys) {
        key.prop = where.prop;
        // Shrink goes along with the place, or a prop that was eaten would show again.
        key.numbers[kShrink] = where.numbers[kShrink];
        key.numbers[kTip] = where.numbers[kTip];
    }
}

}  // namespace merrimix::puppet
