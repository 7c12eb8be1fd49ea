// The feast, in its order: grandmother's magic hat and Quindle's trick, a cap for each, the milk and
// the turkey, a prayer, soup and pie, drinks, and thanks all round.

#include "games/maizefield/level6/step5.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::maizefield {

using namespace merrimix::cue;

namespace {

// The order matters. The first five pieces go with Quindle, gm and mom, who eat pie later, and the
// last four with dad and gp, who have soup. Tapping spoonH hides either the whole list or only its
// front, so a piece moved across that border would vanish from the wrong place.
const char* const kCutlery[] = {"forkH",  "spoonGM", "forkGM",  "spoonM", "forkM",
                                "spoonD", "forkD",   "spoonGP", "forkGP"};
const char* const kPlates[] = {"plateH", "plateM", "plateD", "plateGP", "plateGM"};

}  // namespace

// The reactions here pose someone and set nextAction, but none of them puts the next question.
// That is left to the methods called from feastScripts at the last frames of the clips, such as
// babySaidYes or learntMagic, which ask whatever nextAction holds by then. A code set here must
// therefore match an answer registered for the same asker, or the story stops there.
void Step5_Maizefield::theMagic() {
    looseItems({"hat"});
    answerByDrop(gm, "gm_Dhat", "Dhat", "GM1.hit", [this] {
        // The next two questions, gm_gm1 and gm_gm2, are answered by tapping GM1, so it is made
        // pressable before either can be asked.
        GM1.pressableAsWhole();
        gm.pose("hat");
        nextAction = "gm_gm1";
    });
    answerByTap(gm, "gm_gm1", "GM1", [this] {
        gm.pose("show_hat");
        nextAction = "gm_gm2";
    });
    answerByTap(gm, "gm_gm2", "GM1", [this] {
        gm.pose("show_magic");
        nextAction = "gm_baby";
    });
    answerByTap(gm, "gm_baby", "baby1", [this] {
        quindle.pose("in_ear");
        gm.pose("in_ear");
        nextAction = "h_Dhat";
    });
    answerByDrop(quindle, "h_Dhat", "Dhat", "baby1.hit", [this] {
        giveToHer("hat");
        nextAction = "h_baby2";
    });
    answerByTap(quindle, "h_baby2", "baby1", [this] {
        quindle.pose("show_magic");
        everyone({&mom, &dad, &brindo, &gp}, "look_gm");
        gm.pose("normal");
        // No reaction in this file is tied to think_hat. It only takes h_baby2 out of nextAction
        // while the trick plays; think1Done then puts h_Dcap1 in its place.
        nextAction = "think_hat";
    });
}

void Step5_Maizefield::wannaCMagic() {
    table.show();
    quindle.pose("yes");
    gm.pose("normal_hat");
}

// Two of Quindle's clips end here, and the label of baby1 tells them apart. After wannaCMagic she
// stands at "yes", so there is a laugh first and the question waits for its callback. After
// emptyHat she stands at "yes1" and the question is put at once. The early return keeps the first
// case from asking twice.
void Step5_Maizefield::babySaidYes() {
    table.show();
    if (baby1.at("yes")) {
        gm.pose("normal_hat");
        return laughs("laugh",
                      [this] {
                          quindle.pose("look_gm");
                          gm.pose("normal_hat");
                          gm.ask(nextAction);
                      },
                      {"laugh"});
    }
    quindle.pose("look_gm");
    gm.ask(nextAction);
}

void Step5_Maizefield::emptyHat() {
    table.show();
    quindle.mood.restart();
    gm.pose("normal_hat");
    quindle.pose("yes1");
}

// Nothing is asked here, though nextAction is already gm_baby. The talk goes on through wowGranny,
// and IWillTell finally puts the question.
void Step5_Maizefield::magicDone() {
    table.show();
    child("toy").show();
    everyone({&mom, &dad, &brindo, &gp}, "clap");
    gm.pose("laugh_hat");
    laughs("clap",
           [this] {
               everyone({&brindo, &mom, &dad, &gp}, "look_gm");
               quindle.pose("wow_gm");
               gm.pose("normal_hat");
           },
           {"allClap"});
}

void Step5_Maizefield::wowGranny() {
    quindle.pose("look_gm");
    gm.pose("yes");
}

