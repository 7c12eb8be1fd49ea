// Quindle the witch plays out a story with her friends in their costumes: the cat steals a fish and
// the broom chases it off, Pavvo flies away, Kestrin rises from a coffin, Dorrin scares her and is
// scared back, and she flies off on her broom.

#include "games/moonhollow/costumes/step2.h"
#include "stage/stage.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

constexpr Point kStoryPlace{580, 452};
constexpr double kStoryScale = 1.0;

}  // namespace

// Registers the reactions; nothing runs until the matching request is open. The seven tap requests
// other than wantBroom are asked with askByHand from the callbacks below, and those callbacks are
// called by the frame scripts in storyScripts. The sequence of the story therefore lies in the
// clips, not in the order of these registrations.
void Step2_Moonhollow::telling() {
    storyTap("clickCat", "cat", [this] {
        // The fish on the floor is a clip of its own, shown by fishDroped, so it has to go when
        // the eating animation takes over.
        child("fish").hide();
        cat.gotoAndStop("eatAnim");
    });
    onTap(quindle, "broomGo", "broom", [this] {
        // A tap on the broom counts for nothing until the story has begun, since dressFlag is
        // still false while the children are being dressed.
        if (!dressFlag) return;
        quindle.bubble.close();
        hand1.gotoAndStop(kNoHint);
        updateScoreBar();
        Clip& room = *broom.parent();
        // The broom moves to just after the witch in the drawing order, so that it flies in front
        // of her. Her index is read before the move, and broomCameBack later gives the broom its
        // place by the pumpkin again.
        room.addChildAt(broom.shared_from_this(), room.indexOf(quindle1) + 1);
        // Frame 3 is the flight out, which halts on its own frame 20 for broomHit. Frame 4 is the
        // flight back and frame 1 the broom at rest.
        broom.gotoAndStop(3);
        playEffects("broomCatSound");
    });
    storyTap("clickPavvo", "pavvo", [this] {
        quindle1.gotoAndStop("lookPerson");
        child("pavvo").gotoAndStop("flyAnim");
    });
    storyTap("openCoffin", "coffin", [this] {
        coffin.gotoAndStop(3);
        playEffects("woodenBoxSound");
        quindle1.gotoAndStop("kestrinDiag");
    });
    storyTap("pokeMummy", "quindle1", [this] {
        coffin.gotoAndStop(1);
        // The startle before this leaves loopCnt at 2, and the mummy's script counts its three
        // passes from here. Starting from 2, its first pass would already make 3, so it would not
        // repeat and would never send Quindle to actAnim.
        loopCnt = 0;
        quindle1.gotoAndStop("pokeAnim");
    });
    storyTap("throwCoffin", "quindle1", [this] {
        coffin.gotoAndStop(1);
        quindle1.gotoAndStop("coffinOutAnim");
    });
    storyTap("clickDorrin", "dorrin", [this] {
        quindle1.gotoAndStop("shock1");
        child("dorrin").gotoAndStop("scareAnim");
    });

    onTap(quindle, "wantBroom", "broom", [this] {
        // The broom in the room is hidden while Dbroom, a separate clip, is carried in its place,
        // so that two brooms are never seen at once.
        broom.hide();
        carrying.take(child("Dbroom"));
        playEffects("click");
    });
    onDropIf(
        "Dbroom",
        [this] { return quindle.asks("wantBroom") && quindle1.contains(stage().pointer().position()); },
        [this] {
            quindle.bubble.close();
            // Picking is closed for good in this scene's story here: what follows, from flyAnim to
            // endThisLevel, runs on the frame scripts alone.
            canPick = false;
            updateScoreBar();
            quindle.mood.rest();
            quindle1.gotoAndStop("flyAnim");
            playEffects("quindleFly");
        });
}

Clip& Step2_Moonhollow::enterTheStory(Clip& friendClip) {
    // Dressed in the middle of the room, the friend comes into the story beside Quindle.
    friendClip.moveTo(kStoryPlace);
    // Place and scale are set outright, so whatever the dressing left on the clip has no effect.
    // The clip is returned so that the caller can start its entrance in the same statement.
    friendClip.scaleX = friendClip.scaleY = kStoryScale;
    return friendClip;
}

