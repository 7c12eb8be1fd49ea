// The scripts of the party games' clips: the games' own steps, and the seated characters.

#include "games/spookfair/level2/step2.h"

#include "games/spookfair/sounds.h"
#include "games/spookfair/spookfair.h"

namespace merrimix::spookfair {

using namespace cue;

void Step2_Spookfair::addScripts(Scripts& clip) {
    using cue::stop;
    // The level's own timeline rests at frames 1, 6 and 11. The frame after each of the first two
    // rests stops all sound effects, so nothing from one game is still heard when candyGame or
    // sketchGame is called.
    clip("Step2_Spookfair")
        .at(1, stop)
        .at(2, call([](Self& level) { level.sound.stopAllSoundEffects(); }))
        .at(6, stop, call(&Self::candyGame))
        .at(7, call([](Self& level) { level.sound.stopAllSoundEffects(); }))
        .at(11, stop, call(&Self::sketchGame));
    for (const char* bubble : {"Hint_step2", "HHint_step2", "BHint_step2"})
        clip(bubble).at(1, stop).at("end", stop);
    clip("Talk_step2").at(1, stop).at("end", stop);
    peopleScripts(clip);
    gameScripts(clip);
}

void Step2_Spookfair::gameScripts(Scripts& clip) {
    using cue::stop;
    // Wraps a lambda that works on the level. A bare lambda in a script, such as the one for
    // blackclouth_996, is handed the clip itself instead.
    const auto level = [](auto act) { return call(act); };

    // The seated three: each pose ends the sounds of the last but its own.
    const int boyVoice[] = {SOUND_WATCH1, SOUND_TENSE1, SOUND_SOB1};
    const int girlVoice[] = {SOUND_WATCH3, SOUND_TENSE3, SOUND_SOB3};
    // The list names what a change of pose may cut off, and the table below names the one sound a
    // pose keeps. Turning to "watch" ends the clapping, tension, sobbing, crying and laughter but
    // leaves SOUND_WATCH alone; "normal" keeps none.
    const int herVoice[] = {SOUND_CLAP, SOUND_WATCH, SOUND_TENSED, SOUND_SOB, SOUND_CRY, SOUND_LAUGH};
    // "tense" and "tenseapple" keep the same sound, so going from one to the other does not break
    // it off.
    quietPoses(clip("Mc_friendsittingstep2_1105"), boyVoice,
               {{"normal"},
                {"watch", SOUND_WATCH1},
                {"tense", SOUND_TENSE1},
                {"sobbing", SOUND_SOB1},
                {"tenseapple", SOUND_TENSE1}});
    quietPoses(clip("Mc_Baby02step_04_1087"), girlVoice,
               {{"normal"}, {"watch", SOUND_WATCH3}, {"tense", SOUND_TENSE3}, {"sobbing", SOUND_SOB3}});
    // Whatever the child gives her or asks of her quiets her as she turns to it, though she sobbed for it.
    quietPoses(clip("Mc_Babystan2_1024"), herVoice,
               {"pickapple", "appledrop", "ojelly", "spider", "batjelly", "worms", "candy", "mix", "closeeye",
                "pickcandy", "removecloth", "pumpkin", "blackpen", "whitepen", "droppumpkin", "hat"},
               {{"normal"},
                {"watch", SOUND_WATCH},
                {"tense", SOUND_TENSED},
                {"sobbing", SOUND_SOB},
                {"clap", SOUND_CLAP},
                {"watchpumpkin", SOUND_WATCH},
                {"tensepumpkin", SOUND_TENSED},
                {"sobbingpumpkin", SOUND_SOB},
                {"sobbingpumpkinface", SOUND_SOB},
                {"candywin", SOUND_LAUGH},
                {"happy", SOUND_LAUGH}});

    // Apple bobbing.
    clip("Friendbobbingtryapple_1107").at(15, stop, level([](Self& l) {
                                              l.child("tub").show();
                                              l.child("table1").show();
                                              l.askAtTub();
                                              l.playEffects("tense1");
                                              l.tableboy.gotoAndStop("tense");
                                          }));
    // The tub's frame records which apples are gone: 2 once the boy has his, 3 once Quindle has
    // hers in Babypickgreenapple_1038.
    clip("Friendbobbingpickapple_1110").at(9, send("tub", 2)).at(13, stop, level([](Self& l) {
                                                                     l.child("tub").show();
                                                                     l.child("table1").show();
                                                                     l.sendAll({"girl", "boy2"}, "normal");
                                                                     l.quindle.gotoAndStop("laugh");
                                                                     l.sound.stopSound(SOUND_CHEER);
                                                                     l.playEffects("laugh");
                                                                     l.tableboy.gotoAndStop("tenseapple");
                                                                 }));
    clip("Friendappledrop_1113").at(18, reveal("rapple")).at(25, stop, level([](Self& l) {
                                                                 l.point("backFromTable");
                                                                 // The bubble is moved before the hint is shown, so
                                                                 // that the hint appears over the seat he is to go
                                                                 // back to.
                                                                 l.hint.standAt("bubbleOverSeat");
                                                                 l.showHint("h_boy");
                                                                 l.tableboy.gotoAndStop("tense");
                                                             }));
    clip("Mc_Baby02standpickapple_1101").at(9, stop, level([](Self& l) {
                                                l.sendAll({"boy", "boy2"}, "normal");
                                                l.quindle.gotoAndStop("laugh");
                                                l.sound.stopSound(SOUND_CHEER);
                                                // The girl's sob is started before her pose changes.
                                                // That works because "sobbing" keeps SOUND_SOB3 in
                                                // her table, while a pose that does not list it
                                                // would cut it off at once.
                                                l.playAll({"laugh", "sobbing3"});
                                                l.girlresponseTime = 0;
                                                l.tablegirl.gotoAndStop("sobbing");
                                            }));
    clip("Babypickgreenapple_1038").at(9, send("tub", 3)).at(15, stop, level([](Self& l) {
                                                                 l.sound.stopSound(SOUND_CHEER);
                                                                 l.sendAll({"boy2", "girl", "boy"}, "clap");
                                                                 l.playEffects("clap");
                                                                 l.tablequindle.gotoAndStop("yeahapple");
                                                             }));
    // The clip has no stop, so it loops. Frame 1 counts the pass and frame 7 lets the first three
    // go round again; the fourth goes on to the next request.
    clip("BabyYeahapple_1041").at(1, level([](Self& l) { ++l.yeahCount; })).at(7, level([](Self& l) {
                                                                                   l.sound.stopSound(
                                                                                       SOUND_CHEER);
                                                                                   if (l.yeahCount < 4)
                                                                                       return;
                                                                                   // BabyYeahstep2_1027 counts in the same field with a
                                                                                   // limit of 3. Left at 4, the count would end that
                                                                                   // cheer on its first pass.
                                                                                   l.yeahCount = 0;
                                                                                   l.askSeated("appleQuindle",
                                                                                               "withApple");
                                                                                   l.tablequindle.gotoAndStop(
                                                                                       "normalapple");
                                                                               }));
    clip("Babydropapple_1043").at(5, stop, reveal("gapple"), pose("clap"));
    // Another counted loop: passes one to three return at frame 7, and the fourth sends the
    // friends back to normal and shows the jelly hint.
    clip("Babyclapingstep2_1026")
        .at(1, level([](Self& l) { ++l.clapCount; }))
        .at(7, level([](Self& l) {
                if (l.clapCount < 4) return;
                l.clapCount = 0;
                l.showHint("jellysec");
                l.sendAll({"girl", "boy", "boy2"}, "normal");
                l.sound.stopSound(SOUND_CHEER);
                l.tablequindle.gotoAndStop("normal");
            }));

    // The candy potion: each ingredient goes into the bowl, which shows all that it holds.
    struct Drop {
        const char* clip;
        const char* item;
        // All four are frames of the drop clip, in rising order: the sound starts, the sound ends,
        // the item is sent to its frame 3, and the clip stops. For the jelly these are 8, 12, 18
        // and 23.
        int sound, stopAt, usedAt, last;
        const char* next;
    };
    // The array must stay static: the handlers below keep a reference to their entry and run long
    // after this function has returned.
    static constexpr Drop kDrops[] = {
        {"Babydropjelly_1044", "ojelly", 8, 12, 18, 23, "spider"},
        {"Babydropspider_1047", "spider", 7, 11, 17, 22, "batjelly"},
        {"Babydropwormred_1051", "batjelly", 6, 9, 14, 19, "worms"},
        {"Babydropwormgreen_1054", "worms", 6, 9, 14, 19, "candy"},
        {"Babydropcandy_1058", "candy", 5, 8, 14, 19, ""},
    };
    for (const Drop& drop : kDrops)
        clip(drop.clip)
            .at(drop.sound, effect("candydrop"))
            .at(drop.stopAt, silence(SOUND_CANDYDROP))
            .at(drop.usedAt, send(drop.item, 3))
            .at(drop.last, stop, level([&drop](Self& l) {
                    l.child("bowl").show();
                    // The child's name is built from the item, so "ojelly" shows
                    // "bowl.bowlojelly". Nothing here hides the earlier ones, which is how the
                    // bowl fills up. A new ingredient needs a child of that name.
                    l.child("bowl.bowl" + std::string(drop.item)).show();
                    l.child("table2").show();
                    // An entry that names a next item shows its hint; one that names none ends the
                    // row and asks for the mixing.
                    if (*drop.next)
                        l.showHint(drop.next);
                    else
                        l.askSeated("mix");
                    l.tablequindle.gotoAndStop("normal");
                }));
    // The table has already given this clip its frames 8 to 23; this adds frame 1. As the jelly
    // goes in first, it is here that the friends settle down and the cheering stops.
    clip("Babydropjelly_1044").at(1, level([](Self& l) {
                                      l.sendAll({"boy", "boy2", "girl"}, "normal");
                                      l.sound.stopSound(SOUND_CHEER);
                                  }));
    clip("Babymix_1060")
        .at(6, effect("candymix"))
        .at(23, silence(SOUND_CANDYMIX))
        .at(25, stop, level([](Self& l) {
                l.child("bowl").show().gotoAndStop(2);
                l.child("table2").show();
                l.point("quindleOff");
                // over the seat, her way back to her place beside the boy
                l.hint.standAt("bubbleOverSeat");
                l.showHint("h_quindle");
                l.tablequindle.gotoAndStop("normal");
            }));
    // Makes a frame handler that replays a stretch of the clip until it has been passed the given
    // number of times. With 3, the first and second arrivals count 1 and 2 and jump back to the
    // label; the third resets the count, silences the mixing and lets the clip run on to "end".
    const auto pick = [](int passes, const char* from) {
        return [passes, from](Clip& picking) {
            auto* l = picking.ancestor<Self>();
            // A clip that is not inside the level has no count to use, so the handler does nothing
            // and the clip plays on.
            if (!l) return;
            if (++l->mixCount < passes) return void(picking.gotoAndPlay(from));
            // The boy's and Quindle's searches share this count, so it must be back at zero before
            // the other begins.
            l->mixCount = 0;
            l->sound.stopSound(SOUND_CANDYMIX);
        };
    };
    clip("Friendpickspider_1115")
        .at(7, effect("candymix"))
        .at(17, pick(3, "f16"))
        .at("end", stop, level([](Self& l) { l.askSeated("unblindBoy"); }));
    // Frame 1 of the cloth is the one it rests on, so this puts it back before he looks at what he
    // picked.
    clip("Friendblackpattiremove_1116").at(5, stop, send("blackcloth", 1), pose("lookspider"));
    clip("Friendlookspider_1117").at(4, stop, level([](Self& l) {
                                         l.quindle.gotoAndStop("laugh");
                                         l.sendAll({"boy2", "girl"}, "normal");
                                         l.sound.stopSound(SOUND_CHEER);
                                         l.playAll({"laugh", "shock1"});
                                         l.tableboy.gotoAndStop("tensespider");
                                     }));
    clip("Friendtenseonly_1121").at(7, stop, pose("throwspider"));
    clip("Friendspiderthrough_1122").at(17, stop, level([](Self& l) {
                                            l.point("backFromBowl");
                                            l.hint.standAt("bubbleOverSeat");  // his way back to his place
                                            l.showHint("h_boy");
                                            l.child("bowl").show();
                                            l.child("table2").show();
                                            l.tableboy.gotoAndStop("tense");
                                        }));
    clip("Babycandy_1066")
        .at(5, effect("candymix"))
        .at(15, pick(4, "f10"))
        .at("end", stop, level([](Self& l) { l.askSeated("unblindQuindle"); }));
    clip("Babycandyblackpattiremove_1067").at(4, stop, level([](Self& l) {
                                                  l.child("bowl").show();
                                                  l.child("table2").show();
                                                  // The same return of the cloth as for the boy, done
                                                  // here along with showing the bowl and table again.
                                                  l.child("blackcloth").gotoAndStop(1);
                                                  l.sendAll({"girl", "boy2", "boy"}, "clap");
                                                  l.sound.stopSound(SOUND_CHEER);
                                                  l.playEffects("clap");
                                                  l.tablequindle.gotoAndStop("lookcandy");
                                              }));
    // The laugh is started before the pose, and "candywin" keeps SOUND_LAUGH in her table, so it
    // carries on through the change.
    clip("Babycandylookat_1086").at(9, stop, effect("laugh"), pose("candywin"));
    // Three passes this time: the first two return at frame 7 and the third leads to "candylaugh",
    // whose script finally silences the laugh at its own frame 7.
    clip("Babycandywin_1069").at(1, level([](Self& l) { ++l.winCount; })).at(7, level([](Self& l) {
                                                                                 if (l.winCount < 3) return;
                                                                                 l.winCount = 0;
                                                                                 l.tablequindle.gotoAndStop(
                                                                                     "candylaugh");
                                                                             }));
    clip("Babycandylaughstep2_1068").at(7, stop, silence(SOUND_LAUGH), level([](Self& l) {
                                            l.showHint("sketchsec");
                                            l.chooseGame();
                                            l.tablequindle.gotoAndStop("normal");
                                        }));
    // A press on any part of the cloth is to count as a press on the cloth itself.
    clip("blackclouth_996").at(1, stop, [](Clip& cloth) { cloth.pressableAsWhole(); });

    // The pumpkin figure.
    const auto pensTakeTaps = [](bool on) {
        // The pens clip and its children are switched together, since it is the single pens inside
        // it that are tapped. Both sketches switch them off on frame 1, so that no pen can be
        // taken while one is drawing.
        return call([on](Self& l) {
            Clip& pens = l.child("pens");
            pens.setInput(on);
            pens.childrenTakeInput = on;
        });
    };
    clip("Babypumpkinsketch_1076")
        .at(1, pensTakeTaps(false))
        .at(6, effect("paint"))
        .at(34, effect("paint"))
        .at(58, silence(SOUND_PAINT))
        .at(62, level([](Self& l) { l.child("pens.blackpen").gotoAndStop(1); }), pensTakeTaps(true))
        .at(65, stop, level([](Self& l) { l.showHint("whitepen"); }));
    // Unlike the black sketch, this one does not switch the pens back on: both have been used, and
    // the next request is for the body.
    clip("Babypumpkinwhitesketch_1079")
        .at(1, pensTakeTaps(false))
        .at(8, effect("paint"))
        .at(32, effect("paint"))
        .at(51, silence(SOUND_PAINT))
        .at(55, level([](Self& l) { l.child("pens.whitepen").gotoAndStop(1); }))
        .at(58, stop, level([](Self& l) {
                l.showHint("h_body");
                // Playing from frame 2 takes the pens past the stop that pens_step2 has on frame
                // 1.
                l.child("pens").show().gotoAndPlay(2);
            }));
    clip("Babypumpkindrop_1082").at(11, send("tbody", 3)).at(15, stop, level([](Self& l) {
                                                                 l.child("tbody").show();
                                                                 l.child("table3").show();
                                                                 l.showHint("hat");
                                                                 l.tablequindle.gotoAndStop("normal");
                                                             }));
    // The figure is hidden while the hat goes on and comes back at frame 8 of this clip, now on
    // its own frame 4 instead of the 3 that Babypumpkindrop_1082 gave it.
    clip("Babycapdrop_1084")
        .at(1, conceal("tbody"))
        .at(8, level([](Self& l) { l.child("tbody").show().gotoAndStop(4); }))
        .at(10, stop, level([](Self& l) {
                l.sendAll({"boy", "girl", "boy2"}, "clap");
                l.playEffects("clap");
                l.sound.stopSound(SOUND_CHEER);
                l.child("table3").show();
                l.tablequindle.gotoAndStop("yeah");
            }));
    // Counts in yeahCount like BabyYeahapple_1041, but the third pass is enough; the reset leaves
    // the field ready for the next loop that uses it.
    clip("BabyYeahstep2_1027")
        .at(1, level([](Self& l) { ++l.yeahCount; }))
        .at(7, level([](Self& l) {
                if (l.yeahCount < 3) return;
                l.yeahCount = 0;
                l.sendAll({"girl", "boy", "boy2"}, "normal");
                l.sound.stopSound(SOUND_CHEER);
                // The laugh comes before the "happy" pose, which keeps SOUND_LAUGH and so does not
                // cut it short.
                l.playEffects("laugh");
                l.child("gameBar").gotoAndStop(100);
                // Set only here, at the end of the cheer, so the early returns above leave it
                // untouched for the first two passes.
                l.isClickable = true;
                l.tablequindle.gotoAndStop("happy");
            }));
    clip("pens_step2").at(1, stop);
}

}  // namespace merrimix::spookfair
