// The end of the parade: grandpa to the candy shop, Quindle back to her first place, the clown's
// magic and the candies shared, and grandpa's photo of her.

#include "games/maizefield/level3/step3.h"

namespace merrimix::maizefield {

// Takes grandpa to the shop and back in two halves, with the steps of theClown between them.
// gp_gp3 and h_baby5 come first, then the clown's photo, magic and candy, and after those gp_gp4
// brings grandpa back with another candy.
void Step3_Maizefield::theShop() {
    onTap(gp, "gp_gp3", "GP2",
          [this] { carryTo(gp, child("DGP").gotoAndStop(1), child("hitGP4"), "drop_gp4"); });
    answerByDrop(gp, "gp_gp3", "DGP", "hitGP4", [this] {
        nextAction = "h_baby5";
        Clip& shop = child("stall");
        // The shop goes to frame 2 before its GP is looked up, since that child becomes grandpa's
        // clip. No animation has to end between this drop and h_baby5, so the handler asks it
        // directly.
        shop.gotoAndStop(2);
        gp.appearAs(shop.child("GP"), "talk_man");
        gp.bubble.clip.moveTo({190, 214});
        gp.bubble.mirror(false);
        quindle.pose("normal");
        quindle.ask(nextAction);
    });
    onTap(quindle, "h_baby5", "baby5",
          [this] { carryTo(quindle, child("Dbaby").gotoAndStop(3), child("hitBaby4"), "drop_baby4"); });
    answerByDrop(quindle, "h_baby5", "Dbaby", "hitBaby4", [this] {
        nextAction = "h_baby7";
        quindle.appearAs(child("baby4").pressableAsWhole(), "normal");
        quindle.bubble.clip.moveTo({364, 214});
        quindle.bubble.mirror(false);
        // h_baby7 is already stored when the clown appears, and jokerCame asks it once he is in
        // and they have laughed. His mood needs its pose set before that, because jokerCame is the
        // first to pose him. j1 starts at 2 since clowncome_1208 stops on its frame 1.
        sequence.after(15, [this] {
            Clip& clown = child("joker");
            clown.show().gotoAndStop("come_in");
            clown.takesInput = true;
            joker.mood.pose = &clown;
            clown.child("j1").gotoAndPlay(2);
            playEffects("appear");
        });
    });
    onTap(gp, "gp_gp4", "GP", [this] {
        // Grandpa's current clip is a child of the shop, so he is lifted before the shop changes
        // frame. Going back to frame 1 also runs the script that closes the shop's children to
        // input, which undoes what actHintGP opened.
        lift(gp, child("DGP").gotoAndStop(3));
        child("stall").gotoAndStop(1);
        pointAt(child("hitGP1"), "drop_gp1");
    });
    answerByDrop(gp, "gp_gp4", "DGP", "hitGP1", [this] {
        nextAction = "gp_Dcandy1";
        gp.appearAs(child("GP1").pressableAsWhole(), "normal_candy");
        gp.bubble.clip.moveTo({231, 183});  // its tail on his head, clear of the shop's bell
        quindle.pose("normal_candy");
        sound.stopSound(SOUND_EATC);
        gp.ask(nextAction);
    });
    onTap(gp, "gp_Dcandy1", "candy1", [this] {
        // candy1 also names a clip on Quindle, used by h_Dcandy1 in theClown. Here grandpa must be
        // in one of his two candy poses, so a tap while he stands otherwise takes nothing.
        if (!child("GP1").at("normal_candy") && !child("GP1").at("tense_candy")) return;
        gp.mood.restart();
        gp.pose("normal");
        carrying.take(child("Dcandy1"));
        hand1.gotoAndStop("baby4");
    });
    answerByDrop(gp, "gp_Dcandy1", "Dcandy1", "baby4", [this] {
        nextAction = "h_Dcandy1";
        quindle.pose("hurray_candy");
    });
}

// Between the answers, control passes through animations: h_baby7 leads by tookJokerPic, wantMagic
// and babySaidYes to j_joker1, and that one by magicDone and hurrayBaby4 to j_Dcandy. A pose whose
// clip lost its end script would halt the story at that point.
void Step3_Maizefield::theClown() {
    answerByTap(quindle, "h_baby7", "baby4", [this] {
        nextAction = "j_joker1";
        quindle.pose("joker_photo");
    });
    answerByTap(joker, "j_joker1", "joker", [this] {
        nextAction = "j_Dcandy";
        joker.pose("show_magic");
    });
    onTap(joker, "j_Dcandy", "candy", [this] {
        joker.mood.restart();
        joker.pose("normal");
        child("joker").childrenTakeInput = false;
        carrying.take(child("Dcandy"));
        hand1.gotoAndStop("baby4");
    });
    answerByDrop(joker, "j_Dcandy", "Dcandy", "baby4", [this] {
        nextAction = "gp_gp4";
        quindle.pose("thanx_candy");
    });
    onTap(quindle, "h_Dcandy1", "candy1", [this] {
        // Only a label that ends in candy1 offers the candy to give away: normal_candy1 passes,
        // while normal_candy and two_candy are refused. A new pose for this step has to keep that
        // ending.
        if (!child("baby4").currentLabel().ends_with("candy1")) return;
        quindle.mood.restart();
        quindle.pose("normal_candy");
        carrying.take(child("Dcandy1"));
        hand1.gotoAndStop("joker");
    });
    answerByDrop(quindle, "h_Dcandy1", "Dcandy1", "joker", [this] {
        nextAction = "h_baby8";
        quindle.pose("eat_candy");
        joker.pose("eat_candy");
    });
}

void Step3_Maizefield::jokerCame() {
    sound.stopSound(SOUND_APPEAR);
    joker.pose("laugh");
    playEffects("laughJoker");
    quindle.pose("laugh_joker");
    playEffects("laugh");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_LAUGHGP);
        joker.pose("normal");
        quindle.pose("normal").mood.restart();
        quindle.ask(nextAction);
    });
}

