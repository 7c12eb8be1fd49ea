// Her juice and the napkin, the turkey carved and served round, and everyone eating it.

#include "games/acornby/acornby.h"
#include "games/acornby/dinner/step4.h"
#include "stage/stage.h"

namespace merrimix::acornby {

using namespace cue;

// Carries the dinner from the juice to the closing laugh by passing control between drops and clip
// frames. A drop handler in juiceAndNapkin or theTurkey checks which hint a bubble shows, scores,
// and sends a figure or prop to another frame. The callbacks in turkeyScripts then wait for a
// given frame of an animation and open the next hint, which is what lets the next drop count. The
// bubbles' hints, the frame of hand1 and the counters drinkCount, giveTurkyCount and giveTurky are
// the shared state. A hint name changed on one side alone stalls the scene.
void Step4_Acornby::juiceAndNapkin() {
    onDropOnto(
        "Djuice", "glass1", [this] { return shows(quindle, "h_juice"); },
        [this] {
            scored();
            quindle.answered();
            hand1.gotoAndStop(kNoHint);
            heroine.gotoAndStop("normal");
            responseTime = 0;
            playEffects("juicedrop");
            glass1.gotoAndStop(3);  // it pours
        });
    // h_glass is opened by the last frame of the pouring, so a glass dropped on her while the
    // juice still runs does not count.
    onDropOnto(
        "Dglass1", "quindle.hit", [this] { return shows(quindle, "h_glass"); },
        [this] {
            scored();
            quindle.answered();
            hand1.gotoAndStop(kNoHint);
            playEffects("drink");
            heroine.gotoAndStop("drink");
        });
    onDropOnto(
        "Dnapkin", "quindle.hit", [this] { return shows(quindle, "h_napkin"); },
        [this] {
            scored();
            quindle.answered();
            hand1.gotoAndStop(kNoHint);
            mustach.hide();
            heroine.gotoAndStop("cleanface");
        });
}

// The hints and counters impose this order: carve, give her the knife, then three rounds of fork
// to turkey and fork to her, then granny's knife and fork, then grandpa's. All the handlers are
// registered at once and several share a copy, so their conditions must stay mutually exclusive,
// or one drop could be answered twice.
void Step4_Acornby::theTurkey() {
    // The handlers copy this helper, because the local is gone by the time a drop happens.
    const auto pointerIn = [this](const char* zone) {
        return child(zone).contains(stage().pointer().position());
    };
    // The knife: to carve, back to her, and then to each grandparent.
    onDropIf(
        "Dknife1", [this, pointerIn] { return shows(quindle, "h_knife") && pointerIn("turky.turkyhit"); },
        [this] {
            scored();
            quindle.answered();
            hand1.gotoAndStop(kNoHint);
            turky.gotoAndPlay(2);
            heroine.gotoAndStop("normal");
        });
    onDropIf(
        "Dknife1",
        [this] {
            // The hint alone is not enough: hand1 must still stand on kTakePie, so code that moves
            // the hand in the meantime also shuts out this drop.
            return shows(quindle, "h_knife1") && hand1.currentFrame() == kTakePie &&
                   carrying.over(child("quindle.hit"));
        },
        [this] {
            scored();
            quindle.answered();
            plate1.hide();
            hand1.gotoAndStop(kNoHint);
            heroine.gotoAndStop("knifenormal");
            responseTime = 0;
            showHint("h_fork");
        });
    // One loop registers the knife for both grandparents. The lambdas copy who, since the loop
    // variable does not outlive its round, and compare it with &granny to pick the matching zone,
    // figure and hint.
    for (Asker* who : {&granny, &grandpa})
        onDropIf(
            "Dknife1",
            [this, who] {
                return shows(*who, "h_knife") &&
                       carrying.over(child(who == &granny ? "granny.hit" : "grandpa.hit"));
            },
            [this, who] {
                scored();
                Clip& person = who == &granny ? grannyClip : grandpaClip;
                person.gotoAndStop("knifenormal");
                (who == &granny ? showGrHint("h_fork") : showGHint("h_fork"));
            });
    // The fork: a portion from the turkey, and each grandparent's own.
    onDropIf(
        "Dfork1",
        [this] {
            // Two handlers here can take Dfork1 while it is meant for her, and hand1 tells them
            // apart: on kForkToQuindle the fork already holds a portion and goes to her, on
            // another frame it is empty and goes to the turkey.
            return asksForTheFork(quindle) && hand1.currentFrame() != kForkToQuindle &&
                   turky.contains(stage().pointer().position());
        },
        [this] {
            scored();
            static const char* const kPieces[] = {"turky.piece1", "turky.piece2", "turky.piece3"};
            // The count is read before it is raised, so the first three portions use indexes 0, 1
            // and 2. The minimum keeps a further one on turky.piece3 instead of running past the
            // array.
            const int piece = std::min(giveTurkyCount++, 2);
            child(kPieces[piece]).gotoAndPlay(2);
            // Read after the increment, so fork1 has its input switched off at portions 1 and 2
            // and on at portion 3.
            fork1.setInput(giveTurkyCount == 3);
            heroine.gotoAndStop("knifenormal");
            responseTime = 0;
            hand1.gotoAndStop(kNoHint);
            // The table stays blocked while the piece plays up to its frame 15, where attachFork
            // lifts the block. A piece whose clip did not end in attachFork would leave the table
            // blocked.
            blockTable(true);
            quindle.answered();
        });
    onDropIf(
        "Dfork1", [this, pointerIn] { return shows(granny, "h_fork") && pointerIn("granny.hit"); },
        [this] {
            scored();
            granny.answered();
            grannyClip.gotoAndStop("forknormal");
            grandpa.mood.wait();
            // This opens the hint that the knife loop above waits for, so the grandparents take
            // turns: granny gets knife and fork first, then grandpa.
            showGHint("h_knife");
        });
    onDropIf(
        "Dfork1", [this, pointerIn] { return shows(grandpa, "h_fork") && pointerIn("grandpa.hit"); },
        [this] {
            scored();
            grandpa.answered();
            grandpaClip.gotoAndStop("forknormal");
            showHint("h_eat");
            hand1.gotoAndStop(kEveryoneEats);
        });
    // A portion on the fork goes to her, and she puts it on the next plate.
    onDropIf(
        "Dfork1",
        [this] { return hand1.currentFrame() == kForkToQuindle && carrying.over(child("quindle.hit")); },
        [this] {
            scored();
            hand1.gotoAndStop(kNoHint);
            plate1.hide();
            static const char* const kServings[] = {"turkygrandpa", "turkygranny", "turkyquindle"};
            // giveTurky counts portions served, while giveTurkyCount counts portions cut and is
            // one ahead while the fork is loaded. Here 0 serves grandpa, 1 granny and 2 herself,
            // and the minimum keeps a later value on her own serving.
            const int serving = std::min(giveTurky++, 2);
            // The blank plate hidden here comes back with turkey on it when the serving clip ends:
            // plate3 for grandpa, plate2 for granny.
            if (serving == 0) plate3.hide();
            if (serving == 1) plate2.hide();
            heroine.gotoAndStop(kServings[serving]);
            quindle.answered();
            // The copy goes back to its first frame because the portion has left it; attachFork
            // sets frame 2 again for the next one.
            child("Dfork1").gotoAndStop(1);
        });
}

// A portion has landed on the fork, which the child now holds.
void Step4_Acornby::attachFork() {
    blockTable(false);
    carrying.take(child("Dfork1").gotoAndStop(2));
    child("Dfork1").toFront();
    quindle.mood.wait();
    // This frame turns the next Dfork1 drop from cutting into serving. It has to be set for each
    // portion, since the serving drop puts the hand back on kNoHint.
    hand1.gotoAndStop(kForkToQuindle);
}

// Ties actions to numbered frames of clips found by name. The callbacks are handed the level, or
// look it up from the clip, so anything that must last from one frame to another has to live on
// the level.
void Step4_Acornby::turkeyScripts(Scripts& clip) {
    using cue::stop;
    clip("quendleeatingpiacake_990").at(31, stop, call([](Self& level) {
                                            level.cutlery(3);
                                            level.showHint("h_juice");
                                            level.responseTime = 0;
                                            level.heroine.gotoAndStop("normal");
                                        }));
    // The glass: empty and full take taps, the others do not; while it pours it calls the level.
    clip("Glassstep4_1005")
        .at(1, stop, asWhole)
        .at(2, stop)
        .at(3, stop)
        .at(4, stop, asWhole)
        .at(5, stop)
        .at(6, stop);
    clip("Glass_1007")
        .at(13, silence(SOUND_JUICEDROP))
        .at(21, stop, silence(SOUND_JUICEDROP), call([](Self& level) {
                level.showHint("h_glass");
                level.juice.gotoAndStop(3);
                // Frame 4 takes taps and frame 3 does not, so without this step the poured glass
                // could not be picked up.
                level.glass1.gotoAndStop(4);
            }));
    // She takes two sips: frame 1 makes the count 1, frame 9 sends the clip back, frame 1 makes it
    // 2, and frame 9 then stops. The count is on the level, so without the reset a later drink
    // would start from 2 and end after one sip.
    clip("drinkingjuce_976").at(1, call([](Self& level) { ++level.drinkCount; })).at(9, [](Clip& sip) {
        Self* level = sip.ancestor<Self>();
        if (!level) return;
        if (level->drinkCount < 2) return void(sip.gotoAndPlay(1));
        sip.stop();
        level->drinkCount = 0;
        level->heroine.nextFrame();  // the juice moustache
    });
    clip("Juiceonquindlemouth__980")
        .at(4, silence(SOUND_DRINK))
        .at(12, stop, call([](Self& level) {
                level.glass1.gotoAndStop(1);
                level.plate3.show().gotoAndStop("blank");
                level.plate2.show().gotoAndStop("blank");
                level.cutlery(1);
                level.playAll({"grannylaugh", "grandpalaugh"});
                level.grannyClip.gotoAndStop("happy");
                level.grandpaClip.gotoAndStop("happy");
                level.mustach.show();
                level.heroine.gotoAndStop("lookgranny");
            }));
    clip("bodyBabynormal_stp04lookgranny_937").at(9, call([](Self& level) {
                                                      // The lookgranny pose is entered twice, after the
                                                      // drink and again after her talk. The moustache is
                                                      // visible both times, so the test on quindlediag3 is
                                                      // what tells the second visit from the first and
                                                      // keeps the talk from starting over.
                                                      if (level.quindle.bubble.shows("quindlediag3") ||
                                                          !level.mustach.visible)
                                                          return;
                                                      level.playEffects("talk");
                                                      level.mustach.hide();
                                                      level.heroine.gotoAndStop("mustachtalk");
                                                  }));
    clip("quendlechattogmmustach_965")
        .at(1, call([](Self& level) { level.showHint("quindlediag3"); }))
        .at(28, stop, silence(SOUND_TALK), call([](Self& level) {
                level.quindle.bubble.close();
                level.playEffects("grannytalk");
                level.plate2.hide();
                level.grannyClip.gotoAndStop("talk");
                level.grandpaClip.gotoAndStop("normal");
                level.showGrHint("grannydiag3");
                // The moustache was hidden for the talking pose and has to return, because wiping
                // it off is what the napkin drop is for.
                level.mustach.show();
                level.heroine.gotoAndStop("lookgranny");
            }));
    clip("bodyBabynormal_stp04cleanface_993").at(21, stop, call([](Self& level) {
                                                     level.napkin.gotoAndStop(1);
                                                     // This hint opens the turkey part: the carving drop
                                                     // in theTurkey does not count without it.
                                                     level.showHint("h_knife");
                                                     level.mustach.hide();
                                                     level.heroine.gotoAndStop("normal");
                                                 }));
    clip("fullturkeyplate_outsidecopy3_1012").at(1, stop).at(32, stop, call([](Self& level) {
                                                                 level.showHint("h_knife1");
                                                                 level.knife1.gotoAndStop(1);
                                                             }));
    for (const char* piece : {"TurkeyLeg00_984", "Turkeyhand_1018"})
        clip(piece).at(1, stop, asWhole).at(15, stop, call(&Self::attachFork));
    // Builds the callback for one grandparent's plate. The plate name is captured by value, so the
    // callback stays valid after this function's locals are gone.
    const auto served = [](const char* plate) {
        return call([plate](Self& level) {
            level.child(plate).show().gotoAndStop("turky");
            level.showHint("h_forkBack");  // the fork now in her hands
            level.hand1.gotoAndStop(kHandOverFork);
            level.responseTime = 0;
            level.heroine.gotoAndStop("knifeforknormal");
        });
    };
    clip("turkeyplacetoGP_981").at(30, stop, served("plate3"));
    clip("turkeyplacetoGM_985").at(29, stop, served("plate2"));
    // Her own portion does not use served: it is the third, so instead of asking for the fork
    // back, the requests pass to granny, who wants her knife.
    clip("turkeyplacetoown_986").at(8, stop, call([](Self& level) {
                                        level.plate1.show().gotoAndStop("turky");
                                        level.granny.mood.wait();
                                        level.showGrHint("h_knife");
                                        level.responseTime = 0;
                                        level.heroine.gotoAndStop("cutlerynormal");
                                    }));
    const auto bite = call([](Self& level) {
        level.eatingSoundPlay = false;
        level.playEffects("eat");
    });
    // A bite sounds for four or five frames: started at 6, 16 and 27, silenced at 11, 21 and 31.
    clip("quendleeatingturkey_987")
        .at(6, bite)
        .at(16, bite)
        .at(27, bite)
        .at(11, silence(SOUND_EAT))
        .at(21, silence(SOUND_EAT))
        .at(31, silence(SOUND_EAT))
        .at(39, stop, call([](Self& level) {
                level.cutlery(2);
                level.heroine.gotoAndStop("yummy");
            }));
    // The three eating clips stop at different frames, hers at 39, granny's at 68 and grandpa's at
    // 87, and no callback waits for another. The end of each grandparent's clip therefore clears
    // just that person's plate and changes just that person's figure.
    clip("GMeatingturkey_900").at(68, stop, silence(SOUND_EAT), call([](Self& level) {
                                      level.cutlery(3);
                                      level.plate2.show().gotoAndStop("blank");
                                      level.playEffects("grannylaugh");
                                      level.grannyClip.gotoAndStop("happy");
                                  }));
    clip("GPeatingturkey_922").at(87, stop, silence(SOUND_EAT), call([](Self& level) {
                                      level.cutlery(1);
                                      level.plate3.show().gotoAndStop("blank");
                                      level.playEffects("grandpalaugh");
                                      level.grandpaClip.gotoAndStop("happy");
                                  }));
    clip("quindlewillsayYammy_991")
        .at(4, effect("yummy"))
        .at(15, stop, silence(SOUND_YUMMY), call([](Self& level) {
                level.thanksWishes.gotoAndPlay(2);
                level.playEffects("clap");
                level.heroine.gotoAndStop("clap1");
            }));
    // Rests on frame 1 until it is played on, then trades one sound for the next: the clapping
    // stops as the thanks begin at frame 4, and the thanks stop as the laugh begins at the end.
    clip("HapHaAni_1036")
        .at(1, stop)
        .at(4, silence(SOUND_CLAP), effect("thanks"),
            call([](Self& level) { level.heroine.gotoAndStop("laugh"); }))
        .at("end", stop, silence(SOUND_THANKS), effect("laugh"),
            call([](Self& level) { level.heroine.gotoAndStop("happy"); }));
}

}  // namespace merrimix::acornby
