// Quindle asks the child to dress them up; the four leave, and come back one by one from the menu of
// icons to be dressed, piece by piece, from the two panels of pieces.

#include "games/moonhollow/costume.h"
#include "games/moonhollow/costumes/step2.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

constexpr const char* kChildren[] = {"quindle", "pavvo", "dorrin", "kestrin"};
// The zones alternate between the two panels, and showNextPiece offers the pieces in this order.
// slot() cuts the names by position, so they must keep the three-letter "hit" and a six-letter
// panel name.
constexpr const char* kSlotZones[] = {"hitoptMc1opt1", "hitoptMc2opt1", "hitoptMc1opt2", "hitoptMc2opt2"};

/// The pieces that come up for each child, in the slots in the order of `kSlotZones`.
struct Pieces {
    std::string_view who;
    std::array<const char*, 4> slots;
};
// The order in a row is the order of the offers: Dorrin gets 2, 3, 1 and then 4. The digit that
// ends a name is the piece's number in the costume, which the drop handler reads from the label,
// so it has to stay a single last digit.
constexpr Pieces kPieces[] = {
    {"quindle", {"quindle1", "quindle2", "quindle3", "quindle4"}},
    {"pavvo", {"pavvo1", "pavvo2", "pavvo4", "pavvo3"}},
    {"dorrin", {"dorrin2", "dorrin3", "dorrin1", "dorrin4"}},
    {"kestrin", {"kestrin1", "kestrin2", "kestrin3", "kestrin4"}},
};

/// How a child tries a piece on.
struct Fitting {
    std::string_view piece;
    const char* label;  ///< or none, for a piece that needs no animation
};
// Kestrin is missing here because his drops choose their animation from the part of the body, not
// from the roll.
constexpr Fitting kFittings[] = {
    {"quindle1", "hatAnim"},    {"quindle2", "lookShirt"}, {"quindle3", "skirtAnim"},
    {"quindle4", "shoeAnim"},   {"dorrin1", "normal"},     {"dorrin2", "wearAnim"},
    {"dorrin3", "shoeAnim"},    {"dorrin4", "shoeAnim"},   {"pavvo2", "lookDownAnim"},
    {"pavvo3", "lookDownAnim"}, {"pavvo1", nullptr},       {"pavvo4", nullptr},
};
constexpr int kMakeUpDries = 10;  ///< ticks after Dorrin's make-up before the next piece

constexpr int kShakeStep = 5;  ///< degrees a tick
/// Where the bubble stands while a friend dresses: its tail on their head, clear of the panels.
constexpr Point kOverTheOneDressing{460, 226};
// Counts the swings that reach the far right, after which shakeStep ends the shake.
constexpr int kShakeTurns = 3;
constexpr Glow kRollGlow{{255, 170, 40}, 13};
/// The portrait whose turn the thought shows glows on the wall, as the roll to take does in its panel.
constexpr Glow kTurnGlow{{255, 170, 40}, 13};

}  // namespace

