// At the tables: the balloon butterfly, the pumps and balloons, the balloon face, the hat.

#include "games/grimspire/room8/step8.h"
#include "stage/stage.h"

namespace merrimix::grimspire {

// Drives the room's story from the walk to the man's table until the tables are folded away before
// the board. The two registering methods run once, from the constructor, and only tie taps and
// drops to the requests they answer. An answer typically starts an animation, whose frame cue in
// addDecorationScripts calls the method that makes the next request, so the chain is ask, answer,
// animation, cue, ask. The loop counters are shared between talking, painting and looping poses,
// so a count must start from zero. Comforting Quindle and painting the balloon's face go through
// onMove and paint instead.
void Step8_Grimspire::decoration() {
    // All three to the man's table, where he makes a balloon butterfly from a band.
    onTap(quindle, "pickUs", "hitJodi1", [this] {
        // The zone is shifted out of reach once it has served, so a second tap can't lift the
        // group again. The other negative x values here do the same.
        child("hitJodi1").x = -500;
        // The three travel under one copy name, Djodi1, so a single drop settles the whole group.
        for (Asker* who : {&quindle, &corwy, &pavvo}) carry(*who, "Djodi1", child("hitJodi2"), kAtMansTable);
    });
    // Djodi1 is used again for the walk to the party table, so the condition on pickUs keeps this
    // drop from answering that later request.
    onDrop(
        "Djodi1", "hitJodi2", [this] { return quindle.asks("pickUs"); },
        [this] {
            firstAct(quindle, 7);
            become(quindle, child("quindle2"), "fr_view2");
            become(corwy, child("corwy2"), "fr_view2");
            become(pavvo, child("pavvo2"), "fr_view2");
            child("man").pressableAsWhole();
            man.pose("talkAnim");
        });
    answerByDrop(man, "wantBand", "Dband", "man", [this] {
        for (Asker* who : {&quindle, &corwy, &pavvo}) who->pose("fr_view2");
        man.pose("bandAnimLoop");
    });

    // To the party table, and the man goes out for a while.
    onTap(quindle, "pickUs1", "hitJodi2", [this] {
        child("hitJodi2").x = -500;
        for (Asker* who : {&quindle, &corwy, &pavvo}) carry(*who, "Djodi1", child("hitJodi3"), kAtPartyTable);
    });
    // Behind the table, or on its ring at the table's right end, which reaches past the table.
    onDropIf(
        "Djodi1",
        [this] {
            // The pointer is read at the moment of the drop, because two areas count as the target
            // and a single named zone can't express that.
            const Point at = stage().pointer().position();
            return quindle.asks("pickUs1") &&
                   (child("hitJodi3").contains(at) || part("spotPartyTable").contains(at));
        },
        [this] {
            rightAct(quindle);
            child("hitJodi3").x = -500;
            become(quindle, child("quindle3"), "normal");
            become(corwy, child("corwy3"), "normal");
            become(pavvo, child("pavvo3"), "normal");
            child("table").gotoAndStop(2);
            child("man").pressableAsWhole();
            ask(man, "wannaGo");
        });
    onTap(man, "wannaGo", "man", [this] { carry(man, "Dman", child("hitDoor"), kAtDoor); });
    answerByDrop(man, "wannaGo", "Dman", "hitDoor", [this] {
        // The leaving is played on man1 while the asker still stands on the clip man, which is why
        // manGone has to blank both.
        child("man1").gotoAndStop("goAnim");
        playEffects("appear");
    });
    // The boys ask with the same code, wantPump; the asker and the copy tell the three apart:
    // Dpump1 here, Dpump3 for Corwy, Dpump2 for Pavvo.
    answerByDrop(quindle, "wantPump", "Dpump1", "quindle3.hit", [this] { quindle.pose("blastAnim"); });
}

void Step8_Grimspire::comeKids() {
    man.pose("normal");
    for (Asker* who : {&quindle, &corwy, &pavvo}) who->pose("normal");
    ask(man, "wantBand");
}

void Step8_Grimspire::bandReady() {
    man.pose("normal1");
    corwy.pose("clap");
    pavvo.pose("clap");
    quindle.pose("clap1");
    playEffects("clap");
    // The clapping sound runs through the pause and has to be stopped by hand. The story goes on
    // from the end of Quindle's talk, so no request is made here.
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        corwy.pose("normal");
        pavvo.pose("normal");
        say(quindle, "talkAnim", "fr_wow");
    });
}

