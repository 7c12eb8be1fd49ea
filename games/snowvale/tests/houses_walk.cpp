#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

/// A house that is lit up for choosing, and has not had its present yet.
std::function<bool(Driver&)> glowing(std::string house) {
    return [house](Driver& driver) {
        const Clip& home = driver.get(house);
        return home.currentFrame() == 1 && home.glow.radius > 0;
    };
}

// The houses are visited from left to right.
const std::vector<Answer> kMap = {
    {.when = glowing("dorrinHome"), .tap = "dorrinHome"},
    {.when = glowing("tobrickHome"), .tap = "tobrickHome"},
    {.when = glowing("pirelleHome"), .tap = "pirelleHome"},
    {.when = glowing("fennetHome"), .tap = "fennetHome"},
};

const std::vector<Answer> kDorrin = {
    {.asks = "fr_rPen", .tap = "stand", .drop = "dorrin.hitMC", .bubble = "bubbleA"},
    {.asks = "fr_yPen", .tap = "stand", .drop = "dorrin.hitMC", .bubble = "bubbleA"},
    {.asks = "fr_bag", .tap = "hitPlaceBag", .bubble = "bubbleH"},
    // She takes the present from Santa's hands, and the hand shows where it goes.
    {.asks = "fr_gift", .tap = "hitPlaceTakeGift", .bubble = "bubbleH"},
    {.asks = "fr_piano", .tap = "piano", .bubble = "bubbleA"},
};

const std::vector<Answer> kTobrick = {
    {.asks = "fr_cookies", .tap = "plate", .drop = "tobrick", .bubble = "bubbleA"},
    {.asks = "fr_door", .tap = "door", .bubble = "bubbleA"},
    {.asks = "fr_pickBoth", .tap = "hitPlacePickBoth", .bubble = "bubbleS"},
    {.asks = "fr_bag", .tap = "hitPlaceBag", .bubble = "bubbleS"},
    {.asks = "fr_bag2", .tap = "hitPlaceBag2", .bubble = "bubbleS"},
    {.asks = "fr_gift", .tap = "hitPlaceTakeGift", .bubble = "bubbleH"},
};

const std::vector<Answer> kPirelle = {
    {.asks = "fr_light", .tap = "santa", .bubble = "bubbleS"},
    {.asks = "fr_light", .tap = "hitPlaceLight", .drop = "quindle", .bubble = "bubbleH"},
    {.asks = "fr_getUp", .tap = "hitPlaceQuindle", .bubble = "bubbleH"},
    {.asks = "fr_gift", .tap = "hitPlaceBag", .bubble = "bubbleH"},
    {.asks = "fr_gift2", .tap = "hitPlaceGift", .bubble = "bubbleH"},
};

const std::vector<Answer> kFennet = {
    {.asks = "fr_gift", .tap = "gift", .drop = "fennet", .bubble = "bubbleM"},
    {.asks = "fr_star", .tap = "star", .drop = "hobbern", .bubble = "bubbleJ"},
    {.asks = "fr_pickBoth", .tap = "hitPlacePickBoth", .bubble = "bubbleH"},
    {.asks = "fr_gift", .tap = "santa2", .bubble = "bubbleH"},
    {.asks = "fr_gift", .tap = "hitPlaceTakeGift", .bubble = "bubbleS"},
    {.asks = "fr_cookies1", .tap = "plate", .drop = "quindle2", .bubble = "bubbleJ"},
    {.asks = "fr_cookies2", .tap = "plate", .drop = "fennet", .bubble = "bubbleJ"},
    {.asks = "fr_cookies3", .tap = "plate", .drop = "santa2", .bubble = "bubbleJ"},
    {.asks = "fr_cookies4", .tap = "plate", .drop = "hobbern", .bubble = "bubbleJ"},
};

/// A room's score goes on from the rooms visited before, in the order that the child chose.
Walkthrough room(int level, const char* scene, int score, std::vector<Answer> answers) {
    return {.game = "Snowvale",
            .level = level,
            .scene = scene,
            .score = score,
            .answers = std::move(answers),
            .scoreCarriesOn = true};
}

// The map shows the score only in its box, after the last room. The rooms' own scores are shown without
// the icon's last 100, which the map counts.
const KnownWalkthrough kLevel5({"Snowvale", 5, "SelectionScreen", 3000, kMap, "levelUp.scoreBox.levelScore"});
const KnownWalkthrough kLevel6(room(6, "DorrinRoom", 500, kDorrin));
const KnownWalkthrough kLevel7(room(7, "TobrickRoom", 600, kTobrick));
const KnownWalkthrough kLevel8(room(8, "PirelleRoom", 500, kPirelle));
const KnownWalkthrough kLevel9(room(9, "FennetRoom", 1000, kFennet));

}  // namespace
}  // namespace merrimix
