#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

/// What she asks to be brought to her, which is put into her hands.
Answer ontoHer(const char* request, const char* item) {
    return {.asks = request, .tap = item, .drop = "hit"};
}

const std::vector<Answer> kAnswers = {
    // To the basin, where the turkey is washed.
    {.asks = "pickMe", .tap = "hit"},
    {.asks = "wantTurkey", .tap = "turkey", .drop = "hit1"},
    {.asks = "takeMe", .tap = "hit1"},
    // The stuffing, the thread and the oil, and the tray to the oven.
    ontoHer("wantThread", "thread"),
    ontoHer("wantOil", "oil"),
    {.asks = "wantStuffing", .tap = "stuffing", .drop = "hitStuffing"},
    {.when = showsFrame("hand1", 7), .tap = "stuffing1"},  // the bowl, which only the hand points at
    // Asked to be carried to the oven, the hand shows her, the one to lift.
    {.asks = "takeMeToOven", .points = "baby", .tap = "hit"},
    {.asks = "takeMeToOven1", .points = "baby", .tap = "hit"},
    {.asks = "openOven", .tap = "oven"},
    {.asks = "putTray", .tap = "hit2"},
    {.asks = "wannaDecorate", .tap = "hit2"},
    // The plate garnished while it bakes, and the turkey taken out onto it.
    {.asks = "wantPlate", .tap = "plate"},
    ontoHer("wantLeaves", "leaves"),
    ontoHer("wantGrapes", "grapes"),
    ontoHer("wantApple", "apple"),
    ontoHer("wantOrange", "orange"),
    {.asks = "openOven1", .tap = "oven"},
    {.asks = "takeOutTray", .tap = "hit2"},
    {.asks = "wannaDecorate1", .tap = "hit2"},
    {.asks = "takeTurkey", .holds = "Dturkey", .drop = "hit"},
    {.asks = "putPlateAside", .tap = "plate1"},
    // The pie, and the table laid.
    {.asks = "wantPie", .tap = "pie"},
    ontoHer("wantCream", "cream"),
    {.points = "hitPlate", .when = [](Driver& driver) { return driver.shows("pie1"); }, .tap = "pie1"},
    ontoHer("wantCherry", "cherry"),
    {.asks = "putPieAside", .tap = "pie1"},
    {.asks = "placeTurkey", .tap = "plate2"},
    ontoHer("wantBread", "bread"),
    ontoHer("wantSauce", "sauce"),
    ontoHer("wantDish", "dish"),
    ontoHer("wantSpoon", "spoon"),
};

const KnownWalkthrough kKitchen({"Acornby", 2, "Step2_Acornby", 3800, kAnswers});

}  // namespace
}  // namespace merrimix