// The hat dropped on GM1 comes back into view because it has to be dragged a second time, to
// Quindle, for h_Dhat.
void Step5_Maizefield::IWillTell() {
    child("hat").show();
    quindle.mood.restart();
    quindle.pose("normal");
    gm.pose("normal");
    gm.ask(nextAction);
}

void Step5_Maizefield::toldMagic() {
    quindle.pose("yes_yes");
    gm.pose("normal");
}

// The laughter sits between the secret and the next request: h_Dhat, set when baby1 was tapped, is
// asked only in the callback, when the laughing sounds have been stopped.
void Step5_Maizefield::learntMagic() {
    everyone({&mom, &dad, &brindo, &gm, &gp}, "laugh");
    laughs("laugh1",
           [this] {
               everyone({&brindo, &mom, &dad, &gp}, "look_gm");
               gm.pose("normal");
               quindle.pose("normal");
               quindle.ask(nextAction);
           },
           {"laugh", "laughMom", "laughBrindo", "laughGP"});
}

void Step5_Maizefield::babyShowHat() {
    quindle.mood.restart();
    quindle.pose("normal_hat");
    everyone({&mom, &dad, &brindo, &gp}, "yes");
    gm.pose("yes1");
}

// babyShowHat sets four people to "yes", but only mom's clip calls this method at its end. The
// others just return to their normal pose, so h_baby2 is asked once and not four times.
void Step5_Maizefield::allSaidYes() {
    gm.pose("normal");
    everyone({&dad, &gp, &brindo, &mom}, "look_gm");
    quindle.mood.restart();
    quindle.pose("normal_hat");
    quindle.ask(nextAction);
}

void Step5_Maizefield::babyShowMagic() {
    child("toy1").show();
    everyone({&mom, &dad, &brindo, &gm, &gp}, "clap");
    laughs("laugh2",
           [this] {
               everyone({&brindo, &mom, &dad, &gp, &gm}, "normal");
               quindle.pose("normal_hat");
               // Started inside the callback, so the wait of 5 counts from the end of the laughter
               // and not from its beginning.
               sequence.after(5, [this] { quindle.pose("think1"); });
           },
           {"laugh", "allClap"});
}

void Step5_Maizefield::think1Done() {
    child("hat").show();
    quindle.bubble.close();
    quindle.mood.restart();
    quindle.pose("normal");
    // The first cap has a code, an item and a drop zone of its own. The heap called "cap" stays
    // hidden until this question has been answered.
    nextAction = "h_Dcap1";
    child("capSpot").show();
    quindle.ask(nextAction);
}

void Step5_Maizefield::theCaps() {
    looseItems({"cap1"});
    answerByDrop(quindle, "h_Dcap1", "Dcap1", "hitCap", [this] {
        // The zone is needed for this one drop only, so its input goes off again before caps from
        // the heap come into play.
        child("hitCap").setInput(false);
        child("capSpot").hide();
        quindle.pose("normal");
        // The heap starts at frame 1 because takeOut moves it one frame on for a cap taken and
        // putBack one frame back. Starting elsewhere would put the picture out of step with the
        // caps left.
        child("cap").show().gotoAndStop(1);
        randomHint();
    });
    onTap("cap", [this] {
        // One test covers the whole round of caps. "h_Dcapmom1" contains "h_Dcap", so a tap takes
        // a cap from the heap; "n_Dmilk" does not, so the heap no longer answers when the meal
        // begins.
        if (nextAction.find("h_Dcap") != std::string::npos && quindle.asks(nextAction)) pickUp(child("cap"));
    });
    for (const char* code :
         {"h_Dcapdad1", "h_DcapGP1", "h_Dcapbrindo1", "h_DcapGM1", "h_Dcapmom1", "h_Dcapbaby1"}) {
        // A code is "h_Dcap", six characters, followed by the name of the wearer's clip:
        // "h_DcapGP1" gives "GP1", whose hit area takes the drop. The name is copied into the
        // reaction because this string is gone by the time a cap is dropped. A new wearer needs a
        // code of the same shape.
        const std::string who = std::string(code).substr(6);
        answerByDrop(quindle, code, "Dcap", who + ".hit", [this, who] {
            Clip& wearer = child(who);
            wearer.setTrait("hat", "paper-cap");
            wearer.gotoAndStop("normal_cap");
            randomHint();
        });
    }
}

