// The store room: the hand shows the balloons and the cupboard's door; then Quindle looks for the rest
// herself, in boxes, cupboards, the dustbin and under a cloth, two of them in two halves, with a hint
// button that fills up again; and she thanks the child.

#include "games/maizefield/level5/step4.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::maizefield {

using namespace merrimix::cue;

namespace {
// How faint the strip shows what is still to find: faint enough that the red wine and the pink tulips look
// as unfound as the pale bear.
constexpr double kNotYetFound = 0.32;

constexpr Colour kHintGlow{0, 220, 0};
// All eleven pieces, both halves of the two pairs included. The search is over when the copy of
// this list in hiddenArr is empty.
const std::vector<std::string> kPieces = {"right1", "right2", "right3", "right4",  "right5", "right6",
                                          "right7", "right8", "right9", "right10", "right11"};
// The pieces with an icon in the strip. right9 and right11 are missing because they count together
// with right8 and right10, so eleven pieces make nine finds.
const std::vector<std::string> kEntries = {"right1", "right2", "right3", "right4", "right5",
                                           "right6", "right7", "right8", "right10"};
// The pool for the first draws; love_you is not in the refill. Of the nine finds two are guided
// and the last one ends the search, which leaves six that draw praise.
const std::vector<std::string> kStorePraise = {"good_job", "thumbs_up", "kiss", "clap", "laugh", "love_you"};
const std::vector<std::string> kStoreRefill = {"good_job", "thumbs_up", "kiss", "clap", "laugh"};
const std::vector<std::string> kDismay = {"no", "wrong", "come_on", "try_again"};
constexpr const char* kContainers[] = {"box1", "box2", "box3", "cupboard1", "cupboard2"};
// How long the completed pair stays in the bubble before it is counted.
constexpr int kPairShown = 35;

bool has(const std::vector<std::string>& list, const std::string& name) {
    return std::ranges::find(list, name) != list.end();
}

}  // namespace

// Starts the search afresh: lists and pools are filled again and the strip's icons are made faint.
// The hint button is visible but takes no input until the first piece is counted. The guided part
// starts with right1, after a short wait.
void Step4_Maizefield::showScreen2() {
    if (!inStore()) return;
    quindle.appearAs(child("baby4"), "normal").mood.restart();
    quindle.mood.rest();
    canPick = true;
    child("hint1").hide();
    child("btnHint").show().setInput(false);
    hiddenArr = kPieces;
    hintArr1 = kEntries;
    rightExpArr = kStorePraise;
    wrongExpArr = kDismay;
    for (const std::string& entry : kEntries) {
        Clip& icon = child("hint" + entry);
        // The alpha is state as well as looks: theStore reads anything below 1 as not yet found
        // when it decides whether a container may still open.
        icon.alpha = kNotYetFound;
        icon.setInput(false);
    }
    nextAction = "find_hidden1";
    sequence.after(10, [this] { guide(); });
}

// Points the hand at the guided find that nextAction names. showExp calls it again for the second
// one, and setting canPick here ends the block that count put on after the first.
void Step4_Maizefield::guide() {
    canPick = true;
    if (nextAction == "find_hidden1") {
        child("right1").pressableAsWhole();
        hand1.gotoAndStop("hidden1");
    }
    if (nextAction == "find_hidden2") hand1.gotoAndStop("hidden2");
}

// Frame 1 is the shut picture. cloth1 is left out on purpose of its rule: once off, it must stay
// off, or right11 would be covered again.
void Step4_Maizefield::closeContainers() {
    for (const char* name : kContainers) child(name).gotoAndStop(1);
}

// Covers all that showHint can light during the free search, pieces and containers alike. A new
// hint target has to be added here too, or its glow outlives the find.
void Step4_Maizefield::clearGlows() {
    for (const char* lit :
         {"right2", "right3", "right9", "right11", "box1", "box2", "box3", "cupboard1", "cloth1"})
        child(lit).glow = {};
}

