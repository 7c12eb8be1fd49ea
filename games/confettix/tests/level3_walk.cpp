#include "games/confettix/tests/walk.h"

namespace merrimix::confettix {
namespace {

/// With the bottle in her hand, she dabs it on each ring that shows where the cream goes.
Answer dab(std::string bottle, std::string spot, std::string zone) {
    return {.holds = std::move(bottle), .when = showsFrame(std::move(spot), 1), .drop = std::move(zone)};
}
/// Then she rubs in each dollop that is still there.
Answer rub(std::string code, std::string spot, std::string zone) {
    return {.asks = std::move(code),
            .when = showsFrame(spot + ".mc", 1),
            .rub = std::move(zone),
            .bubble = "bubbleH"};
}

const std::vector<Answer> kAnswers = {
    // The call to mom, and the bathrobe off.
    quindle("wantPhone", "baby", "hitBaby1Place"),
    quindle("wantFirstPlace", "baby1", "hitBabyPlace"),
    quindle("wantBagOpen", "redBag"),
    quindle("removeBathrob", "baby", "hitBathDressPlace"),

    // Lotion on her arms, tummy and knees, and rubbed in.
    quindle("wantBodyLotion", "redBag"),
    dab("DbodyLotion", "bodyLotionL", "hitLLotion"),
    dab("DbodyLotion", "bodyLotionR", "hitRLotion"),
    dab("DbodyLotion", "bodyLotionM", "hitMLotion"),
    dab("DbodyLotion", "bodyLotionLL", "hitLLLotion"),
    dab("DbodyLotion", "bodyLotionRL", "hitRLLotion"),
    rub("wantBodyHandRub", "bodyLotionL", "hitLLotion"),
    rub("wantBodyHandRub", "bodyLotionR", "hitRLotion"),
    rub("wantBodyHandRub", "bodyLotionM", "hitMLotion"),
    rub("wantBodyHandRub", "bodyLotionLL", "hitLLLotion"),
    rub("wantBodyHandRub", "bodyLotionRL", "hitRLLotion"),

    // The warm things from the bag.
    quindle("wantPant", "redBag", "baby"),
    quindle("wantBodyWarmer", "redBag", "baby"),
    quindle("wantBlackShirt", "redBag", "baby"),
    quindle("wantHudJacket", "redBag", "baby"),

    // The ship at the window, and its photo.
    quindle("wantWindow", "baby", "hitBaby2Place"),
    quindle("wantCamera", "camera", "baby2"),
    quindle("wantFirstPlace1", "baby2", "hitBabyPlace"),

    // Socks, shoes, the hood, cream for her face, lipstick and gloves.
    quindle("wantSocks", "redBag", "baby"),
    quindle("wantShoes", "shoesMc", "baby"),
    quindle("wantClkFrHud", "baby"),
    quindle("wantFaceLotion", "redBag"),
    dab("DfaceLotion", "faceLotionL", "hitFLLotion"),
    dab("DfaceLotion", "faceLotionR", "hitFRLotion"),
    dab("DfaceLotion", "faceLotionM", "hitFMLotion"),
    rub("wantFaceHandRub", "faceLotionL", "hitFLLotion"),
    rub("wantFaceHandRub", "faceLotionR", "hitFRLotion"),
    rub("wantFaceHandRub", "faceLotionM", "hitFMLotion"),
    quindle("wantLipstic", "redBag", "baby"),
    quindle("wantGloves", "gloves", "baby"),

    // Dad shows her the ice castle.
    quindle("wantWindow1", "baby", "hitBaby2Place"),
};

const KnownWalkthrough kLevel3({"Confettix", 3, "Step3_Confettix", 2700, kAnswers});

}  // namespace
}  // namespace merrimix::confettix