// Registers the taps and drops for the whole dressing part. The three drop handlers on Dobject
// have conditions that exclude one another: any friend but Kestrin, Kestrin's second hand, and
// Kestrin's other wrappings. A new condition has to keep them apart, or one drop could be counted
// twice.
void Step2_Moonhollow::dressingUp() {
    answerByTap(quindle, "clickMe", "quindle2", [this] {
        firstThoughtLarge(false);
        hand1.gotoAndStop(kNoHint);
        child("quindle2").gotoAndStop("startDiag");
        playEffects("dressUpTalk");
    });
    for (const char* who : kChildren)
        onTap(std::string("hit") + who, [this, who] {
            // A portrait answers only while the menu stands at "canAct" and its friend is still
            // undressed.
            if (!doneFlag(who) && iconMc.at("canAct")) chooseChild(who);
        });
    for (const char* zone : kSlotZones) onTap(zone, [this, zone] { pickPiece(zone); });

    // Quindle's, Pavvo's and Dorrin's pieces each have their place on the body.
    onDropIf(
        "Dobject",
        [this] {
            return randAct != "kestrin" && hitObject && hitObject->contains(stage().pointer().position());
        },
        [this] {
            const std::string piece = Dobject.currentLabel();
            // The count and the costume are brought up to date before fit(), because for "pavvo1"
            // and "pavvo4" it calls checkDrops() at once, and that reads numCnt to decide whether
            // the friend is finished.
            ++numCnt;
            hitObject->setInput(false);
            // The last character is the piece number: "pavvo4" gives '4' - '0' = 4.
            own.costume.set(randAct, piece.back() - '0', true);
            updateScoreBar();
            canPick = false;
            fit(piece);
            playEffects("objectPlaceSound");
            if (numCnt == 4) return closePanels();
            showNextPiece();  // not the piece just put on, while it is fitted
        });
    // Kestrin's rolls go on any part that is still unwrapped; the second hand comes after the first.
    onDropIf(
        "Dobject",
        [this] {
            return randAct == "kestrin" && quindle.bubble.nextAction() == "dropOnHand" &&
                   child("hitkestrin4").contains(stage().pointer().position());
        },
        [this] {
            // numCnt is not raised here. Both hands belong to the one roll that was counted when
            // it was dropped on the first hand, so four counted drops still finish Kestrin.
            child("hitkestrin4").setInput(false);
            quindle.bubble.close();
            canPick = false;
            updateScoreBar();
            child("kestrin").gotoAndStop("kestrin4Anim1");
            hand1.gotoAndStop(kNoHint);
            playEffects("objectPlaceSound");
            zolFlag = false;
        });
    onDropIf(
        "Dobject",
        [this] {
            const bool onFreeZone =
                str.starts_with("hitkestrin") && child(str).contains(stage().pointer().position());
            // zolFlag is set from the drop on the first hand until the drop on the second, and
            // keeps other wrappings out in between.
            return randAct == "kestrin" && onFreeZone && quindle.bubble.nextAction() != "dropOnHand" &&
                   !zolFlag;
        },
        [this] {
            ++numCnt;
            canPick = false;
            child(str).setInput(false);
            const std::string part = str.substr(3);  // "kestrin1" is his head
            child("kestrin").gotoAndStop(part + "Anim");
            if (part == "kestrin4") zolFlag = true;
            updateScoreBar();
            playEffects("objectPlaceSound");
            if (numCnt == 4) return closePanels();
            // No roll can be taken while he wraps himself in this one, so none is offered: the thought
            // and the glow come back once he is done.
            for (const char* zone : kSlotZones) slot(zone).glow = {};
            quindle.bubble.close();
        });
}

void Step2_Moonhollow::toys() {
    // After the story's taps, so that those come first.
    onTap("pumpkin", [this] {
        // A second tap does nothing until the pumpkin is back on frame 1.
        if (child("pumpkin").currentFrame() != 1) return;
        playEffects("pumkinOnoffSound");
        child("pumpkin").gotoAndStop(2);
    });
    onTap("broom", [this] {
        // The broom is a toy only before the costumes are finished and while the panel rests on
        // frame 1; later it belongs to the story.
        if (!dressFlag && broom.currentFrame() == 1 && optMc1.currentFrame() == 1) broom.gotoAndStop(2);
    });
}

void Step2_Moonhollow::startDiagDone() {
    child("quindle2").gotoAndStop("normal");
    sequence.after(5, [this] {
        // This is a marker and not the name of a friend. personGone() recognises it and opens the
        // menu for the first time.
        randAct = "quindleGoOut";
        playEffects("CharAppearLong");
        sendAll({"quindle2", "kestrin2", "pavvo2", "dorrin2"}, "goAnim");
    });
}

// Called when a figure has finished walking out. When the four leave together the first call
// clears randAct, and calls that follow return on the empty name, so the menu is started once. The
// marker has to be tested before child(randAct), as it is used only to tell this case apart.
void Step2_Moonhollow::personGone() {
    if (randAct.empty()) return;
    if (dressFlag) {
        // Dorrin has run off, scared back by the witch.
        quindle1.gotoAndStop("laugh1");
        loopCnt = 0;
        playEffects("laugh");
        return laughThen("laugh1", [this] {
            playEffects("stopLaugh");
            quindle1.gotoAndStop("normal");
            quindle.bubble.clip.moveTo(kBesideHerHat);
            quindle.bubble.mirror(false);
            quindle.bubble.ask("wantBroom");
        });
    }
    if (randAct == "quindleGoOut") {
        sendAll({"quindle2", "kestrin2", "pavvo2", "dorrin2"}, "blank");
        randAct = "";
        quindle.mood.pose = &child("quindle");
        sequence.after(10, [this] { iconMc.play(); });
        return;
    }
    child(randAct).gotoAndStop("blank");
    numCnt = 0;
    randAct = "";
    // personCnt was raised in leaves(), before the walk out. Below four the menu comes back from
    // frame 2; at four the dressing is over and Quindle returns as quindle1, the figure used in
    // the story.
    if (personCnt < 4) return void(iconMc.gotoAndPlay(2));
    dressFlag = true;
    quindle.mood.pose = &quindle1;
    playEffects("charAppearSound");
    quindle1.gotoAndStop("comeAnim");
}