// Registers the taps once, when the level is built, so the wrapper checks the current screen each
// time. What a tap may do then depends on nextAction, the container's frame and whether the piece
// is still in hiddenArr.
void Step4_Maizefield::theStore() {
    const auto store = [this](const std::string& name, std::function<void()> reaction) {
        onTap(name, [this, reaction = std::move(reaction)] {
            if (inStore()) reaction();
        });
    };
    const auto faint = [this](const char* icon) { return child(icon).alpha < 1; };
    store("right1", [this] {
        if (nextAction == "find_hidden1" && has(hiddenArr, "right1")) count(child("right1"));
    });
    // The second guided step: the door opens if the hand is already pointing at it, the cupboard
    // is shut and right5 is still faint. The other containers are shut first, so one stands open
    // at a time.
    store("hitInDoor", [this, faint] {
        if (nextAction != "find_hidden2" || !hand1.at("hidden2") || child("cupboard2").currentFrame() != 1 ||
            !faint("hintright5"))
            return;
        sendAll({"cupboard1", "box1", "box2", "box3"}, 1);
        child("cupboard2").gotoAndStop(2);
        playEffects("doorOpen");
        hand1.gotoAndStop("pick_right5");
    });
    store("right5", [this] {
        if ((nextAction == "find_hidden2" || nextAction.empty()) && child("cupboard2").currentFrame() == 2 &&
            has(hiddenArr, "right5"))
            count(piece("right5"));
    });
    // The free search.
    const auto freely = [this] { return nextAction.empty() && !isHidden; };
    // Two pieces lie in this box, so it opens while either icon is faint. Counting one shuts the
    // box, and it has to be opened again for the other.
    store("box1", [this, freely, faint] {
        if (!freely() || (!faint("hintright4") && !faint("hintright7")) || child("box1").currentFrame() != 1)
            return;
        closeContainers();
        // The box opens over several frames, and its pieces can be taken from the label opened
        // onwards. box3 and cupboard1 jump straight to their open frame 2 instead.
        child("box1").gotoAndPlay(2);
    });
    store("box2", [this, freely, faint] {
        if (!freely() || !faint("hintright6") || child("box2").currentFrame() != 1) return;
        closeContainers();
        child("box2").gotoAndPlay(2);
    });
    store("box3", [this, freely, faint] {
        if (!freely() || child("box3").currentFrame() != 1 || !faint("hintright10")) return;
        closeContainers();
        child("box3").gotoAndStop(2);
        playEffects("dustbin");
    });
    store("cupboard1", [this, freely, faint] {
        if (!freely() || child("cupboard1").currentFrame() != 1 || !faint("hintright8")) return;
        closeContainers();
        child("cupboard1").gotoAndStop(2);
        playEffects("doorOpen");
    });
    // The cloth comes off once, and scores once.
    store("cloth1", [this, freely] {
        if (!freely() || child("cloth1").currentFrame() != 1) return;
        closeContainers();
        child("cloth1").gotoAndPlay(2);
        updateScoreBar();
    });
    for (const char* free : {"right2", "right3"})
        store(free, [this, freely, free] {
            if (freely() && has(hiddenArr, free)) count(child(free));
        });
    // The closures keep the pointers from this list, which is sound because they point to string
    // literals that live as long as the program.
    for (const char* inBox : {"right4", "right7"})
        store(inBox, [this, freely, inBox] {
            if (freely() && child("box1").at("opened") && has(hiddenArr, inBox)) count(piece(inBox));
        });
    store("right6", [this, freely] {
        if (freely() && child("box2").at("opened") && has(hiddenArr, "right6")) count(piece("right6"));
    });
    store("right8", [this, freely] {
        if (freely() && child("cupboard1").currentFrame() == 2 && has(hiddenArr, "right8")) pairTap("right8");
    });
    store("right9", [this, freely] {
        if (freely() && has(hiddenArr, "right9")) pairTap("right9");
    });
    store("right10", [this, freely] {
        if (freely() && child("box3").currentFrame() == 2 && has(hiddenArr, "right10")) pairTap("right10");
    });
    store("right11", [this, freely] {
        if (freely() && child("cloth1").at("cloth_gone") && has(hiddenArr, "right11")) pairTap("right11");
    });
    // Every thing that is not wanted draws her dismay; the ones that move keep the room still till then.
    for (int n = 1; n <= 6; ++n) {
        const std::string decoy = "wrong" + std::to_string(n);
        store(decoy, [this, freely, decoy] {
            if (!freely()) return;
            canPick = false;
            child(decoy).setInput(false);
            child(decoy).gotoAndPlay(2);
        });
    }
    // These do not move, so the dismay comes straight from the tap.
    for (const int n : {7, 8, 9, 10, 11, 14, 15, 16, 17, 18}) {
        const std::string spot = "wrong" + std::to_string(n);
        store(spot, [this, freely, spot] {
            if (freely()) wrongSelection(child(spot));
        });
    }
    // No hint is given while the button refills, or before the icons of both guided finds have
    // finished playing.
    store("btnHint", [this, freely] {
        if (freely() && !hintFlag && child("hintright1").at("end") && child("hintright5").at("end"))
            showHint();
    });
}