void Step5_Maizefield::randomHint() {
    ++randomCnt;
    // This must be read before the poses below change the label. The wearers come in random order,
    // so Quindle may or may not have her cap yet: at "normal_cap" this is true and she keeps it,
    // at "normal" it is false and she is not given one early.
    const bool capped = baby1.currentLabel().find("_cap") != std::string::npos;
    if (!randomArr.empty()) {
        nextAction = drawWithoutRepeat(randomArr, stage().random());
        // "h_Dcapdad1" leaves "dad1", which carryChanged uses as the hand's label while a cap is
        // being carried.
        currentSTR = nextAction.substr(6);
        quindle.pose(capped ? "normal_cap" : "normal").mood.restart();
        quindle.ask(nextAction);
        return;
    }
    // The draw is over, yet the milk is not asked for here. The code waits through niceHat and
    // thanx1, and brindo asks it after the laugh.
    nextAction = "n_Dmilk";
    // An empty name tells carryChanged that no wearer is wanted, so the hand is no longer sent to
    // the last one.
    currentSTR.clear();
    quindle.pose("normal_cap").mood.restart();
    sequence.after(5, [this] {
        everyone({&quindle, &mom, &dad, &brindo, &gp}, "look_gm_cap");
        gm.pose("nice");
    });
}

void Step5_Maizefield::niceHat() {
    gm.pose("normal_cap");
    quindle.pose("thanku");
}

void Step5_Maizefield::thanx1() {
    gm.pose("normal_cap");
    everyone({&brindo, &mom, &dad, &gp}, "laugh_cap");
    laughs("laugh_cap",
           [this] {
               brindo.pose("normal_cap");
               gm.pose("normal_cap");
               everyone({&mom, &dad, &gp}, "look_gm_cap");
               quindle.pose("normal_cap");
               brindo.ask(nextAction);
           },
           {"laugh", "laughBrindo", "laughMom", "laughGP"});
}

