// The witch lands at her cauldron: the fire, the cauldron, the water, the colour and four things from
// her shelf, and the stirring.

#include "games/grimspire/room10/step10.h"
#include "stage/stage.h"

namespace merrimix::grimspire {

// Registers what the child can do at the cauldron. The order of the steps is not set here: it
// comes from the wishes, each asked when the clip or the talk before it has ended.
void Step10_Grimspire::potion() {
    ringWhileAsked("spotFire", {&quindle}, "pickUs", "Djodi1");
    answerByDrop(witch, "wantWood", "Dwood", "hitWood", [this] {
        witch.mood.rest();
        child("wood1").show();
        witch.pose("fireAnim");
        // Parks the drop zone out of the way once the wood has landed; the fire clip goes on to
        // flameDone().
        child("hitWood").x = -500;
    });

    // All three to the cauldron.
    onTap(quindle, "pickUs", "hitJodi", [this] {
        child("hitJodi").setInput(false);
        for (Asker* who : {&quindle, &corwy, &pirelle})
            carry(*who, "Djodi1", child("hitJodi1"), kAtCauldronPlace);
    });
    // Beside the fire, or on its ring behind the fire, clear of them as they wait.
    onDropIf(
        "Djodi1",
        [this] {
            const Point at = stage().pointer().position();
            // The wish keeps this rule apart from the one in candyGame(), which takes the same
            // "Djodi1" for "pickUs1".
            return quindle.asks("pickUs") &&
                   (child("hitJodi1").contains(at) || part("spotFire").contains(at));
        },
        [this] {
            rightAct(quindle);
            child("hitJodi1").setInput(false);
            // The children change to the figures at the cauldron before Pirelle speaks, so that
            // her line plays on the new one. Its end leads to the witch's "fr_you" in
            // prlTalkDone().
            become(quindle, child("quindle2"), "fr_view3");
            become(corwy, child("corwy2"), "fr_view2");
            become(pirelle, child("prl2"), "fr_view2");
            say(pirelle, "talkAnim", "fr_badPotion");
            witch.pose("fr_view1");
        });
    answerByDrop(quindle, "wantPot", "Dpot", "hitPot", [this] {
        child("hitPot").setInput(false);
        // Picking is shut off until witchThumbShown() opens it again, after the thumbs up and the
        // laughter.
        canPick = false;
        for (const int id : {SOUND_CRY, SOUND_SOB, SOUND_WATCH, SOUND_TENSED}) sound.stopSound(id);
        threeChildren("fr_view2");
        // Frame 1 is the starting point that the water relies on, since that step only moves the
        // cauldron on by one.
        child("pot1").show().gotoAndStop(1);
        witch.pose("tumbsUpAnim");
    });
    answerByDrop(witch, "wantWater", "Dwater", "hitPot1", [this] {
        child("hitPot1").setInput(false);
        witch.pose("normal");
        witch.mood.rest();
        // From frame 1 this goes to frame 2. The water clip itself reports its end to
        // waterDroped().
        child("pot1").nextFrame();
    });

    // The colour and each thing from the shelf is taken from it, and goes into the cauldron.
    struct Shelf {
        const char* wish;
        const char* jar;
        const char* pour;
    };
    // The rows must be static, because the handlers keep a reference to their row and use it long
    // after potion() has returned.
    static constexpr Shelf kShelf[] = {{"wantColor", "gColor", "colorAnim"},
                                       {"wantSugar", "sugar", "sugarAnim"},
                                       {"wantSprinkle1", "sprinkle1", "sprinkle1Anim"},
                                       {"wantSprinkle2", "sprinkle2", "sprinkle2Anim"},
                                       {"wantLeaf", "leaf", "leafAnim"}};
    for (const Shelf& item : kShelf) {
        onTap(witch, item.wish, "hitShelf", [this, &item] {
            // The jar leaves the shelf while its double is carried. It is shown again when the
            // pouring starts, or for the colour when it has been poured.
            child(std::string("shelf.") + item.jar).hide();
            carrying.take(child(std::string("D") + item.jar));
            pointAt(child("hitPot1"), kAtCauldron);
        });
        answerByDrop(witch, item.wish, std::string("D") + item.jar, "hitPot1", [this, &item] {
            witch.pose("normal");
            witch.mood.rest();
            // The pouring clip decides what comes next: the colour ends in colorDroped(), the
            // other four in decideRandmOrder1().
            child("pot1").gotoAndStop(item.pour);
        });
    }
    answerByTap(witch, "mixIt", "hitWitch", [this] {
        witch.mood.rest();
        child("hitWitch").setInput(false);
        // Cauldron, flame and wood are cleared away while the witch stirs. greenTurned() puts all
        // three back, so the two places have to be changed together.
        child("pot1").gotoAndStop("blank");
        child("flame").gotoAndStop(1);
        child("wood1").hide();
        witch.pose("mixAnimLoop");
    });
}

// Called by the last frame of the fire clip. The children clap, and after the pause Quindle asks
// "fr_what", which opens the talk that brings them to the cauldron.
void Step10_Grimspire::flameDone() {
    child("flame").show().gotoAndStop(2);
    child("wood1").show();
    witch.pose("normal");
    quindle.pose("clap1");
    corwy.pose("clap");
    pirelle.pose("clap");
    playEffects("clap");
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        threeChildren("normal");
        say(quindle, "talkAnim", "fr_what");
        corwy.pose("fr_view1");
        pirelle.pose("fr_view1");
        witch.pose("fr_view1");
        quindle.mood.rest();
    });
}

