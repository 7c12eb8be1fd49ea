// Quindle comes in; the ghost carries her off, and the witch flies out of her store room to drive it away.

#include "games/grimspire/room10/step10.h"
#include "stage/stage.h"

namespace merrimix::grimspire {

// Only registers the three taps of the opening scene. The scene moves on through frames of the
// clips in addArrivalScripts(), which call the room's methods back. Adding a step therefore means
// touching both the wish asked for and the clip frame that leads to it.
void Step10_Grimspire::arrival() {
    onTap(quindle, "openDoor", "doorMc", [this] {
        gameScore += kActScore;  // the first act sets the bar at once
        bar.set(10);
        stopPointing();
        quindle.bubble.close();
        // The door stops taking input as it opens, so that a second tap cannot start the entry
        // again.
        child("doorMc").gotoAndStop(2).setInput(false);
        playEffects("door");
        quindle.appearAs(child("quindle1"), "comeAnim");
        playEffects("appear");
    });
    answerByTap(quindle, "callWitch", "door1", [this] {
        child("door1").setInput(false);
        // Undoes the move to kHeldUpBubble made in pickQuindle(), now that the bubble has been
        // answered.
        quindle.bubble.clip.moveTo(bubbleH);
        // The smoke counts its passes on this same counter and opens the store room on its first,
        // so the count has to be zero before the smoke starts.
        loopCntH = 0;
        playEffects("wLaugh");
        sequence.after(10, [this] {
            child("smoke").gotoAndStop(2);
            playEffects("recipe");
        });
    });
    // One zone by the witch serves both: Quindle's wish for the magic, and the witch's wish to land.
    onTap("hitWitch1", [this] {
        // The landing wish is tested first and returns, so one tap cannot serve both wishes. The
        // zone is then parked at x = -700, because the witch leaves this spot for good.
        if (canPick && witch.asks("pickMe")) {
            rightAct(witch);
            child("hitWitch1").setInput(false).x = -700;
            witch.mood.rest();
            return void(witch.pose("goAnim"));
        }
        // magicStarted is shared with showFun(), which starts the same magic unasked. Whichever
        // comes first sets it and the other does nothing, so the magic runs once.
        if (canPick && !magicStarted && quindle.asks("magicGhost")) {
            rightAct(quindle);
            magicStarted = true;
            quindle.bubble.clip.moveTo(bubbleH);
            witch.pose("magicAnim");
        }
    });
}

// Called from the last frame of the entry clip. The code "fr_hi" is what quindleTalkDone() later
// matches to pass the greeting on to Pirelle.
void Step10_Grimspire::quindleCameInside() {
    say(quindle, "talkAnim4", "fr_hi");
    corwy.pose("fr_view1");
    pirelle.pose("fr_view1");
    child("doorMc").gotoAndStop(1);
    playEffects("doorClose");
}

// The bats, a first cry from the ghost's door, and then the ghost itself.
void Step10_Grimspire::prlTalkDone() {
    // Two different lines end here, told apart by their code. "fr_badPotion" belongs to the later
    // scene at the cauldron and hands over to the witch; "fr_hi" lets the bats and the ghost in;
    // another code ends without a next step.
    const std::string said = talkDone(pavvoTalk);
    if (said == "fr_badPotion") {
        pirelle.pose("fr_view2");
        quindle.pose("fr_view2");
        return say(witch, "talkAnim", "fr_you");
    }
    if (said != "fr_hi") return;
    threeChildren("normal");
    child("door2").gotoAndStop(2);
    playEffects("door");
    sequence
        .after(2,
               [this] {
                   child("bats").gotoAndStop(2);
                   playEffects("bat");
               })
        .then(10, [this] { playEffects("gEntry"); })
        .then(15,
              [this] {
                  threeChildren("tense");
                  playAll({"tense", "tenseL", "tenseJ"});
              })
        .then(35,
              [this] {
                  child("bats").gotoAndStop(1);
                  sound.stopSound(SOUND_BAT);
                  threeChildren("normal");
              })
        .then(50, [this] { playEffects("gEntry"); })
        .then(55, [this] {
            child("ghost").gotoAndStop("comeAnim");
            sound.stopSound(SOUND_BAT);
        });
}

// Called while the ghost's first clip is still running. Quindle's cry is not in the list, since
// the baby_scared clips play "afraid1" on their own frames.
void Step10_Grimspire::allScare() {
    threeChildren("scareAnim");
    playAll({"corwyScare", "prlScare"});
}

// Reached when the scare loop has counted to 3. Quindle's own figure goes blank because the
// ghost's "pickAnim" shows her from here on; quindleDroped() brings her back.
void Step10_Grimspire::pickQuindle() {
    quindle.pose("blank");
    sound.stopSound(SOUND_GHOST1);
    child("ghost").gotoAndStop("pickAnim");
    playEffects("gScream");
    sequence.after(30, [this] {
        // Her bubble beside her where the ghost holds her up.
        quindle.bubble.clip.moveTo(kHeldUpBubble);
        // Asked only after the wait, so that the store room's door cannot be pressed before she is
        // held up. The tap on it leads by way of the smoke to witchShow().
        ask(quindle, "callWitch");
        child("door1").pressableAsWhole();
        hand1.gotoAndStop(kAtStoreRoom);
    });
}

// Called when the store room's door has swung open. After the wait the ghost lets go of Quindle
// and the door returns to its frame 1, where it stops.
void Step10_Grimspire::witchShow() {
    witch.pose("comeAnim");
    sequence.after(15, [this] {
        child("ghost").gotoAndStop("dropAnim");
        child("door1").gotoAndStop(1);
    });
}

void Step10_Grimspire::quindleDroped() {
    quindle.pose("scareAnim1");
    corwy.pose("scareAnim1");
    pirelle.pose("scareAnim1");
    playEffects("ghost");
    // The loop must start again at 3, past the count that picks her up. Its next pass makes 4 and
    // the one after makes 5, which calls showFun(); a start at 2 would have her carried off again.
    scareCnt = 3;
    child("ghost").gotoAndStop("scareLoop");
}

// The flying witch has spoken, once: Quindle wishes for her magic. Once it has begun she wishes no more.
void Step10_Grimspire::witchTalkDone() {
    // showFun() may have begun the magic while the witch was still speaking. A wish put up now
    // could not be granted, as the tap on hitWitch1 is refused once magicStarted is set.
    if (witchHasSpoken || magicStarted) return;
    witchHasSpoken = true;
    witch.pose("normal");
    threeChildren("scareAnim");
    // Her bubble over her where she stands with her friends, until the magic has begun.
    bubbleOver(quindle, child("quindle1"));
    ask(quindle, "magicGhost");
    child("hitWitch1").pressableAsWhole();
    hand1.gotoAndStop(kAtWitch);
}

// The way on when the child does not tap the witch: the scare loop calls this at a count of 5. It
// starts the same "magicAnim" as the tap does, but without rightAct().
void Step10_Grimspire::showFun() {
    if (magicStarted) return;
    magicStarted = true;
    // The witch may not have spoken yet, and then there is no such wish to close. The test leaves
    // a bubble with another request alone.
    if (quindle.bubble.nextAction() == "magicGhost") quindle.bubble.close();
    quindle.bubble.clip.moveTo(bubbleH);
    stopPointing();
    witch.pose("magicAnim");
}

// The last frame of the magic clip calls this. The ghost's walk back then ends in ghostGone(),
// which finishes the scene.
void Step10_Grimspire::magicDone() {
    witch.pose("normal");
    child("ghost").gotoAndStop("goAnim");
    sound.stopSound(SOUND_GHOST1);
    playEffects("gScream");
}

// Shuts the ghost's door and silences the fear before the cheering starts. After the pause Quindle
// says "fr_thanks", and the end of that line makes the witch ask to come down.
void Step10_Grimspire::ghostGone() {
    child("door2").gotoAndStop(1);
    playEffects("doorClose");
    sound.stopSound(SOUND_AFRAID);
    child("ghost").gotoAndStop("blank");
    threeChildren("clap");
    playAll({"clap", "wLaugh"});
    loopCntH = 0;
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        corwy.pose("normal");
        pirelle.pose("normal");
        quindle.mood.rest();
        say(quindle, "talkAnim3", "fr_thanks");
    });
}