// After the shared turkey the table splits: dad and gp have soup while Quindle, mom and gm have
// pie. The two courses overlap and either may end first, so the steps from the soup onwards check
// who is still eating before they show the table or ask for drinks.
void Step5_Maizefield::theMeal() {
    looseItems({"milk"});
    answerByDrop(brindo, "n_Dmilk", "Dmilk", "brindo1.hit", [this] {
        brindo.pose("milk");
        quindle.pose("normal_cap").mood.restart();
        nextAction = "h_Dturkey";
        quindle.ask(nextAction);
    });
    onTap(quindle, "h_Dturkey", "plate2", [this] {
        pickUp(child("plate2"));
        // hitServe takes the turkey now and the pie later. Its input goes off after either drop,
        // and picking up the next dish points at it anew.
        pointAt(child("hitServe"), "drop_turkey");
    });
    answerByDrop(quindle, "h_Dturkey", "Dplate2", "hitServe", [this] {
        child("hitServe").setInput(false);
        for (const char* plate : kPlates) child(plate).gotoAndStop("turkey");
        quindle.pose("happy_watch");
        nextAction = "h_baby1";
    });
    answerByTap(quindle, "h_baby1", "baby1", [this] {
        everyone({&quindle, &mom, &dad, &brindo, &gp, &gm}, "prayer");
        playEffects("prayer");
        nextAction = "h_DspoonH";
    });
    for (const char* request : {"h_DspoonH", "h_Dspoon"})
        onTap(quindle, request, "spoonH", [this, request] {
            pickUp(child("spoonH"));
            stopPointing();
            // The turkey is for the whole table, so all nine pieces go. With the pie only the
            // first five go, forkH to forkM, since dad and gp have their soup. The request is a
            // plain character pointer, so it is compared as a string_view: == on the pointer
            // itself would compare addresses, not text.
            const int hidden = std::string_view(request) == "h_DspoonH" ? 9 : 5;
            for (int n = 0; n < hidden; ++n) child(kCutlery[n]).hide();
        });
    answerByDrop(quindle, "h_DspoonH", "DspoonH", "baby1.hit", [this] {
        giveToHer("normal_spoonH");
        everyone({&gm, &mom, &gp, &dad}, "normal_spoonH");
        nextAction = "h_baby5";
        quindle.ask(nextAction);
    });
    answerByTap(quindle, "h_baby5", "baby1", [this] {
        for (const char* plate : kPlates) child(plate).hide();
        table.hide();
        everyone({&quindle, &dad, &mom, &gp, &gm}, "eat_turkey");
        nextAction = "d_Dsoup";
    });
    for (const char* bowl : {"soupD", "soupGP"})
        onTap(dad, "d_Dsoup", bowl, [this, bowl] {
            pickUp(child(bowl));
            pointAt(child("hitSoup"), "drop_soup");
        });
    answerByDrop(dad, "d_Dsoup", "Dsoup", "hitSoup", [this] {
        child("hitSoup").setInput(false);
        // The two plates change to their soup picture while hidden and stay so during the meal;
        // soupDone brings them back.
        for (const char* plate : {"plateD", "plateGP"}) child(plate).hide().gotoAndStop("soup");
        dad.pose("soup");
        gp.pose("soup");
        table.gotoAndStop("granny");
        quindle.pose("normal_cap");
        nextAction = "h_Dpie";
        quindle.ask(nextAction);
    });
    onTap(quindle, "h_Dpie", "pie", [this] {
        pickUp(child("pie"));
        pointAt(child("hitServe"), "drop_pie");
    });
    answerByDrop(quindle, "h_Dpie", "Dpie", "hitServe", [this] {
        child("hitServe").setInput(false);
        sendAll({"plateH", "plateGM", "plateM"}, "pie");
        everyone({&quindle, &gm, &mom}, "normal_cap");
        nextAction = "h_Dspoon";
        quindle.ask(nextAction);
    });
    answerByDrop(quindle, "h_Dspoon", "DspoonH", "baby1.hit", [this] {
        giveToHer("normal_spoonH");
        everyone({&gm, &mom}, "normal_spoonH");
        nextAction = "h_baby7";
        quindle.ask(nextAction);
    });
    answerByTap(quindle, "h_baby7", "baby1", [this] {
        for (const char* plate : kPlates) child(plate).hide();
        everyone({&quindle, &mom, &gm}, "eat_pie");
        nextAction = "d_Dglass";
        // The drinks need both courses out of the way. If dad has left "soup" by now, his soup is
        // finished and he is asked here. If not, only the table is hidden, and soupDone sees
        // d_Dglass in nextAction and asks him later. Between them the two places put the question
        // once, whichever order the meals take.
        if (!dad1.at("soup")) {
            showAll({"plateD", "plateGP"});
            table.show().gotoAndStop("grandpa");
            dad.ask(nextAction);
        } else {
            table.hide();
        }
    });
}

void Step5_Maizefield::happyDone() {
    Clip& milk = child("milk");
    milk.show().nextFrame();
    // The milk has been drunk, so it is shown as a picture only: without input it cannot be picked
    // up again.
    milk.setInput(false);
    brindo.pose("normal_cap");
    quindle.pose("normal_cap").mood.restart();
    quindle.ask(nextAction);
}

// Called after the second pass of Quindle's prayer clip. The sound is stopped by hand, and the
// question due is h_DspoonH, set when she was tapped.
void Step5_Maizefield::prayerDone() {
    sound.stopSound(SOUND_PRAYER);
    everyone({&quindle, &mom, &dad, &brindo, &gp, &gm}, "normal_cap");
    quindle.mood.restart();
    quindle.ask(nextAction);
}

// Quindle's plate decides when the turkey is over for her, mom and gm together, and dad's soup is
// asked for here. turkeyDoneD clears up for dad and gp at their own pace and asks nothing, so
// d_Dsoup is not put twice.
void Step5_Maizefield::turkeyDone() {
    loopCntH = loopCntGM = 0;
    for (const char* shown :
         {"plateH", "plateM", "plateGM", "spoonH", "forkH", "spoonM", "forkM", "spoonGM", "forkGM"})
        child(shown).show();
    table.show();
    everyone({&quindle, &mom, &gm}, "normal_cap");
    quindle.mood.restart();
    child("plateH").nextFrame();
    child("plateGM").nextFrame();
    dad.ask(nextAction);
}

void Step5_Maizefield::turkeyDoneD() {
    gp.pose("normal_cap");
    dad.pose("normal_cap");
    for (const char* shown : {"spoonD", "forkD", "plateD", "spoonGP", "forkGP", "plateGP"})
        child(shown).show();
    child("plateD").nextFrame();
    child("plateGP").nextFrame();
}

