// Quindle and dad come aboard, the lady brings drinks, the saxophones play and the drummer drums on.

#include "games/confettix/level2/step2.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::confettix {

using namespace cue;

void Step2_Confettix::decideFirstAction() {
    placeBubble(santaAsker, {419, 181});  // low over the drums, its tail on his head
    playEffects("appearSound");
    baby.gotoAndStop("comeInCruise");
    dadMc.gotoAndStop("comeInCruise");
}

void Step2_Confettix::comeInCruiseDone() {
    dadMc.gotoAndStop("normal");
    baby.gotoAndStop("normal");
    placeBubble(quindle, {811.65, 183.55});
    open(quindle, "pickUs");
}

// Registers what the player can do in this chapter. The requests run from seating the guests,
// through the lady's drinks and saxophone, to Quindle's saxophone and the tap on santa.
void Step2_Confettix::arriving() {
    onTap(quindle, "pickUs", "hitBothPlace", [this] {
        stopPointing();
        // Quindle and dad are carried as one: both clips go blank and frame 2 of Dbaby stands for
        // the pair. Setting it down splits them again into dad1 and baby1.
        carrying.take(Dbaby.gotoAndStop(2));
        baby.gotoAndStop("blank");
        dadMc.gotoAndStop("blank");
        quindle.bubble.takeDown();
        quindle.mood.rest();
        enable(hitBoth1Place, "both1Lbl");
    });
    setDown(quindle, "pickUs", "Dbaby", hitBoth1Place, [this] {
        dad.appearAs(dad1, "ExpNormalSit");
        dad1.pressableAsWhole();
        quindle.appearAs(baby1, "lookAtMusician");
        baby1.pressableAsWhole();
        // loopCnt is zeroed before a pose that repeats. "lookAtMusician" is scripted with
        // onPass(3, ...), so a count left over from an earlier loop could end it too soon.
        loopCnt = 0;
        playEffects("watch");
    });

    answerByDrop(ladyAsker, "wantInstruL", "DsaxophoneMc", "lady", [this] {
        santa.gotoAndStop("normal");
        // The drums fall silent for the lady's solo, and the tap on santa further down starts them
        // again.
        drumming(false);
        loopCnt = 0;
        playEffects("ladySaxophone");
        lady.gotoAndStop("PlaySaxophone");
    });
    answerByDrop(quindle, "wantInstument", "DsaxophoneMc1", "baby1", [this] {
        playEffects("babySaxoPh");
        loopCnt = 0;
        baby1.gotoAndStop("playMusics");
        musicLow();
    });
    answerByTap(santaAsker, "clkdSantaFrNoise", "santa", [this] {
        musicLow();
        drumming(true);
        placeBubble(quindle, {169, 169}, {-1, 1});  // its tail on her head, not between her and dad
        open(quindle, "wantCurvedSlide");
    });
}

void Step2_Confettix::lookAtMusicianDone() {
    baby1.gotoAndStop("wowSay");
}

void Step2_Confettix::wowSayDone() {
    baby1.gotoAndStop("normal");
    playEffects("appearSound");
    lady.gotoAndStop("comeinLcruise");
}

void Step2_Confettix::comeinLcruiseDone() {
    lady.pressableAsWhole().gotoAndStop("normal");
    placeBubble(ladyAsker, {283, 156});
    askForDrink();
}

// A glass goes to each guest in turn, in an order drawn as each is taken.
void Step2_Confettix::drinks() {
    onTap(ladyAsker, "wantDrink", "hitTrayPlace", [this] {
        hitTrayPlace.setInput(false);
        carrying.take(child("Dglass").gotoAndStop(1));
        // trayCount counts glasses taken and picks the tray's frame, while drinkCount below counts
        // glasses delivered. With a glass in hand the first may be 2 and the second still 1.
        ++trayCount;
        lady.gotoAndStop("normal");
        child("lady.ladyMc.trayMc").gotoAndStop(trayCount);
        ladyAsker.mood.restart();
        // The hint label is built from the guest's clip name: "doc" gives "docDrinkLbl".
        hand1.gotoAndStop(nextOrder + "DrinkLbl");
    });
    // guest is captured by value because the handlers run long after this loop has ended. The
    // condition compares it with nextOrder, so a glass dropped on a guest who was not named is not
    // accepted.
    for (const char* guest : {"doc", "dad1", "baby1"})
        onDrop(
            "Dglass", guest, [this, guest] { return ladyAsker.asks("wantDrink") && nextOrder == guest; },
            [this, guest] {
                rightAct(ladyAsker);
                lady.gotoAndStop("normal");
                child(guest).gotoAndStop("drinkJuice");
                // The first and second deliveries make the count 1 and 2 and ask again; the third
                // makes it 3, and the lady goes on to want her saxophone.
                if (++drinkCount < 3) return askForDrink();
                lady.gotoAndStop("ExpNormalWT");
                open(ladyAsker, "wantInstruL");
            });
}