// The menu has arrived. Only friends still undressed get their tap zones back, and iconFlag starts
// the count that leads to a shaken icon.
void Step2_Moonhollow::iconCame() {
    for (const char* who : kChildren)
        if (!doneFlag(who)) child(std::string("hit") + who).setInput(true);
    canPick = true;
    iconFlag = true;
}

// Ends the menu's hints before anything else, so that no shake or thought runs on into the
// dressing. The friend is struck from tiltArr11 and the current draw is restarted from what is
// left, so a dressed friend is not hinted at again. iconMc then plays on to iconGone(), which
// opens the panels.
void Step2_Moonhollow::chooseChild(const std::string& who) {
    stopShake();
    lightIcon(nullptr);
    quindle.bubble.close();
    quindle.bubble.clip.moveTo(bubbleHome);
    iconCnt = 0;
    iconFlag = false;
    canPick = false;
    updateScoreBar();
    for (const char* other : kChildren) child(std::string("hit") + other).setInput(false);
    randAct = who;
    std::erase(tiltArr11, who);
    tiltArr1 = tiltArr11;
    child(who).gotoAndStop("comeAnim");
    playEffects("charAppearSound");
    iconMc.play();
}

// Shared with the story: once dressFlag is set an arrival is passed to friendCame(). During the
// dressing it fills the four slots with the pieces of the friend in randAct.
void Step2_Moonhollow::personCame() {
    if (dressFlag) return friendCame();
    child(randAct).gotoAndStop("normal");
    for (const Pieces& pieces : kPieces)
        if (pieces.who == randAct)
            for (std::size_t at = 0; at < std::size(kSlotZones); ++at)
                slot(kSlotZones[at]).gotoAndStop(pieces.slots[at]);
}

void Step2_Moonhollow::iconGone() {
    iconMc.gotoAndStop(1);
    optMc1.gotoAndPlay(2);
    optMc2.gotoAndPlay(2);
}

void Step2_Moonhollow::optCame() {
    for (const char* zone : kSlotZones) child(zone).setInput(true);
    canPick = true;
    showNextPiece();
}

// Offers the first slot that is not blank, in the order of kSlotZones. With pieces 1 and 2 of
// Quindle taken, the thought shows "quindle3". When the slots are all blank the bubble closes.
void Step2_Moonhollow::showNextPiece() {
    // A thought, which keeps nobody waiting; it gives way to the request for Kestrin's second hand.
    if (!quindle.bubble.nextAction().empty()) return;
    for (const char* zone : kSlotZones) slot(zone).glow = {};
    for (const char* zone : kSlotZones) {
        Clip& piece = slot(zone);
        if (piece.at("blank")) continue;
        // Kestrin's rolls are all alike: the one that the thought shows glows in its panel, as in the bubble.
        if (randAct == "kestrin") piece.glow = kRollGlow;
        // A thought that already shows this piece is not opened again; only its portrait is
        // brought up to date.
        if (quindle.bubble.opened() && quindle.bubble.shows(piece.currentLabel())) return dressSitter();
        quindle.bubble.clip.moveTo(kOverTheOneDressing);
        quindle.bubble.mirror(false);
        quindle.bubble.think(piece.currentLabel());
        return dressSitter();
    }
    quindle.bubble.close();
}

void Step2_Moonhollow::dressSitter() {
    // The portrait in the thought shows the friend in what they already wear.
    if (Clip* sitter = quindle.bubble.clip.find("hint.sitter")) dress(*sitter, randAct, own.costume);
}

