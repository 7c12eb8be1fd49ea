// The witch's candy game, a turn each, and the potion served in bowls.

#include "games/grimspire/room10/step10.h"
#include "stage/stage.h"

namespace merrimix::grimspire {

// Sets up the three parts of the game: the walk to the kitchen door, a throw for each child, and
// the serving of the bowls. The handlers are told apart by the wish that is open, so they can all
// be registered at once.
void Step10_Grimspire::candyGame() {
    ringWhileAsked("spotKitchenDoor", {&quindle}, "pickUs1", "Djodi1");
    onTap(quindle, "pickUs1", "hitJodi1", [this] {
        child("hitJodi1").setInput(false);
        // The three are carried as one, under the single drag clip "Djodi1".
        for (Asker* who : {&quindle, &corwy, &pirelle}) carry(*who, "Djodi1", child("hitJodi2"), kAtGameSpot);
    });
    // Before the kitchen door, or on the ring on its sill, clear of them as they wait.
    onDropIf(
        "Djodi1",
        [this] {
            const Point at = stage().pointer().position();
            // potion() has a drop rule for the same "Djodi1". The wish decides between them:
            // "pickUs1" here, "pickUs" there.
            return quindle.asks("pickUs1") &&
                   (child("hitJodi2").contains(at) || part("spotKitchenDoor").contains(at));
        },
        [this] {
            rightAct(quindle);
            child("hitJodi2").setInput(false);
            // The figures from the cauldron are blanked and parked at x = -500 before the ones
            // numbered 3 take over, or each child would stand there twice.
            for (const char* pose : {"quindle2", "corwy2", "prl2"}) child(pose).gotoAndStop("blank").x = -500;
            become(quindle, child("quindle3"), "normal");
            become(corwy, child("corwy3"), "normal");
            become(pirelle, child("prl3"), "normal");
            ask(witch, "doMagic");
            pointAt(child("hitWitch"), kAtWitchStirring);
        });
    answerByTap(witch, "doMagic", "hitWitch", [this] {
        // The game clip that follows shows the candy and ends in gameAppeard(), which starts the
        // turns.
        witch.mood.rest();
        witch.pose("gameAnim");
    });

    // A turn each: to the throwing spot, and a candy to throw.
    for (Asker* who : {&quindle, &corwy, &pirelle}) {
        // The stem of the child's clip names: Pirelle's "prl" gives "prl3" waiting, "Dprl" carried
        // and "prl4" at the throwing spot.
        const std::string name = who == &quindle ? "quindle" : who == &corwy ? "corwy" : "prl";
        onTap(*who, "pickMe", name + "3",
              [this, who, name] { carry(*who, "D" + name, child("hitPlace"), kAtThrowingSpot); });
        answerByDrop(*who, "pickMe", "D" + name, "hitPlace", [this, who, name] {
            // Quindle's cheer runs until this counter reaches 2, so what her earlier clips left in
            // it must be cleared before she throws.
            if (who == &quindle) loopCntH = 0;
            become(*who, child(name + "4"), "normal");
            // The bowl in the bubble holds the sweets that are left in it.
            Clip& picture = who->bubble.clip.child("hint").gotoAndStop("wantCandy");
            // The frame number of the candy is used directly for the bowl in the bubble, so the
            // two clips must keep their frames in the same order.
            picture.child("bowlLeft").gotoAndStop(child("candy").currentFrame());
            ask(*who, "wantCandy");
        });
        answerByDrop(*who, "wantCandy", "Dcandy", name + "4", [who] { who->pose("throwAnim"); });
    }

    // The bowls: the friends in random order, and Quindle last.
    onTap(witch, "givePotion", "hitTray", [this] {
        carrying.take(child("Dbowl"));
        // Moves the tray on by one frame for each bowl that is taken from it.
        child("witch1.innerMc.tray").nextFrame();
        hand1.gotoAndStop(rAct == "corwy" ? kAtCorwysBowl
                          : rAct == "prl" ? kAtPirellesBowl
                                          : kAtQuindlesBowl);
    });
    for (const char* eater : {"corwy3", "prl3", "quindle4"}) {
        const std::string name = eater;
        // rAct holds the stem of the eater's name, so "prl" accepts a drop on "prl3" and refuses
        // one on "corwy3" or "quindle4".
        onDrop(
            "Dbowl", eater, [this, name] { return witch.asks("givePotion") && name.starts_with(rAct); },
            [this, name] {
                updateScoreBar();
                hand1.gotoAndStop(1);
                // Nothing can be picked until decideRandmPotion() has chosen the next eater. For
                // Quindle, the last, it stays false.
                canPick = false;
                witch.mood.rest();
                if (name == "quindle4") {
                    witch.bubble.close();
                    child("hitTray").setInput(false);
                    witch.pose("normal");
                    return void(child("quindle4").gotoAndStop("eatAnim1"));
                }
                child(name).gotoAndStop("eatAnim1");
                // The next eater has to be drawn first, because showPotionTurn() builds the
                // picture's name from rAct.
                decideRandmPotion();
                showPotionTurn();
            });
    }
}

// The list must be filled before the first turn is decided: draw() takes from it, and an empty
// list means that it is Quindle's turn.
void Step10_Grimspire::gameAppeard() {
    rArr1 = {"corwy", "prl"};
    child("throwSpot").gotoAndStop(2);  // where each of them stands to throw
    witch.pose("normal");
    decideRandmTurn();
}

// Called once at the start and again after each friend's throw. With two names in the list, the
// first two calls ask the friends and the third asks Quindle.
void Step10_Grimspire::decideRandmTurn() {
    if (rArr1.empty()) return ask(quindle, "pickMe");
    ask(draw() == "corwy" ? corwy : pirelle, "pickMe");
}

void Step10_Grimspire::corwyTried() {
    child("candy1").show();
    corwy.pose("tense");
    playEffects("tenseL");
    loopCntL = 0;
    // Corwy shows his disappointment for a moment before he leaves; the clip of his way back calls
    // giveChance().
    sequence.after(10, [this] { corwy.pose("goAnim1"); });
}

// Puts Corwy back into his waiting figure, which is also the one that the bowl is later dropped
// on, and passes the turn on.
void Step10_Grimspire::giveChance() {
    child("corwy4").gotoAndStop("blank").x = -500;
    become(corwy, child("corwy3"), "normal");
    decideRandmTurn();
}

// The same return for Pirelle, though she comes to it by way of her cheer.
void Step10_Grimspire::prlTried() {
    child("prl4").gotoAndStop("blank").x = -500;
    become(pirelle, child("prl3"), "normal");
    decideRandmTurn();
}

// Quindle keeps her figure "quindle4" and does not go back to "quindle3", which is why the bowls
// look for her under that name. The fire goes out and its sounds stop with it.
void Step10_Grimspire::quindleHurrayDone() {
    quindle.pose("normal");
    child("pot1").gotoAndStop("fr_half");
    child("flame").gotoAndStop(1);
    sound.stopSound(SOUND_BOIL);
    sound.stopSound(SOUND_FIRE);
    witch.pose("talkAnim1");
}

void Step10_Grimspire::giveToEat() {
    witch.pose("normalTray");
    // The turns have emptied the list, so it is filled again for the bowls. The eater is drawn
    // before the witch asks, so that rAct is right when the tray is tapped.
    rArr1 = {"corwy", "prl"};
    decideRandmPotion();
    ask(witch, "givePotion");
}

void Step10_Grimspire::decideRandmPotion() {
    // An empty list stands for Quindle, which makes her the last to eat.
    rAct = rArr1.empty() ? "quindle" : draw();
    canPick = true;
}

void Step10_Grimspire::showPotionTurn() {
    // The picture and the hand change only while the bubble is at rest.
    if (!witch.bubble.resting()) return;
    witch.bubble.clip.child("hint").gotoAndStop("potionFor" + rAct);
    hand1.gotoAndStop(kAtTray);
}

void Step10_Grimspire::quindlePraised() {
    quindle.pose("eatLoop");
    corwy.pose("talkAnim2");
    pirelle.pose("talkAnim2");
}

void Step10_Grimspire::allEat() {
    sendAll({"quindle4", "corwy3", "prl3"}, "eatAnim2");
}

// Ends the room: the bar is filled and the pause button stops answering before the last laugh, and
// endRoom() waits until that is over.
void Step10_Grimspire::allLaugh() {
    quindle.pose("endLaugh");
    sendAll({"witch1", "corwy3", "prl3"}, "laugh");
    playAll({"laugh", "laughJ", "laughL", "wLaugh"});
    bar.fill();
    btnPause.setInput(false);
    endFlag = true;  // the clock can no longer lose the room
    afterHappyPause([this] { endRoom(); });
}

void Step10_Grimspire::addGameScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step10_Grimspire;
    clip("Mc_Witcheffectgame_1413")
        .at(3, effect("magic"))
        .at(9, effect("swish1"))
        .at(15, reveal("candy"), reveal("witchPitch"))
        .at(17, silence(SOUND_MAGIC))
        .at(19, stop, call(&Self::gameAppeard));
    clip("Corwy_throw_1242").at(7, effect("throw")).at(11, stop, call(&Self::corwyTried));
    clip("uyjiuyhik_1237").at(3, stop, call(&Self::giveChance));
    clip("J_throw_1282").at(10, effect("throw")).at(14, stop, effect("jHurray"), pose("hurrayAnim"));
    // Pirelle leaves after one pass of her cheer, while Quindle's runs for two before the witch
    // goes on.
    clip("J_hurry_with_hat_01_1272")
        .at(11, countTo(&Self::loopCntJ, 1, silence(SOUND_JHURRAY), pose("goAnim1")));
    clip("Symbol7eryrturtu_1263").at(3, stop, call(&Self::prlTried));
    clip("baby_throw_1220").at(7, effect("throw")).at(10, stop, effect("hurray"), pose("hurrayAnim"));
    clip("baby_Hurr_10_1210")
        .at(7, countTo(&Self::loopCntH, 2, silence(SOUND_HURRAY), call(&Self::quindleHurrayDone)));
    clip("Mc_Witchnormaltraycopy_1420").at(30, stop, call(&Self::giveToEat));
    clip("baby_eatcopy_1222").at(6, effect("slurp")).at(18, stop, pose("talkAnim2"));
    clip("baby_D2_1227").at(7, effect("yummy")).at(22, stop, call(&Self::quindlePraised));
    clip("baby_eatcopy2_1226").at(5, effect("slurp"));
    // One child's clip speaks for the group here: its last frame sends all three to eat.
    clip("J_say_OKcopy_1286").at(19, stop, call(&Self::allEat));
    clip("Corwy_normal_D1copy2_1247").at(21, stop);
    clip("baby_eat_1228").at(5, effect("slurp")).at(27, effect("slurp")).at(36, stop, call(&Self::allLaugh));
}

}  // namespace merrimix::grimspire