// The witch changes figures here, from the flying "witch" to "witch1" at the cauldron, which the
// later scenes address by name. The old figure is blanked and parked at x = -900, and the bubble
// comes back from where it was for the flight.
void Step10_Grimspire::witchReached() {
    child("witch.innerMc").gotoAndStop("blank");
    child("witch").x = -900;
    witch.bubble.clip.moveTo(bubbleM);
    witch.appearAs(child("witch1"), "normal");
    child("witch1").pressableAsWhole();
    say(witch, "talkAnim", "fr_welcome");
}

// Ties clip frames to the room's methods. A clip finds its room through ancestor<Self>(), which
// may give null, so the handlers written out here test it before use.
void Step10_Grimspire::addArrivalScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step10_Grimspire;
    clip("quindleentry_09_1229").at(7, stop, call(&Self::quindleCameInside));
    clip("baby_sayhi_1230")
        .at(12, effect("hello"))
        .at(20, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(21, silence(SOUND_QUINDLETALK))
        .at(26, stop, call(&Self::quindleTalkDone));
    clip("J_say_hicopy4_1289")
        .at(11,
            [](Clip& clip) {
                // The hellos are tied to the code as well as to the frame, so they stay silent if
                // this clip speaks another of Pirelle's lines.
                if (auto* room = clip.ancestor<Self>(); room && room->pavvoTalk.code == "fr_hi")
                    room->playAll({"hello1", "hello2"});
            })
        .at(24, talkPass(&Self::loopCntJ, &Self::pavvoTalk, "prlBox"))
        .at(31, stop, call(&Self::prlTalkDone));
    clip("Mc_HorrorGghost1_1192")
        .at(4, effect("ghost"))
        .at(5, call(&Self::allScare))
        .at(10, stop, pose("scareLoop"));
    // Each pass of the loop counts once. The pass that makes 3 picks Quindle up, and the one that
    // makes 5 starts the magic. The loop is stopped first, so that it does not count on while
    // those scenes play.
    clip("Mc_HorrorGghostloop_1193").at(5, [](Clip& loop) {
        auto* room = loop.ancestor<Self>();
        if (!room) return;
        ++room->scareCnt;
        if (room->scareCnt == 3) return void((loop.stop(), room->pickQuindle()));
        if (room->scareCnt == 5) return void((loop.stop(), room->showFun()));
    });
    clip("Mc_Horrorqdilpick_1194").at(9, stop, silence(SOUND_AFRAID), [](Clip& clip) {
        auto* room = clip.ancestor<Self>();
        if (!room) return;
        room->isCry = true;
        room->playEffects("cry");
        // The jump is made on the parent, because "quindleLoop" is a frame of the clip that holds
        // this one.
        clip.parent()->gotoAndStop("quindleLoop");
    });
    clip("Mc_Horrorqdilput_1199").at(2, silence(SOUND_CRY)).at(9, stop, call(&Self::quindleDroped));
    clip("Mc_HorrorGghostwalkback_1200").at(11, stop, call(&Self::ghostGone));
    clip("baby_scared_1211").at(2, effect("afraid1"));
    clip("baby_scared_01_1212").at(4, effect("afraid1"));
    // The smoke opens the store room's door, and clears.
    clip("kl0copy_1379").at(4, effect("witch")).at(10, countTo(&Self::loopCntH, 1, [](Clip& smoke) {
                                                       if (auto* room = smoke.ancestor<Self>()) {
                                                           room->child("door1").gotoAndPlay(2);
                                                           room->child("smoke").gotoAndStop(1);
                                                       }
                                                   }));
    // The door rests on frame 1 until the smoke plays it from frame 2. It then stops open on frame
    // 7, which brings the witch out.
    clip("mc_storerooom_1333").at(1, stop, inParts).at(2, effect("door")).at(7, stop, call(&Self::witchShow));
    // The flying witch comes, speaks once, does her magic, and flies down to her cauldron.
    clip("comeWitch_1375")
        .at(2, silence(SOUND_WLAUGH))
        .at(7, stop, effect("wLaugh"), silence(SOUND_WENTRY), pose("talkAnim"));
    clip("Witchflyd1_1369").at(29, stop, call(&Self::witchTalkDone));
    clip("Witchflyeffect_1371")
        .at(3, effect("magic"))
        .at(12, silence(SOUND_MAGIC))
        .at(14, stop, call(&Self::magicDone));
    clip("Symbol7jhljkl_1376").at(3, stop, call(&Self::witchReached));
    clip("baby_sayhi_01_1231")
        .at(12, effect("thanks"))
        .at(21, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(27, stop, call(&Self::quindleTalkDone));
    // Three thanks sound together only for "fr_thanks1", the answer to the witch's welcome, in
    // which all three children take part.
    clip("baby_D1copy4_1217")
        .at(12,
            [](Clip& clip) {
                if (auto* room = clip.ancestor<Self>(); room && room->quindleTalk.code == "fr_thanks1")
                    room->playAll({"thanks", "thanks1", "thanks2"});
            })
        .at(22, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(23, silence(SOUND_QUINDLETALK))
        .at(27, stop, call(&Self::quindleTalkDone));
    // The witch's talk clip ends in the same call for each of her lines; manTalkDone() reads the
    // code to find what follows.
    clip("Mc_Witchd2_1396")
        .at(27, talkPass(&Self::loopCntM, &Self::manTalk, "witchBox"))
        .at(32, stop, call(&Self::manTalkDone));
}

}  // namespace merrimix::grimspire