Clip& Step2_Moonhollow::slot(std::string_view slotZone) {
    // "hitoptMc2opt1" is `optMc2.opt1`.
    return child(slotZone.substr(3, 6)).child(slotZone.substr(9));
}

// Moves a piece from its slot to the pointer. The label is copied first, because the slot is
// turned to "blank" below, and a blank slot is what showNextPiece() skips.
void Step2_Moonhollow::pickPiece(std::string_view slotZone) {
    Clip& from = slot(slotZone);
    if (from.at("blank")) return;
    const std::string piece = from.currentLabel();
    Dobject.gotoAndStop(piece);
    carrying.take(Dobject, &from);
    playEffects("click");
    from.gotoAndStop("blank");
    if (randAct == "kestrin") {
        // Any roll fits any part, so the zones of the parts not yet recorded as wrapped are opened
        // together. hitObject is null for Kestrin, and putBack() has to allow for that.
        for (int part = 1; part <= 4; ++part)
            if (!own.costume.on("kestrin", part)) child("hitkestrin" + std::to_string(part)).setInput(true);
        hitObject = nullptr;
    } else {
        hitObject = &child("hit" + piece);
        hitObject->setInput(true);
    }
}

// The place a piece flies back to is the slot's own position on the stage, 20 lower. The item must
// have a parent.
Point Step2_Moonhollow::homeOf(Clip& item) {
    const Point home = item.parent()->stageMatrix().apply(item.position());
    return {home.x, home.y + 20};
}

// The slot was blanked when the piece was taken, so its label is restored from Dobject, which must
// still show that piece. Kestrin's zones stay open, as hitObject is null for him.
void Step2_Moonhollow::putBack(Clip& item) {
    item.gotoAndStop(Dobject.currentLabel());
    if (hitObject) hitObject->setInput(false);
}

// Starts the fitting for a piece, and by one of three ways it ends in checkDrops(): at once when
// there is no label, after a timer for the make-up, or through spclAnimDone() when the animation
// stops. A piece that is not in kFittings would start nothing, and picking would stay blocked.
void Step2_Moonhollow::fit(const std::string& piece) {
    for (const Fitting& fitting : kFittings) {
        if (fitting.piece != piece) continue;
        if (!fitting.label) return checkDrops();
        child(randAct).gotoAndStop(fitting.label);
        if (piece == "dorrin1") sequence.after(kMakeUpDries, [this] { checkDrops(); });
        return;
    }
}

void Step2_Moonhollow::spclAnimDone() {
    child(randAct).gotoAndStop("normal");
    checkDrops();
}

// The costume changes here, at the end of the wrapping, while the other friends' pieces are
// recorded at the drop. With part "Dress1" the key is "kestrinDress1". The portrait in the bubble
// is dressed again to match.
void Step2_Moonhollow::wrapDone(const std::string& part) {
    own.costume.set("kestrin" + part, true);
    dressSitter();
    child("kestrin").gotoAndStop("normal");
    canPick = true;
    checkDrops();
}

// Puts the second roll under the pointer without a slot it came from. It runs on frame 31 of the
// hand's wrapping, four frames before askForSecond().
void Step2_Moonhollow::attachSecond() {
    Dobject.gotoAndStop("kestrin4");
    carrying.take(Dobject);
}

// Expecting "dropOnHand" does two things: it sends the next drop to the second hand's handler, and
// it makes showNextPiece() hold back its thoughts. Only the hand's zone is left open, so the roll
// cannot be dropped on another part.
void Step2_Moonhollow::askForSecond() {
    own.costume.set("kestrin", 4, true);
    child("kestrin").gotoAndStop("normal");
    quindle.bubble.expect("dropOnHand");
    for (int part = 1; part <= 3; ++part) child("hitkestrin" + std::to_string(part)).setInput(false);
    child("hitkestrin4").setInput(true);
    hand1.gotoAndStop(kAtSecondHand);
}

// Fittings and wrappings end here. Below four pieces the child may pick again. At four the friend
// is marked done and leaves, but Pavvo flies first and Kestrin scares first, and the ends of those
// animations call leaves().
void Step2_Moonhollow::checkDrops() {
    if (numCnt < 4) {
        canPick = true;
        return showNextPiece();
    }
    doneFlag(randAct) = true;
    if (randAct == "pavvo") return void(child("pavvo").gotoAndStop("flyAnim1"));
    if (randAct == "kestrin") {
        loopCnt = 0;
        playEffects("growlMummy");
        return void(child("kestrin").gotoAndStop("scareAnimDress"));
    }
    leaves();
}

