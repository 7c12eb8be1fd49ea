/*
 * Turns a library node into a Placement. `readPosture` reads the node itself into a starting key,
 * which gives the placement its posture, is the base that `readKeys` builds the motion on, and
 * sets the phase of the idle movement. Instances that are named as places go into `targets` along
 * the way, and wrong input ends the reading through `fail` at the value concerned.
 */
#include "stage/library/placement_reader.h"

#include <algorithm>
#include <cmath>

namespace merrimix {
namespace {

// Relies on `fail` not returning, as nothing is returned after it. Its message lists the choices,
// such as "one of none, whole, children".
template <class Meaning>
Meaning oneOf(const Value& value, std::initializer_list<std::pair<const char*, Meaning>> choices) {
    std::string names;
    for (const auto& [name, meaning] : choices) {
        if (value.text() == name) return meaning;
        names.append(names.empty() ? "" : ", ").append(name);
    }
    value.fail("one of " + names);
}

/// Takes from `node` what it says of a posture, and leaves the rest of `key` as it is.
void readPosture(const Value& node, MotionKey& key, std::vector<Value>& targets) {
    Posture& posture = key.posture;
    // `over` goes before `at`. A word names an instance, and x and y then start from 0 as an
    // offset to it; a point clears a target taken over from the key before.
    if (const Value& place = node["over"] ? node["over"] : node["at"]) {
        const Point point = place.isWord() ? Point{} : place.point();
        key.target = place.isWord() ? place.text() : "";
        key.overTarget = place.isWord() && node["over"];
        if (place.isWord()) targets.push_back(place);
        posture.x = point.x;
        posture.y = point.y;
    }
    // Added to the place just read, or else to the one inherited: after `at` [10, 20], two keys
    // with `by` [5, 0] stand at x 15 and 20.
    if (node["by"]) {
        posture.x += node["by"].point().x;
        posture.y += node["by"].point().y;
    }
    // A single number keeps the facing: 2 on a scaleX of -1 gives -2 across and 2 down. A list
    // sets both with their own signs.
    if (const Value& scale = node["scale"]) {
        posture.scaleX = scale.isList() ? scale.point().x : std::copysign(scale.number(), posture.scaleX);
        posture.scaleY = scale.isList() ? scale.point().y : scale.number();
    }
    // Sets the facing and does not toggle it, so `flip` on -2 stays -2. It must follow `scale`,
    // whose list would overwrite the sign.
    if (node["flip"]) posture.scaleX = std::copysign(posture.scaleX, node["flip"].flag() ? -1 : 1);
    posture.rotation = node["turn"].number(posture.rotation);
    posture.alpha = node["alpha"].number(posture.alpha);
}

// `key` is a running copy: what an entry leaves out holds on from the key before, except `arc` and
// `ease`, which start afresh in each entry.
void readKeys(const Value& move, MotionKey key, Motion& motion, std::vector<Value>& targets) {
    for (const Value& entry : move.entries()) {
        for (const Value& part : entry.entries()) {
            constexpr std::string_view kKnown[] = {"at",   "over",  "by",   "scale", "flip",
                                                   "turn", "alpha", "ease", "arc"};
            if (std::ranges::find(kKnown, part.key()) == std::end(kKnown))
                part.word(part.key()).fail("a key of a posture");
        }
        const int frame = entry.word(entry.key()).integer();
        if (motion.keys.empty() && frame > 1)
            motion.keys.push_back(key);  // it sets out from where it is placed
        if (!motion.keys.empty() && frame <= key.frame) entry.fail("the frames in rising order");
        key.frame = frame;
        readPosture(entry, key, targets);
        key.arc = entry["arc"].number(0);
        key.ease = !entry["ease"] ? Ease::Smooth
                                  : oneOf<Ease>(entry["ease"], {{"smooth", Ease::Smooth},
                                                                {"linear", Ease::Linear},
                                                                {"in", Ease::RegularIn},
                                                                {"out", Ease::RegularOut},
                                                                {"back", Ease::BackOut}});
        motion.keys.push_back(key);
    }
}

std::vector<bool> readFrames(const Value& on, const Symbol& parent) {
    if (!on) return {};
    std::vector<bool> frames(static_cast<std::size_t>(parent.frames));
    for (const Value& item : on.items()) {
        const std::string& text = item.text();
        int first = parent.frameOf(text), last = first;
        // Needs the labels in order of frame. With 30 frames, "idle" at 1 and "jump" at 11, "idle"
        // covers 1 to 10 and "jump" 11 to 30.
        if (first != 0) {  // a label lasts until the next one
            const auto next = std::ranges::upper_bound(parent.labels, first, {}, &Label::frame);
            last = next == parent.labels.end() ? parent.frames : next->frame - 1;
        } else if (const auto dash = text.find('-'); item.word(text.substr(0, dash)).isNumber()) {
            // "5" is one frame, "5-8" is four, and "5-" runs to the parent's last.
            first = last = item.word(text.substr(0, dash)).integer();
            if (dash != text.npos)
                last = text.ends_with('-') ? parent.frames : item.word(text.substr(dash + 1)).integer();
        }
        // Text that is neither label nor number arrives with `first` still 0 and fails here, as
        // "8-5" does.
        if (first < 1 || first > last || last > parent.frames)
            item.fail("a label of the parent, or frames from 1 to " + std::to_string(parent.frames));
        std::fill(frames.begin() + first - 1, frames.begin() + last, true);
    }
    return frames;
}

Idle readIdle(const Value& value, Point place) {
    const std::vector<Value> items = value.items();
    if (items.empty()) return {};
    Idle idle;
    idle.kind = oneOf<Idle::Kind>(items[0], {{"bob", Idle::Bob},
                                             {"pulse", Idle::Pulse},
                                             {"sway", Idle::Sway},
                                             {"spin", Idle::Spin},
                                             {"twinkle", Idle::Twinkle},
                                             {"flicker", Idle::Flicker},
                                             {"drift", Idle::Drift}});
    if (items.size() > 1) idle.amount = items[1].number();
    if (items.size() > 2) idle.period = items[2].integer();
    if (idle.period < 1) value.fail("a period of at least one tick");
    // Places at (10, 0) and (12, 0) get phases 70 and 84.
    idle.phase = static_cast<int>(std::abs(place.x * 7 + place.y * 3));  // neighbours move out of step
    return idle;
}

}  // namespace

Placement readPlacement(const Value& node, const Symbol& parent, Library& library,
                        std::vector<Value>& targets) {
    Placement placement;
    placement.name = node["name"].text("");
    placement.frames = readFrames(node["on"], parent);

    MotionKey start;
    readPosture(node, start, targets);
    placement.posture = start.posture;
    readKeys(node["move"], start, placement.motion, targets);
    // The posture alone has no room for a target, so a node placed at an instance without any
    // `move` gets a single key to carry it.
    if (placement.motion.keys.empty() && !start.target.empty()) placement.motion.keys.push_back(start);
    placement.motion.onOwnFrames = bool(node["frames"]);
    placement.idle = readIdle(node["idle"], {start.posture.x, start.posture.y});

    placement.hidden = node["hidden"].flag(false);
    if (node["tint"]) placement.tint = library.colour(node["tint"]);
    if (const std::vector<Value> glow = node["glow"].items(); !glow.empty())
        placement.glow = {library.colour(glow[0]), glow.size() > 1 ? glow[1].number() : 8};

    using Flags = std::pair<bool, bool>;
    // The pairs are in the order of the `tie`: the placement itself, then its children. `hand`
    // turns both off, but only where `input` is not given.
    if (node["input"])
        std::tie(placement.takesInput, placement.childrenTakeInput) = oneOf<Flags>(
            node["input"], {{"none", {false, false}}, {"whole", {true, false}}, {"children", {false, true}}});
    else if (node["hand"])
        placement.takesInput = placement.childrenTakeInput = false;
    return placement;
}

}  // namespace merrimix