// Reached after three passes of the thinking clip; from here the cauldron itself can be brought.
void Step10_Grimspire::quindleThinkDone() {
    quindle.pose("normal");
    ask(quindle, "wantPot");
}

void Step10_Grimspire::witchThumbShown() {
    witch.pose("normal");
    threeChildren("laugh");
    playAll({"laugh", "laughJ", "laughL"});
    afterHappyPause([this] {
        playAll({"stopLaughL", "stopLaughJ", "stopLaugh"});
        threeChildren("normal");
        witch.pose("normal");
        child("door").gotoAndStop(2);
        // Picking opens again just before the water is asked for, as it was shut when the cauldron
        // was set down.
        canPick = true;
        quindle.mood.rest();
        ask(witch, "wantWater");
    });
}

// The water vessel is back in its place before the colour is asked for, the first of the wishes
// served from the shelf.
void Step10_Grimspire::waterDroped() {
    child("water").show().gotoAndStop(2);
    ask(witch, "wantColor");
}

void Step10_Grimspire::colorDroped() {
    child("shelf.gColor").show().gotoAndStop(2);
    // Both lists must be filled before the first draw. The colour is left out of the four things,
    // since it has just been used.
    rArr1 = {"sugar", "sprinkle1", "sprinkle2", "leaf"};
    rArr2 = {"laugh", "clap"};
    decideRandmOrder();
}

// The things from the shelf in random order, and then the stirring.
void Step10_Grimspire::decideRandmOrder() {
    if (rArr1.empty()) return ask(witch, "mixIt");
    const std::string thing = draw();
    // Turns the name of a jar into the wish for it. A name missing from the table would ask for
    // nothing, and the scene would stand still, so a new thing needs a row here as well as in
    // kShelf and kPours.
    static constexpr std::pair<std::string_view, const char*> kWishes[] = {{"sugar", "wantSugar"},
                                                                           {"sprinkle1", "wantSprinkle1"},
                                                                           {"sprinkle2", "wantSprinkle2"},
                                                                           {"leaf", "wantLeaf"}};
    for (const auto& [name, wish] : kWishes)
        if (name == thing) ask(witch, wish);
}

// After each thing the children either clap or laugh, one of each in random order.
void Step10_Grimspire::decideRandmOrder1() {
    // Two cheers serve four things, so the list is refilled for the third. This keeps the cheers
    // in pairs: a clap and a laugh, then again one of each.
    if (rArr2.empty()) rArr2 = {"clap", "laugh"};
    // The cast drops the fraction: with two cheers, 0.4 gives 0.8 and so index 0, while 0.7 gives
    // 1.4 and so index 1. After one is erased the index is 0. It stays in range as long as next()
    // is below 1.
    const auto index = static_cast<std::size_t>(stage().random().next() * rArr2.size());
    const std::string cheer = rArr2[index];
    rArr2.erase(rArr2.begin() + static_cast<std::ptrdiff_t>(index));
    if (cheer == "clap") {
        quindle.pose("clap2");
        corwy.pose("clap");
        pirelle.pose("clap");
        playEffects("clap");
    } else {
        quindle.pose("laugh1");
        corwy.pose("laugh");
        pirelle.pose("laugh");
        playAll({"laugh", "laughJ", "laughL"});
    }
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        // Both cheers are silenced, whichever of them was played, so the pause need not remember
        // the choice.
        playAll({"stopLaugh", "stopLaughJ", "stopLaughL"});
        threeChildren("normal");
        quindle.mood.rest();
        // The next wish waits for the end of the cheer, so that it is not asked over the noise.
        decideRandmOrder();
    });
}

void Step10_Grimspire::smellComes() {
    threeChildren("smellAnim");
    playEffects("smell");
}