// The friend is counted before "goAnim" starts, because personGone() compares personCnt with 4
// when the walk out ends.
void Step2_Moonhollow::leaves() {
    ++personCnt;
    playEffects("charAppearSound");
    child(randAct).gotoAndStop("goAnim");
}

void Step2_Moonhollow::kestrinDressScareDone() {
    leaves();
}

void Step2_Moonhollow::pavvoFliedAway() {
    leaves();
}

void Step2_Moonhollow::closePanels() {
    // A request that still waits for an answer is kept open; only a thought is closed.
    if (quindle.bubble.nextAction().empty()) quindle.bubble.close();
    optMc1.play();
    optMc2.play();
    for (const char* zone : kSlotZones) child(zone).setInput(false);
}

// Returns the flag itself, so that checkDrops() can set it. A name other than the first three
// gives Kestrin's flag.
bool& Step2_Moonhollow::doneFlag(std::string_view who) {
    if (who == "quindle") return quindleDone;
    if (who == "pavvo") return pavvoDone;
    if (who == "dorrin") return dorrinDone;
    return kestrinDone;
}

// Draws from tiltArr1 until it is empty and then refills it from the friends still undressed, so
// each of them is hinted at before one comes up again. With nobody left the drawn name is empty
// and nothing happens.
void Step2_Moonhollow::shakeAnIcon() {
    if (tiltArr1.empty()) tiltArr1 = tiltArr11;
    const std::string who = drawWithoutRepeat(tiltArr1, stage().random());
    if (who.empty()) return;
    Clip* icon = &iconMc.child(who + "Mc");
    if (icon == tiltHintObj) return;
    // The former icon has to be straightened with its own restAngle before that field is
    // overwritten below.
    stopShake();
    playEffects("shake");
    // Whom to dress next: the friend whose icon shakes, and the wardrobe, said over that icon.
    const Point over = icon->stageMatrix().apply(Point{0, 0});
    quindle.bubble.clip.moveTo({over.x - 8, over.y - 46});
    quindle.bubble.think(who);
    lightIcon(icon);
    tiltHintObj = icon;
    restAngle = icon->rotation;
}

void Step2_Moonhollow::lightIcon(Clip* icon) {
    for (const char* who : kChildren) iconMc.child(std::string(who) + "Mc").glow = {};
    if (icon) icon->glow = kTurnGlow;
}

// One step of the shake, 5 degrees at a time, turning back at 10 degrees on either side. Starting
// to the right the count runs 1, 2, 1, 0, -1, -2, -1 and so on, and the third arrival at 2 ends
// the shake after 2 + 8 + 8 = 18 steps. Steps from icons other than the shaking one are ignored.
void Step2_Moonhollow::shakeStep(Clip& icon) {
    if (&icon != tiltHintObj) return;
    tiltHintObjCnt += rytDir ? 1 : -1;
    tiltHintObj->rotation = restAngle + kShakeStep * tiltHintObjCnt;
    if (tiltHintObjCnt * kShakeStep > kShakeStep) {
        rytDir = false;
        if (++tiltCnt == kShakeTurns) {
            stopShake();
            // Starts the count to the next hint. When chooseChild() stops the shake instead,
            // iconFlag stays off.
            iconFlag = true;
        }
    } else if (tiltHintObjCnt * kShakeStep < -kShakeStep) {
        rytDir = true;
    }
}

// May be called when nothing shakes. rytDir keeps its value, so the next shake can begin to the
// left.
void Step2_Moonhollow::stopShake() {
    if (!tiltHintObj) return;
    tiltHintObj->rotation = restAngle;
    sound.stopSound(SOUND_SHAKE);
    tiltHintObj = nullptr;
    tiltCnt = tiltHintObjCnt = 0;
}