// The guest is drawn as she asks, so that her bubble can show whose glass it is.
void Step2_Confettix::askForDrink() {
    // The drawn string does three jobs: it is matched against the guest's clip name, it begins the
    // hint label, and it names a frame in the bubble. An entry in itemArray1 must therefore fit
    // all three.
    nextOrder = drawWithoutRepeat(itemArray1, stage().random());
    open(ladyAsker, "wantDrink");
    ladyAsker.bubble.clip.child("hint.drinkFor").gotoAndStop(nextOrder);
}

void Step2_Confettix::PlaySaxophoneDone() {
    playEffects("ladySaxophoneStop");
    // The saxophone is back on view but cannot be taken yet; rideBackCycleAnimDone makes it
    // pressable when Santa asks for it.
    saxophoneMc.show().setInput(false);
    lady.gotoAndStop("ExpNormalWT");
    for (Clip* clapping : {&santa, &doc, &dad1}) clapping->gotoAndStop("clapLady");
    baby1.gotoAndStop("clap");
    playEffects("GroupClapSound");
    musicNormal();
    laughThen(quindle, [this] {
        playEffects("GroupClapSoundStop");
        santa.gotoAndStop("normal");
        doc.gotoAndStop("normal");
        dad1.gotoAndStop("lookSaxoPhquindle");
        baby1.gotoAndStop("playMusicTalk");
    });
}

void Step2_Confettix::playMusicTalkDone() {
    baby1.gotoAndStop("normal");
    placeBubble(quindle, {192, 163}, {-1, 1});  // its tail on her hat, not by the clock
    open(quindle, "wantInstument");
}

void Step2_Confettix::playMusicsDone() {
    playAll({"ladySaxophoneStop", "babySaxoPhStop"});
    dad1.gotoAndStop("clap");
    doc.gotoAndStop("clap");
    santa.gotoAndStop("clapLady");
    lady.gotoAndStop("laughAlone");
    saxophoneMc1.show().setInput(false);
    baby1.gotoAndStop("laugh");
    playAll({"laugh", "GroupClapSound"});
    // Ends the quiet that began with musicLow when Quindle was handed her saxophone.
    musicNormal();
    laughThen(quindle, [this] {
        playEffects("GroupClapSoundStop");
        dad1.gotoAndStop("ExpNormalSit");
        doc.gotoAndStop("normal");
        santa.gotoAndStop("normal");
        lady.gotoAndStop("ExpNormalWT");
        baby1.gotoAndStop("normal");
        open(santaAsker, "clkdSantaFrNoise");
    });
}

void Step2_Confettix::arrivalScripts(Scripts& clip) {
    using cue::stop;
    clip("MC_Zip_521").at(4, stop, call(&Self::comeInCruiseDone));
    clip("Babystnd3_4normal_Look_at_musician_523").at(9, onPass(3, call(&Self::lookAtMusicianDone)));
    clip("Babystnd3_4normal_New_Dress_wow_Animation_524")
        .at(3, effect("awesomeSound"))
        .at(15, call(&Self::wowSayDone));
    // The drinking clips just return the guest to a resting pose. They do not move the story on,
    // since the next request was opened as the glass was dropped.
    clip("Babystnd_Drinking_526")
        .at(5, effect("thanksSay"))
        .at(21, effect("drinkJuice"))
        .at(40, stop, pose("normal"));
    clip("Babystnd3_4_Ialsowanttoplaysaxophone_528")
        .at(4, effect("talk"))
        .at(28, effect("stopTalk"))
        .at(31, call(&Self::playMusicTalkDone));
    clip("Babystnd3_4_Play_saxophone_529").at(23, onPass(4, call(&Self::playMusicsDone)));
    clip("Dad_juicedrink_634").at(21, stop, pose("ExpNormalSit"));
    clip("Mc_man2_Drinking_559").at(22, stop, pose("normal"));
    clip("MC_Zip_Women_731").at(3, call(&Self::comeinLcruiseDone));
    // Runs at frame 1 of the lady's figure and sets the tray from the level's trayCount, so a
    // figure that starts afresh does not show a full tray again. Outside this step ancestor gives
    // null and the tray is left alone.
    clip("Symbol21_716").at(1, [](Clip& ladyMc) {
        if (auto* level = ladyMc.ancestor<Self>()) ladyMc.child("trayMc").gotoAndStop(level->trayCount);
    });
    clip("woman_Playingsaxophone__732").at(17, onPass(5, call(&Self::PlaySaxophoneDone)));
    clip("zipout_747").at(3, stop, pose("blank"));
}

}  // namespace merrimix::confettix
