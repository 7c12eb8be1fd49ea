/*
 * Spells the compact keys of a node out as plain nodes, working on copies so that the caller's
 * node stays as it was read. `posesOf` fills one list in a fixed order: `poses`, then `pictures`,
 * then `hand`, whose numbered entries overwrite what already stands at that index. A pose's place
 * in the list decides its frame later, so the order matters. New values are made with `map`,
 * `word` or `list` from one in the file, and so report errors at its line.
 */
#include "stage/library/shorthand.h"

#include <algorithm>

namespace merrimix::shorthand {
namespace {

// The first stem in table order wins, wherever it stands in the label: "Crying, then sobbing"
// gives `sobbing`, as `sob` is tried before `cry`.
std::string moodOf(const Value& label) {
    std::string text = label.text();
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::pair<const char*, const char*> kMoods[] = {
        {"normal", "normal"}, {"watch", "watch"}, {"tense", "tense"}, {"sob", "sobbing"}, {"cry", "crying"}};
    for (const auto& [stem, mood] : kMoods)
        if (text.find(stem) != text.npos) return mood;
    label.fail("a label that names a mood: normal, watch, tense, sobbing or crying");
}

// `has` counts a key with no value, but `lookOf` does not. A pose that writes a look key and
// leaves it empty therefore gets no look here and comes back unchanged, which is how it opts out
// of its parent's look.
Value inheriting(Value pose, const Value& parent, const std::vector<LookKind>& looks) {
    if (pose.entries().empty() || pose.has("symbol")) return pose;
    const bool choosesLook =
        std::ranges::any_of(looks, [&](const LookKind& look) { return pose.has(look.key); });
    const LookKind* look = lookOf(choosesLook ? pose : parent, looks);
    if (!look) return pose;

    std::vector<std::string> keys = look->extras;
    keys.insert(keys.end(), {look->key, "shadow"});
    // Maps on both sides are merged key by key. Any other value comes down only where the pose
    // lacks the key, so an empty `shadow` in the pose blocks the parent's.
    for (const std::string& key : keys) {
        if (parent[key].isMap() && pose[key].isMap())
            pose.set(key, overlaid(parent[key], pose[key]));
        else if (parent[key] && !pose.has(key))
            pose.set(key, parent[key]);
    }
    return pose;
}

void addPoses(std::vector<Value>& poses, const Value& node, const std::vector<LookKind>& looks) {
    for (const Value& written : nodesOf(node["poses"])) {
        Value pose = inheriting(written, node, looks);
        if (pose["blank"].flag(false)) {
            // This test comes after `inheriting`, so a look from the parent counts. Of a pose
            // without any, only the label survives; setting it even when empty keeps the first
            // pose's label from appearing twice.
            if (!lookOf(pose, looks) && !pose["place"] && !poses.empty())
                pose = Value(poses.front()).erase("name").erase("clip").set("label", pose["label"]);
            pose.set("hidden", pose.word("true"));
        }
        pose.erase("blank");
        const std::vector<Value> moods = pose["moods"].items();
        pose.erase("moods");
        if (moods.empty()) poses.push_back(pose);
        // With `moods: [Normal, Crying]` the pose is added twice, labelled as written, with `does`
        // set to `normal` and `crying`.
        for (const Value& label : moods)
            poses.push_back(Value(pose).set("label", label).set("does", label.word(moodOf(label))));
    }
}

void addPictures(std::vector<Value>& poses, const Value& node) {
    for (const Value& picture : node["pictures"].entries()) {
        Value pose = picture.map().set("label", picture.word(picture.key())).set("place", picture);
        pose.set("size", node["fit"] ? node["fit"] : picture.list({picture.word("80"), picture.word("70")}));
        poses.push_back(pose.set("anchor", picture.word("centre")));
    }
}

void addHands(std::vector<Value>& poses, const Value& node) {
    // An empty pose takes the first frame, so labelled hands begin at frame 2 when there are no
    // other poses.
    if (node["hand"] && poses.empty()) poses.push_back(node.map());
    for (const Value& target : node["hand"].entries()) {
        Value pose = target.map();
        if (target) pose.set("symbol", target.word("hint-hand"));
        if (target.isMap())
            pose = overlaid(pose, target);
        else if (target)
            pose.set(target.isList() ? "at" : "over", target);

        const Value key = target.word(target.key());
        if (key.isNumber()) {
            if (key.integer() < 1 || key.integer() > 999) key.fail("a frame from 1 to 999");
            const auto frame = static_cast<std::size_t>(key.integer());
            // Gaps are filled with empty poses: key 3 on a list of one makes frame 2 empty and
            // puts the hand at index 2.
            poses.resize(std::max(poses.size(), frame), node.map());
            poses[frame - 1] = pose;
        } else {
            poses.push_back(pose.set("label", key));
        }
    }
}

}  // namespace

Value asNode(const Value& value) {
    return value.isWord() ? value.map().set("draw", value) : value;
}

// Anything but a list counts as a list of one: `[a, [b, c], ~]` gives three nodes, and `a` alone
// gives one.
std::vector<Value> nodesOf(const Value& list) {
    if (!list.isList()) return list ? std::vector{asNode(list)} : std::vector<Value>{};
    std::vector<Value> nodes;
    for (const Value& item : list.items()) std::ranges::move(nodesOf(item), std::back_inserter(nodes));
    return nodes;
}

Value overlaid(Value base, const Value& over) {
    Value result = over.map();  // reports name the line that uses the base
    for (const Value& entry : base.entries()) result.set(entry.key(), entry);
    // Where the base has no `place`, the list holds a nothing, which `nodesOf` drops later.
    for (const Value& entry : over.entries())
        result.set(entry.key(), entry.key() == "place" ? entry.list({base["place"], entry}) : entry);
    return result;
}

const LookKind* lookOf(const Value& node, const std::vector<LookKind>& looks) {
    const auto found =
        std::ranges::find_if(looks, [&](const LookKind& look) { return bool(node[look.key]); });
    return found == looks.end() ? nullptr : &*found;
}

std::vector<Value> posesOf(const Value& node, const std::vector<LookKind>& looks) {
    std::vector<Value> poses;
    addPoses(poses, node, looks);
    addPictures(poses, node);
    addHands(poses, node);
    return poses;
}

Value dragCopyOf(Value node) {
    // A copy, not a reference, since `carried` is erased from the node below and still read after
    // that.
    const Value carried = node["carried"];
    if (!node["name"]) carried.fail("a name for what is carried");
    for (const char* key :
         {"carried", "shadow", "on", "idle", "move", "over", "by", "hidden", "hit", "clip", "glow"})
        node.erase(key);
    // `carried: true` on `apple` names the copy `Dapple`; another word is itself the name. A map
    // is laid on last, so its keys beat the defaults set here.
    const bool namesCopy = carried.isWord() && carried.text() != "true";
    node.set("name", namesCopy ? carried : carried.word(std::string("D").append(node["name"].text())));
    node.set("at", carried.list({carried.word("-300"), carried.word("240")}));
    node.set("anchor", carried.word("centre")).set("input", carried.word("none"));
    return carried.isMap() ? overlaid(node, carried) : node;
}

}  // namespace merrimix::shorthand
