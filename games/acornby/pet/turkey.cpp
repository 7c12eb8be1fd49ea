// The bunny, the pet turkey that flies in, the treats it will not eat, and Granny's call.

#include "games/acornby/acornby.h"
#include "games/acornby/pet/step3.h"

namespace merrimix::acornby {

using namespace cue;

// The toy's clip adds one to loopCnt on each of her turns with the bunny, so the count starts from
// zero here; left over from before, it could bring the turkey early or miss its turn.
void Step3_Acornby::playingWithTheBunny() {
    answerOntoHer("fr_toy", "Dbunny", [this] {
        loopCnt = 0;
        quindle.pose("toyAnim");
        playEffects("doll");
    });
    // Once she has had her fright, stroking her calms her.
    onTap("baby", [this] {
        // The same tap serves two requests, and the one she is asking picks the zone she is
        // carried to. With any other request the tap does nothing here.
        if (quindle.asks("pickMe")) {
            playEffects("click");
            carryTo(quindle, Dbaby, child("hitPlace"), kAtTable);
        } else if (quindle.asks("wantBath")) {
            playEffects("click");
            carryTo(quindle, Dbaby, child("hitBath"), kAtBathroom);
        }
    });
    // By the cupboard she goes on as baby1, and the zone moves off to the left, out of reach of
    // later drops. The turkey and the bubble turn to her new side; the takeMe drop below turns
    // both back.
    answerByDrop(quindle, "pickMe", "Dbaby", "hitPlace", [this] {
        child("hitPlace").x = -700;
        quindle.appearAs(baby1, "normal");
        // Taking abs first makes the turn the same whichever way it faces: 0.8 and -0.8 both give
        // -0.8, where a plain change of sign could turn it back.
        turkey.scaleX = -std::abs(turkey.scaleX);
        quindle.bubble.mirror(true);
        quindle.bubble.clip.moveTo({410, 175});
        quindle.ask("clickMe");
    });
}

void Step3_Acornby::onMove(const PointerEvent& event) {
    // A move is a stroke only over her hit area, with nothing carried, while she asks for moveHand
    // and sobs. The first 34 return below; the 35th answers her, and the clip of her new pose
    // leads on to pickMe.
    if (event.name != "hit" || carrying.any() || !quindle.asks("moveHand") || !baby.at("sobbing")) return;
    if (++loopCnt < kStrokes) return;
    loopCnt = 0;
    child("strokeHint").hide();
    rightAct(quindle);
    quindle.pose("lookTurkey");
}

// The flight's clip stops on its own frame 1, so it is set going from frame 2; at frame 32 it
// calls quindleShocked.
void Step3_Acornby::comeTurkey() {
    turkey.gotoAndStop("appearAnim");
    turkey.child("innerMc").gotoAndPlay(2);
}

void Step3_Acornby::quindleShocked() {
    loopCnt = 0;
    turkey.gotoAndStop("normal");
    quindle.pose("throwAnim");
}

// She asks to be comforted, sobbing, and waits for it without growing more upset.
void Step3_Acornby::toyThrowed() {
    // Frame 2 marks the bunny as thrown: homeOf tests for it and then sends the bunny back to the
    // floor at 517, 475.
    bunny.show().gotoAndStop(2);
    quindle.pose("sobbing");
    playEffects("sob");
    // From here loopCnt counts strokes instead of turns with the bunny.
    loopCnt = 0;
    quindle.bubble.ask("moveHand");
}

// These handlers are only registered here; between them the clips in turkeyScripts move the story
// on. Each treat given ends in the turkey's refusal, and the refusal's clip decides what she asks
// next.
void Step3_Acornby::treatsForTheTurkey() {
    answerByTap(quindle, "clickMe", "baby1", [this] {
        // The open table and the hidden phone last as long as takeAnim: lollyTaken, at the end of
        // that clip, puts both back.
        table.gotoAndStop(2);
        mobile.hide();
        quindle.pose("takeAnim");
        playEffects("drawer");
    });
    // The tap only lifts her; the request stays open until she is dropped on hitPlace1 below.
    onTap(quindle, "takeMe", "baby1", [this] {
        lift(quindle, Dbaby);
        baby1.x = -500;
        pointAt(child("hitPlace1"), kAtRug);
    });
    answerByDrop(quindle, "takeMe", "Dbaby", "hitPlace1", [this] {
        child("hitPlace1").x = -700;
        quindle.appearAs(baby, "normal");
        turkey.scaleX = std::abs(turkey.scaleX);
        quindle.bubble.mirror(false);
        quindle.bubble.clip.moveTo({462, 253.7});
        quindle.ask("giveLolly");
    });
    answerOntoHer("giveLolly", "Dlolly", [this] { quindle.pose("lollyAnim"); });
    answerOntoHer("giveBiscuit", "Dbiscuit", [this] { quindle.pose("biscuitAnim"); });
    onTap(quindle, "clickTurkey", "turkey", [this] {
        // The press counts only while the hand points at the turkey, as makeTurkeyReady sets it.
        // Input then goes off, so a second press cannot restart the napkin.
        if (hand1.currentFrame() != kAtTurkey) return;
        rightAct(quindle);
        turkey.gotoAndStop("readyAnim").setInput(false);
    });
}

void Step3_Acornby::lollyTaken() {
    table.gotoAndStop(1);
    mobile.show();
    box.show();
    quindle.pose("normal").ask("takeMe");
}

// The turkey shakes its head: the first time she looks hurt and tries the biscuit, the second she asks.
void Step3_Acornby::quindleAsk() {
    turkey.gotoAndStop("normal");
    quindle.bubble.think("d1");
    quindle.mood.rest();
    quindle.pose("askAnim");
    // The refused biscuit goes back into view in its box, as the lollipop does after the first
    // refusal.
    box.child("biscuit").show();
}

void Step3_Acornby::makeTurkeyReady() {
    quindle.pose("tense");
    playEffects("tense");
    // The thought put up by quindleAsk has to come down before the bubble can show the new
    // request.
    quindle.bubble.takeDown();
    quindle.bubble.ask("clickTurkey");
    turkey.pressableAsWhole();
    hand1.gotoAndStop(kAtTurkey);
}

void Step3_Acornby::makeQuindleLaugh() {
    quindle.pose("laugh1");
    playAll({"laugh", "tLaugh"});
    turkey.gotoAndStop("laugh");
    // Both laughs loop, so each is stopped by hand once the pause is over. The phone starts
    // ringing only then, and not over the laughter.
    afterHappyPause([this] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_TLAUGH);
        quindle.pose("normal");
        turkey.gotoAndStop("normal1");
        loopCnt = 0;
        mobile.gotoAndStop(2);
        playEffects("ring");
    });
}