// Books a find: the piece leaves the room, its icon turns solid and plays, and both lists lose its
// name. Picking stays off until the steps that follow, from showExp on, give it back. For a pair
// it must be called with the first half, since the second has no icon.
void Step4_Maizefield::count(Clip& found) {
    canPick = false;
    closeContainers();
    playEffects("right_select");
    hand1.gotoAndStop(1);
    child("btnHint").pressableAsWhole();
    clearGlows();
    found.glow = {};
    found.hide().setInput(false);
    // A copy of the name, used for the icon, both lists and the partner.
    const std::string name = found.name;
    Clip& icon = child("hint" + name);
    icon.alpha = 1;
    icon.gotoAndPlay(2);
    std::erase(hintArr1, name);
    std::erase(hiddenArr, name);
    updateScoreBar();
    // Counting right8 also removes right9, and right10 removes right11. Without that the second
    // halves would stay in hiddenArr and the search would never end. The marks are named by the
    // number after the five letters of right, so right10 gives mark10.
    const std::string partner = name == "right8" ? "right9" : name == "right10" ? "right11" : "";
    if (!partner.empty()) {
        for (const std::string& half : {name, partner}) child("mark" + half.substr(5)).hide();
        piece(partner).hide().setInput(false);
        piece(partner).glow = {};
        std::erase(hiddenArr, partner);
    }
}

// Handles a tap on either half of a pair. The first tap remembers the half and has Quindle ask for
// the other; the tap that completes the pair shows it whole and leads to count. Tapping right9 and
// then right8 sets isRight9, asks for right8, then finds the partner flag set and shows right01.
void Step4_Maizefield::pairTap(const std::string& tapped) {
    const bool pairA = tapped == "right8" || tapped == "right9";
    const std::string first = pairA ? "right8" : "right10", second = pairA ? "right9" : "right11";
    bool& firstTapped = pairA ? isRight8 : isRight10;
    bool& secondTapped = pairA ? isRight9 : isRight11;
    // Looks at the other half's flag, so tapping the same half twice simply asks again.
    const bool partnerTapped = tapped == first ? secondTapped : firstTapped;
    canPick = false;
    // The first half is stored whichever was tapped, because count needs the name that has an
    // icon.
    cObj = first;
    Clip& bubble = child("hint1");
    bubble.show();
    quindle.pose("normal").mood.restart();
    if (!partnerTapped) {
        // She asks for the other half.
        piece(tapped).glow = {};
        piece(first).glow = {};
        // The first half lies in this container, and a hint may have lit the container in its
        // place.
        if (tapped == first) child(pairA ? "cupboard1" : "box3").glow = {};
        (tapped == first ? firstTapped : secondTapped) = true;
        child("mark" + tapped.substr(5)).show();  // this half is found: a little sparkle stays on it
        // The label names the half still wanted. When the bubble has opened, the script of
        // fddf_1557 passes that label on to Quindle's pose.
        bubble.child("h3.h1").gotoAndStop(tapped == first ? second : first);
    } else {
        // If the second half was tapped last, the container with the first may be shut, and the
        // joined pair would not be seen.
        if (tapped == second) child(pairA ? "cupboard1" : "box3").gotoAndStop(2);
        for (const std::string& lit : {first, second}) piece(lit).glow = {};
        // The two halves come together where the first lies, as the bubble shows them whole.
        piece(second).hide().setInput(false);
        child("mark" + second.substr(5)).hide();
        piece(first).gotoAndStop(2);
        child(pairA ? "cupboard1" : "box3").glow = {};
        bubble.child("h3.h1").gotoAndStop(pairA ? "right01" : "right02");
    }
    // Both cases go on from the bubble's last frame: a half ends in hintShowen, a whole pair in
    // hint1Showen.
    bubble.child("h3").gotoAndPlay(2);
}

// Ends the request for the other half. Nothing was counted, so picking comes back here.
void Step4_Maizefield::hintShowen() {
    Clip& bubble = child("hint1");
    bubble.child("h3").gotoAndStop(1);
    bubble.hide();
    quindle.pose("normal").mood.restart();
    canPick = true;
}

// Holds the whole picture for kPairShown, then puts the bubble away and counts the pair. Picking
// is not given back here; that is left to what follows the count.
void Step4_Maizefield::hint1Showen() {
    sequence.after(kPairShown, [this] {
        Clip& bubble = child("hint1");
        bubble.child("h3").gotoAndStop(1);
        bubble.hide();
        quindle.pose("normal").mood.restart();
        count(piece(cObj));
    });
}