void Step2_Moonhollow::dressingScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("hintbubblepavvo_st1_dicecopy_746"), 3, call(&Self::actHint));
    clip("QD_friends_631").at(5, effect("dressUpTalk")).at(40, stop, call(&Self::startDiagDone));

    const auto tick = [](const char* who) {
        return call([who](Self& scene) {
            Clip& icon = scene.iconMc.child(std::string(who) + "Mc");
            icon.gotoAndStop(who);
            icon.child("tickMc").gotoAndStop(scene.doneFlag(who) ? 2 : 1);
        });
    };
    // The menu rests on frame 1, comes in from 2 to 19 and waits there for a choice; play() then
    // takes it out to 39. Quindle's tick is set on frame 2 as well, because gotoAndPlay(2) passes
    // over frame 1.
    clip("liconappear_735")
        .at(1, asWhole, tick("quindle"), stop)
        .at(2, effect("fourObjectAppear"), asWhole, tick("quindle"))
        .at(3, tick("pavvo"))
        .at(5, tick("dorrin"))
        .at(7, tick("kestrin"))
        .at(19, stop, call(&Self::iconCame))
        .at(24, effect("fourObjectDisAppear"))
        .at(39, stop, call(&Self::iconGone));
    // The panels come in up to frame 9 and wait. closePanels() plays them on to 18, which returns
    // them to frame 1, where the broom can be tapped and iconGone() can open them again.
    clip("Mc_dressappear_719")
        .at(1, stop)
        .at(2, effect("fourObjectAppear"))
        .at(9, stop, call(&Self::optCame))
        .at(10, effect("fourObjectDisAppear"))
        .at(18, [](Clip& panel) { panel.gotoAndStop(1); });

    clip("dorrinincopy_586").at(5, stop, call(&Self::personCame));
    clip("pavvelin_123_1114").at(3, stop, call(&Self::personCame));
    clip("dorrinin_587").at(5, stop, call(&Self::personGone));

    clip("QD_hatset_636").at(3, effect("quindleNewLaugh")).at(22, stop, call(&Self::spclAnimDone));
    clip("QD_lookdress_635").at(15, stop, call(&Self::spclAnimDone));
    clip("Dorrin_dresswearing_589").at(16, stop, call(&Self::spclAnimDone));
    for (const char* fitting : {"QD_skirtlook", "QD_shoelook", "Dorrin_shoelook", "Pavvel_lookdown"})
        clip(fitting).at(15, stop, call(&Self::spclAnimDone));

    clip("kestrinheadwrapping_558")
        .at(2, effect("wrapBandedSound"))
        .at(38, stop, effect("wrapBandedSoundStop"), call(&Self::wrapDone, std::string("Dress1")));
    clip("kestrinbodywrapping_561")
        .at(4, effect("wrapBandedSound"))
        .at(33, effect("wrapBandedSoundStop"))
        .at(37, stop, call(&Self::wrapDone, std::string("Dress2")));
    clip("kestrinlegwrapping_564")
        .at(4, effect("wrapBandedSound"))
        .at(64, effect("wrapBandedSoundStop"))
        .at(70, stop, call(&Self::wrapDone, std::string("Dress3")));
    // The first hand does not end in wrapDone() like the other parts: it hands over the second
    // roll and asks for its drop. The second hand's own wrapping below then finishes with
    // "Dress5".
    clip("kestrinHandwrapping_562")
        .at(4, effect("wrapBandedSound"))
        .at(29, effect("wrapBandedSoundStop"))
        .at(31, call(&Self::attachSecond))
        .at(35, stop, call(&Self::askForSecond));
    clip("kestrinHandLwrapping_563")
        .at(4, effect("wrapBandedSound"))
        .at(29, effect("wrapBandedSoundStop"))
        .at(35, stop, call(&Self::wrapDone, std::string("Dress5")));

    clip("Pavvelvampireflycopy2_527")
        .at(5, effect("pavvoFlySound"))
        .at(26, stop, call(&Self::pavvoFliedAway));
    clip("kestrinscarymummy_565").at(13, onPass(2, call(&Self::kestrinDressScareDone)));
    clip("pumpkin_sekingcopy_485").at(8, stop, pose(1));
    // The shake goes on the icon's own ticks, so it finishes even while the game is paused.
    const Action shakes = [](Clip& shaker) {
        auto* scene = shaker.ancestor<Self>();
        if (scene && shaker.parent()) scene->shakeStep(*shaker.parent());
    };
    clip("mh-icon-shaker").at(1, shakes).at(2, shakes);
}

}  // namespace merrimix::moonhollow
