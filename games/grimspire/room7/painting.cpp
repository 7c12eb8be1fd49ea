// The painter: he is seated at his table, the children read a book, and each is painted in turn.

#include <utility>

#include "games/grimspire/room7/step7.h"

namespace merrimix::grimspire {

// Runs at frame 5 of the first clip in addPaintingScripts. It asks nothing of the player: the
// story waits for the man's greeting clip, whose last frame calls manHelloDone.
void Step7_Grimspire::manCameInside() {
    become(man, child("man"), "talkAnim");
    quindle.pose("fr_view2");
    corwy.pose("fr_view2");
    pavvo.pose("fr_view3");
}

// Quindle and Corwy speak the same code side by side, but the story hangs on Quindle's talk:
// quindleTalkDone sets everyone's pose after fr_hi and opens the man's wish, while corwyTalkDone
// does nothing further with that code. Pavvo just takes a talking pose, so there is no talk of his
// to wait for.
void Step7_Grimspire::manHelloDone() {
    man.pose("fr_view1");
    say(quindle, child("quindle7"), "talkAnim3", "fr_hi");
    say(corwy, child("corwy6"), "talkAnim2", "fr_hi");
    pavvo.pose("talkAnim3");
}

// Registers the taps and drops of this chapter and runs none of them yet. Steps mostly come in
// pairs: onTap lifts a copy while the named asker has that wish, and answerByDrop holds what
// follows when the copy reaches its target. The order of the story comes from the ask() that ends
// a handler or a talk, not from the order of the lines here.
void Step7_Grimspire::painter() {
    onTap(man, "pickMe", "man", [this] { carry(man, "Dman", child("hitMan"), kAtPainterStool); });
    answerByDrop(man, "pickMe", "Dman", "hitMan", [this] {
        // A zone that has served is moved to x -500, so that it no longer lies over the room.
        // Other zones and old poses below are put away in the same way.
        child("hitMan").x = -500;
        become(man, child("man1"), "normal", false);
        say(man, child("man1"), "talkAnim", "fr_whoWant");
        for (Asker* child : {&quindle, &corwy, &pavvo}) child->pose("lookAnim1");
    });

    // All three at once, to the rug where the books are read.
    onTap(man, "pickAll", "hitQuindleDoor", [this] {
        child("hitQuindleDoor").setInput(false);
        // The loop variable hides the member function child(), hence this->child for the zone. The
        // three share the copy Djodi2, so a single drop answers for them all.
        for (Asker* child : {&quindle, &corwy, &pavvo})
            carry(*child, "Djodi2", this->child("hitPavvo"), kAtBookRug);
    });
    answerByDrop(man, "pickAll", "Djodi2", "hitPavvo", [this] {
        child("hitPavvo").x = -500;
        // loopCntJ counts the passes of Pavvo's talking and looping clips. It goes back to 0 as he
        // changes place, because a count left over from an earlier clip would end a later loop too
        // soon. loopCntH and loopCntL do the same for Quindle and Corwy.
        loopCntJ = 0;
        become(pavvo, child("pavvo3"), "normal");
        become(quindle, child("quindle3"), "normal");
        become(corwy, child("corwy3"), "normal");
        man.pose("normal");
        ask(pavvo, "wantBook");
    });
    // Giving Pavvo the book is meant to go wrong: he pulls it and the man says no. The man's clip
    // ends in manNoDone, his talk fr_together follows, and manTalkDone then opens the same wish
    // for Corwy.
    answerByDrop(pavvo, "wantBook", "Dbook", "pavvo3", [this] {
        pavvo.pose("bookAnim");
        quindle.mood.restart();
        sequence
            .after(10,
                   [this] {
                       corwy.pose("blank");
                       pavvo.pose("bookPullAnim");
                   })
            .then(20, [this] {
                man.pose("noAnim");
                playEffects("uNo");
            });
    });
    // The tap falls on the zone over the book, not on a child, so the copy is taken directly with
    // carrying.take() and the hint is put away here.
    onTap(corwy, "wantBook", "hitBook", [this] {
        carrying.take(child("Dbook1"));
        stopPointing();
        child("hitBook").x = -500;
        pavvo.pose("normal");
    });
    // The reading is one timed sequence that needs nothing from the player. Quindle and Pavvo come
    // close, go blank while Corwy's clip plays on, and get poses of their own again to move away,
    // when the book is shown once more. The last step starts the man's talk fr_one, and
    // manTalkDone carries on from there.
    answerByDrop(corwy, "wantBook", "Dbook1", "corwy3", [this] {
        pavvo.pose("comeClose");
        quindle.pose("comeClose");
        corwy.pose("bookAnim");
        quindle.mood.restart();
        sequence
            .after(5,
                   [this] {
                       quindle.pose("blank");
                       pavvo.pose("blank");
                       corwy.pose("bookAnim1");
                   })
            .then(30, [this] { corwy.pose("bookAnim2"); })
            .then(80,
                  [this] {
                      quindle.pose("goFar");
                      pavvo.pose("goFar");
                      corwy.pose("normal");
                      child("book").show();
                  })
            .then(100,
                  [this] {
                      for (Asker* child : {&quindle, &corwy, &pavvo}) child->pose("fingerAnim");
                      playAll({"stopLaugh", "stopLaughL", "stopLaughJ"});
                  })
            .then(120, [this] {
                for (Asker* child : {&quindle, &corwy, &pavvo}) child->pose("fr_view1");
                say(man, child("man1"), "talkAnim1", "fr_one");
            });
    });
    // The wish is the man's but the one carried is Pavvo: handlers are keyed to the asker whose
    // bubble is open, and carry() is told separately whom to move. wantCorwy and wantQuindle work
    // the same way.
    onTap(man, "wantPavvo", "pavvo3", [this] {
        carry(pavvo, "Dpavvo", child("hitTable"), kAtSeat);
        child("pavvo3").x = -500;
    });
    answerByDrop(man, "wantPavvo", "Dpavvo", "hitTable", [this] {
        loopCntJ = 0;
        become(pavvo, child("pavvo4"), "normal", false);
        child("man1").pressableAsWhole();
        ask(man, "wantBrush");
    });
    // From here clips lead on without the player: the dip ends in dipDone, which turns Quindle to
    // the table, and wannaSit then opens the next wish.
    answerByDrop(man, "wantBrush", "Dbrush", "man1", [this] { paintSomeone("dipAnimPavvo", "pavvo"); });

    // Quindle and Corwy go to their chairs together, and she cuts paper while Corwy plays.
    onTap(quindle, "pickMe1", "hitQuindleCorwy", [this] {
        child("hitQuindleCorwy").x = -500;
        for (Asker* child : {&quindle, &corwy})
            carry(*child, "Djodi1", this->child("hitQuindleChair"), kAtChairs);
        sendAll({"chair1", "chair2", "chair3"}, 2);
    });
    answerByDrop(quindle, "pickMe1", "Djodi1", "hitQuindleChair", [this] {
        loopCntH = 0;
        become(quindle, child("quindle4"), "normal");
        become(corwy, child("corwy4"), "normal");
        ask(quindle, "wantScissor");
    });
    // Table and paper are out of sight while she cuts. cutDone shows the table and the scissors
    // again, but not the paper.
    answerByDrop(quindle, "wantScissor", "Dscissor", "quindle4", [this] {
        quindle.pose("cutAnim");
        child("paper").hide();
        child("table").hide();
        playEffects("scissor");
    });
}

// talkDone() hands back the code of the talk that has just ended, and the code picks the next
// step. fr_whoWant opens pickAll, fr_together opens Corwy's wantBook, and fr_one runs straight
// into fr_come. A code without a branch changes no pose and asks nothing.
void Step7_Grimspire::manTalkDone() {
    const std::string said = talkDone(manTalk);
    if (said == "fr_whoWant") {
        man.pose("normal");
        for (Asker* child : {&quindle, &corwy, &pavvo}) child->pose("normal");
        return ask(man, "pickAll");
    }
    if (said == "fr_together") {
        man.pose("normal");
        corwy.pose("normal");
        pavvo.pose("bookAnim");
        return ask(corwy, "wantBook");
    }
    if (said == "fr_one") {
        for (Asker* child : {&quindle, &corwy, &pavvo}) child->bubble.close();
        return say(man, child("man1"), "talkAnim2", "fr_come");
    }
    if (said == "fr_come") {
        man.pose("normal");
        pavvo.pose("happy");
        // Both children answer fr_ok, but Quindle's talk moves the story: quindleTalkDone asks for
        // Pavvo, while corwyTalkDone just puts Corwy back to normal.
        say(corwy, child("corwy3"), "talkAnim1", "fr_ok");
        say(quindle, child("quindle3"), "talkAnim", "fr_ok");
    }
}

void Step7_Grimspire::manNoDone() {
    say(man, child("man1"), "talkAnim1", "fr_together");
}

// paintSomeone hides the four parts and dipDone leaves them hidden, so the step that finishes a
// child's picture has to call this with true.
void Step7_Grimspire::showTable(bool shown) {
    for (const char* part : {"table1", "table2", "book", "pallate"}) child(part).show(shown);
}

// He dips his brush while the child sits in the seat; the dip shows them, then he paints.
void Step7_Grimspire::paintSomeone(const char* dip, const char* who) {
    // Must be set before the dip starts, since dipDone reads it to learn who is being painted.
    resPersn = who;
    showTable(false);
    // Pavvo's seat pose is number 4, the others' is number 5: "pavvo" gives pavvo4, "corwy" gives
    // corwy5 and "quindle" gives quindle5. For Corwy and Quindle, number 4 is the pose on their
    // chairs.
    const std::string seated = resPersn == "pavvo" ? "pavvo4" : resPersn + "5";
    child(seated).gotoAndStop("blank");
    man.pose(dip);
    man.mood.rest();
}

// Three dip clips end here. resPersn is emptied as it is read, so a second call for the same dip
// finds it empty and returns instead of starting the painting pose again. For "corwy" the man
// takes corwyAnim and corwy5 stays blank. Pavvo's turn also makes Quindle look at the table.
void Step7_Grimspire::dipDone() {
    if (resPersn.empty()) return;
    const std::string painted = std::exchange(resPersn, {});
    man.pose(painted + "Anim");
    if (painted == "pavvo") {
        child("pavvo4").gotoAndStop("blank");
        quindle.pose("lookTableAnim");
    }
    if (painted == "corwy") child("corwy5").gotoAndStop("blank");
    if (painted == "quindle") child("quindle5").gotoAndStop("blank");
}

void Step7_Grimspire::wannaSit() {
    quindle.pose("normal");
    ask(quindle, "pickMe1");
}

// toy1 has been hidden since the constructor and appears here, just before Corwy wishes for it.
void Step7_Grimspire::cutDone() {
    showAll({"table", "scissor", "toy1"});
    quindle.pose("playAnim");
    playEffects("quindleHappy");
    loopCntL = 0;
    ask(corwy, "wantToy");
}

void Step7_Grimspire::paintings() {
    answerByDrop(corwy, "wantToy", "Dtoy1", "corwy4", [this] {
        corwy.pose("playAnim");
        // Corwy wishes for a toy twice, and playCnt tells the two apart. The first, during Pavvo's
        // painting, makes it 1 and leads to Pavvo's finished picture; the second, during
        // Quindle's, makes it 2 and passes the wait on to Pavvo's own wantToy.
        if (++playCnt == 2) return ask(pavvo, "wantToy");
        sequence.after(20, [this] {
            showTable(true);
            man.pose("normal1");
            // Seat pose and chair pose are separate clips, so both get the picture; otherwise it
            // would be gone once he moved to his chair.
            Clip& painted = child("pavvo4");
            painted.setTrait("paint", "paint-bat");
            child("pavvo5").setTrait("paint", "paint-bat");
            become(pavvo, painted, "normal");
            ask(pavvo, "pickMe2");
        });
    });
    onTap(pavvo, "pickMe2", "pavvo4", [this] {
        carry(pavvo, "Dpavvo", child("hitPavvo1"), kAtPavvoChair);
        child("pavvo4").x = -500;
        child("chair1").gotoAndStop(2);
    });
    answerByDrop(pavvo, "pickMe2", "Dpavvo", "hitPavvo1", [this] {
        loopCntJ = 0;
        become(pavvo, child("pavvo5"), "showTattoAnim");
        closeUp(2);
    });

    onTap(man, "wantCorwy", "corwy4", [this] { carry(corwy, "Dcorwy", child("hitTable"), kAtSeat); });
    // While Corwy is painted the others fill the wait: chutkiDone starts the talks fr_play and
    // fr_no, Quindle gets the bat, Pavvo gets toy2, and pavvoPlayDone ends the painting.
    answerByDrop(man, "wantCorwy", "Dcorwy", "hitTable", [this] {
        loopCntL = 0;
        become(corwy, child("corwy5"), "blank", false);
        paintSomeone("dipAnimCorwy", "corwy");
        quindle.pose("lookMan");
        playEffects("tense");
        sequence.after(20, [this] { pavvo.pose("chutkiAnim"); });
    });
    answerByDrop(quindle, "wantBat", "Dbat", "quindle4", [this] {
        quindle.pose("batAnim");
        // Cleared ahead of the ball game, whose script counts four rounds on loopCntJ before it
        // calls pavvoPlayDone.
        loopCntJ = 0;
        pavvo.pose("normal");
        ask(pavvo, "wantToy1");
    });
    answerByDrop(pavvo, "wantToy1", "Dtoy2", "pavvo5", [this] { pavvo.pose("playAnim1"); });

    // The zone over the seat takes this tap, not Corwy's clip. actHintL makes hitTable pressable
    // for the wish, and the tap turns its input off again.
    onTap(corwy, "pickMe2", "hitTable", [this] {
        child("hitTable").setInput(false);
        carry(corwy, "Dcorwy", child("hitCorwyChair"), kAtCorwyChair);
    });
    answerByDrop(corwy, "pickMe2", "Dcorwy", "hitCorwyChair", [this] {
        loopCntL = 0;
        Clip& seated = child("corwy4");
        seated.setTrait("paint", "paint-spider");
        become(corwy, seated, "showTatooAnim");
        corwy.mood.rest();
        closeUp(3);
    });

    onTap(man, "wantQuindle", "quindle4", [this] { carry(quindle, "Dquindle", child("hitTable"), kAtSeat); });
    // Quindle's wait uses Corwy's wantToy a second time; playCnt then reaches 2 and Pavvo's drop
    // below finishes her picture.
    answerByDrop(man, "wantQuindle", "Dquindle", "hitTable", [this] {
        loopCntH = 0;
        become(quindle, child("quindle5"), "blank");
        paintSomeone("dipAnimQuindle", "quindle");
        child("pavvo5").pressableAsWhole();
        ask(corwy, "wantToy");
    });
    answerByDrop(pavvo, "wantToy", "Dtoy2", "pavvo5", [this] {
        pavvo.pose("playAnim");
        sequence.after(20, [this] {
            showTable(true);
            child("brush").show();
            man.mood.rest();
            for (const char* pose : {"quindle5", "quindle4"}) child(pose).setTrait("paint", "paint-pumpkin");
            say(quindle, child("quindle5"), "talkAnim1", "fr_thanks");
            man.pose("fr_happy");
        });
    });
    onTap(quindle, "pickMe3", "quindle5", [this] {
        carry(quindle, "Dquindle", child("hitQuindle1"), kAtQuindleChair);
        child("quindle5").x = -500;
    });
    answerByDrop(quindle, "pickMe3", "Dquindle", "hitQuindle1", [this] {
        loopCntH = 0;
        become(quindle, child("quindle4"), "normal");
        showAll({"toy1", "toy2"});
        pavvo.pose("normal");
        corwy.pose("normal");
        ask(quindle, "showTatto");
    });
    // Her pose ends in zoomPopUp, so her close-up opens from the clip and not from this handler,
    // unlike those of the boys.
    answerByTap(quindle, "showTatto", "quindle4", [this] {
        canPick = false;  // for the rest of the room
        quindle.pose("showTattoAnim");
    });
}

// A painted cheek up close; the room plays it on after a while, and it shuts by itself.
void Step7_Grimspire::closeUp(int tattoo) {
    // Picking stays off while the close-up is open. zoomOut turns it on again, except after the
    // last one.
    canPick = false;
    Clip& popUp = child("popUp");
    popUp.gotoAndStop(2);
    // The number is a frame of mc1: 2 for Pavvo, 3 for Corwy. Quindle's 1 leaves mc1 where it
    // stands.
    if (tattoo > 1) popUp.child("mc").child("mc1").gotoAndStop(tattoo);
    // The close-up's script stops it at frame 6; play() sends it on to frame 11, where zoomOut is
    // called.
    sequence.after(25, [this] { child("popUp").child("mc").play(); });
}

void Step7_Grimspire::zoomPopUp() {
    closeUp(1);
}

// popCnt alone tells whose close-up has shut: 1 is Pavvo's, 2 is Corwy's, and after that
// Quindle's. This holds as long as the children are painted in that order. The last branch leaves
// canPick false, since just the closing talk is left.
void Step7_Grimspire::zoomOut() {
    child("popUp").gotoAndStop(1);
    ++popCnt;
    if (popCnt == 1) {
        quindle.pose("lookTattoAnim");
        corwy.pose("lookTattoAnim");
        canPick = true;
    } else if (popCnt == 2) {
        quindle.pose("thumbAnim");
        say(pavvo, child("pavvo5"), "talkAnim2", "fr_amaze");
        canPick = true;
    } else {
        quindle.pose("normal");
        corwy.pose("fingerTouchAnim");
        say(pavvo, child("pavvo5"), "talkAnim", "fr_beauty");
    }
}

void Step7_Grimspire::corwyNiceDone() {
    corwy.pose("normal");
    quindle.pose("normal");
    showAll({"toy1", "toy2"});
    pavvo.pose("normal");
    ask(man, "wantCorwy");
}

void Step7_Grimspire::chutkiDone() {
    quindle.pose("lookAtPavvo");
    say(pavvo, child("pavvo5"), "talkAnim2", "fr_play");
}

void Step7_Grimspire::pavvoPlayDone() {
    showAll({"bat", "toy2"});
    pavvo.pose("laugh");
    quindle.pose("laugh");
    // The bat clip starts the ball sound twice in each round, so it is cut before the laughing
    // begins.
    sound.stopSound(SOUND_BALL);
    playAll({"laugh", "laughJ"});
    afterHappyPause([this] {
        playAll({"stopLaugh", "stopLaughJ"});
        quindle.pose("normal");
        // corwy5 has been blank since he sat down to be painted, so he needs his own pose back
        // before he can be asked for.
        become(corwy, child("corwy5"), "normal");
        pavvo.pose("normal");
        quindle.mood.rest();
        man.pose("normal1");
        showTable(true);
        ask(corwy, "pickMe2");
    });
}

void Step7_Grimspire::thumbShown() {
    quindle.pose("normal");
}

void Step7_Grimspire::quindleTalkDone() {
    const std::string said = talkDone(quindleTalk);
    // pose() gives back a value; the comma and void() drop it, so that the return fits a void
    // method.
    if (said == "fr_where") return quindle.pose("lookBaloon"), void();
    if (said == "fr_welcome") {
        corwy.pose("normal");
        pavvo.pose("normal");
        loopCnt = 0;
        return quindle.pose("fr_view3"), void();
    }
    if (said == "fr_hi") {
        quindle.pose("fr_view2");
        corwy.pose("fr_view2");
        pavvo.pose("fr_view3");
        man.pose("normal");
        return ask(man, "pickMe");
    }
    if (said == "fr_ok") {
        quindle.pose("normal");
        pavvo.pose("normal");
        return ask(man, "wantPavvo");
    }
    if (said == "fr_no") {
        quindle.pose("normal");
        return ask(quindle, "wantBat");
    }
    if (said == "fr_thanks") {
        quindle.pose("normal");
        man.pose("normal");
        ask(quindle, "pickMe3");
    }
}

void Step7_Grimspire::corwyTalkDone() {
    const std::string said = talkDone(corwyTalk);
    if (said == "fr_thanks" || said == "fr_ok") corwy.pose("normal");
}

void Step7_Grimspire::pavvoTalkDone() {
    const std::string said = talkDone(pavvoTalk);
    if (said == "fr_thanks") {
        loopCnt = 0;
        pavvo.pose("fr_view2");
        corwy.pose("fr_view1");
        return say(quindle, child("quindle2"), "talkAnim5", "fr_welcome");
    }
    if (said == "fr_play") {
        pavvo.pose("normal");
        return say(quindle, child("quindle4"), "talkAnim1", "fr_no");
    }
    // quindle4 is made pressable before the man asks for her, because her clip is what the player
    // must tap for wantQuindle.
    if (said == "fr_amaze") {
        pavvo.pose("normal");
        corwy.pose("normal");
        loopCntL = 0;
        child("quindle4").pressableAsWhole();
        return ask(man, "wantQuindle");
    }
    if (said == "fr_beauty") {
        pavvo.pose("laugh");
        corwy.pose("laugh");
        quindle.pose("endLaugh");
        playAll({"laugh", "laughJ", "laughL"});
        bar.fill();
        afterHappyPause([this] { endRoom(); });
    }
}

// Ties frames of the clips to the room's methods. The function is static, so the scripts below
// that need the room look it up from the clip with ancestor() and do nothing when there is none.
void Step7_Grimspire::addPaintingScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step7_Grimspire;
    clip("tarooamall_01_472").at(5, stop, call(&Self::manCameInside));
    clip("tatooman_ask_01copy_474").at(10, effect("uHi")).at(23, stop, call(&Self::manHelloDone));
    clip("baby_sideL_talkforgo_02_438")
        .at(13, effect("hello1"), effect("hi"), effect("hello2"))
        .at(32, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(33, silence(SOUND_QUINDLETALK))
        .at(38, stop, call(&Self::quindleTalkDone));
    // talkPass counts the rounds of a talk, and the stop frame behind it reports the end.
    // fr_whoWant has two passes in kManTalks, so the clip comes by frame 25 twice before it runs
    // on to frame 30 and manTalkDone.
    clip("tatooman_ask_01_499")
        .at(25, talkPass(&Self::loopCntM, &Self::manTalk, "manBox"))
        .at(30, stop, call(&Self::manTalkDone));
    clip("tatooman_ask_02_502")
        .at(23, talkPass(&Self::loopCntM, &Self::manTalk, "manBox"))
        .at(28, stop, call(&Self::manTalkDone));
    clip("tatooman_ask_no_507").at(4, effect("uNo")).at(16, stop, call(&Self::manNoDone));
    clip("baby_sideL_sayok__411")
        .at(9,
            [](Clip& clip) {
                if (auto* room = clip.ancestor<Self>(); room && room->quindleTalk.code == "fr_ok")
                    room->playEffects("ok");
            })
        .at(19, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(26, stop, call(&Self::quindleTalkDone));
    clip("Corwy_sayokl_step1__282")
        .at(13,
            [](Clip& clip) {
                if (auto* room = clip.ancestor<Self>(); room && room->corwyTalk.code == "fr_ok")
                    room->playEffects("corwyOk");
            })
        .at(22, talkPass(&Self::loopCntL, &Self::corwyTalk, "corwyBox"))
        .at(27, stop, call(&Self::corwyTalkDone));
    clip("tatooman_dipcolor_494").at(17, stop, call(&Self::dipDone));
    clip("tatooman_dipquindal_509").at(15, stop, call(&Self::dipDone));
    clip("tatooman_dipquindalcorwy_510").at(15, stop, call(&Self::dipDone));
    // There is no stop here: the clip goes round, and countTo calls wannaSit when loopCntH reaches
    // 2.
    clip("baby_sideL_lookattable_01_365").at(17, countTo(&Self::loopCntH, 2, call(&Self::wannaSit)));
    clip("baby_sideL_catblackpaper_415").at(22, silence(SOUND_SCISSOR)).at(25, stop, call(&Self::cutDone));
    clip("baby_sideL_lookpavveltatoo_424").at(4, effect("wow")).at(25, stop);
    clip("Corwy_lookpavveltatool_step1__287")
        .at(16, effect("corwyNice"))
        .at(28, stop, call(&Self::corwyNiceDone));
    clip("Mc_Tobricknomal_2fingerclapcopy_336")
        .at(10, effect("chutki"))
        .at(17, stop, call(&Self::chutkiDone));
    clip("pavvel_saysorry_step1__331")
        .at(10,
            [](Clip& clip) {
                auto* room = clip.ancestor<Self>();
                if (!room) return;
                const std::string& code = room->pavvoTalk.code;
                // find() also accepts a longer code that contains fr_sorry, while the two codes
                // below must match exactly.
                if (code.find("fr_sorry") != std::string::npos) room->playEffects("sorryJ");
                if (code == "fr_amaze") room->playEffects("pavvoAmazing");
                if (code == "fr_beauty") room->playEffects("pavvoBeauty");
            })
        .at(24, talkPass(&Self::loopCntJ, &Self::pavvoTalk, "pavvoBox"))
        .at(29, stop, call(&Self::pavvoTalkDone));
    clip("baby_sideL_sayboor_copy_425")
        .at(8, effect("talk"))
        .at(21, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(22, silence(SOUND_QUINDLETALK))
        .at(29, stop, call(&Self::quindleTalkDone));
    clip("baby_sideL_palyballbat_426").at(3, effect("ball")).at(8, effect("ball"));
    clip("Mc_Tobrickpalywithtoy_copy3_344").at(11, countTo(&Self::loopCntJ, 4, call(&Self::pavvoPlayDone)));
    clip("baby_sideL_thumanime_432").at(21, stop, call(&Self::thumbShown));
    clip("baby_sideL_talkforgo_02_490")
        .at(14, effect("thanks"))
        .at(24, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(25, silence(SOUND_QUINDLETALK))
        .at(29, stop, call(&Self::quindleTalkDone));
    clip("baby_sideL_showtatoocopy_433").at(10, stop, call(&Self::zoomPopUp));
    clip("Corwy_fingertuchanime_step1__290").at(11, countTo(&Self::loopCntL, 4, pose("normal")));
}

}  // namespace merrimix::grimspire
