// At her dressing table, close up: blush, powder and lipstick in any order, the two brushes dipped in
// the pot first; then the necklace and the earrings. Each stays on her, and on her picture in the mirror.

#include "games/maizefield/level3/step3.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::maizefield {

using namespace merrimix::cue;

namespace {

// Where she and her picture sit, in the room and close up.
constexpr Point kAtTheTable{586, 416}, kInTheMirror{586, 236};
// zoomIn and zoomOut give the mirror scales to scaleX with a minus sign, which turns her picture
// left to right as a mirror does.
constexpr double kAtTheTableScale = 0.82, kInTheMirrorScale = 0.3;
constexpr Point kCloseUp{230, 440}, kCloseUpMirror{560, 404};
constexpr double kCloseUpScale = 1.5, kCloseUpMirrorScale = 1.1;

// One bit for each kind, so the order of use does not matter: blush then lipstick gives 1 | 4 = 5
// and the trait paint-mu-5, and all three give 7. Any other name counts as lipstick.
int bitOf(const std::string& make) {
    return make == "blush" ? 1 : make == "brush" ? 2 : 4;
}

/// Runs the actions only for her, not for her picture in the mirror, which plays the same clips.
Action herOnly(std::vector<Action> actions) {
    return [actions = std::move(actions)](Clip& clip) {
        // Starts at the clip's parent and climbs to the root; one ancestor named baby31 is enough
        // to drop all the actions. Without this a single stroke would call blushDone twice, once
        // for her and once for the picture.
        for (const Clip* up = clip.parent(); up; up = up->parent())
            if (up->name == "baby31") return;
        for (const Action& action : actions) action(clip);
    };
}
template <class... Actions>
Action herOnly(Actions... actions) {
    return herOnly(std::vector<Action>{Action(std::move(actions))...});
}

}  // namespace

void Step3_Maizefield::theTable() {
    answerByTap(quindle, "h_Dbox", "box", [this] {
        quindle.pose("normal");
        nextAction = "h_Dblush";  // held until the table is close
        // zoomIn allows picking again, and its randomHint then replaces the request set above with
        // the first one drawn.
        canPick = false;
        gotoAndPlay("s2");
    });

    const auto atTable = [this] { return currentLabel() == "s3" && posH3; };
    const auto pointerIn = [this](std::string_view place) {
        return child(place).contains(stage().pointer().position());
    };
    onTap(quindle, "h_Dblush", "blush", [this, atTable] {
        if (!atTable()) return;
        makeUp("blush").gotoAndStop(3);
        carrying.take(child("Dblush").gotoAndStop(1));
        // The hand's label tells the two drops of a brush apart: at drop_blush the pot takes it,
        // at baby31 her face does.
        hand1.gotoAndStop("drop_blush");
    });
    onTap(quindle, "h_Dbrush", "brush", [this, atTable] {
        if (!atTable()) return;
        makeUp("brush").hide();
        carrying.take(child("Dbrush").gotoAndStop(1));
        hand1.gotoAndStop("drop_blush");
    });
    onTap(quindle, "h_Dlipstick", "lipstick", [this, atTable] {
        if (!atTable()) return;
        makeUp("lipstick").gotoAndStop(2);
        carrying.take(child("Dlipstick"));
        // Lipstick has no dip, so what the dip does for a brush is done here: applied is set and
        // the hand points to her face.
        applied = "lipstick";
        pointAt(baby3.child("hit"), "baby31");
    });

    // A brush goes into the pot before it goes to her face.
    for (const char* make : {"blush", "brush"}) {
        const std::string request = std::string("h_D") + make, copy = std::string("D") + make;
        onDropIf(
            copy,
            [this, request, pointerIn] {
                return quindle.asks(request) && hand1.at("drop_blush") && pointerIn("makeUp.blush");
            },
            [this, make] {
                canPick = false;
                quindle.bubble.takeDown();  // the wish stays until the colour is on her face
                stopPointing();
                updateScoreBar();
                quindle.pose("normal");
                applied = make;
                // Both brushes are dipped in the blush pot; the label picks the clip inside it,
                // whose last frame calls brushDipDone. Play starts at 2 because frame 1 stops.
                Clip& pot = makeUp("blush");
                pot.gotoAndStop(make);
                pot.child("brush").gotoAndPlay(2);
            });
    }
    for (const char* make : {"blush", "brush", "lipstick"}) {
        const std::string request = std::string("h_D") + make;
        onDropIf(
            std::string("D") + make,
            [this, request, pointerIn] {
                // Compares nextAction instead of calling quindle.asks, since the dip has taken her
                // bubble down while the wish is still open.
                return nextAction == request && hand1.at("baby31") && pointerIn("baby3.hit");
            },
            [this, make] {
                rightAct(quindle);
                quindle.pose(make);
                baby3.child("b3.blush").gotoAndPlay(2);
            });
    }

    for (const char* jewel : {"necklace", "earring"}) {
        const std::string request = std::string("h_D") + jewel;
        onTap(quindle, request, jewel, [this, jewel, atTable] {
            if (!atTable()) return;
            makeUp(jewel).hide();
            carrying.take(child(std::string("D") + jewel));
        });
    }
    answerByDrop(quindle, "h_Dnecklace", "Dnecklace", "baby3.hit", [this] {
        quindle.pose("necklace");
        for (Clip* her : {&baby3, &baby31}) her->setTrait("necklace", "mz-worn-necklace");
        // Set here but asked later, by actionDone, when her pose with the necklace has played out.
        nextAction = "h_Dearring";
    });
    answerByDrop(quindle, "h_Dearring", "Dearring", "baby3.hit", [this] {
        quindle.pose("earring");
        // Also the mark by which blushDone knows that the earrings, not a make-up, have just been
        // put on.
        nextAction = "h_icon";  // all done: she asks nothing more
    });
}