void Step3_Acornby::aCallFromGranny() {
    answerOntoHer("giveMobile", "Dmobile", [this] {
        // Both counters are cleared, the refusals having done their work. Two clips then run side
        // by side without waiting for each other: hers starts the talk at frame 14, the turkey's
        // ends its flight at frame 33.
        loopCnt1 = loopCnt = 0;
        mobile.gotoAndStop(1);
        quindle.pose("buttonAnim");
        turkey.gotoAndStop("backAnim");
        turkey.child("innerMc").gotoAndPlay(2);
    });
}

// baby5 stands in for baby during the call. Its clip rests on frame 1, so it plays from 2, and its
// last frame, 160, calls convoDone to swap them back.
void Step3_Acornby::startConvo() {
    baby.gotoAndStop("normal");
    baby.hide();
    baby5.show().gotoAndPlay(2);
}

void Step3_Acornby::convoDone() {
    baby5.hide().x = -900;
    baby.show();
    quindle.pose("clap");
    playEffects("clap");
    mobile.show().gotoAndStop(1);
    loopCnt = 0;
    // The clapping loops and would go on under the next pose if it were not stopped here.
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        loopCnt = 0;
        quindle.pose("lookAnim1");
    });
}

void Step3_Acornby::turkeyGone() {
    turkey.hide().x = -700;
}

void Step3_Acornby::thinkDone() {
    quindle.pose("normal").ask("openDoor");
}

