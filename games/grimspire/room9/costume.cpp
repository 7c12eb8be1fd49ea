// What Quindle wears: a label for each part of her figure, kept by the room, which every pose of hers
// shows as it comes on.

#include "games/grimspire/room9/step9.h"

namespace merrimix::grimspire {
namespace {

// Seen from the side she shows her wings and her hands in the sleeves, and no mouth.
bool sideView(const Clip& pose) {
    return pose.name == "quindle1" || pose.name == "quindle2" || pose.name == "quindle4";
}

const char* outfitFor(std::string_view dress, bool wornDevil) {
    if (dress == "fr_AngelDevil") return "gs-angel-devil-dress";
    if (dress == "fr_BooDress") return "gs-boo-dress";
    if (dress == "fr_Skeleton") return "gs-skeleton-suit";
    return wornDevil ? "gs-devil-dress" : "pinafore";
}

}  // namespace

const Step9_Grimspire::CostumeSet Step9_Grimspire::kAngelDevil{"fr_AngelBand", "fr_blank", "fr_normal",
                                                               "fr_AngelDevil", "blank"};
const Step9_Grimspire::CostumeSet Step9_Grimspire::kPlain{"fr_normal", "fr_blank", "fr_normal", "fr_normal",
                                                          "blank"};
const Step9_Grimspire::CostumeSet Step9_Grimspire::kBoo{"fr_BooDress", "fr_blank", "fr_normal", "fr_BooDress",
                                                        "hideHandLbl"};
const Step9_Grimspire::CostumeSet Step9_Grimspire::kSkeleton{"fr_Skeleton", "fr_skeltonLbl", "fr_normal",
                                                             "fr_Skeleton", "blank"};
const Step9_Grimspire::CostumeSet Step9_Grimspire::kBackWig{"fr_backWig", "fr_backWig", "fr_normal",
                                                            "fr_normal", "blank"};
const Step9_Grimspire::CostumeSet Step9_Grimspire::kBareHead{"fr_bank", "fr_blank", "fr_normal", "fr_normal",
                                                             "blank"};

void Step9_Grimspire::apply(Costume& worn, const CostumeSet& set) {
    worn.head = set.head;
    worn.wig = set.wig;
    worn.mouth = set.mouth;
    for (std::string* part : {&worn.leftHand, &worn.rightHand, &worn.leftUpHand, &worn.rightUpHand,
                              &worn.dress, &worn.rightLeg, &worn.leftLeg})
        *part = set.body;
    worn.mummyHand = worn.mummyHand1 = set.mummyHands;
}

void Step9_Grimspire::changeQuindleAction(const CostumeSet& set) {
    apply(costume, set);
}

void Step9_Grimspire::changeBabyAnim() {
    if (!quindle.mood.pose || isIgnore) return;
    dress(*quindle.mood.pose);
    if (quindle.mood.pose == &child("quindle1")) dress(child("quindle4"));
}

namespace {

/// Her figure's traits for one costume, seen from the side or from the front.
std::vector<std::pair<const char*, std::string>> traitsFor(const Step9_Grimspire::Costume& worn,
                                                           bool wornDevil, bool side) {
    std::string hat = "none", hair = "hair-buns", paint = "none", beard = "none", back = "none",
                gloves = "none", shoes = "wear-shoe";
    if (worn.head == "fr_AngelBand") hat = "gs-angel-devil-band";
    if (worn.head == "fr_BooDress") hat = "gs-boo-hood";
    if (worn.head == "fr_Skeleton") paint = "gs-skull-paint";
    if (worn.head == "fr_backWig") hair = "gs-party-wig";
    // The horned hair band goes with the devil dress, until the wig comes off and leaves her bare-headed.
    if (worn.head == "fr_normal" && wornDevil) hat = "gs-devil-horns";
    if (worn.wig == "fr_skeltonLbl") hat = "gs-skeleton-hood";
    if (!side && worn.mouth != "fr_normal") beard = "gs-lips-" + worn.mouth;
    if (worn.leftHand == "fr_Skeleton") gloves = "gs-bone-gloves";
    if (worn.leftLeg == "fr_Skeleton") shoes = "gs-black-boot";
    if (worn.leftLeg == "fr_BooDress") shoes = "gs-white-boot";
    if (side && worn.wing == "fr_angelDevil") back = "gs-angel-devil-wings";
    if (side && worn.mummyHand == "hideHandLbl") gloves = "gs-boo-mitt";
    return {{"outfit", outfitFor(worn.dress, wornDevil)},
            {"hat", hat},
            {"hair", hair},
            {"paint", paint},
            {"beard", beard},
            {"back", back},
            {"gloves", gloves},
            {"shoes", shoes}};
}

}  // namespace

void Step9_Grimspire::dress(Clip& pose, const Costume& worn) {
    for (auto& [slot, item] : traitsFor(worn, wornDevil, sideView(pose))) pose.setTrait(slot, item);
    // Every bubble draws her as she has just been dressed, from the front.
    for (auto& [slot, item] : traitsFor(worn, wornDevil, false))
        for (Clip* bubble : {&quindle.bubble.clip, &corwy.bubble.clip})
            bubble->setTrait(std::string("quindle.") + slot, item);
}

void Step9_Grimspire::dressCorwy(const char* slot, const char* item) {
    for (const char* pose : {"corwy1", "corwy2", "corwy3"}) child(pose).setTrait(slot, item);
    for (Clip* bubble : {&quindle.bubble.clip, &corwy.bubble.clip})
        bubble->setTrait(std::string("corwy.") + slot, item);
}

}  // namespace merrimix::grimspire
