// The scare, and carrying the four between their hiding places, their places and the games table.

#include "games/spookfair/level2/step2.h"

#include "games/spookfair/sounds.h"
#include "games/spookfair/spookfair.h"
#include "stage/stage.h"

namespace merrimix::spookfair {

using namespace cue;

// Starts a chain that then runs on frame scripts: the fear clip counts its passes and sends all
// four to "speedhide", each run ends with a hiding clip shown, and a ghost's exit opens the first
// request to fetch someone.
void Step2_Spookfair::theScare() {
    child("mummy").show().gotoAndStop(1);
    child("bats").gotoAndPlay(2);
    playAll({"bat", "ghost"});
    quindle.gotoAndStop("fear");
    sendAll({"boy2", "boy", "girl"}, "afraid");
    playAll({"afraid", "afraid1"});
}

bool Step2_Spookfair::pickCharacter(const std::string& name) {
    // Checked only for lifting someone from a standing place; those in hiding or at the table can
    // be lifted while she talks.
    const bool thinking = quindle.at("think");
    // A person has a different press name in hiding, standing and seated, and all of them lead to
    // one drag copy. Any other name, a thing's included, falls through to "Dmgirl"; this has no
    // effect, because the copy is carried only by take(), behind the name tests below.
    Clip& copy = child(name == "hidequindle" || name == "quindle" || name == "hhit" ? "Dmquindle"
                       : name == "hideboy" || name == "bbhit" || name == "bhit"     ? "Dmboy"
                       : name == "hideboy2"                                         ? "Dmboy2"
                                                                                    : "Dmgirl");
    const auto take = [&] {
        carry(copy);
        return true;
    };

    // This test decides whether the press may lift her, and the branches inside decide from where.
    // Lifting her from hiding or off the seat sets fetch to ToPlace, the one state in which
    // dropCharacter accepts her at her standing place; arriving there sets it to No.
    if ((name == "hidequindle" && quindleHides.fetch == Hider::FromHiding) ||
        (name == "quindle" && hhint.shows("h_quindle") && !thinking) ||
        (name == "hhit" && pointsAt("quindleOff") && onFrame("fr_16"))) {
        if (quindleHides.fetch == Hider::FromHiding) {
            hint.hide();
            quindleHides.set(Hider::ToPlace);
            child("hidequindle").hide();
            return take();
        }
        if (hhint.shows("h_quindle") && pointsAt("atQuindle")) {
            hhint.hide();
            // dropCharacter lets her sit only while the pointer is at "atSeat". The standing
            // figure goes blank so that she is not seen both there and in hand.
            point("atSeat");
            quindle.gotoAndStop("blank");
            return take();
        }
        if (pointsAt("quindleOff")) {
            hint.hide();
            point(kNoHint);
            quindleHides.set(Hider::ToPlace);
            tablequindle.gotoAndStop("blank");
            return take();
        }
        return false;
    }
    // A bubble keeps its picture once it is shut, so only an open one calls the boy.
    const bool boyCalled =
        (hhint.visible() && hhint.shows("h_callboy")) || (bhint.visible() && bhint.shows("h_candytable"));
    if ((name == "hideboy" && boyHides.fetch == Hider::FromHiding) ||
        (name == "bbhit" && boyCalled && !thinking) ||
        (name == "bhit" && (pointsAt("backFromTable") || pointsAt("backFromBowl")) &&
         !tableboy.at("blank"))) {
        if (boyHides.fetch == Hider::FromHiding) {
            hint.hide();
            boyHides.set(Hider::ToPlace);
            child("hideboy").hide();
            return take();
        }
        if (boyCalled && pointsAt("atBoy")) {
            // Only bhint closes here. If the call came through hhint, that bubble is closed on
            // fr_1 when he sits down.
            bhint.hide();
            point("atSeat");
            boy.gotoAndStop("blank");
            return take();
        }
        if (pointsAt("backFromTable") || pointsAt("backFromBowl")) {
            hint.hide();
            point(kNoHint);
            boyHides.set(Hider::ToPlace);
            // "blank" also serves as a memory that he has had his turn: dropCharacter reads it,
            // even with the clip hidden, to choose what follows when he or the girl reaches a
            // standing place.
            tableboy.gotoAndStop("blank").hide();
            return take();
        }
        return false;
    }
    if (name == "hideboy2" && boy2Hides.fetch == Hider::FromHiding) {
        hint.hide();
        boy2Hides.set(Hider::ToPlace);
        // The press comes in as "hideboy2", but the clip to hide is "hideboy1", the one his run
        // into hiding reveals in peopleScripts.
        child("hideboy1").hide();
        return take();
    }
    if ((name == "hidegirl" && girlHides.fetch == Hider::FromHiding) ||
        (name == "gghit" && hhint.resting() && hhint.shows("h_girl") && !thinking) ||
        (name == "ghit" && pointsAt("backFromTable") && !empty(tablegirl))) {
        // Set by whichever start applies, so that hidegirl is hidden in one place for all three.
        // The copy is then carried only if one of them did apply.
        bool taken = false;
        if (girlHides.fetch == Hider::FromHiding) {
            hint.hide();
            girlHides.set(Hider::ToPlace);
            taken = true;
        } else if (hhint.shows("h_girl") && pointsAt("atGirl")) {
            point("atSeat");
            girl.gotoAndStop("blank");
            taken = true;
        } else if (pointsAt("backFromTable")) {
            hint.hide();
            point(kNoHint);
            girlHides.set(Hider::ToPlace);
            tablegirl.gotoAndStop("blank");
            taken = true;
        }
        child("hidegirl").hide();
        return taken && take();
    }
    return false;
}

// A drop also sets up the next pick. In the first round the boy's arrival asks for the heroine,
// hers for boy2, his for the girl, and the girl's starts talk(2). Each of those requests goes with
// setting the next person's Hider to FromHiding, without which pickCharacter would refuse the
// press. When the copy is not over a place that expects it, the result is false and nothing
// changes.
bool Step2_Spookfair::dropCharacter() {
    // Called once the new pose is set and before any new request or talk, so that one copy is let
    // go before the next person is called.
    const auto placed = [this] {
        carrying.release();
        updateScoreBar();
        return true;
    };
    if (carrying.holds("Dmquindle")) {
        if (quindleHides.fetch == Hider::ToPlace && carrying.over(quindle)) {
            sound.stopSound(SOUND_AFRAID);
            // BabyReaction and wrongDrop work on the clip currentBaby points to, so it has to
            // follow her between the standing figure and the seated one.
            currentBaby = &quindle;
            hint.hide();
            quindleHides.set(Hider::No);
            quindle.gotoAndStop("normal");
            placed();
            if (onFrame("fr_1")) {
                hint.standAt("bubbleForTobrick");
                hint.askNow("h_boy2");
                boy2Hides.set(Hider::FromHiding);
            }
            // On fr_16 she has come back from the bowl, and the boy's turn follows: with bhint
            // open and the pointer at "atBoy", pickCharacter will lift him.
            if (onFrame("fr_16")) {
                bhint.askNow("h_candytable");
                point("atBoy");
            }
            return true;
        }
        if (pointsAt("atSeat") && carrying.over(child("tablequindle.hhit"))) {
            currentBaby = &tablequindle;
            hhint.hide();
            point(kNoHint);
            tablequindle.show().gotoAndStop("normal");
            placed();
            // With the other two seats empty, askAtTub settles on "bobQuindle"; a seat still taken
            // would get the request instead.
            if (onFrame("fr_1")) askAtTub();
            // This picture is the one dropItem needs to see before it puts the cloth on her rather
            // than on the boy.
            if (onFrame("fr_16")) hint.askNow("h_blackcloth1");
            cheerAll({"boy2", "girl", "boy"});
            return true;
        }
        return false;
    }
    if (carrying.holds("Dmboy")) {
        if (boyHides.fetch == Hider::ToPlace && carrying.over(boy)) {
            sound.stopSound(SOUND_AFRAID1);
            boyHides.set(Hider::No);
            boy.gotoAndStop("normal");
            hint.hide();
            placed();
            // Three arrivals share this spot. A "blank" seat means he comes from the table, and
            // the frame tells which game: talk(4) after the apples, her call to the seat after the
            // candy. Otherwise he was fetched from hiding, and she is the next to be fetched.
            if (tableboy.at("blank") && onFrame("fr_1")) {
                talk(4);
            } else if (tableboy.at("blank") && onFrame("fr_16")) {
                hhint.askNow("h_quindle");
                point("atQuindle");
            } else {
                hint.standAt("bubbleForQuindle");
                hint.askNow("h_quindle");
                quindleHides.set(Hider::FromHiding);
            }
            return true;
        }
        if (pointsAt("atSeat") && carrying.over(child("tableboy.bhit"))) {
            point(kNoHint);
            tableboy.show().gotoAndStop("normal");
            placed();
            if (onFrame("fr_1")) {
                hhint.hide();
                // The tub is not asked for yet. Babysayapple_1019 does that at its frame 32, when
                // the speech is over.
                talk(3);
                playEffects("cheer");
                sound.playMusic(MUSIC_APPLE);
            }
            if (onFrame("fr_16")) {
                bhint.hide();
                hint.askNow("h_blackcloth");
                quindle.gotoAndStop("yeah");
                playEffects("cheer");
            }
            sendAll({"boy2", "girl"}, "yeah");
            return true;
        }
        return false;
    }
    if (carrying.holds("Dmgirl")) {
        if (girlHides.fetch == Hider::ToPlace && carrying.over(girl)) {
            currentGirl = &girl;
            girlHides.set(Hider::No);
            girl.gotoAndStop("normal");
            hint.hide();
            placed();
            // A seat that is hidden but not "blank" has not been used, so talk(2) comes before the
            // boy's turn. Once he has been there and back the seat is "blank", and the girl's
            // return gives talk(5).
            talk(!tableboy.visible && !tableboy.at("blank") ? 2 : 5);
            return true;
        }
        if (pointsAt("atSeat") && carrying.over(child("tablegirl.ghit"))) {
            hhint.hide();
            currentGirl = &tablegirl;
            tablegirl.show().gotoAndStop("normal");
            placed();
            askAtTub();
            cheerAll({"boy2", "quindle", "boy"});
            return true;
        }
        return false;
    }
    // He has no seat at the table, so his standing place is the only drop he has.
    if (carrying.holds("Dmboy2") && boy2Hides.fetch == Hider::ToPlace && carrying.over(boy2)) {
        currentMboy = &boy2;
        boy2Hides.set(Hider::No);
        boy2.gotoAndStop("normal");
        placed();
        hint.standAt("bubbleForTheGirl");
        hint.askNow("h_girl");
        girlHides.set(Hider::FromHiding);
        return true;
    }
    return false;
}

void Step2_Spookfair::peopleScripts(Scripts& clip) {
    using cue::stop;
    // The second boy, the friend and the girl standing, and their runs into hiding.
    const int boy2Voice[] = {SOUND_WATCH2, SOUND_TENSE2, SOUND_SOB2, SOUND_LAUGH2};
    const int boyVoice[] = {SOUND_WATCH1, SOUND_TENSE1, SOUND_SOB1, SOUND_LAUGH1};
    const int girlVoice[] = {SOUND_WATCH3, SOUND_TENSE3, SOUND_SOB3, SOUND_LAUGH3};
    quietPoses(clip("Mc_boystep2__997"), boy2Voice,
               {{"normal"}, {"watch", SOUND_WATCH2}, {"afraid"}, {"yeah"}, {"clap"}});
    quietPoses(clip("Mc_friendbackstep2_1004"), boyVoice,
               {{"normal"}, {"watch", SOUND_WATCH1}, {"afraid"}, {"yeah"}, {"clap"}});
    quietPoses(clip("Mc_Girl3_4step2_1007"), girlVoice,
               {{"normal"}, {"watch", SOUND_WATCH3}, {"afraid"}, {"yeah"}, {"clap"}});
    // Each of these runs ends by swapping figures: the hiding clip appears in the same step as the
    // standing pose goes blank, so nobody is seen twice or lost.
    clip("Mc_boy_speedhide_998").at(7, stop, reveal("hideboy1"), pose("blank"));
    clip("FriendspeedHide_1005").at(7, stop, effect("afraid1"), reveal("hideboy"), pose("blank"));
    clip("Girl_speedhide_1008").at(5, stop, reveal("hidegirl"), pose("blank"));

    // The heroine standing: her fear, her run into hiding, her trembling, her laugh and her talks.
    const int quindleVoice[] = {SOUND_CRY, SOUND_LAUGH, SOUND_WATCH, SOUND_TENSED,
                                SOUND_SOB, SOUND_CLAP,  SOUND_TALK};
    quietPoses(clip("Mc_Babystanbackstep2_1012"), quindleVoice,
               {{"normal"},
                {"watch", SOUND_WATCH},
                {"tense", SOUND_TENSED},
                {"sobbing", SOUND_SOB},
                {"fear"},
                {"laugh", SOUND_LAUGH},
                {"yeah"},
                {"think", SOUND_TALK},
                {"sayapple", SOUND_TALK}});
    // Frame 1 adds a pass and frame 7 tests the sum, so four passes go by and the fifth sends
    // everyone running. The count goes back to 0 so that another scare would again take five.
    clip("Babyfearstep2_1018")
        .at(1, call([](Self& level) { ++level.fearCount; }))
        .at(7, call([](Self& level) {
                if (level.fearCount < 5) return;
                level.fearCount = 0;
                level.sendAll({"boy2", "boy", "girl", "quindle"}, "speedhide");
            }));
    clip("Babyspeedhide_1021").at(4, stop, effect("afraid"), call([](Self& level) {
                                      // Entered at frame 2 because frame 1 stops the clip. Frames
                                      // 2 to 7 then repeat as her trembling.
                                      level.child("hidequindle").show().gotoAndPlay(2);
                                      level.quindle.gotoAndStop("blank");
                                  }));
    clip("Babyfearhidestep2_1023")
        .at(1, stop, [](Clip& hiding) { hiding.pressableAsWhole(); })
        .at(2, call([](Self& level) { ++level.fearCount1; }))
        .at(7, call([](Self& level) {
                // The first three passes end here. The count is not reset, so the fourth and each
                // later pass go on, which is why the mummy is moved only if it is not on frame 3
                // yet. playFrom(2) is an action of its own and still runs after this return.
                if (level.fearCount1 < 4) return;
                level.child("bats").gotoAndStop(1);
                if (level.child("mummy").currentFrame() != 3) level.child("mummy").gotoAndStop(3);
                level.sound.stopSound(SOUND_BAT);
            }),
            playFrom(2));
    clip("Mc_ghostout_962").at(7, stop, [](Clip& exit) {
        if (Clip* figure = exit.parent()) figure->gotoAndStop(2);
    });
    clip("Mc_ghostoutr_966").at(7, stop, call([](Self& level) {
                                    // Opens the fetching with the boy; from his arrival on,
                                    // dropCharacter keeps it going.
                                    level.hint.standAt("bubbleByTheBoy");  // beside his hiding place
                                    level.hint.askNow("h_boy");
                                    level.boyHides.set(Hider::FromHiding);
                                    level.sound.stopSound(SOUND_GHOST1);
                                }));
    // Her laugh hands the turn at the tub on, to whoever sits there.
    const auto laughLoop = [](int passes, bool movesHer) {
        // The returned script outlives this call, so both values are captured by copy. countLaugh
        // adds one at frame 1 and this tests at frame 7: with passes at 4, three passes return
        // early and the fourth acts.
        return [passes, movesHer](Clip& loop) {
            auto* level = loop.ancestor<Self>();
            if (!level || level->laughCount < passes) return;
            level->laughCount = 0;
            if (level->tableboy.at("tenseapple")) {
                level->sendAll({"boy2", "girl"}, "normal");
                // With the pointer at "withApple", clickActivity answers a press on the boy with
                // "appledrop".
                level->askSeated("appleBoy", "withApple");
                level->sound.stopSound(SOUND_CHEER);
            }
            if (movesHer ? !empty(level->tablegirl) : level->tablegirl.at("tense")) {
                level->sendAll({"boy2", "boy"}, "normal");
                // This pointer is what allows pickCharacter to lift the girl off her seat.
                level->point("backFromTable");
                level->sound.stopSound(SOUND_CHEER);
                // as for the boy: over the seat, her way back to her place beside Tobrick
                if (movesHer) {
                    level->hint.standAt("bubbleOverSeat");
                    level->showHint("h_girl");
                }
            }
            if (movesHer)
                level->quindle.gotoAndStop("normal");
            else
                loop.stop();
        };
    };
    const auto countLaugh = call([](Self& level) { ++level.laughCount; });
    clip("Babylaugh3_1013").at(1, countLaugh).at(7, laughLoop(4, true));
    // She talks in a loop from frame 5 to 23 until the bubble's text clip, through runOn, sends
    // her to "continuetalk"; from there she plays on to frame 32. The text thus sets how long a
    // speech lasts.
    clip("Babysaystep2_1020")
        .at(23, playFrom(5))
        .at("continuetalk", call([](Self& level) {
                level.talkhint.hide();
                level.sound.stopSound(SOUND_TALK);
            }))
        .at(32, stop, call([](Self& level) {
                // The bubble is hidden by now, but its text frame still tells which speech this
                // was: 2 calls the boy, 4 the girl, 5 the heroine herself. Any other frame opens
                // no request.
                const int text = level.talkhint.child("hint").currentFrame();
                if (text == 2) {
                    level.point("atBoy");
                    level.showHHint("h_callboy");
                }
                if (text == 4) {
                    level.showHHint("h_girl");
                    level.point("atGirl");
                }
                if (text == 5) {
                    level.showHHint("h_quindle");
                    level.point("atQuindle");
                }
                level.sound.stopSound(SOUND_TALK);
                level.responseTime = 0;
                // Leaving "think" matters beyond her looks: pickCharacter refuses to lift a
                // standing person as long as she is in it.
                level.quindle.gotoAndStop("normal");
            }));
    clip("Babysayapple_1019").at(22, silence(SOUND_TALK)).at(32, stop, call([](Self& level) {
                                                                 level.talkhint.hide();
                                                                 level.hhint.hide();
                                                                 // Asked only now, so the tub does not answer during
                                                                 // the speech. With the boy in his seat this shows
                                                                 // "bobBoy".
                                                                 level.askAtTub();
                                                                 level.quindle.gotoAndStop("yeah");
                                                             }));
    // The talk bubble's speeches: at a set frame, her talk runs on to its end.
    const auto runOn = [](const char* label, const char* talker) {
        return call([label, talker](Self& level) {
            // The pose comes first, because the talker played next is looked up inside her figure.
            level.quindle.gotoAndStop(label);
            level.quindle.child(talker).gotoAndPlay("continuetalk");
        });
    };
    // Label and talker go in pairs: "think" with talkquindle, "sayapple" with talkquindle1. The
    // first frame is where her loop is released, the second where the text stops: in this clip she
    // is let go at 19 and the text runs on to 43.
    clip("text01_1150").at(19, runOn("think", "talkquindle")).at(43, stop);
    clip("text02_1151").at(11, runOn("sayapple", "talkquindle1")).at(29, stop);
    clip("text03_1152").at(13, runOn("think", "talkquindle")).at(34, stop);
    clip("text04_1153").at(7, runOn("think", "talkquindle")).at(33, stop);
}

}  // namespace merrimix::spookfair
