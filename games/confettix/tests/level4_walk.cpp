/*
 * Scripts the answers for level 4 as a table that pairs request codes with the clip to tap or rub
 * and, where needed, the place to drop it. Entries built by suvette name bubbleK and those built
 * by quindle name bubbleH; two are spelled out because they need a condition or a rub, which
 * neither helper takes. The table is then handed to kLevel4.
 */
#include "games/confettix/tests/walk.h"
#include "tools/rehearse/driver.h"

namespace merrimix::confettix {
namespace {

// Counterpart of quindle for bubbleK; leaving out drop passes an empty string on to asked.
Answer suvette(std::string code, std::string tap, std::string drop = "") {
    return asked("bubbleK", std::move(code), std::move(tap), std::move(drop));
}

// wantKBall has two entries: the one for ballMcNew is conditional on that clip being shown, the
// one for ballMc is not. Clip names change along the list, from baby1 to baby3, baby4 and baby5,
// so a new entry needs the name used at its point.
const std::vector<Answer> kAnswers = {
    // The seal's ball, the greetings and the wishes.
    suvette("pickStartK", "suvette2", "hitsuvettePlace"),
    {.asks = "wantKBall",
     .when = [](Driver& driver) { return driver.get("ballMcNew").shown(); },
     .tap = "ballMcNew",
     .drop = "suvette1",
     .bubble = "bubbleK"},
    suvette("wantKBall", "ballMc", "suvette1"),
    quindle("pickDadMeUs", "hitDadBaby", "hitBaby1Place"),
    quindle("clickMeFrWish", "baby1"),
    {.asks = "wantMoveHand", .rub = "hitBabyFace", .bubble = "bubbleH"},

    // The juice bar.
    quindle("pickBabyFrTable", "baby1", "hitBaby2Place"),
    suvette("pickSuvetteFrTable", "suvette1", "hitsuvette2Place"),
    quindle("wantJuiceJugs", "hitJuicejugs", "hitBarMan"),
    quindle("pickMeSuvetta", "hitSuvetteBaby", "hitBaby3Place"),
    suvette("wantOrangeJuice", "hitOrangeJuice", "suvette3"),
    quindle("wantKiwiJuice", "hitOrangeJuice", "baby3"),
    suvette("wantQuindleGlass", "hitQuindleGlass", "suvette3"),
    quindle("wantAgainGlass", "hitSuvetteGlass", "baby3"),
    quindle("quindlePugBlower", "babyBlower", "baby3"),
    suvette("suvettePugBlower", "suvetteBlower", "suvette3"),

    // The ice penguins and the snow house.
    quindle("wantSnowPlace", "hitBaby3Both", "hitBaby4Place"),
    quindle("wantShpdBalloon", "hitSpdBallonPlace", "hitBothOnSnow"),
    suvette("wantTrowel", "trowelMc", "suvette4"),
    quindle("wantBlowercap", "pumpH", "baby4"),
    quindle("clkMeFrRemoveice", "baby4"),
    quindle("wantPeguinFull", "pegH", "hitbabyPegPlace"),
    quindle("wantBothFrBackSide", "hitbabyPegPlace", "hitBackSidePlace"),
    suvette("wantTrowel1", "trowelMc1", "suvette4"),
    quindle("wantCreateHome", "baby4"),
    quindle("quindleTablePeg", "hitTbaleFishPeg", "baby4"),
    suvette("suvetteTablePeg", "hitPegSuvetteTble", "suvette4"),
    quindle("wantBackSidePeg", "hitBackSidePlace", "baby4"),

    // The penguin, its fish and the last snowball.
    quindle("pickFrPeg", "baby4", "hitBaby5Place"),
    suvette("pickFrPegK", "suvette4", "hitsuvette5Place"),
    quindle("wantFish", "fishBowl", "baby5"),
    quindle("wantSnowBall", "iceBallMc", "baby5"),
};

// Must follow kAnswers: objects in one translation unit are initialised in order of definition, so
// the vector is filled before this constructor receives it.
const KnownWalkthrough kLevel4({"Confettix", 4, "Step4_Confettix", 3200, kAnswers});

}  // namespace
}  // namespace merrimix::confettix