void Step8_Grimspire::manGone() {
    // Both clips go blank so that he is out of sight until manCame puts his asker on man1.
    child("man1").gotoAndStop("blank");
    child("man").gotoAndStop("blank");
    ask(quindle, "wantPump");
}

// Her balloon bursts in her face; the boys laugh, and she needs comforting.
void Step8_Grimspire::blastDone() {
    quindle.pose("ExpTenseBlast");
    playEffects("tense");
    corwy.pose("laugh");
    pavvo.pose("laugh");
    playAll({"laughJ", "laughL"});
    afterHappyPause([this] {
        playAll({"stopLaughJ", "stopLaughL"});
        quindle.pose("ExpSobbingBlast");
        playEffects("sob");
        corwy.pose("normal");
        pavvo.pose("normal");
        // No tap or drop answers this. onMove counts pointer moves over hitFace with an empty
        // hand, and the tenth refills rArr1 with both boys and calls drawPump.
        ask(quindle, "moveHand");
    });
}

// Who gets a pump first is drawn at random; then Quindle blows up a balloon of her own.
void Step8_Grimspire::drawPump() {
    // An empty list means both boys have had their turn, which ends the draw.
    if (rArr1.empty()) return ask(quindle, "wantBaloon");
    // Relies on a random value of at least 0 and below 1. With two names, 0.7 gives 1.4, cut to
    // index 1, so pavvo is drawn; the next call has one name left and gets index 0.
    const auto index = static_cast<std::size_t>(stage().random().next() * rArr1.size());
    // A copy, not a reference, because the erase below removes the element and the name is still
    // needed after it.
    const std::string drawn = rArr1[index];
    rArr1.erase(rArr1.begin() + static_cast<std::ptrdiff_t>(index));
    ask(drawn == "corwy" ? corwy : pavvo, "wantPump");
}

void Step8_Grimspire::balloons() {
    answerByDrop(corwy, "wantPump", "Dpump3", "corwy3", [this] {
        corwy.pose("blowAnim");
        // Called after each boy's pump: the first call asks for the other boy, the second finds
        // the list empty and turns to Quindle.
        drawPump();
    });
    answerByDrop(pavvo, "wantPump", "Dpump2", "pavvo3", [this] {
        pavvo.pose("blowAnim");
        drawPump();
    });
    answerByDrop(quindle, "wantBaloon", "Dbaloon", "quindle3.hit", [this] {
        // The blowing loop counts its passes in this shared counter. A leftover 1 would make the
        // first pass count as the second and skip playBaloon.
        loopCntH = 0;
        quindle.pose("blowAnim");
        playEffects("blow");
    });
    answerByDrop(quindle, "wantRibbon", "Dribbon", "quindle3.hit", [this] { quindle.pose("ribbonAnim"); });
    onTap(quindle, "wantPen", "pen", [this] {
        Clip& pen = child("pen");
        pen.nextFrame();
        // The pen stays in the hand for the whole painting; faceDone releases it and puts its clip
        // back on frame 1.
        carrying.take(child("Dpen"));
        quindle.pose("normal");
        // The request is settled by hand here, since rightAct comes only when the face is
        // finished.
        quindle.mood.rest();
        quindle.bubble.takeDown();
        child("baloon2").gotoAndStop(2);
    });

    // Up go the balloons, and on goes her hat.
    onTap(man, "hangBaloon", "hitBaloon", [this] {
        hand1.gotoAndStop(kAtHook);
        child("hitBaloon").x = -300;
        child("hitBaloon1").pressableAsWhole();
        // The three single balloons give way to the one carried bunch, which allBaloon replaces on
        // the drop.
        hideAll({"baloon1", "baloon2", "baloon3"});
        carrying.take(child("DallBaloon"));
    });
    answerByDrop(man, "hangBaloon", "DallBaloon", "hitBaloon1", [this] {
        child("allBaloon").show();
        child("hitBaloon1").x = -500;
        say(man, "talkAnim1", "fr_know");
        quindle.pose("lookMan");
        corwy.pose("lookMan2");
        pavvo.pose("lookMan");
    });
    answerByDrop(quindle, "wantHat", "Dband1", "quindle3.hit", [this] {
        quindle.pose("moveHeadAnim");
        playEffects("happy");
        corwy.pose("clap");
        pavvo.pose("clap");
        playEffects("clap");
    });
    answerByTap(man, "closeTable", "hitTableNew", [this] {
        child("hitTableNew").x = -500;
        child("table").gotoAndStop(2).hide();  // folded away, to make room before the board
        child("table1").gotoAndStop(2);
        // This piece of table belongs to Quindle's own clip, so hiding the table clips would leave
        // it standing.
        child("quindle3").child("innerTable").hide();
        for (const char* thing : {"pen", "ribbon", "band", "pump1", "pump2", "pump3", "band1", "baloon"})
            child(thing).hide();
        child("man").pressableAsWhole();
        ask(man, "pickAll");
    });
}