// Uses happyPause to wait, then runs the reaction once. The label is kept as a bare pointer, so it
// must outlive the wait, as a string literal does.
void Step2_Moonhollow::laughThen(const char* label, Reaction then) {
    // From the 20th tick of the laugh, as soon as Quindle shows it.
    happyPause.after(20, [this, label, then = std::move(then)]() mutable {
        // If she is not at the label yet, a whole new wait of 20 ticks starts: a miss at tick 20
        // is looked at again at tick 40. The reaction is moved into the new wait, which is why the
        // lambda is mutable.
        if (!quindle1.at(label)) return laughThen(label, std::move(then));
        then();
    });
}

void Step2_Moonhollow::quindleIntroDone() {
    quindle1.gotoAndStop("normal");
    cat.gotoAndStop("comeAnim");
}

void Step2_Moonhollow::catCame() {
    cat.gotoAndStop("normal");
    playEffects("quindleShockSound");
    quindle1.gotoAndStop("shockAnim");
}

void Step2_Moonhollow::shockDone() {
    quindle1.gotoAndStop("lookDown");
    cat.gotoAndStop("fishDropAnim");
}

void Step2_Moonhollow::fishDroped() {
    cat.gotoAndStop("normal1");
    child("fish").show();
    // The cat takes presses as one object, so a press on one of its inner clips still counts as
    // the cat, the name that the clickCat reaction is registered for.
    cat.setInput(true).childrenTakeInput = false;
    canPick = true;
    quindle.bubble.clip.moveTo(kBesideHerHat);
    quindle.bubble.mirror(false);
    askByHand("clickCat", kAtCat);
}

void Step2_Moonhollow::FishEatDone() {
    cat.gotoAndStop("normal1");
    broom.setInput(true).childrenTakeInput = false;
    quindle.bubble.clip.moveTo(kBesideHerHat);
    quindle.bubble.mirror(false);
    askByHand("broomGo", kAtBroom);
}

// Called while the flight is halted on frame 20. The delays add up: Quindle claps at tick 3 and
// the cat runs off at tick 18. The broom hangs still until catGone lets it play on.
void Step2_Moonhollow::broomHit() {
    playEffects("catMeowSound");
    cat.gotoAndStop("scare");
    sequence
        .after(3,
               [this] {
                   quindle1.gotoAndStop("clap");
                   playEffects("clap");
               })
        .then(15, [this] { cat.gotoAndStop("goAnim"); });
}

void Step2_Moonhollow::catGone() {
    // Resumes the flight from frame 20, where broomHit found it. Without this it would never reach
    // frame 31, which ends the clapping, or frame 39, which starts the way back.
    broom.child("mc").play();
    playEffects("broomQuindleSound");
}

void Step2_Moonhollow::broomOutNow() {
    quindle1.gotoAndStop("normal");
    sound.stopSound(SOUND_CLAP);
}

void Step2_Moonhollow::broomCameBack() {
    Clip& room = *broom.parent();
    room.addChildAt(broom.shared_from_this(), room.indexOf(child("pumpkin")));
    broom.gotoAndStop(1);
    quindle1.gotoAndStop("normal");
    // Must be set before the entrance ends, because friendCame finds the clip and builds the label
    // of the introduction from it.
    randAct = "pavvo";
    playEffects("charAppearSound");
    enterTheStory(child("pavvo")).gotoAndStop("comeAnim");
}

void Step2_Moonhollow::friendCame() {
    // Pavvo, and later Dorrin, comes to be introduced.
    Clip& friendClip = child(randAct);
    friendClip.setInput(true).childrenTakeInput = false;
    friendClip.gotoAndStop("normal");
    // From here the witch herself can be pressed, which the later requests pokeMummy and
    // throwCoffin rely on. Once is enough, so Dorrin's arrival does not repeat it.
    if (randAct == "pavvo") quindle1.setInput(true).childrenTakeInput = false;
    // Pavvo's flight counts its passes from this zero.
    loopCnt = 0;
    quindle1.gotoAndStop("lookPerson");
    // randAct is read when the five ticks are over, not now, so it must not change in between.
    // With "pavvo" the label becomes "pavvoDiag", with "dorrin" it becomes "dorrinDiag".
    sequence.after(5, [this] { quindle1.gotoAndStop(randAct + "Diag"); });
}

void Step2_Moonhollow::pavvoIntroGiven() {
    quindle1.gotoAndStop("normal");
    askByHand("clickPavvo", kAtPavvo);
}

void Step2_Moonhollow::pavvoFlyDone() {
    quindle1.gotoAndStop("normal");
    randAct = "kestrin";
    // The appearing coffin does not carry the story on by itself: on its frame 5 it sends Quindle
    // to scareBackAnim, and the end of her startle calls coffinCame.
    coffin.gotoAndStop(2);
}