// The frame numbers carry the order of the story: most clips here stop on their last listed frame
// and call the method that begins the next part. Moving or dropping such a frame leaves the level
// waiting.
void Step3_Acornby::turkeyScripts(Scripts& clip) {
    using cue::stop;
    // She plays with the bunny on and on; on its fourth turn the turkey comes.
    clip("bodyBaby3_4toyontoe_730").at(9, call([](Self& level) {
                                           // Testing for exactly 4 brings the turkey once, though
                                           // she may play on for further turns while it flies in.
                                           if (++level.loopCnt == 4) level.comeTurkey();
                                       }));
    clip("turkeyfly_785").at(1, stop).at(6, effect("fly")).at(32, stop, call(&Self::quindleShocked));
    clip("quindlelookonturkeyandafraid_732")
        .at(7, silence(SOUND_DOLL))
        .at(20, effect("scream"))
        .at(37, stop, call(&Self::toyThrowed));
    clip("bodyBaby3_4lookturkey_743").at(11, stop, call([](Self& level) {
                                             level.playAll({"laugh", "tLaugh"});
                                             level.turkey.gotoAndStop("laugh1");
                                             level.quindle.pose("laugh");
                                             level.afterHappyPause([&level] {
                                                 level.playEffects("stopLaugh");
                                                 level.sound.stopSound(SOUND_TLAUGH);
                                                 level.quindle.pose("normal");
                                                 level.turkey.gotoAndStop("normal");
                                                 level.baby.pressableAsWhole();
                                                 level.quindle.ask("pickMe");
                                             });
                                         }));
    clip("quendletakingbiscutebowl_828").at(33, stop, call(&Self::lollyTaken));
    clip("cupboardR_820").at(1, stop, asWhole).at(2, stop, asWhole);
    clip("Quindlegivelollipop_737").at(11, stop, call([](Self& level) {
                                           level.turkey.gotoAndStop("noAnim");
                                       }));
    clip("Quindlegivebiscuit_739").at(17, stop, call([](Self& level) {
                                          level.turkey.gotoAndStop("noAnim");
                                      }));
    clip("turkeysaysnono_801").at(1, effect("tNo")).at(20, stop, call([](Self& level) {
                                                           // loopCnt1 tells the two refusals apart. At 1 she
                                                           // looks tense for kRefusal, 18 ticks, and then asks
                                                           // for giveBiscuit; at 2 she asks the turkey what it
                                                           // wants.
                                                           if (++level.loopCnt1 == 1) {
                                                               level.quindle.pose("tense");
                                                               level.box.child("lolly").show();
                                                               level.playEffects("tense");
                                                               level.loopCnt = 0;
                                                               level.turkey.gotoAndStop("normal");
                                                               level.sequence.after(kRefusal, [&level] {
                                                                   level.quindle.pose("normal").ask(
                                                                       "giveBiscuit");
                                                               });
                                                           } else if (level.loopCnt1 == 2) {
                                                               level.quindleAsk();
                                                           }
                                                       }));
    clip("quindlesayswhatyouwant_742").at(26, stop, call(&Self::makeTurkeyReady));
    clip("turkeytienapkin_807").at(62, stop, call(&Self::makeQuindleLaugh));
    clip("cellphone_832").at(1, stop, asWhole).at(2, stop, asWhole);
    // The phone rings on; only at the third ring does she ask for it.
    clip("cell_ringing_835").at(5, call([](Self& level) {
                                    // The ringing itself goes on past the third ring, and the
                                    // exact test keeps her from asking again at the fourth.
                                    if (++level.ringCnt == 3) level.quindle.ask("giveMobile");
                                }));
    // The looping ring is silenced as she presses the button, ten frames before the talk starts.
    clip("bodyBaby3_4lookturkeycopy_744")
        .at(4, silence(SOUND_RING), effect("click"))
        .at(14, stop, call(&Self::startConvo));
    clip("turkeyflyback_800").at(1, stop).at(2, effect("fly")).at(33, stop, call(&Self::turkeyGone));
    // Her own voice loops, so each of her two turns to talk needs its silence: 60 to 84 and 92 to
    // 126.
    clip("bodyBaby3_4convo_839")
        .at(1, stop)
        .at(7, effect("gTalk"))
        .at(49, silence(SOUND_GTALK))
        .at(60, effect("talk"))
        .at(84, silence(SOUND_TALK))
        .at(92, effect("talk"))
        .at(126, silence(SOUND_TALK))
        .at(160, stop, call(&Self::convoDone));
    clip("bodyBaby3_4lookherself_746").at(16, stop, pose("thinkAnim"));
    clip("bodyBaby3_4thinking_748").at(13, onPass(3, call(&Self::thinkDone)));
}

}  // namespace merrimix::acornby
