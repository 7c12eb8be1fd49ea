/*
 * Attaches frame scripts to the level-up box and its row of stars, so that the animation's own
 * frames decide when input is taken, when sounds play and where the row stops.
 */
#include "flow/level_up_scripts.h"

#include "flow/game.h"

namespace merrimix {

using namespace cue;

void levelUpBox(ClipScript& script, int restFrame) {
    const auto takesInput = [](bool on) { return [on](Clip& box) { box.takesInput = on; }; };
    script.at(1, stop, takesInput(false))
        .at(restFrame, stop, takesInput(true), call(&Game::showPointer, true));
}

void levelUpBoxWithStars(ClipScript& script) {
    levelUpBox(script);
    // This 15 is the default restFrame used just above, so the two must change together.
    script.at(15, [](Clip& box) { box.child("scoreBox.mySmiley").gotoAndPlay(2); });
}

void starRow(ClipScript& script, StarRow row) {
    script.at(1, stop);
    for (int star = 0; star < 3; ++star) {
        if (const int id = row.sounds[star]; id != kNoSound)
            script.at(row.shines[star], [id](Clip& clip) {
                if (Game* game = clip.ancestor<Game>()) game->sound.playSound(id);
            });
        // Grade 3 earns the first star alone, grade 1 all three.
        script.at(row.stops[star], [earned = 3 - star, frees = row.freesBox](Clip& clip) {
            Game* game = clip.ancestor<Game>();
            // With grade 2 the row runs past frame 7, as 2 < 3, and stops at 12. The last stop
            // asks for no grade, so even 0 halts there.
            if (!game || (earned > 1 && game->statics.star < earned)) return;
            clip.stop();
            if (frees) game->statics.clickLevelup = true;
        });
    }
}

void LevelUpBoxClips::addScripts(Scripts& clip) const {
    if (box.empty()) return;
    if (stars.empty()) return levelUpBox(clip(box));
    levelUpBoxWithStars(clip(box));
    merrimix::starRow(clip(stars), starRow);
}

}  // namespace merrimix