void Step3_Maizefield::tookJokerPic() {
    sound.stopSound(SOUND_CAMERA);
    quindle.pose("normal").mood.restart();
    sequence.after(10, [this] {
        quindle.pose("look_joker");
        joker.pose("wanna_c_magic");
    });
}

void Step3_Maizefield::wantMagic() {
    quindle.pose("yes");
    joker.pose("normal");
}

void Step3_Maizefield::babySaidYes() {
    sound.stopSound(SOUND_YES);
    quindle.pose("look_joker").mood.restart();
    joker.pose("normal");
    joker.ask(nextAction);
}

void Step3_Maizefield::magicDone() {
    sound.stopSound(SOUND_MAGIC);
    quindle.pose("hurray");
    joker.pose("normal_candy");
}

void Step3_Maizefield::hurrayBaby4() {
    sound.stopSound(SOUND_HURRAY);
    quindle.pose("normal").mood.restart();
    joker.pose("normal_candy");
    joker.ask(nextAction);
}

void Step3_Maizefield::thanx4Candy() {
    sound.stopSound(SOUND_THANX);
    quindle.pose("eat_candy");
    joker.pose("normal");
    // Her thanks also start grandpa's side of the story. Frame 3 is set first because the GP posed
    // next is looked up inside it, and once he has taken the candy tookCandyGP asks gp_gp4.
    Clip& shop = child("stall");
    shop.gotoAndStop(3);
    shop.child("GP").gotoAndStop("take_candy");
}

void Step3_Maizefield::tookCandyGP() {
    gp.pose("normal_candy");
    gp.ask(nextAction);
}

// h_Dcandy1 is already stored but held back for one more pose and a laugh. two_candy ends in
// twoCandies, which puts her in normal_candy1, the pose the tap handler accepts, and then asks.
void Step3_Maizefield::hurray2Candy() {
    sound.stopSound(SOUND_HURRAY);
    quindle.pose("two_candy").mood.restart();
    joker.pose("normal");
    gp.pose("look_baby4");
}

void Step3_Maizefield::twoCandies() {
    quindle.mood.restart();
    laughAll("laugh_candy");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_LAUGHJ);
        sound.stopSound(SOUND_LAUGHGP);
        quindle.pose("normal_candy1").mood.restart();
        gp.pose("normal");
        joker.pose("normal");
        quindle.ask(nextAction);
    });
}

