// The plates handed out, grace, the bread, and the pie that goes round the table.

#include "games/acornby/acornby.h"
#include "games/acornby/dinner/step4.h"
#include "stage/stage.h"

namespace merrimix::acornby {

using namespace cue;

// Runs the first half of the dinner as a chain: a tap or a drop is accepted while the matching
// bubble is showing, it poses the people, and the last frames of the clip that follows open the
// next request. The handlers for taps and drops belong to one level, while the clip scripts are
// static and reach the level through the clip that runs them. The two sides meet in shared state:
// the bubbles, the frame of the hint hand, the plates' frames and visibility, and the loop
// counters. Changing one of these in one step can therefore alter which later step runs.
void Step4_Acornby::plates() {
    onTap("plate1", [this] {
        // Read before the request is answered, since the same plate serves two turns: with
        // h_plate1 showing it goes to Granny, with h_plate2 to Grandpa, and with neither the tap
        // does nothing.
        const bool toGranny = shows(quindle, "h_plate1");
        if (!toGranny && !shows(quindle, "h_plate2")) return;
        if (!plate1.contains(stage().pointer().position())) return;
        heroine.gotoAndStop(toGranny ? "givetogranny" : "givetograndpa");
        hand1.gotoAndStop(kNoHint);
        quindle.answered();
        // It stays out of sight while it is handed over; the clips that end each giving show it
        // again, at frame 2 after Granny's and frame 3 after Grandpa's.
        plate1.hide();
        scored();
    });
    // A tap on Quindle herself: she takes the pie, gives it back, prays, hands over the fork, or eats.
    onTap("quindle", [this] {
        // The fork that she holds up beside her counts as her, as the hand points at it there.
        const Point at = stage().pointer().position();
        // The fork is looked up on each tap and may be missing, so the null test has to come
        // before the hit test.
        const Clip* fork = heroine.find("heldFork");
        if (!child("quindle.hit").contains(at) && !(fork && fork->contains(at))) return;
        // The hand's frame is what tells the branches below apart, so it is state and not just a
        // picture. It is copied first because the branches reset the hand.
        const int hint = hand1.currentFrame();
        // The common ending of an accepted tap. With the hand back at kNoHint, a second tap finds
        // frame 1, which matches no branch, so an act can't be scored twice.
        const auto act = [this](const char* pose) {
            hand1.gotoAndStop(kNoHint);
            quindle.answered();
            heroine.gotoAndStop(pose);
            scored();
        };
        if (hint == kTakePie) {
            // Both plates come back in the clip that ends the taking, with the slice moved: plate3
            // blank and plate1 at "pie1".
            plate3.hide();
            plate1.hide();
            act("takepie");
        } else if (asksForTheFork(quindle) && hint == kHandOverFork) {
            // Her bubble stays: the fork goes on to the turkey for the next portion.
            quindle.mood.rest();
            // The fork goes straight from her hands to the pointer, without passing through
            // takeOut, so the fork lying on the table keeps its frame.
            carrying.take(child("Dfork1").gotoAndStop(1));
            heroine.gotoAndStop("knifenormal");
            responseTime = 0;
            hand1.gotoAndStop(kNoHint);
            scored();
        } else if (hint == kEveryoneEats && grannyClip.at("forknormal")) {
            // Reached only when Granny already has her fork as well as the hand being at
            // kEveryoneEats. If she hasn't, the tap falls through, and the tests below fail too
            // because the hand is at 14.
            for (Clip* who : {&heroine, &grannyClip, &grandpaClip}) who->gotoAndStop("eatturky");
            for (Clip* plate : {&plate1, &plate2, &plate3}) plate->hide();
            act("eatturky");
        } else if (hint == kPray) {
            // The grandparents are hidden for the length of grace; the clip of the held hands
            // shows both again on frame 31.
            grannyClip.hide();
            grandpaClip.hide();
            act("prayer");
        } else if (hint == kGivePieBack) {
            plate3.hide();
            plate1.hide();
            act("giveback");
        }
    });
}

// The same slice of pie has three possible targets, and the open bubble decides which one takes
// it: plate2 for Granny's h_pie, plate3 for Grandpa's h_pie, plate1 for Quindle's h_pie1.
void Step4_Acornby::breadAndPie() {
    onDropOnto(
        "Dbread", "plate3", [this] { return shows(grandpa, "h_bread"); },
        [this] {
            scored();
            grandpa.bubble.close();  // his request stays open until his pie
            hand1.gotoAndStop(kNoHint);
            responseTime = 0;
            plate3.gotoAndStop("bread");
            plate3.hide();
            grandpaClip.gotoAndStop("eatbread");
            cutlery(2);
            plate2.hide();
            playEffects("grannytalk");
            // The label set here is more than a picture: when Granny's talk ends, NextAct reads it
            // from her bubble to choose what follows.
            showGrHint("grannydiag1");
            grannyClip.gotoAndStop("talk");
            heroine.gotoAndStop("lookgranny");
        });
    onDropOnto(
        "Dpie", "plate2", [this] { return shows(granny, "h_pie"); },
        [this] {
            scored();
            granny.answered();
            hand1.gotoAndStop(kNoHint);
            heroine.gotoAndStop("normal");
            responseTime = 0;
            plate2.gotoAndStop("pie");
            plate2.hide();
            grannyClip.gotoAndStop("eatpie");
            cutlery(3);
        });
    onDropOnto(
        "Dpie", "plate3", [this] { return shows(grandpa, "h_pie"); },
        [this] {
            scored();
            grandpa.answered();
            heroine.gotoAndStop("normal");
            responseTime = 0;
            // The plate stays visible this time, because the slice is to be taken from it. The
            // hand set below to kTakePie is what makes the next tap on Quindle do that.
            plate3.gotoAndStop("pie");
            showHint("h_takePie");
            hand1.gotoAndStop(kTakePie);
        });
    onDropOnto(
        "Dpie", "plate1", [this] { return shows(quindle, "h_pie1"); },
        [this] {
            scored();
            quindle.answered();
            hand1.gotoAndStop(kNoHint);
            heroine.gotoAndStop("eatpie");
            plate1.gotoAndStop("pie");
            plate1.hide();
            cutlery(4);
        });
}

// Most steps stop their clip on its last scripted frame and then pose the next one. Steps that
// must replay their own clip take the Clip itself and look up the level from it, which gives null
// when the clip has no level above it.
void Step4_Acornby::servingScripts(Scripts& clip) {
    using cue::stop;
    clip("plateplacetoGM_953").at(19, stop, call([](Self& level) {
                                      level.plate2.show();
                                      level.plate1.show().gotoAndStop(2);
                                      level.hand1.gotoAndStop(kAtPlates);
                                      level.showHint("h_plate2");
                                      level.heroine.gotoAndStop("normal");
                                  }));
    clip("plateplacetoGP_955").at(20, stop, call([](Self& level) {
                                      level.plate3.show();
                                      level.plate1.show().gotoAndStop(3);
                                      level.playAll({"grannylaugh", "grandpalaugh"});
                                      level.grannyClip.gotoAndStop("happy");
                                      level.grandpaClip.gotoAndStop("happy");
                                      level.playEffects("clap");
                                      level.heroine.gotoAndStop("clap");
                                  }));
    // She claps three times; then she reaches for the bread, or, after the pie, Granny strokes her hand.
    clip("bodyBabyclaping_stp04_945")
        .at(1, call([](Self& level) { ++level.clapCount; }))
        .at(7, [](Clip& clap) {
            Self* level = clap.ancestor<Self>();
            if (!level) return;
            // Frame 1 counts a pass and frame 7 tests it: counts 1 and 2 go back to frame 1, and 3
            // goes on, which makes three claps.
            if (level->clapCount < 3) return void(clap.gotoAndPlay(1));
            clap.stop();
            level->sound.stopSound(SOUND_CLAP);
            // The clip plays again later in the dinner, so the count must start from zero or that
            // round would end after one pass.
            level->clapCount = 0;
            // Tells the two rounds of clapping apart. After the plates are handed out plate3 isn't
            // at "pie"; after the slice is given back it is, and visible, so both its frame and
            // its visibility must be left alone until this test.
            if (level->plate3.at("pie") && level->plate3.visible) {
                level->plate1.hide();
                level->grannyClip.hide();
                level->grannyClip.gotoAndStop("normal");
                level->heroine.gotoAndStop("rubhand");
            } else {
                level->grannyClip.gotoAndStop("normal");
                level->grandpaClip.gotoAndStop("normal");
                level->plate1.hide();
                level->plate3.hide();
                level->heroine.gotoAndStop("trytopick");
            }
        });
    clip("tryyotakethebread_992").at(15, stop, call([](Self& level) {
                                         level.plate3.show();
                                         level.grannyClip.gotoAndStop("prayertime");
                                         // NextAct has no branch for "prayerdiag"; the prayertime
                                         // clip below closes this bubble itself.
                                         level.showGrHint("prayerdiag");
                                         level.heroine.gotoAndStop("lookgranny");
                                     }));
    clip("prayertime_887").at(23, stop, silence(SOUND_GTALK), call([](Self& level) {
                                  level.granny.bubble.close();
                                  level.showHint("h_pray");
                                  // Without this frame on the hand, a tap on Quindle wouldn't
                                  // start grace.
                                  level.hand1.gotoAndStop(kPray);
                                  level.heroine.gotoAndStop("normal");
                                  // Gives the new request a full wait: babyReaction acts at 40
                                  // ticks and again at 55, and time spent watching the scene would
                                  // otherwise count towards them.
                                  level.responseTime = 0;
                                  level.grannyClip.gotoAndStop("normal");
                              }));
    clip("holdinghandstoeachother_968")
        .at(10, effect("prayer"))
        .at(25, silence(SOUND_PRAYER))
        .at(31, stop, silence(SOUND_PRAYER), call([](Self& level) {
                level.grannyClip.show().gotoAndStop("happy");
                level.grandpaClip.show().gotoAndStop("happy");
                // This is one of the codes for which showHint leaves her mood alone, as it asks
                // for nothing.
                level.showHint("happydiag");
                level.quindle.mood.rest();
                level.playAll({"laugh", "grannylaugh", "grandpalaugh"});
                level.heroine.gotoAndStop("laugh");
            }));
    // She laughs three times, then Grandpa asks for the bread; after the thanks she laughs on.
    clip("bodyBabylaugh_stp04_940")
        .at(1, call([](Self& level) { ++level.laughCount; }))
        .at(7, [](Clip& laugh) {
            Self* level = laugh.ancestor<Self>();
            if (!level) return;
            if (level->laughCount < 3) return void(laugh.gotoAndPlay(1));
            laugh.stop();
            // Once the thanks scene has left its first frame the laugh simply ends here; going on
            // would ask for the bread again.
            if (level->thanksWishes.currentFrame() != 1) return;
            // The smiling clip uses the same counter. Left at 3, it would reach 4 on the first
            // smile and skip the second.
            level->laughCount = 0;
            level->quindle.bubble.close();
            // showGHint only fills the bubble, unlike showHint, so Grandpa's mood has to be set to
            // waiting separately.
            level->grandpa.mood.wait();
            level->quindle.mood.rest();
            level->showGHint("h_bread");
            for (Clip* who : {&level->grannyClip, &level->grandpaClip, &level->heroine})
                who->gotoAndStop("normal");
        });
    // Three bites, starting on frames 11, 35 and 62. playEffects ignores "eat" while
    // eatingSoundPlay is set, so the flag is cleared just before the second and third; in the
    // other order those bites would be silent.
    clip("GPbreadeating_930")
        .at(11, effect("eat"))
        .at(20, silence(SOUND_EAT))
        .at(35, call([](Self& level) { level.eatingSoundPlay = false; }), effect("eat"))
        .at(45, silence(SOUND_EAT))
        .at(62, call([](Self& level) { level.eatingSoundPlay = false; }), effect("eat"))
        .at(75, silence(SOUND_EAT));
    // Granny's numbered lines of talk share this ending, and NextAct picks the next scene from the
    // label still in her bubble. Nothing may close or change that bubble before frame 48.
    clip("Areyoudoingyourstudyproperly_889").at(48, stop, silence(SOUND_GTALK), call(&Self::NextAct));
    clip("quendlechattogm_963").at(24, stop, silence(SOUND_TALK), call([](Self& level) {
                                       level.quindle.bubble.close();
                                       level.playEffects("grannytalk");
                                       // Hidden while Granny talks; NextAct shows it again when
                                       // she has finished.
                                       level.plate2.hide();
                                       level.grannyClip.gotoAndStop("talk");
                                       level.showGrHint("grannydiag2");
                                       level.heroine.gotoAndStop("lookgranny");
                                   }));
    clip("quindlewill_hurray_966")
        .at(5, effect("hurray"))
        .at(21, stop, silence(SOUND_HURRAY), call([](Self& level) {
                level.granny.mood.wait();
                level.showGrHint("h_pie");
                level.responseTime = 0;
                level.heroine.gotoAndStop("normal");
            }));
    clip("GMeatingPP_893")
        .at(1, call([](Self& level) { ++level.eatCount; }))
        .at(18, effect("eat"))
        .at(32, silence(SOUND_EAT))
        .at(33, call([](Self& level) {
                // Only the first pass moves the story on. Granny eats pie again after the slice is
                // returned, and without this test each later pass would blank plate3 and reopen
                // Grandpa's request. Those passes just free the flag for the next bite.
                if (level.eatCount != 1) {
                    level.eatingSoundPlay = false;
                    return;
                }
                level.sound.stopSound(SOUND_EAT);
                level.plate3.show().gotoAndStop("blank");
                level.cutlery(2);
                level.grandpaClip.gotoAndStop("normal");
                level.grandpa.mood.wait();
                level.showGHint("h_pie");
            }));
    clip("takethepumpkinpie_957").at(28, stop, silence(SOUND_EAT), call([](Self& level) {
                                         level.plate3.show().gotoAndStop("blank");
                                         level.plate1.show().gotoAndStop("pie1");
                                         level.plate2.show().gotoAndStop("pie");
                                         level.cutlery(1);
                                         level.playAll({"grannylaugh", "grandpalaugh", "laugh"});
                                         level.grannyClip.gotoAndStop("happy");
                                         level.grandpaClip.gotoAndStop("happy");
                                         level.heroine.gotoAndStop("smile");
                                     }));
    // She smiles at them twice; Granny tells her the slice is Grandpa's.
    clip("quendlesmiletobothofthem_958")
        .at(1, call([](Self& level) { ++level.laughCount; }))
        .at(7, [](Clip& smile) {
            Self* level = smile.ancestor<Self>();
            if (!level) return;
            // Counts 1 and 2 on frame 1: the first pass goes back, the second goes on. This relies
            // on the laughing clip having reset the counter.
            if (level->laughCount < 2) return void(smile.gotoAndPlay(1));
            smile.stop();
            level->laughCount = 0;
            // A passing state for the talk: on "grannydiag4" NextAct sends this plate back to
            // "pie" and starts the apology.
            level->plate2.gotoAndStop("pie1");
            level->playEffects("grannytalk");
            level->showGrHint("grannydiag4");
            level->grannyClip.gotoAndStop("talk");
            level->grandpaClip.gotoAndStop("normal");
            level->heroine.gotoAndStop("lookgranny");
        });
    clip("quendlechattogmcopy_997")
        .at(3, effect("sorry"))
        .at(8, stop, silence(SOUND_SORRY), call([](Self& level) {
                // Makes the next tap on Quindle return the slice, in the branch that hides plate3
                // and plate1.
                level.hand1.gotoAndStop(kGivePieBack);
                level.responseTime = 0;
                level.showHint("h_pieBack");
                level.heroine.gotoAndStop("normal");
            }));
    clip("keerthepumpkinpietoGF_960").at(16, stop, call([](Self& level) {
                                             // Leaving plate3 visible at "pie" is what sends the
                                             // clapping that follows to the "rubhand" scene
                                             // instead of back to the bread.
                                             level.plate3.show().gotoAndStop("pie");
                                             level.plate1.show().gotoAndStop("blank");
                                             level.playEffects("clap");
                                             level.heroine.gotoAndStop("clap");
                                         }));
    clip("grandmawillrubhandoverquindle_961")
        .at(11, stop, call([](Self& level) {
                level.cutlery(3);
                level.grannyClip.show();
                level.plate2.hide();
                // A flag left over from an earlier bite would make the call below do nothing.
                level.eatingSoundPlay = false;
                level.playEffects("eat");
                // eatCount already stands at 1 or more from her first slice, so this second
                // helping doesn't make Grandpa ask again.
                level.grannyClip.gotoAndStop("eatpie");
                level.plate3.hide();
                level.grandpaClip.gotoAndStop("eatpie");
                level.plate1.show().gotoAndStop("blank");  // her own plate, for the slice she asks for
                level.showHint("h_pie1");
                level.heroine.gotoAndStop("normal");
            }));
}

}  // namespace merrimix::acornby