void Step3_Maizefield::zoomIn() {
    game.foreseeAfterLevel();
    canPick = true;
    baby3.moveTo(kCloseUp);
    baby3.scaleX = baby3.scaleY = kCloseUpScale;
    baby31.moveTo(kCloseUpMirror);
    baby31.scaleX = -kCloseUpMirrorScale;
    baby31.scaleY = kCloseUpMirrorScale;
    quindle.bubble.clip.moveTo({326, 136});  // its tail on her head, not between her and her picture
    quindle.bubble.mirror(false);
    randomHint();
}

// Each draw takes its request out of randomArr. zoomIn and the end of each of the three make-ups
// give four calls: three make-ups in random order, then the necklace.
void Step3_Maizefield::randomHint() {
    nextAction = randomArr.empty() ? "h_Dnecklace" : drawWithoutRepeat(randomArr, stage().random());
    quindle.pose("normal").mood.restart();
    quindle.ask(nextAction);
}

void Step3_Maizefield::brushDipDone() {
    canPick = true;
    makeUp("blush").gotoAndStop(applied == "blush" ? 3 : 1);
    carrying.take(child("D" + applied).gotoAndStop(2));  // the brush, with the colour on it
    bigHand.hide();
    quindle.pose("normal").mood.restart();
    pointAt(baby3.child("hit"), "baby31");
}

