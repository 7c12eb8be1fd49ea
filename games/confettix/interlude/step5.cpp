/*
 * Plays the ship's arrival as a level without input: the constructor starts the clip and the sea
 * sound, and frame 21 hands over to the party.
 */
#include "games/confettix/interlude/step5.h"

#include "games/confettix/sounds.h"

namespace merrimix::confettix {

using namespace cue;

Step5_Confettix::Step5_Confettix(Confettix& game) : Level(game, "Step5_Confettix"), confettix(game) {
    if (!statics.isOutGoingLinks) child("circleLogo").hide();
    child("cruise").gotoAndPlay(2);
    sound.playSound(SOUND_SEANATURE);
}

void Step5_Confettix::addScripts(Scripts& clip) {
    using cue::stop;
    clip("mc_cruisesheep_1257")
        .at(1, stop)
        .at(5, call(&Step5_Confettix::cruiseSoundDone))
        .at(21, stop, call(&Step5_Confettix::cruiseAnimDone));
}

void Step5_Confettix::cruiseSoundDone() {
    sound.playSound(SOUND_CRUISECOME);
}

void Step5_Confettix::cruiseAnimDone() {
    sound.stopSound(SOUND_SEANATURE);
    // The number must be 2 before startLevel, which reads it to start the party's music.
    statics.currentLevel = 2;
    confettix.startLevel();
}

}  // namespace merrimix::confettix