void Step8_Grimspire::playBaloon() {
    // Runs on the first pass of Quindle's blowing loop: the boys put their pumps back and play
    // while she is still blowing.
    for (const char* pump : {"pump2", "pump3"}) child(pump).show().gotoAndStop(2);
    corwy.pose("playAnim");
    pavvo.pose("baloonPlayAnim");
}

void Step8_Grimspire::playBaloon1() {
    child("pump1").show().gotoAndStop(2);
    // Ends the blowing sound that began when she was given the balloon.
    sound.stopSound(SOUND_BLOW);
    quindle.pose("ExpNormal1");
    ask(quindle, "wantRibbon");
}

void Step8_Grimspire::dropDone() {
    child("baloon2").show();
    quindle.pose("normal");
    ask(quindle, "wantPen");
}

// The balloon, up close, waits for its eyes and its nose.
void Step8_Grimspire::fillColors() {
    for (const char* zone : {"hitEye1", "hitEye2", "hitNose"}) child(zone).pressableAsWhole();
    // paint counts strokes in these: H for the first eye, L for the second, J for the nose. Passes
    // left from talking would make a part fill too early.
    loopCntH = loopCntL = loopCntJ = 0;
    // onMove paints only while this is her next action and the button is down.
    quindle.expect("fillEyeNose");
    quindle.mood.rest();
}

void Step8_Grimspire::faceDone() {
    carrying.release();
    child("pen").gotoAndStop(1);
    child("baloon2").gotoAndStop(3);
    for (const char* zone : {"hitEye1", "hitEye2", "hitNose"}) child(zone).x = -500;
    // Cleared again because the hurray animation counts its two passes in loopCntH.
    loopCntH = loopCntL = loopCntJ = 0;
    rightAct(quindle);
    quindle.pose("hurrayAnim");
    playEffects("hurray");
}

void Step8_Grimspire::hurrayDone() {
    sound.stopSound(SOUND_HURRAY);
    for (Asker* who : {&quindle, &corwy, &pavvo}) who->pose("normal");
    // baloon2 is already on show, so these two complete the set that is hung later.
    child("baloon1").show();
    child("baloon3").show();
    child("man1").gotoAndStop("comeAnim");
    playEffects("appear");
}

void Step8_Grimspire::manCame() {
    // From here his asker acts through man1, the clip in which he has just come back.
    become(man, child("man1"), "normal");
    ask(man, "pickMe1");
}

void Step8_Grimspire::showThumb() {
    man.pose("thumbAnim");
    pavvo.pose("lookMan");
    quindle.pose("lookMan1");
    corwy.pose("lookMan2");
}

void Step8_Grimspire::thumbShown() {
    man.pose("normal");
    for (Asker* who : {&quindle, &corwy, &pavvo}) who->pose("normal");
    ask(man, "hangBaloon");
}