// Both of gm's eating clips end here, the turkey as well as the pie. After the turkey nextAction
// has not got as far as m_Djuice, so the last line does nothing; after the pie it asks for the
// juice if dad already has his glass.
void Step5_Maizefield::eatDoneGM() {
    loopCntGM = 0;
    showAll({"plateGM", "spoonGM", "forkGM"});
    table.show().gotoAndStop(2);
    gm.pose("normal_cap");
    if (nextAction == "m_Djuice") askJuice();
}

void Step5_Maizefield::eatDoneM() {
    showAll({"plateM", "spoonM", "forkM"});
    mom.pose("normal_cap");
    child("plateM").nextFrame();
}

// This is the other half of the test made when h_baby7 is answered. If the pie has not been
// started yet, nextAction is not d_Dglass, so the table is only put back and the question is left
// to that answer. Otherwise the pie is under way or over, and dad is asked here.
void Step5_Maizefield::soupDone() {
    gp.pose("normal_cap");
    dad.pose("normal_cap");
    child("plateD").show().gotoAndStop(5);
    child("plateGP").show().nextFrame();
    if (nextAction == "d_Dglass") {
        table.show();
        // gm may still be at her pie when the soup ends, so the table takes the label "grandpa";
        // when she has finished it goes to frame 2, as eatDoneGM and pieDone leave it.
        GM1.at("eat_pie") ? table.gotoAndStop("grandpa") : table.gotoAndStop(2);
        dad.ask(nextAction);
    } else {
        table.show().gotoAndStop(2);
    }
}

void Step5_Maizefield::pieDone() {
    loopCntH = loopCntGM = 0;
    for (const char* shown :
         {"plateH", "plateM", "plateGM", "spoonH", "forkH", "spoonM", "forkM", "spoonGM", "forkGM"})
        child(shown).show();
    table.show().gotoAndStop(2);
    everyone({&quindle, &mom, &gm}, "normal_cap");
    quindle.mood.restart();
    for (const char* plate : {"plateM", "plateGM", "plateH"}) child(plate).nextFrame();
    // True only if dad got his glass while the pie was still being eaten. In the other order
    // nextAction is still d_Dglass here, and the juice is asked for when the glass is dropped.
    if (nextAction == "m_Djuice") askJuice();
}

void Step5_Maizefield::theDrinks() {
    for (const char* glass : {"glass1", "glass2"})
        onTap(dad, "d_Dglass", glass, [this, glass] { pickUp(child(glass)); });
    answerByDrop(dad, "d_Dglass", "Dglass", "dad1.hit", [this] {
        dad.pose("glass");
        gp.pose("glass");
        child("glass1").gotoAndStop(2);
        child("glass2").gotoAndStop(2);
        nextAction = "m_Djuice";
        // While mom is at "eat_pie" her question has to wait, and eatDoneGM or pieDone puts it
        // when the pie ends. nextAction must be set before this test, since those two look for it.
        if (!mom1.at("eat_pie")) askJuice();
    });
    for (const char* juice : {"juice1", "juice2"})
        onTap(mom, "m_Djuice", juice, [this, juice] { pickUp(child(juice)); });
    answerByDrop(mom, "m_Djuice", "Djuice", "mom1.hit", [this] {
        mom.pose("juice");
        gm.pose("juice");
        quindle.pose("normal_cap").mood.restart();
        nextAction = "h_Dglass3";
        quindle.ask(nextAction);
    });
    onTap(quindle, "h_Dglass3", "glass3", [this] { pickUp(child("glass3")); });
    answerByDrop(quindle, "h_Dglass3", "Dglass3", "baby1.hit", [this] {
        giveToHer("glass3");
        // h_baby6 is not asked yet. It stays in nextAction through the compliments in waterDoneH,
        // niceMeal, thanxSon and wellDoneGranny, and think2Done asks it, so none of these may
        // change nextAction.
        nextAction = "h_baby6";
    });
    answerByTap(quindle, "h_baby6", "baby1", [this] {
        quindle.pose("thanku_all");
        everyone({&brindo, &mom, &dad, &gp}, "look_gm_cap");
        gm.pose("normal_cap");
        nextAction = "n_brindo1";
    });
    answerByTap(brindo, "n_brindo1", "brindo1", [this] {
        brindo.pose("thanx_everyone");
        quindle.pose("look_brindo_cap");
        playEffects("brindo");
        // This is the last answer of the feast, so picking up is switched off while brindo gives
        // his thanks and the finale follows.
        canPick = false;
    });
}

