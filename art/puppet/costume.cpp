/*
 * Works out every drawing that one person needs in one set of clothes, and keeps the result in the
 * library. Costume::read is the way in: on the first request it has worked() layer the choices of
 * clothes, settle the outfit and its colours, and fill in limbs and garments. Later requests with
 * the same spelling get a copy of the kept costume.
 */
#include "art/puppet/costume.h"

#include <algorithm>

namespace merrimix::puppet {
namespace {

// In the order of kLengthNames, since the index that choice finds there is compared with these.
enum Length { kBare, kShort, kLong };
constexpr std::string_view kLengthNames[] = {"bare", "short", "long"};

// Putting on "none" is not the same as leaving a slot out: it replaces what a lower layer put
// there, and so takes it off.
bool isNothing(const Value& value) {
    return !value || (value.isWord() && (value.text().empty() || value.text() == "none"));
}

/// A bare name stands for "wear.NAME" if there is one, and else for a drawing or an outfit.
Value spelledOut(const Value& item, Library& library) {
    if (item.isMap()) return item;
    const Value& named = library.definition("wear." + item.text());
    return named ? named : item.map().set("draw", item);
}

// The item's own colours reach only its own drawings, as they go into a wardrobe made for it. Its
// further drawings are found by name: a `draw` of "cap" looks for "cap-back" too.
Garment readGarment(const Value& written, Slot slot, const Wardrobe& person) {
    if (isNothing(written)) return {};
    const Value item = spelledOut(written, person.library());
    if (!item["draw"]) item.fail("something to draw");
    const Wardrobe wardrobe = person.in(item["colours"]);
    Garment garment{wardrobe.drawing(item["draw"]), wardrobe.find(item["draw"].text() + "-back"), {}, {}};
    if (slot == kGloves) garment.praying = wardrobe.find(item["draw"].text() + "-praying");
    // With a size, the longer side is scaled to it about an anchor: the bottom for hats and shoes,
    // the top for necklaces and scarves, and otherwise the centre. A box of 40 by 20 at size 60
    // becomes 60 by 30. Without one, the drawing keeps its own origin and scale.
    if (item["size"]) {
        const Rect& box = garment.front->box;
        const bool stands = slot == kHat || slot == kShoes, hangs = slot == kNecklace || slot == kScarf;
        const Point origin{box.centre().x, stands ? box.bottom() : hangs ? box.y : box.centre().y};
        garment.fit = Matrix::scaled(item["size"].number() / std::max(box.width, box.height)) *
                      Matrix::moved(origin * -1);
    }
    // Turned and moved after the sizing, so the garment turns about its anchor and `at` is not
    // scaled by `size`.
    garment.fit = Matrix::moved(item["at"] ? item["at"].point() : Point{}) *
                  Matrix::turned(item["turn"].number(0)) * garment.fit;
    return garment;
}

void readLimbs(Costume& costume, const Value& outfit, const Wardrobe& wardrobe) {
    const auto length = [&](const char* key) {
        return outfit[key] ? choice(outfit[key], kLengthNames) : std::size_t{kBare};
    };
    const auto plain = [&](const char* name, const char* colour) {
        return wardrobe.plain(outfit.word(name), colour);
    };
    const auto bone = [&](bool covered, const char* colour) {
        return Bone{plain("puppet-bone", covered ? colour : "skin"),
                    plain("puppet-joint", covered ? colour : "skin")};
    };
    // Short sleeves leave both arm bones in skin and add a separate piece over them, while short
    // legs colour the thigh and leave the shin bare.
    const std::size_t sleeves = length("sleeves"), legs = length("legs");
    costume.upperArm = costume.forearm = bone(sleeves == kLong, "sleeve");
    costume.thigh = bone(legs != kBare, "legs");
    costume.shin = bone(legs == kLong, "legs");
    if (sleeves == kShort) costume.sleeve = plain("puppet-sleeve", "sleeve");
    if (outfit["cuffs"].flag(false)) costume.cuff = plain("puppet-cuff", "trim");
    if (outfit["socks"].flag(false)) costume.sock = wardrobe.library().drawing(outfit.word("puppet-sock"));
    costume.hand = plain("puppet-hand", "skin");
    costume.pointingHand = plain("puppet-pointing-hand", "skin");
    costume.prayingHands = plain("puppet-praying-hands", "skin");
    costume.head = plain("puppet-head", "skin");
    costume.ears = plain("puppet-ears", "skin");
    costume.neck = plain("puppet-neck", "skin");
    costume.features = {.iris = plain("eye-iris", "eyes"),
                        .lid = wardrobe.library().drawing(outfit.word("eye-shut")),
                        .lashes = {},
                        .brow = plain("face-brow", "hair"),
                        .cheeks = plain("face-cheeks", "skin")};
}

Costume worked(const Value& person, const Value& wears, Library& library) {
    std::array<Value, kSlots> items;
    // Each layer overwrites the slots it names, so the order of the calls decides: the person's
    // things, then the outfit's, then `wears`. A hat of "none" in `wears` removes a hat from
    // either of the others.
    const auto putOn = [&](const Value& layer) {
        for (const Value& item : layer.entries()) items[choice(item.word(item.key()), kSlotNames)] = item;
    };
    putOn(person["wears"]);
    // An outfit of "none" falls back on the person's own, because a costume needs a body.
    const Value& written = isNothing(wears["outfit"]) ? person["wears"]["outfit"] : wears["outfit"];
    if (!written) person.fail("a person who wears an outfit");
    const Value chosen = spelledOut(written, library);
    // A bare name that has no "wear." entry comes back from spelledOut under `draw`, so the
    // outfit's name may stand there.
    const Value& name = chosen["outfit"] ? chosen["outfit"] : chosen["draw"];
    if (!name) chosen.fail("the name of an outfit");
    const Wardrobe own = Wardrobe(library).in(person["colours"]);
    const Value& outfit = own.definition("outfit", name);
    putOn(outfit["wears"]);
    putOn(wears);

    const Wardrobe wardrobe = own.in(outfit["colours"]).in(chosen["colours"]).in(outfit["matches"]);
    Costume costume;
    readLimbs(costume, outfit, wardrobe);
    costume.features.lashes =
        library.drawing(person.word(person["lashes"].flag(false) ? "eye-lashes" : "eye-rim"));
    if (!outfit["body"]) outfit.fail("an outfit with a body");
    costume.body = wardrobe.drawing(outfit["body"]);
    if (outfit["skirt"]) costume.skirt = wardrobe.drawing(outfit["skirt"]);
    // Starts after kOutfit, which has already become the body, the skirt and the limbs.
    for (std::size_t slot = kHair; slot < kSlots; ++slot)
        costume.worn[slot] = readGarment(items[slot], static_cast<Slot>(slot), wardrobe);
    return costume;
}

}  // namespace

// A person stands in the same clothes in many places of a scene and its bubbles, so each costume
// is worked out once. One that fails is not kept, and fails again wherever it is asked for.
Costume Costume::read(const Value& person, const Value& wears, Library& library) {
    std::shared_ptr<const void>& kept = library.kept("costume " + person.spelled() + " " + wears.spelled());
    if (!kept) kept = std::make_shared<const Costume>(worked(person, wears, library));
    // The cast relies on everything kept under a "costume " key being a Costume.
    return *static_cast<const Costume*>(kept.get());
}

}  // namespace merrimix::puppet
