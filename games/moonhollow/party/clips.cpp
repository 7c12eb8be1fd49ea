// The stall's clips: the customers' comings and goings, the bubble and the recipe panel, the
// ladles and the pouring, the stall keeper's tasting, and the two passers-by.

#include "games/moonhollow/party/step4.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

/// A customer holds the treat up as a candy, or in both hands as a dish.
Action holdTheTreat() {
    // Finds the stall from the clip at run time and does nothing if the stall or the person is
    // missing. "candy2" puts the person on frame 1, "soup1" or "finger" on frame 2.
    return [](Clip& clip) {
        auto* stall = clip.ancestor<Step4_Moonhollow>();
        Clip* person = clip.find("person");
        if (!stall || !person) return;
        person->gotoAndStop(stall->currentOrder.find("candy") != std::string::npos ? 1 : 2);
        if (Clip* treat = person->find("mc"); treat && !stall->currentOrder.empty())
            treat->gotoAndStop(stall->currentOrder);
    };
}

}  // namespace

// These frames drive a customer's visit: the arrival calls custCame(), the bubble actHint(), the
// open panel hudCame(), and the last frame of the way out checkPeople().
void Step4_Moonhollow::stallScripts(Scripts& clip) {
    using cue::stop;
    for (const char* coming : {"Qdil_in_1172", "pavvelin_123_1114"})
        clip(coming).at(3, stop, call(&Self::custCame));
    clip("QD_Normalwichlook_1168").at(15, stop, call(&Self::loookDwnObjectDone));
    // The treat must be set before frame 4, because checkPeople() clears the order it is read
    // from.
    clip("Qdil_in_out_1173")
        .at(1, holdTheTreat())
        .at(3, holdTheTreat())
        .at(4, stop, call(&Self::checkPeople));
    // The voice starts on a different frame in some clips, but they share frame 25, which sends
    // the customer off.
    for (const auto& [thanks, at, voice] :
         {std::tuple{"quindlethanks_1176", 9, "hThank"}, std::tuple{"quindlethyummy_1180", 7, "hYummy"},
          std::tuple{"dornothanks_1156", 6, "aThank"}, std::tuple{"dornoyummy_1160", 7, "aYummy"},
          std::tuple{"pavvothanks_1118", 6, "jThank"}, std::tuple{"pavvoyummy_1123", 6, "jYummy"},
          std::tuple{"kestrinthanks_1138", 7, "kThank"}, std::tuple{"kestrinyummy_1142", 6, "kYummy"}})
        clip(thanks)
            .at(1, holdTheTreat())
            .at(at, effect(voice))
            .at(25, stop, effect("appear"), pose("goAnim"));

    clip("hintbubbleallstep4mini_1224").at(1, stop).at(3, stop, call(&Self::actHint));
    // The panel waits open on frame 4 until putTheRecipeAway() plays it on to frame 6.
    clip("food_panel_1231")
        .at(1, stop)
        .at(2, effect("appear1"))
        .at(4, stop, call(&Self::hudCame))
        .at(6, stop, call(&Self::hudGone));
    clip("greensoup_1195").at(1, asWhole);
    clip("pumkinsoup_1196").at(1, asWhole);
    clip("souppick_1201").at(1, stop).at(6, stop, call(&Self::greenSoupTaken));
    clip("pumkinsoupp_1204").at(1, stop).at(6, stop, call(&Self::soup2Taken));
    // The pouring sound is stopped two frames before the bowl is reported full.
    clip("soupbowldrop_1215")
        .at(2, effect("liqDropSound"))
        .at(8, effect("liqDropSoundStop"))
        .at(10, stop, call(&Self::soupPoured));
    clip("soupbowldrop2_1218")
        .at(2, effect("liqDropSound"))
        .at(8, effect("liqDropSoundStop"))
        .at(11, stop, call(&Self::soup2Poured));
    clip("lady1d1_1052").at(8, [](Clip& keeper) {
        if (auto* stall = keeper.ancestor<Step4_Moonhollow>()) stall->sound.playSound(SOUND_TASTE);
    });
    // Back to the pose that the tap on the stall keeper requires before she tastes again.
    clip("lady1d1_1052").at(31, stop, pose(1));
    // Each walker's last frame names the other one, so the two take turns without a timer.
    clip("muuboywalk_1092").at(45, handOverTheWalk("rajaMc", "raniMc"));
    clip("batboywalkccc_1075").at(60, handOverTheWalk("raniMc", "rajaMc"));
}

}  // namespace merrimix::moonhollow