void Step5_Maizefield::waterDoneD() {
    everyone({&brindo, &gp, &dad}, "normal_cap");
    for (const char* drink : {"milk", "glass1", "glass2"}) child(drink).show().nextFrame();
    child("milk").setInput(false);
}

// No question here: Quindle was asked for glass3 as soon as the juice was dropped, so this may run
// before or after her answer.
void Step5_Maizefield::juiceDoneM() {
    gm.pose("normal_cap");
    mom.pose("normal_cap");
    for (const char* drink : {"juice1", "juice2"}) child(drink).show().nextFrame();
}

void Step5_Maizefield::waterDoneH() {
    quindle.pose("normal_cap");
    Clip& glass = child("glass3");
    glass.show().nextFrame();
    glass.setInput(false);
    dad.pose("nice_meal");
}

void Step5_Maizefield::niceMeal() {
    everyone({&brindo, &mom, &dad, &gp}, "look_gm_cap");
    gm.pose("thanx_son");
}

void Step5_Maizefield::thanxSon() {
    gm.pose("normal_cap");
    dad.pose("normal_cap");
    quindle.pose("tap_arm");
}

void Step5_Maizefield::wellDoneGranny() {
    everyone({&mom, &dad, &brindo, &gm, &gp}, "laugh_cap");
    laughs("laugh_cap1",
           [this] {
               brindo.pose("normal_cap");
               gm.pose("normal_cap");
               everyone({&mom, &dad, &gp}, "look_gm_cap");
               quindle.pose("normal_cap");
               sequence.after(5, [this] { quindle.pose("think2"); });
           },
           {"laugh", "laughMom", "laughBrindo", "laughGP"});
}

void Step5_Maizefield::think2Done() {
    sound.stopSound(SOUND_FINGERCLAP);
    quindle.pose("normal_cap").mood.restart();
    quindle.ask(nextAction);
}

// Four people start their thanks together, but only the end of mom's clip calls thanxSweetHeart,
// so brindo asks n_brindo1 once.
void Step5_Maizefield::thanxAll() {
    sound.stopSound(SOUND_THANX);
    quindle.pose("look_GP_cap").mood.restart();
    everyone({&gm, &mom, &gp, &dad}, "thanx");
}

void Step5_Maizefield::thanxSweetHeart() {
    quindle.pose("look_GP_cap").mood.restart();
    gm.pose("normal_cap");
    everyone({&mom, &gp, &dad}, "look_gm_cap");
    brindo.pose("normal_cap");
    brindo.ask(nextAction);
}

// The laughter is started with playAll and not through laughs, because no question follows that
// would need it stopped: the finale takes over from here.
void Step5_Maizefield::thanxEveryone() {
    quindle.pose("end_laugh");
    everyone({&gm, &mom, &gp, &dad, &brindo}, "laugh_cap");
    playAll({"laugh", "laughMom", "laughBrindo", "laughGP"});
    beginFinale();
    endWithLaugh();
}