void Step2_Moonhollow::coffinCame() {
    coffin.gotoAndStop(5).childrenTakeInput = false;
    quindle1.gotoAndStop("lookCoffin");
    askByHand("openCoffin", kAtCoffin);
}

void Step2_Moonhollow::kestrinIntroDone() {
    quindle1.gotoAndStop("normal");
    askByHand("pokeMummy", kAtQuindle);
}

void Step2_Moonhollow::pokeDone() {
    // Frame 4 holds the rising mummy, whose script ends in mummyAnimDone; that puts the coffin
    // back on frame 5, the same one that coffinCame shows.
    coffin.gotoAndStop(4);
    quindle1.gotoAndStop("lookCoffin");
}

void Step2_Moonhollow::mummyAnimDone() {
    playEffects("woodenBoxSound");
    coffin.gotoAndStop(5);
    askByHand("throwCoffin", kAtQuindle);
}

void Step2_Moonhollow::coffinOutDone() {
    quindle1.gotoAndStop("laugh");
    playEffects("laugh");
    laughThen("laugh", [this] {
        playEffects("stopLaugh");
        quindle1.gotoAndStop("normal");
        randAct = "dorrin";
        playEffects("charAppearSound");
        enterTheStory(child("dorrin")).gotoAndStop("comeAnim");
    });
}

void Step2_Moonhollow::dorrinIntroDone() {
    quindle1.gotoAndStop("lookPerson");
    askByHand("clickDorrin", kAtDorrin);
}

void Step2_Moonhollow::dorrinWalkDone() {
    sound.stopSound(SOUND_GROWELDORRIN);
    child("dorrin").gotoAndStop("lookQuindle");
    // Starts the count of Quindle's growls for quindleScareDorrin.
    loopCnt = 0;
    playEffects("growlQuindle");
    quindle1.gotoAndStop("dorrinScareAnim");
}

void Step2_Moonhollow::quindleScareDorrin() {
    // Runs on each pass of her scare. The growl begun in dorrinWalkDone is repeated on pass 3, and
    // pass 4 sends Dorrin away. Later passes go on counting but match neither number, so he is
    // sent off once.
    ++loopCnt;
    if (loopCnt == 3) playEffects("growlQuindle");
    if (loopCnt != 4) return;
    playEffects("charAppearSound");
    child("dorrin").gotoAndStop("goAnim");
}

void Step2_Moonhollow::goOutNow() {
    playEffects("broomCatSound");
    // This laugh is silenced on frame 17 of the flight out, before endThisLevel is called on frame
    // 30.
    playEffects("laugh");
    bar.set(100);
    quindle1.gotoAndStop("goOutAnim");
}

void Step2_Moonhollow::endThisLevel() {
    bar.set(100);
    showLevelUp();
}