void Step3_Maizefield::candyAte() {
    quindle.pose("normal").mood.restart();
    gp.pose("normal");
    joker.pose("normal");
    sound.stopSound(SOUND_EATC);
    sequence.after(10, [this] {
        quindle.pose("ask_gp");
        gp.pose("look_baby4");
    });
}

void Step3_Maizefield::askedGP() {
    quindle.pose("look_gp1");
    // The script at the end of the nod reads this label on GP1. ok1 makes it choose ok1GP, so that
    // Quindle asks h_baby8; with plain ok grandpa would do the asking.
    gp.pose("ok1");
    joker.pose("normal");
    sound.stopSound(SOUND_EATC);
}

// h_baby8 moves her to where she poses, and gp_Dcamera gives grandpa the camera. actHintH already
// shows the camera at h_baby8, but it is made pressable later, by actHintGP, when grandpa asks for
// it.
void Step3_Maizefield::thePhoto() {
    onTap(quindle, "h_baby8", "baby4",
          [this] { carryTo(quindle, child("Dbaby").gotoAndStop(3), child("hitBaby6"), "drop_baby6"); });
    answerByDrop(quindle, "h_baby8", "Dbaby", "hitBaby6", [this] {
        nextAction = "gp_Dcamera";
        quindle.appearAs(child("baby6").pressableAsWhole(), "normal");
        quindle.bubble.clip.moveTo({560, 214});
        gp.bubble.clip.moveTo({231, 183});  // its tail on his head, clear of the shop's bell
        gp.ask(nextAction);
    });
    onTap(gp, "gp_Dcamera", "camera", [this] {
        child("camera").hide().setInput(false);
        quindle.pose("normal1_noCam").mood.restart();
        carrying.take(child("Dcamera"));
        hand1.gotoAndStop("give_gp1");
    });
    answerByDrop(gp, "gp_Dcamera", "Dcamera", "GP1", [this] {
        // Matches no question registered here; it holds the place until tookQuindlePic clears
        // nextAction.
        nextAction = "none";
        gp.pose("camera");
        quindle.pose("photo");
    });
}

// The questions end here. nextAction is emptied and the rest runs without the player:
// showed_magic, grandpa's nice, and the shared end_laugh with which niceQuindle begins the finale.
void Step3_Maizefield::tookQuindlePic() {
    quindle.mood.restart();
    laughAll("laugh1");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_LAUGHJ);
        sound.stopSound(SOUND_LAUGHGP);
        for (Asker* who : {&quindle, &gp, &joker}) who->pose("normal");
        quindle.mood.restart();
        nextAction.clear();
        sequence.after(10, [this] {
            quindle.pose("showed_magic");
            gp.pose("look_baby4");
        });
    });
}

void Step3_Maizefield::showedMagic() {
    quindle.pose("look_joker");
    gp.pose("nice");
}

void Step3_Maizefield::niceQuindle() {
    laughAll("end_laugh");
    beginFinale();
    endWithLaugh();
}

}  // namespace merrimix::maizefield