void Step3_Maizefield::blushDone() {
    makeUp("blush").gotoAndStop(1);
    makeUp("brush").show();
    makeUp("lipstick").gotoAndStop(1);
    // With h_icon the earrings are on: she laughs, and s4 leads out of the close-up. This branch
    // returns before madeUp is touched, as applied still names the last make-up.
    if (nextAction == "h_icon") {
        for (Clip* her : {&baby3, &baby31}) her->setTrait("paint", "paint-mu-15");
        quindle.pose("normal1_earring");
        sequence.after(1, [this] {
            quindle.pose("laugh_earring");
            playEffects("laugh");
            afterHappyPause([this] {
                playEffects("stopLaugh");
                quindle.mood.rest();
                quindle.pose("normal1_earring").mood.restart();
                canPick = false;
                gotoAndPlay("s4");
            });
        });
        return;
    }
    madeUp |= bitOf(applied);
    for (Clip* her : {&baby3, &baby31}) her->setTrait("paint", "paint-mu-" + std::to_string(madeUp));
    quindle.pose("normal");
    // Each way ends in randomHint: the wow and kiss poses through the last frames of their clips,
    // the powder through laughThen.
    sequence.after(10, [this] {
        if (applied == "blush") return void(quindle.pose("wow"));
        if (applied == "lipstick") return void(quindle.pose("kiss"));
        laughThen("laugh", "laugh", [this] { randomHint(); });
    });
}

void Step3_Maizefield::actionDone() {
    quindle.pose("normal1_necklace").mood.restart();
    quindle.ask(nextAction);
}

void Step3_Maizefield::zoomOut() {
    canPick = true;
    baby3.moveTo(kAtTheTable);
    baby3.scaleX = baby3.scaleY = kAtTheTableScale;
    baby31.moveTo(kInTheMirror);
    baby31.scaleX = -kInTheMirrorScale;
    baby31.scaleY = kInTheMirrorScale;
    quindle.pose("normal1_earring").mood.restart();
    quindle.bubble.clip.moveTo({480, 186});
    quindle.bubble.mirror(true);
    // The thank-you clip ends in saidThanx, which starts the finale.
    sequence.after(10, [this] { quindle.pose("thanku"); });
}

void Step3_Maizefield::saidThanx() {
    quindle.mood.restart();
    quindle.pose("end_laugh");
    playEffects("laugh");
    beginFinale();
    endWithLaugh();
}

void Step3_Maizefield::tableScripts(Scripts& clip) {
    using merrimix::cue::stop;
    // The local using brings in cue::stop ahead of the member stop that the level has as a clip;
    // without it the name would mean the member.
    clip("Step3_Maizefield")
        .at(1, stop)
        .at(6, stop, call(&Self::zoomIn))
        .at(11, stop, call(&Self::zoomOut))
        .at(12, stop, call(&Self::inParade));
    clip("mc_cheekblushdipping_step3_1008").at(1, stop).at(35, stop, call(&Self::brushDipDone));
    clip("mc_blushbrush1_dipping_step3_1009").at(1, stop).at(40, stop, call(&Self::brushDipDone));
    // The first element has to spell out std::pair to fix the list's type; the braces after it
    // convert to it.
    for (const auto& [name, last] : {std::pair{"vvdff_973", 40}, {"bvbv_977", 61}, {"lipstick_980", 20}})
        clip(name).at(1, stop).at(last, stop, herOnly(call(&Self::blushDone)));
    clip("bodyBaby3_4normal_Iamlooking_975")
        .at(4, herOnly(effect("wow")))
        .at(16, stop, herOnly(silence(SOUND_WOW), call(&Self::randomHint)));
    clip("bodyBaby3_4kiss_981")
        .at(4, herOnly(effect("kiss")))
        .at(15, stop, herOnly(silence(SOUND_KISS), call(&Self::randomHint)));
    clip("bodyBaby3_4normal_wow1_989")
        .at(3, herOnly(effect("superb")))
        .at(22, stop, herOnly(call(&Self::actionDone)));
    // The end of the earrings pose; by then nextAction is h_icon, so blushDone takes its closing
    // branch.
    clip("bodyBaby3_4normal_lookleftright_990").at(43, stop, herOnly(call(&Self::blushDone)));
    clip("bodyBaby3_4normal_Thankyou_993")
        .at(7, herOnly(effect("thanx")))
        .at(43, herOnly(silence(SOUND_THANX)))
        .at(48, stop, herOnly(call(&Self::saidThanx)));
}

}  // namespace merrimix::maizefield