// Called when the children have breathed in the smell. The end of "fr_yummy" sends the witch back
// to her stirring in quindleTalkDone().
void Step10_Grimspire::smellTaken() {
    say(quindle, "talkAnim", "fr_yummy");
    corwy.pose("fr_view2");
    pirelle.pose("fr_view2");
}

// The stirring is over: the cauldron, flame and wood that were hidden for it return, now with the
// "final" potion. The witch then proposes the game, and her "fr_play" leads to Quindle's "fr_ok2".
void Step10_Grimspire::greenTurned() {
    playEffects("boil");
    child("pot1").gotoAndStop("final");
    child("flame").gotoAndStop(2);
    child("wood1").show();
    say(witch, "talkAnim", "fr_play");
    threeChildren("fr_view2");
}

// The junction of the room's story: each of Quindle's lines ends here, and its code picks the next
// line or wish. A code without a branch leaves the room waiting, so a new line needs one here.
void Step10_Grimspire::quindleTalkDone() {
    const std::string said = talkDone(quindleTalk);
    if (said == "fr_hi") {
        quindle.pose("fr_view3");
        // Corwy and Pirelle return the greeting, but only Pirelle's line carries a code, so the
        // story goes on from her in prlTalkDone().
        corwy.pose("talkNew");
        return say(pirelle, "talkAnim3", "fr_hi");
    }
    if (said == "fr_thanks") {
        quindle.pose("normal");
        // The same zone that served the magic is made pressable again, this time for the wish to
        // land.
        child("hitWitch1").pressableAsWhole();
        // Her bubble beside her up where she flies, and back over her cauldron once she has landed.
        witch.bubble.clip.moveTo(kFlyingWitchBubble);
        ask(witch, "pickMe");
        return void(hand1.gotoAndStop(kAtWitch));
    }
    if (said == "fr_thanks1") {
        // Ends the joint thanks; the other two were set talking by manTalkDone() and have no line
        // of their own to finish.
        threeChildren("normal");
        return ask(witch, "wantWood");
    }
    if (said == "fr_what") {
        quindle.pose("fr_view1");
        // The flame moves on as the witch starts to explain; her "fr_potion" is answered by
        // "fr_ok3", and that leads to "pickUs".
        child("flame").gotoAndStop(2);
        return say(witch, "talkAnim", "fr_potion");
    }
    if (said == "fr_ok3") {
        quindle.pose("normal");
        return ask(quindle, "pickUs");
    }
    if (said == "fr_ok1") {
        // Quindle thinks before she asks: the wish for the cauldron comes from quindleThinkDone().
        quindle.pose("thinkAnim");
        corwy.pose("normal");
        return void(pirelle.pose("normal"));
    }
    if (said == "fr_yummy") {
        threeChildren("normal");
        witch.pose("mixAnim");
        // The stirring loop has used this counter for the smell. The witch's next talk passes it
        // to talkPass(), so the old count must not be carried over.
        return void(loopCntM = 0);
    }
    if (said == "fr_ok2") {
        threeChildren("normal");
        // The last wish at the cauldron; candyGame() answers it.
        ask(quindle, "pickUs1");
    }
}

// The witch's side of the talk. She goes quiet first, and then each of her four lines is answered
// by Quindle with a code that quindleTalkDone() knows.
void Step10_Grimspire::manTalkDone() {
    const std::string said = talkDone(manTalk);
    witch.pose("normal");
    if (said == "fr_welcome") {
        say(quindle, "talkAnim5", "fr_thanks1");
        pirelle.pose("talkAnim1");
        return void(corwy.pose("talkAnim1"));
    }
    if (said == "fr_potion") {
        say(quindle, "talkAnim", "fr_ok3");
        pirelle.pose("normal");
        return void(corwy.pose("normal"));
    }
    if (said == "fr_you") {
        loopCntH = 0;
        // In this answer and in the one to "fr_play" the three children agree together. Only
        // Quindle's line has a code, so the story waits for her alone.
        say(quindle, "talkAnim1", "fr_ok1");
        corwy.pose("talkAnim1");
        return void(pirelle.pose("talkAnim1"));
    }
    if (said == "fr_play") {
        say(quindle, "talkAnim1", "fr_ok2");
        corwy.pose("talkAnim1");
        pirelle.pose("talkAnim1");
    }
}