void Step8_Grimspire::headMoveDone() {
    child("band1").show();
    quindle.pose("laugh1");
    playEffects("laugh");
    afterHappyPause([this] {
        // Both the laugh and the clapping begun when she got her hat are ended before the next
        // request.
        playEffects("stopLaugh");
        sound.stopSound(SOUND_CLAP);
        for (Asker* who : {&quindle, &corwy, &pavvo, &man}) who->pose("normal");
        ask(man, "closeTable");
    });
}

void Step8_Grimspire::addDecorationScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step8_Grimspire;
    clip("ballonman_lookatkids_759").at(36, stop, call(&Self::comeKids));
    clip("ballonman_creatbutterflyballon_767")
        .at(9, countTo(&Self::loopCntM, 2, effect("swish"), pose("bandAnim")));
    clip("ballonman_creatbutterflyballonblow_771").at(15, stop, call(&Self::bandReady));
    clip("baby_sideL_look_L_01_674")
        .at(12,
            [](Clip& clip) {
                auto* room = clip.ancestor<Self>();
                // The code is searched for fr_ok anywhere in it, so a longer code containing it
                // also plays both voices, while fr_wow plays neither.
                if (room && room->quindleTalk.code.find("fr_ok") != std::string::npos)
                    room->playAll({"ok", "corwyOk"});
            })
        .at(25, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(30, stop, call(&Self::quindleTalkDone));
    clip("Corwy_normal_D1_706")
        .at(20, talkPass(&Self::loopCntL, &Self::corwyTalk, "corwyBox"))
        .at(23, stop, call(&Self::corwyTalkDone));
    clip("Mc_Tobrick_ok_633")
        .at(20, talkPass(&Self::loopCntJ, &Self::pavvoTalk, "pavvoBox"))
        .at(24, stop, call(&Self::pavvoTalkDone));
    clip("ballonman_d1copy2_777")
        .at(29, talkPass(&Self::loopCntM, &Self::manTalk, "manBox"))
        .at(36, stop, call(&Self::manTalkDone));
    clip("go_778").at(5, stop, call(&Self::manGone));
    clip("come_779").at(5, stop, call(&Self::manCame));
    clip("baby_baloon_811")
        .at(4, effect("blow"))
        .at(14, effect("blast"))
        .at(18, silence(SOUND_BLOW))
        .at(19, stop, silence(SOUND_BLOW), call(&Self::blastDone));
    clip("baby_baloon2loop_825").at(11, [](Clip& loop) {
        auto* room = loop.ancestor<Self>();
        if (!room) return;
        // Pass one makes the count 1 and lets the loop run on; pass two makes it 2, stops the
        // clip, clears the counter and asks for the ribbon through playBaloon1.
        if (++room->loopCntH == 1) return room->playBaloon();
        if (room->loopCntH < 2) return;
        loop.stop();
        room->loopCntH = 0;
        room->playBaloon1();
    });
    clip("baby_drop_baloontbl_836").at(6, stop, call(&Self::dropDone));
    clip("baby_Hurry_809").at(11, countTo(&Self::loopCntH, 2, call(&Self::hurrayDone)));
    clip("ballonman_normallookbaloonontablecopy3_752")
        .at(9, countTo(&Self::loopCntM, 1, call(&Self::showThumb)));
    clip("ballonman_thumbsay_780").at(15, effect("niceMan")).at(34, stop, call(&Self::thumbShown));
    // Her head moves three times before the laugh.
    clip("baby_movinghead_837").at(11, countTo(&Self::loopCntH, 3, call(&Self::headMoveDone)));
    // The one-shot poses that lead on to another by themselves.
    clip("Corwy_blowingballoon_711").at(18, stop, pose("blowLoop"));
    clip("baby_baloon2_822").at(19, stop, pose("blowLoop"));
    clip("Corwy_lookatquindle_step1_top_709").at(9, stop, pose("lookAnimalLoop"));
    clip("baby_sideL_look_L_2_672").at(11, stop, pose("lookAnimalLoop"));
    clip("baby_ribbon_829").at(23, stop, pose("dropAnim"));
}

}  // namespace merrimix::grimspire