// Shared by the decoys that move and those that do not. The press is switched on again for the
// moving ones, and picking stays off until the drawn expression ends in expDone.
void Step4_Maizefield::wrongSelection(Clip& wrong) {
    canPick = false;
    wrong.pressableAsWhole();
    closeContainers();
    playEffects("wrong_select");
    drawExpression(wrongExpArr, kDismay);
}

// Decides what follows a find. The first guided one leads to the second, the second to Quindle's
// request to search, and the last of all to the closing pose; the others draw praise. exp1 keeps a
// second call from drawing again while praise is playing.
void Step4_Maizefield::showExp() {
    if (exp1) return;
    closeContainers();
    if (nextAction == "find_hidden1") {
        nextAction = "find_hidden2";
        sequence.after(10, [this] { guide(); });
        return;
    }
    if (nextAction == "find_hidden2") {
        nextAction.clear();
        quindle.pose("can_u_search");
        return;
    }
    if (hiddenArr.empty()) {
        // Ends the free search, and later tells setScreen that this is the return from the store
        // room.
        isHidden = true;
        child("btnHint").gotoAndStop(1).pressableAsWhole();
        quindle.pose("thumbs_up1");
        return;
    }
    exp1 = true;
    drawExpression(rightExpArr, kStoreRefill);
}

// Reached at the end of Quindle's request. From here the free search is open, since showExp has
// already cleared nextAction.
void Step4_Maizefield::canYouSearch() {
    quindle.pose("normal").mood.restart();
    child("btnHint").pressableAsWhole();
    canPick = true;
}

// Spends one hint on a random find. The button takes no input afterwards until the next piece is
// counted, so hints cannot be spent in a row on the same search.
void Step4_Maizefield::showHint() {
    if (hiddenArr.empty() || hintC <= 0) return;
    // The list cannot be empty here: each piece left in hiddenArr is either in hintArr1 itself or
    // the second half of one that is.
    const std::string drawn =
        hintArr1.at(static_cast<std::size_t>(stage().random().below(static_cast<int>(hintArr1.size()))));
    // A piece inside a container cannot be seen, so the star and glow go to the container: right7
    // gives box1. For a pair the other half is lit as well, so right10 lights box3, cloth1 and
    // right11, with the star on box3.
    std::string target = drawn;
    std::vector<std::string> lit = {drawn};
    if (drawn == "right4" || drawn == "right7") target = "box1", lit = {"box1"};
    if (drawn == "right6") target = "box2", lit = {"box2"};
    if (drawn == "right8") target = "cupboard1", lit = {"cupboard1", "right9"};
    if (drawn == "right10") target = "box3", lit = {"box3", "cloth1", "right11"};
    Clip& button = child("btnHint");
    button.setInput(false);
    // Lowered before it is shown, so the first hint changes 3 to 2. At 0, refillHints starts
    // filling on its next pass.
    button.child("hintCnt").setText(--hintC);
    Clip& star = child("hintStar");
    star.moveTo(child(target).position());
    star.toFront().gotoAndPlay(2);
    for (const std::string& name : lit) child(name).glow = {kHintGlow, 12};
    playEffects("extra_hint");
}

void Step4_Maizefield::thanxForCollecting() {
    quindle.pose("normal").mood.restart();
    // The change of screen comes first, because inStore and inDining follow the label. setScreen
    // comes last: it hides the trolley that showAll has just shown and, with isHidden set, calls
    // goBackToScreen1.
    callTaskUp([this] {
        bigHand.hide();
        gotoAndStop("screen1");
        game.foreseeAfterLevel();
        sound.playMusic(MUSIC_INGAME5);
        showAll({"roomBack", "table", "trolly"});
        setScreen();
    });
}