// These cues turn the end of a clip into the next step of the story. Most last frames stop the
// clip and call one of the methods above, which poses the next speaker or asks nextAction. Without
// its cue a clip would leave the story waiting, so the frame numbers must stay within the clips
// they belong to.
void Step5_Maizefield::feastScripts(Scripts& clip) {
    using merrimix::cue::stop;
    bubbleScript(clip("hintquindleste05_862"), 3, call(&Self::actHintH));
    bubbleScript(clip("hintgmste05_872"), 3, call(&Self::actHintGM));
    bubbleScript(clip("hintdadste05_864"), 3);
    bubbleScript(clip("hintmomste05_866"), 3);
    bubbleScript(clip("hintbrindoste05_870"), 3);
    bubbleScript(clip("hintgpste05_868"), 3);
    // Builds the cue that ends a meal. The eater's clip keeps looping until the dish inside it
    // stands at "loop3"; on earlier passes the cue returns before it stops anything. The three
    // values are captured by copy because the cue runs long after this method has returned.
    const auto meal = [](const char* plate, void (Self::*done)(), bool resets = true) {
        return [plate, done, resets](Clip& eat) {
            auto* level = eat.ancestor<Self>();
            Clip* dish = eat.find(plate);
            if (!level || !dish || !dish->at("loop3")) return;
            eat.stop();
            level->sound.stopSound(SOUND_EATC);
            // Only Quindle's two meals clear her counter. The other eaters pass false, so that one
            // of them finishing does not disturb a count of hers.
            if (resets) level->loopCntH = 0;
            (level->*done)();
        };
    };
    // loopCntH is shared by several of Quindle's clips: the prayer, the two talks to gm and the
    // happy watching all count on it. A new clip of hers that uses it must not play while another
    // is counting.
    clip("bodyBabypray_234").at(11, onPassOf(&Self::loopCntH, 2, call(&Self::prayerDone)));
    clip("bodyBabyWowgranny_238")
        .at(7, effect("talk"))
        .at(33, againFrom("playA", 2, {effect("stopTalk")}, &Self::loopCntH))
        .at(40, stop, call(&Self::wowGranny));
    // She says yes twice in one clip, so the first sound is silenced at frame 17 before it is
    // started again.
    clip("bodyBabyyesyes_240")
        .at(9, effect("yes"))
        .at(17, silence(SOUND_YES), effect("yes"))
        .at(30, stop, silence(SOUND_YES), send("baby1", "learnt_magic"));
    clip("bodyBabyIlearntmagic_241")
        .at(6, effect("talk"))
        .at(31, effect("stopTalk"))
        .at(37, stop, call(&Self::learntMagic));
    clip("bodyBabynormal4copy2_245")
        .at(3, effect("talk"))
        .at(29, effect("stopTalk"))
        .at(33, stop, call(&Self::babyShowHat));
    clip("bodyBabyabracadabra_247")
        .at(5, effect("talk"))
        .at(21, effect("stopTalk"))
        .at(22, effect("magic"))
        .at(42, stop, call(&Self::babyShowMagic));
    clip("bodyBabythinkinganimation_249")
        .at(21,
            [](Clip& think) {
                if (auto* level = think.ancestor<Self>()) level->quindle.bubble.think("think1");
            })
        .at(41,
            [](Clip& think) {
                if (auto* level = think.ancestor<Self>()) level->quindle.bubble.close();
            })
        .at(42, stop, call(&Self::think1Done));
    clip("bodyBabyThankugranny_254")
        .at(6, effect("thanx"))
        .at(27, silence(SOUND_THANX))
        .at(33, stop, call(&Self::thanx1));
    clip("bodyBabythinkinganimation_268").at(26, effect("fingerClap")).at(38, stop, call(&Self::think2Done));
    clip("bodyBabysaystothanks_270")
        .at(11, effect("talk"))
        .at(52, effect("stopTalk"))
        .at(54, effect("loveYouAll"))
        .at(72, stop, call(&Self::thanxAll));
    clip("bodyBaby_sayyes_step5_278").at(6, effect("yes")).at(33, stop, call(&Self::babySaidYes));
    clip("bodyBaby_sayyes_newone_279").at(6, effect("yes")).at(35, stop, call(&Self::babySaidYes));
    clip("bodyBabytap_281").at(29, stop, send("baby1", "well_done"));
    clip("bodyBabyWelldonegranny_282")
        .at(6, effect("talk"))
        .at(34, againFrom("playA", 2, {effect("stopTalk")}, &Self::loopCntH))
        .at(41, stop, call(&Self::wellDoneGranny));
    clip("bodyBabyhappy_withcap_step6_286").at(13, onPassOf(&Self::loopCntH, 3, call(&Self::happyDone)));
    // The clip loops, so the eating sound of the pass before is cut off first; otherwise it could
    // run on under the new one.
    clip("bodyBabynormalforkandknifecopy_258")
        .at(22, silence(SOUND_EATC), effect("eat"))
        .at(35, meal("soupH", &Self::pieDone));
    clip("bodyBabynormalforkandknifecopy3_283")
        .at(21, silence(SOUND_EATC), effect("eat"))
        .at(30, meal("soupH", &Self::turkeyDone));
    clip("glass111copy_267").at(67, stop, call(&Self::waterDoneH));
    clip("Mc_GmsittingYouwantedhat_297")
        .at(5,
            [](Clip& hat) {
                if (auto* level = hat.ancestor<Self>())
                    level->everyone({&level->quindle, &level->brindo, &level->dad, &level->mom, &level->gp},
                                    "look_gm");
            })
        .at(31, againFrom("playA", 2, {}, &Self::loopCntGM))
        .at(36, stop, call(&Self::wannaCMagic));
    clip("Mc_Gmshoweveryonehat_298")
        .at(31, againFrom("playA", 2, {}, &Self::loopCntGM))
        .at(36, stop, call(&Self::emptyHat));
    clip("Mc_Gmabracadabra_299")
        .at(17, effect("magic"))
        .at(25, silence(SOUND_MAGIC))
        .at(39, stop, call(&Self::magicDone));
    clip("Mc_GmsittingYes_come_304").at(40, stop, call(&Self::IWillTell));
    clip("Mc_Gmsittingtalkh_307").at(32, stop, call(&Self::toldMagic));
    clip("Mc_Gmsittingnicehat_311").at(7, effect("niceGM")).at(40, stop, call(&Self::niceHat));
    clip("Mc_Gmsittingforkandknifecopy_313").at(30, meal("soupGM", &Self::eatDoneGM, false));
    clip("Mc_Gmsittingforkandknifecopy3_324").at(35, meal("soupGM", &Self::eatDoneGM, false));
    clip("Mc_GmThankyousweetheart_319").at(8, effect("love_youALL")).at(33, stop, send("GM1", "normal_cap"));
    clip("Mc_GmThankyou_322").at(7, effect("thanxGM")).at(32, stop, call(&Self::thanxSon));
    clip("momcomeforkandknifecopy_343").at(30, meal("soupM", &Self::eatDoneM, false));
    clip("momcomeforkandknifecopy3_351").at(35, meal("soupM", &Self::eatDoneM, false));
    clip("momcomenormal1copy_346").at(33, stop, call(&Self::thanxSweetHeart));
    clip("momcomeyes_348").at(5, effect("allYes")).at(24, stop, call(&Self::allSaidYes));
    clip("lemonmlikshakecopy_317").at(46, stop, call(&Self::juiceDoneM));
    clip("Dad_normalcopy3_155")
        .at(6,
            [](Clip& eat) {
                if (auto* level = eat.ancestor<Self>()) ++level->loopCntD;
            })
        .at(35, meal("soup", &Self::soupDone, false));
    clip("Dad_normaleatturkey_step6copy_165")
        .at(6,
            [](Clip& eat) {
                if (auto* level = eat.ancestor<Self>()) ++level->loopCntD;
            })
        .at(30, meal("soup", &Self::turkeyDoneD, false));
    // An end like this only returns the speaker to a resting pose and asks nothing. The story
    // moves on from another clip that plays at the same time.
    clip("Dad_lipsingyes_162").at(16, stop, send("dad1", "normal"));
    clip("Dad_lipsingyescopy_163")
        .at(4,
            [](Clip& nice) {
                if (auto* level = nice.ancestor<Self>())
                    level->everyone({&level->quindle, &level->brindo, &level->mom, &level->gp, &level->gm},
                                    "look_dad");
            })
        .at(32, stop, call(&Self::niceMeal));
    clip("glass111copy2_120").at(40, stop, call(&Self::waterDoneD));
    clip("brindo_Thankueveryone_198").at(47, stop, call(&Self::thanxEveryone));
    clip("brindo_yes_203").at(26, stop, send("brindo1", "normal"));
    // Grandpa eats and drinks until he is turned to another pose: nothing counts his passes.
    clip("Mc_juicedrinkingcopy_106").at(35, [](Clip& eat) {
        auto* level = eat.ancestor<Self>();
        if (!level || level->loopCntGP != 3) return;
        eat.stop();
        level->loopCntGP = 0;
        level->gp.pose("normal_cap");
    });
    clip("Mc_grandpaeatturkey_step6_132").at(30, [](Clip& eat) {
        auto* level = eat.ancestor<Self>();
        if (!level || level->loopCntGP != 3) return;
        eat.stop();
        level->loopCntGP = 0;
        level->gp.pose("normal_cap");
    });
    clip("Mc_yes_124").at(23, stop, send("GP1", "normal"));
    clip("Mc_Thankyousweetheart_122").at(32, stop, send("dad1", "normal_cap"));
}

}  // namespace merrimix::maizefield