namespace merrimix::maizefield {

using namespace merrimix::cue;

namespace {

/// The pass of a loop that makes `count` calls back; the loop goes on, unless it is told to stop.
template <class... Actions>
Action onCount(int Step3_Maizefield::*counter, int count, bool stops, Actions... actions) {
    // The counter belongs to the level and not to the clip, so clips given the same member share
    // it. The test is for equality: with count 5, passes 1 to 4 do nothing, the fifth acts and the
    // sixth does nothing again. A counter left over from another loop therefore acts too early or,
    // if it is already at count or past it, not at all.
    return [counter, count, stops, then = std::vector<Action>{Action(std::move(actions))...}](Clip& clip) {
        auto* level = clip.ancestor<Step3_Maizefield>();
        if (!level || ++(level->*counter) != count) return;
        // When the loop goes on, the counter keeps rising and a later step must reset it, as
        // rally1Came and rally2Came do. When it stops, the reset comes before the actions, so an
        // action can start a new count on the same member.
        if (stops) {
            clip.stop();
            level->*counter = 0;
        }
        for (const Action& action : then) action(clip);
    };
}

}  // namespace

// Ties frames of the drawn clips to the step methods. The last frame listed for a pose is usually
// where the story moves on, so a clip that is shortened or replaced has to keep a script that
// calls its method.
void Step3_Maizefield::paradeScripts(Scripts& clip) {
    using merrimix::cue::stop;
    bubbleScript(clip("hintgpste03_1012"), 3, call(&Self::actHintGP));
    bubbleScript(clip("hintpandaste03_1014"), 3, call(&Self::actHintP));
    bubbleScript(clip("hintclownste03_1017"), 3, call(&Self::actHintJ));

    // Frame 1 holds the band until rally1Coming plays it from 2, frame 33 holds it until the tap
    // sends it to go_out, and frame 48 silences and hides it.
    clip("rallyani_1054")
        .at(1, stop, [](Clip& band) { band.childrenTakeInput = false; })
        .at(33, stop, call(&Self::rally1Came))
        .at(41, call(&Self::rally1Gone))
        .at(48, stop, silence(SOUND_DRUMRALLY), [](Clip& band) { band.hide(); });
    // Frames 12 and 13 both hold the band. hiTurkey and turkeySaidHi move it by label, and the
    // panda's drop sends it to go_out, which plays on to 31.
    clip("rallyani_1087")
        .at(1, stop, [](Clip& band) { band.childrenTakeInput = false; })
        .at(12, stop, call(&Self::rally2Came))
        .at(13, stop, [](Clip& band) { band.childrenTakeInput = false; })
        .at(31, stop, call(&Self::rally2Gone));
    clip("candyshop_1126").at(1, stop, [](Clip& shop) { shop.childrenTakeInput = false; });
    clip("clown_1203").at(1, stop, [](Clip& clown) { clown.childrenTakeInput = false; });

    clip("pandanormalhi_1047").at(9, effect("hiPanda")).at(34, stop, call(&Self::pandaSaidHi));
    // Counted by hand, not with onCount, because a pass counts just while panda2 is in the mike1
    // pose. In the mike pose the test returns before the counter is touched, so that song goes on
    // until another step ends it. In mike1, passes one and two return and the third ends the song.
    clip("panda_1044").at(36, [](Clip& song) {
        auto* level = song.ancestor<Self>();
        if (!level || !level->child("panda2").at("mike1") || ++level->loopCntP < 3) return;
        song.stop();
        level->loopCntP = 0;
        level->pandaSingingDone();
    });
    clip("pandago_1049").at(1, stop).at(10, stop, call(&Self::pandaGone));
    const auto agrees = [](Clip& nod) {
        auto* level = nod.ancestor<Self>();
        if (!level) return;
        level->child("GP1").at("ok1") ? level->ok1GP() : level->okGP();
    };
    clip("GPstandnormalok_1053").at(8, effect("okGP")).at(23, stop, agrees);
    clip("GPstandnormalokcopyfff_1146").at(8, effect("yeahGP")).at(26, stop, agrees);
    clip("GPstandWaitIwill_1052")
        .at(44, againFrom("playA", 2, {}, &Self::loopCntGP))
        .at(48, stop, call(&Self::IWillBring));
    clip("GPstandnormalcamera_1147").at(3, effect("camera")).at(15, stop, call(&Self::tookQuindlePic));
    clip("GPstandnormalOhnice_1149")
        .at(32, againFrom("playA", 2, {}, &Self::loopCntGP))
        .at(36, stop, call(&Self::niceQuindle));
    clip("GPstandnormalstep03copy2_1084").at(23, stop, call(&Self::tookCandyGP));

    clip("bodyBaby3_4takeppandacopy_1186").at(2, effect("camera")).at(19, stop, call(&Self::tookPandaPic));
    // Only at her first place: raising her hands by the second band brings no band.
    clip("bodyBaby3_4normal_03copy19_1188")
        .at(13, onCount(&Self::loopCntH, 5, false, call(&Self::rally1Coming)));
    clip("bodyBaby3_4takeparadephoto_1080").at(2, effect("camera")).at(20, stop, call(&Self::tookParadePic));
    clip("bodyBaby3_4normal_03copy21_1192").at(11, onCount(&Self::loopCntH, 4, true, call(&Self::drumDone)));
    clip("bodyBaby3_4Grandpalet_sgo_1082")
        .at(12, effect("talk"))
        .at(36, againFrom("playA", 2, {effect("stopTalk")}, &Self::loopCntH))
        .at(38, effect("stopTalk"))
        .at(41, stop, call(&Self::letsGoGP));
    clip("bodyBaby3_4hicopy_1065")
        .at(11, effect("hi"), send("panda2", "look_baby5"))
        .at(24, stop, silence(SOUND_HI), call(&Self::babySaidHi));
    clip("bodyBaby3_4normal_mike_1068").at(30, onCount(&Self::loopCntH, 4, false, call(&Self::singingDone)));
    clip("bodyBaby3_4normal_wow_1076")
        .at(3, effect("wow"))
        .at(24, stop, send("GP2", "look_baby5"), send("baby5", "big_turkey"));
    clip("bodyBaby3_4Suchabigturkey_1077")
        .at(11, effect("talk"))
        .at(38, effect("stopTalk"))
        .at(43, stop, call(&Self::bigTurkey));
    clip("bodyBaby3_4hicopy2_1073").at(10, effect("hi")).at(29, stop, call(&Self::hiTurkey));
    clip("bodyBaby3_4normal_lookatPanda2inparade_step3copy_1067")
        .at(15, onCount(&Self::loopCntH, 2, true, call(&Self::turkeySaidHi)));
    clip("bodyBaby3_4lookcandyman_step3_1074").at(30, stop, call(&Self::lookCandyDone));
    clip("bodyBaby3_4GrandpaIwantcandy_1075")
        .at(12, effect("talk"))
        .at(38, againFrom("playA", 2, {effect("stopTalk")}, &Self::loopCntH))
        .at(41, effect("stopTalk"))
        .at(46, stop, call(&Self::IWantCandy));
    clip("bodyBaby3_4takeparadephotocopy3_1161")
        .at(2, effect("camera"))
        .at(16, stop, call(&Self::tookJokerPic));
    clip("bodyBaby3_4yes_step3copy_1163").at(10, effect("yes")).at(30, stop, call(&Self::babySaidYes));
    clip("bodyBaby3_4normal_wowforjoker_step4_Parade_1164")
        .at(4, effect("wow"))
        .at(23, stop, call(&Self::hurrayBaby4));
    clip("bodyBaby3_4thankyou1_1168").at(13, effect("thanx")).at(40, stop, call(&Self::thanx4Candy));
    // The eating sound is silenced first, so a new pass starts it afresh instead of laying one
    // over another.
    clip("bodyBaby3_4lollypop_1169").at(7, silence(SOUND_EATC), effect("eat_candy"));
    clip("bodyBaby3_4hurraycopy2_1170").at(6, effect("hurray")).at(28, stop, call(&Self::hurray2Candy));
    clip("bodyBaby3_4Ihave2candies_1173")
        .at(14, effect("talk"))
        .at(41, againFrom("playA", 2, {}, &Self::loopCntH))
        .at(44, effect("stopTalk"))
        .at(49, stop, call(&Self::twoCandies));
    clip("bodyBaby3_4takeourphotocopy_1179")
        .at(14, effect("talk"))
        .at(43, againFrom("playA", 2, {}, &Self::loopCntH))
        .at(46, effect("stopTalk"))
        .at(51, stop, call(&Self::askedGP));
    clip("bodyBaby3_4Thatclown_1201")
        .at(13, effect("talk"))
        .at(42, againFrom("playA", 3, {}, &Self::loopCntH))
        .at(44, effect("stopTalk"))
        .at(48, stop, call(&Self::showedMagic));
    clip("clowncome_1208").at(1, stop).at(6, stop, call(&Self::jokerCame));
    clip("clownseemagic_1209")
        .at(29, againFrom("playA", 2, {}, &Self::loopCntJ))
        .at(33, stop, call(&Self::wantMagic));
    clip("clownseemagic1_1211").at(12, effect("magic")).at(19, stop, call(&Self::magicDone));
    clip("clownnormalcopy2_1216").at(35, onCount(&Self::loopCntJ, 3, true, call(&Self::candyAte)));
}

}  // namespace merrimix::maizefield