// The clips of the cauldron scene. Their last frames stop the clip and call the method that asks
// for the next thing, so a changed frame number also moves the moment at which the child may act.
void Step10_Grimspire::addPotionScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step10_Grimspire;
    clip("Mc_Witcheffectfire_1412")
        .at(3, effect("magic"))
        .at(13, effect("fire"))
        .at(14, silence(SOUND_MAGIC))
        .at(16, stop, call(&Self::flameDone));
    clip("baby_D1_1214")
        .at(7,
            [](Clip& clip) {
                auto* room = clip.ancestor<Self>();
                // One clip speaks several of Quindle's lines. A code such as "fr_what" or
                // "fr_yummy" plays the talk here at frame 7, while the "fr_ok" codes wait for
                // their own sound at frame 12.
                if (room && room->quindleTalk.code.find("fr_ok") == std::string::npos)
                    room->playEffects("talk");
            })
        .at(12,
            [](Clip& clip) {
                auto* room = clip.ancestor<Self>();
                // The search matches the common start, so "fr_ok1", "fr_ok2" and "fr_ok3" all
                // count.
                if (room && room->quindleTalk.code.find("fr_ok") != std::string::npos)
                    room->playEffects("quindleOk");
            })
        .at(23, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(24, silence(SOUND_QUINDLETALK))
        .at(28, stop, call(&Self::quindleTalkDone));
    clip("baby_D1copy_1218")
        .at(13,
            [](Clip& clip) {
                auto* room = clip.ancestor<Self>();
                // In this clip the agreement is spoken by all three, so their voices start on one
                // frame.
                if (room && room->quindleTalk.code.find("fr_ok") != std::string::npos)
                    room->playAll({"corwyOk", "prlOk", "quindleOk"});
            })
        .at(25, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(30, stop, call(&Self::quindleTalkDone));
    clip("J_say_hicopy_1277")
        .at(7,
            [](Clip& clip) {
                if (auto* room = clip.ancestor<Self>(); room && room->pavvoTalk.code == "fr_badPotion")
                    room->playEffects("prlNo");
            })
        .at(24, talkPass(&Self::loopCntJ, &Self::pavvoTalk, "prlBox"))
        .at(31, stop, call(&Self::prlTalkDone));
    // Three passes of thinking, counted on the counter that Quindle's talk uses too.
    clip("baby_think_10_1209").at(11, countTo(&Self::loopCntH, 3, call(&Self::quindleThinkDone)));
    clip("Mc_Witchthumbs_1399").at(6, effect("wAwesome")).at(18, stop, call(&Self::witchThumbShown));
    clip("caulronwtr_1424")
        .at(3, effect("water"))
        .at(20, silence(SOUND_JDROP))
        .at(24, stop, call(&Self::waterDroped));
    clip("caulrongreencolor_1425")
        .at(4, effect("color"))
        .at(14, silence(SOUND_COLOR))
        .at(17, stop, call(&Self::colorDroped));
    // One pouring clip: its jar, and the frames at which the sound starts, the sound stops and the
    // clip ends.
    struct Pour {
        const char* clip;
        const char* jar;
        int pours, stops, ends;
    };
    // For the leaf the sound runs from frame 4 to frame 10, and frame 17 stops the clip and starts
    // the cheer. Sound frames must come before the end, where the clip is stopped.
    static constexpr Pour kPours[] = {{"caulronsuger_1427", "sugar", 4, 8, 17},
                                      {"caulroncandyflower_1434", "sprinkle1", 6, 14, 18},
                                      {"caulroncandybones_1430", "sprinkle2", 5, 13, 17},
                                      {"caulronleafsprinkles_1429", "leaf", 4, 10, 17}};
    for (const Pour& pour : kPours)
        clip(pour.clip)
            .at(2,
                [jar = pour.jar](Clip& clip) {
                    // The jar returns to the shelf at frame 2 of the pouring, after it was hidden
                    // when taken.
                    if (auto* room = clip.ancestor<Self>())
                        room->child(std::string("shelf.") + jar).show().gotoAndStop(2);
                })
            .at(pour.pours, effect("pour"))
            .at(pour.stops, silence(SOUND_POUR))
            .at(pour.ends, stop, call(&Self::decideRandmOrder1));
    clip("Mc_Witchmixing_1401").at(11, [](Clip& loop) {
        auto* room = loop.ancestor<Self>();
        // The test is for exactly 3, so the smell is started once, though the loop may go on to 4
        // and 5.
        if (room && ++room->loopCntM == 3) room->child("smellMc").gotoAndStop(2);
    });
    // The children smell it from frame 6; the smell itself goes on to frame 45 and then puts its
    // holder back to frame 1.
    clip("badsmell_1441").at(6, call(&Self::smellComes)).at(45, stop, [](Clip& smell) {
        if (auto* room = smell.ancestor<Self>()) room->child("smellMc").gotoAndStop(1);
    });
    clip("baby_normal_copy7_1202").at(11, silence(SOUND_SMELL)).at(15, stop, call(&Self::smellTaken));
    // The end of the second stirring, after "fr_yummy", which brings the finished potion.
    clip("Mc_Witchmix_1407").at(17, stop, call(&Self::greenTurned));
}

}  // namespace merrimix::grimspire