// Ties sounds and story steps to frame numbers of the clips. The scripts are static and know no
// scene, so the lambdas look for it among the clip's ancestors and do nothing when there is none.
void Step2_Moonhollow::storyScripts(Scripts& clip) {
    using cue::stop;
    clip("Qdilcome_675").at(8, stop, pose("introDiag"));
    clip("Babystnddmummycopy_673").at(4, effect("iAmWitchTalk")).at(35, stop, call(&Self::quindleIntroDone));
    clip("BabystndshockWich_668").at(15, onPass(1, call(&Self::shockDone)));
    clip("Babystnddmummycopy2_670")
        .at(4, effect("pavvoVampireTalk"))
        .at(30, stop, call(&Self::pavvoIntroGiven));
    clip("Babystndscareback_688")
        .at(4, effect("quindleShockSound"))
        .at(21,
            [](Clip& clip) {
                auto* scene = clip.ancestor<Self>();
                if (!scene) return;
                // Startled twice; the count is left at 2, and the poke sets it back.
                if (++scene->loopCnt < 2) clip.gotoAndPlay("fr_cnt");
            })
        .at(32, stop, call(&Self::coffinCame));
    clip("Babystnddmummy_671").at(5, effect("kestrinIsMummy")).at(30, stop, call(&Self::kestrinIntroDone));
    clip("Babystndtwiceonhead_689").at(2, effect("quindleNewLaugh")).at(23, stop, call(&Self::pokeDone));
    clip("Babystndcoffinpushing_674")
        .at(13, effect("confinBoxSound"))
        .at(24, stop, call(&Self::coffinOutDone));
    clip("Babystnddmummycopy3_672")
        .at(4, effect("dorrinFrankestien"))
        .at(35, stop, call(&Self::dorrinIntroDone));
    clip("Babystndscare2_692").at(11, call(&Self::quindleScareDorrin));
    clip("Babystndnormalflycopy_676").at(15, onPass(2, silence(SOUND_QUINDLEFLY), [](Clip& flight) {
                                             if (Clip* witch = flight.parent())
                                                 witch->gotoAndStop(witch->currentFrame() + 1);
                                         }));
    clip("ishould_682")
        .at(5, effect("frndsGoTalk"))
        .at(40, effect("iShouldGo"))
        .at(75, stop, call(&Self::goOutNow));
    clip("qdilout_686").at(17, silence(SOUND_LAUGH)).at(30, stop, call(&Self::endThisLevel));

    clip("Pavvelvampirefly_525")
        .at(7, effect("quindleRelaxSound"), send("quindle1", "surpriseAnim"))
        .at(8, effect("pavvoFlySound"))
        .at(20,
            [](Clip& clip) {
                auto* scene = clip.ancestor<Self>();
                if (!scene) return;
                // From the zero set in friendCame, pass 1 makes 1 and loops, and pass 2 makes 2
                // and flies on. The reset matters to Quindle's startle at the coffin, which counts
                // on the same field and sets no start of its own.
                if (++scene->loopCnt == 2)
                    scene->loopCnt = 0;
                else
                    clip.gotoAndPlay("fr_loop");
            })
        .at(23, send("quindle1", "lookPerson"))
        .at(26, stop, effect("charAppearSound"), pose("goOutAnim"));
    clip("pavvelincopy2_524").at(5, stop, call(&Self::pavvoFlyDone));
    clip("Dorrin_walking_576")
        .at(2, effect("growlDorrin"))
        .at(5,
            [](Clip& clip) {
                if (auto* scene = clip.ancestor<Self>(); scene && scene->loopCnt == 0)
                    scene->playEffects("quindleShockSound");
            })
        .at(17, onPass(2, call(&Self::dorrinWalkDone)));

    clip("Catcome_716").at(4, effect("catJumpSound")).at(17, stop, call(&Self::catCame));
    clip("standfishdrop_705").at(11, stop, call(&Self::fishDroped));
    clip("standfisheat_714").at(10, effect("catEatFish")).at(35, [](Clip& clip) {
        auto* scene = clip.ancestor<Self>();
        if (!scene) return;
        // The meal plays twice: the first pass makes 1 and jumps back, the second makes 2 and ends
        // it. The clip is stopped by hand because this frame has no stop of its own in the list,
        // and the count returns to zero for another meal.
        if (++scene->eatCnt < 2) return void(clip.gotoAndPlay("fr_cnt"));
        clip.stop();
        scene->eatCnt = 0;
        scene->FishEatDone();
    });
    clip("Catout_718").at(17, stop, call(&Self::catGone));

    clip("Mc_broom_470").at(1, stop, asWhole);
    clip("broomshacking_475").at(7, stop, pose(1));
    clip("broomfly_476")
        .at(20, stop, call(&Self::broomHit))
        .at(22, effect("broomCatSound"))
        .at(31, call(&Self::broomOutNow))
        .at(39, stop, [](Clip& flight) {
            if (auto* scene = flight.ancestor<Self>()) scene->broom.gotoAndStop(4);
        });
    clip("broomflyin_480").at(2, effect("broomPlaceSound")).at(17, stop, call(&Self::broomCameBack));
    clip("Coffinappear_532")
        .at(3, effect("woodTopDwnSound"))
        .at(5, send("quindle1", "scareBackAnim"))
        .at(20, stop);
    clip("kestrinnormalmummyup_544")
        .at(7, effect("growlMummy"))
        .at(16,
            [](Clip& clip) {
                auto* scene = clip.ancestor<Self>();
                if (!scene) return;
                // Three passes: 1 and 2 jump back, 3 resets the count and lets the clip play on to
                // frame 24. Quindle joins in on the first pass, so she is started once.
                if (++scene->loopCnt == 3) return void(scene->loopCnt = 0);
                clip.gotoAndPlay("fr_cnt");
                if (scene->loopCnt == 1) scene->quindle1.gotoAndStop("actAnim");
            })
        .at(24, send("quindle1", "lookCoffin"))
        .at(30, stop, call(&Self::mummyAnimDone));
}

}  // namespace merrimix::moonhollow
