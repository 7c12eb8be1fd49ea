#include "games/moonhollow/costume.h"

namespace merrimix::moonhollow {
namespace {

/// "1" or "0" for each piece, in the order of the outfits' names.
std::string bits(const CostumeFlags& costume, std::string_view who, std::initializer_list<int> pieces) {
    std::string made;
    for (const int piece : pieces) made += costume.on(who, piece) ? '1' : '0';
    return made;
}

void put(Clip& figure, const std::string& slot, const std::string& thing) {
    const std::string* worn = figure.trait(slot);
    if (!worn || *worn != thing) figure.setTrait(slot, thing);
}

}  // namespace

void dress(Clip& figure, std::string_view who, const CostumeFlags& costume) {
    const auto on = [&](int piece) { return costume.on(who, piece); };
    if (who == "quindle") {
        // The hat, the dress, the skirt and the shoes.
        put(figure, "hat", on(1) ? "wear-witch-hat" : "none");
        put(figure, "outfit",
            on(2) && on(3) ? "witch"
            : on(2)        ? "witch-dress"
            : on(3)        ? "witch-skirt"
                           : "pinafore");
        put(figure, "shoes", on(4) ? "wear-witch-shoe" : "wear-shoe");
    } else if (who == "dorrin") {
        // The make-up, the shirt, the trousers and the boots.
        const std::string worn = bits(costume, who, {1, 2, 3});
        put(figure, "outfit", worn == "000" ? "dungarees" : "frank-" + worn);
        put(figure, "paint", on(1) ? "paint-frankenstein" : "none");
        put(figure, "hair", on(1) ? "hair-flat-top" : "hair-curls");
        put(figure, "shoes", on(4) ? "wear-monster-boot" : "wear-shoe");
    } else if (who == "pavvo") {
        // The suit, the trousers, the shoes and the cape with its collar.
        put(figure, "outfit",
            on(1) && on(2) ? "vampire"
            : on(1)        ? "vampire-suit"
            : on(2)        ? "vampire-trousers"
                           : "shirt");
        put(figure, "shoes", on(3) ? "wear-vampire-shoe" : "wear-shoe");
        put(figure, "back", on(4) ? "vampire-cape" : "none");
        put(figure, "scarf", on(4) ? "wear-vampire-collar" : "none");
    } else if (who == "kestrin") {
        // Bandages on the head, the body, the legs, and the one arm and then the other. Both arms
        // are sleeves of one colour, so the first arm's bandage shows on both; the second roll
        // wraps his hands, so that it too shows as it goes on.
        put(figure, "mask", on(1) ? "mask-mummy" : "none");
        put(figure, "hair", on(1) ? "none" : "hair-tuft");
        const std::string worn = bits(costume, who, {2, 3}) + (on(4) || on(5) ? "1" : "0");
        put(figure, "outfit", worn == "000" ? "jumper" : "mummy-" + worn);
        put(figure, "gloves", on(5) ? "wear-bandage-hand" : "none");
    }
}

}  // namespace merrimix::moonhollow