// Ties frames of the clips to the level. Containers pass no taps to their contents while shut,
// moving ones block picking on the way, and talking or icon clips call the level back at their
// last frame.
void Step4_Maizefield::storeScripts(Scripts& clip) {
    using merrimix::cue::stop;
    const auto childrenOff = [](Clip& c) { c.childrenTakeInput = false; };
    const auto childrenOn = [](Clip& c) { c.childrenTakeInput = true; };
    const auto busy = [](bool on) {
        return [on](Clip& c) {
            // The level is looked up when the frame is reached, and a clip that is not inside one
            // does nothing.
            if (auto* level = c.ancestor<Self>()) level->canPick = !on;
        };
    };
    const auto inner = [](const char* name, int frame) {
        return [name, frame](Clip& box) {
            if (Clip* inside = box.find(name)) inside->gotoAndStop(frame);
        };
    };
    // Frame 1 is shut, frame 2 starts the opening and frame 6 is open. Picking is off in between,
    // and the contents take taps once the box has stopped.
    clip("zoomin_1547")
        .at(1, stop, childrenOff, inner("b1", 1))
        .at(2, busy(true))
        .at(6, stop, busy(false), inner("b1", 2), childrenOn);
    clip("vcvc_1548").at(1, stop, childrenOff).at(2, stop, childrenOn);
    clip("zoom1_1507")
        .at(1, stop, childrenOff, inner("b2", 1))
        .at(2, busy(true))
        .at(9, stop, busy(false), inner("b2", 2), childrenOn);
    clip("gdgfdh_1508").at(1, stop, childrenOff).at(2, stop, childrenOn);
    clip("dustbin_1551").at(1, stop, childrenOff).at(2, stop, childrenOn);
    clip("bvbvbn_1489").at(1, stop, childrenOff).at(2, stop, childrenOn);
    clip("bnvbv_1503").at(1, stop, childrenOn).at(2, stop, childrenOn);
    clip("mc_clothonchairhiddenstep4_1539")
        .at(1, stop, childrenOff)
        .at(2, busy(true))
        .at(15, stop, busy(false), [](Clip& cloth) { cloth.setInput(false); });
    // wrongSelection comes before the rewind to frame 1, where the decoy stops and is ready to
    // play again.
    const auto decoyDone = [](Clip& decoy) {
        if (auto* level = decoy.ancestor<Self>()) level->wrongSelection(decoy);
        decoy.gotoAndStop(1);
    };
    for (const auto& [name, last] : {std::pair{"hghgj_1487", 15},
                                     {"Broom_1491", 10},
                                     {"Mc_basketcopy2_1492", 10},
                                     {"Symbol70_1533", 13},
                                     {"gfgfgh_1542", 26}})
        clip(name).at(1, stop, childrenOff).at(last, decoyDone);
    clip("thankscopy_1438").at(1, stop).at(14, stop, call(&Self::showExp));
    clip("potappearanimation_1510")
        .at(1, stop)
        .at(2, effect("obj_appear"))
        .at(10, stop, call(&Self::showExp));
    clip("mc_platehidden_step4copy_1514").at(1, stop).at(10, stop, call(&Self::showExp));
    // Runs when the bubble is fully open. A whole pair plays its own picture, while a single half
    // moves Quindle's pose to the label of that name.
    clip("fddf_1557").at(1, stop).at(11, stop, [](Clip& h3) {
        auto* level = h3.ancestor<Self>();
        if (!level) return;
        Clip& picture = h3.child("h1");
        const std::string shown = picture.currentLabel();
        if (shown == "right01" || shown == "right02")
            picture.child("h2").gotoAndPlay(2);
        else if (level->quindle.mood.pose)
            level->quindle.mood.pose->gotoAndStop(shown);
    });
    // The two whole-pair pictures differ in length and sound, but both end by calling hint1Showen.
    clip("gfgfhaaa_1562").at(1, stop).at(9, effect("lamp")).at(14, stop, call(&Self::hint1Showen));
    clip("gdfgfg_1564").at(1, stop).at(4, effect("sparkle")).at(15, stop, call(&Self::hint1Showen));
    clip("bodyBabycanusearch_step4_1434")
        .at(5, effect("talk"))
        .at(28, againFrom("playA", 3, {}, &Self::loopCntH))
        .at(29, effect("stopTalk"))
        .at(34, stop, call(&Self::canYouSearch));
    // The thanks ends the store room: its last frame calls thanxForCollecting, which leads back to
    // the dining room.
    clip("bodyBabythankyou_1420")
        .at(5, effect("thanx"))
        .at(17, againFrom("playA", 3, {}, &Self::loopCntH))
        .at(18, effect("stopTalk"))
        .at(22, stop, call(&Self::thanxForCollecting));
    // The four requests for a missing half all end in hintShowen, which closes the bubble and
    // gives picking back. Without that call at the last frame the room would stay blocked.
    clip("bodyBabysayfindjar_step4_1435")
        .at(6, effect("talk"))
        .at(23, effect("stopTalk"))
        .at(27, stop, call(&Self::hintShowen));
    clip("bodyBabysayfindbulb_1436")
        .at(4, effect("talk"))
        .at(19, effect("stopTalk"))
        .at(23, stop, call(&Self::hintShowen));
    clip("bodyBabysayfindword1_step4")
        .at(4, effect("talk"))
        .at(21, effect("stopTalk"))
        .at(25, stop, call(&Self::hintShowen));
    clip("bodyBabysayfindword2_step4").at(5, effect("talk")).at(24, stop, call(&Self::hintShowen));
}

}  // namespace merrimix::maizefield
