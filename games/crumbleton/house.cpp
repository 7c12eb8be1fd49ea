/*
 * Runs the house task, where pieces are dragged to their spots in any order. `attachDragObject`
 * lifts a copy named with a leading D, `place` tests where it is dropped, and `countTo` and
 * `checkComplete` add up the finished activities. Frosting, cream and bridges take longer: `place`
 * only starts their clips, and the scripts in `addScripts` call back when those have played. The
 * clips' frames hold much of the state, so frame numbers and labels in the scripts must agree with
 * the checks in the methods.
 */
#include "games/crumbleton/house.h"

#include <algorithm>

#include "games/crumbleton/sounds.h"

namespace merrimix::crumbleton {
namespace {

// Where `roundClip` waits while no pillar is held over a creamed base; it is moved here instead of
// being hidden.
constexpr Point kRingAway{-470, -250};
// Frames of a pillar's base. A wall's spot is bare on frame 1 as well.
constexpr int kBare = 1, kPiping = 2;
// One load of frosting for each of the three walls, one piping for each of the two bases. The
// tools are hidden once these are used up.
constexpr int kSpadeUses = 3, kTubeUses = 2;

const TaskRules kRules{.number = kHouse, .totalSlot = 5, .firstHint = "stuff", .hintAnimation = "crumb"};

const std::vector<std::string> kWalls = {"hitWall1", "hitWall2", "hitWall3"};
// The left base comes first. `takePillar` gets its number from the place in this list plus one,
// and "pillar1" belongs to the first base.
const char* const kBases[] = {"Pillar1", "Pillar2"};

}  // namespace

CrumbletonHouse_Crumbleton::CrumbletonHouse_Crumbleton(Crumbleton& game)
    : Task_Crumbleton(game, "CrumbletonHouse_Crumbleton", kRules) {}

void CrumbletonHouse_Crumbleton::setInitState() {
    showWallRings(false);
    askNext();
}

// The rings follow the answer of the first search: "nextTube" turns them on and any other answer
// turns them off, so a base is not left ringed when the bubble asks for something else.
void CrumbletonHouse_Crumbleton::askNext() {
    hint.gotoAndStop("stuff");
    showBaseRings(showFirst(hint, "next") == "nextTube");
    showFirst(hint, "band");
    showFirst(hint, "gapAsked");
    showFramesOf(hint, "asBuilt");
}

void CrumbletonHouse_Crumbleton::showBaseRings(bool shown) {
    // Either bare base takes the cream, but only the first is ringed, the left one, as the tube's bubble
    // shows.
    const bool left = house.child(kBases[0]).currentFrame() == kBare;
    for (const char* baseName : kBases) {
        Clip& base = house.child(baseName);
        // With `Pillar1` creamed, `left` is false, so `Pillar1` gives true == false and loses its
        // ring, while `Pillar2` gives false == false and may have one. Once both are creamed
        // `Pillar2` still counts as first, and the frame test below keeps its ring off.
        const bool first = (baseName == kBases[0]) == left;
        base.child("ring").show(shown && first && base.currentFrame() == kBare);
    }
    showFirst(hint, "tube");
}

// Turned on when the spade comes up loaded, off when a wall has taken the frosting. A wall that is
// already frosted gets no ring.
void CrumbletonHouse_Crumbleton::showWallRings(bool shown) {
    for (const std::string& wall : kWalls) {
        Clip& spot = house.child(wall);
        spot.child("roundClip").show(shown && spot.currentFrame() == kBare);
    }
}

void CrumbletonHouse_Crumbleton::handsAway() {
    handCursor.moveTo(kHandAway);
    handCursor1.moveTo(kHandAway);
}

// Both hands are sent away first, so a copy with no case below leaves none on show. The tube's
// hand picks the same base that `showBaseRings` rings.
void CrumbletonHouse_Crumbleton::setHandCursor(const std::string& copy) {
    handsAway();
    const auto pointAt = [&](Clip& hand, const char* target) {
        hand.moveTo(house.child(target).bounds().centre());
    };
    if (copy == "Dbiscuit") pointAt(handCursor, "hitBiscuit");
    if (copy == "Dcandy") pointAt(handCursor, "candyHit");
    if (copy == "Dspade") pointAt(handCursor, "river");
    if (copy == "Dtube")
        pointAt(handCursor, house.child("Pillar1").currentFrame() == kBare ? "Pillar1.hit" : "Pillar2.hit");
    // Only the first bridge is pointed out. `bridgeCount` rises when a bridge reports, not when it
    // is dropped.
    if ((copy == "Dred" || copy == "Dblue" || copy == "Dpurple") && bridgeCount == 0)
        pointAt(handCursor, "bridge1");
}

// Nothing can be lifted while another piece is in hand or the tube still pipes; `resetTube` opens
// the way again.
void CrumbletonHouse_Crumbleton::attachDragObject(const std::string& name) {
    if (carrying.any() || isTubePlaying) return;
    // Pieces of one kind share a copy, so the last digit is cut: "pillar2" gives "Dpillar". A wall
    // keeps its digit, "wall2" gives "Dwall2", because each wall has a spot of its own.
    const bool oneOfMany = name.find("biscuit") != name.npos || name.find("top") != name.npos ||
                           name.find("pillar") != name.npos;
    Clip* copy = find("D" + (oneOfMany ? name.substr(0, name.size() - 1) : name));
    if (!copy) return;
    if (name.find("top") != name.npos) {
        house.child("topPillar1").show();
        house.child("topPillar2").show();
    }
    // A pillar stands inside its base and not directly in the house, so it is looked up there, and
    // its number must fit the base.
    if (copy->name == "Dpillar") {
        for (int number = 1; number <= 2; ++number) {
            Clip& base = house.child(kBases[number - 1]);
            if (Clip* piece = base.find(name); piece && name == "pillar" + std::to_string(number))
                return takePillar(*piece, base, number);
        }
        return;
    }
    Clip* item = house.find(name);
    if (!item) return;
    pickUp(*copy, *item);
    setHandCursor(copy->name);
    if (copy->name == "Dred" || copy->name == "Dblue" || copy->name == "Dpurple") hint.gotoAndStop("bridge");
    if (hint.hasLabel(copy->name)) hint.gotoAndStop(copy->name);
    showFirst(hint, "held");
    showFirst(hint, "gapAsked");
    showFramesOf(hint, "asBuilt");
    // The tube in hand rings a bare base even if the bubble had been asking for another piece.
    if (copy->name == "Dtube") showBaseRings(true);
}

// What is passed to `lift` decides the outcome. `place` compares the carried target with the
// bases, so a pillar lifted with itself as target matches neither and can't be set, while one
// lifted with its creamed base can.
void CrumbletonHouse_Crumbleton::takePillar(Clip& piece, Clip& base, int number) {
    Clip& copy = child("Dpillar");
    copy.scaleX = copy.scaleY = number == 1 ? 0.8 : 1;
    piece.hide();
    if (base.currentFrame() == kBare) {
        lift(copy, piece);  // its base has no cream yet: it will fly back
    } else {
        // `place` accepts the pillar only while its base stands on "cream".
        base.gotoAndStop("cream");
        lift(copy, base);
        roundClip.moveTo(base.child("hit").bounds().centre());
    }
    hint.gotoAndStop(number == 1 ? "pillar1" : "pillar2");
}

bool CrumbletonHouse_Crumbleton::sendsBack() const {
    // A spade that digs, or that carries frosting, stays in the hand until it has done so.
    return spadeRests(river);
}

// Each branch checks the drop first, and a miss returns with nothing changed. The frame checks
// keep a filled spot from being filled and scored a second time.
void CrumbletonHouse_Crumbleton::place(Point point) {
    Clip& copy = *carrying.dragObject();
    const std::string name = copy.name;
    const auto over = [&](const char* target) { return house.child(target).contains(point); };
    if (name == "Dbiscuit") {
        if (!over("hitBiscuit") || house.child("hitBiscuit").currentFrame() != 1) return;
        house.child("hitBiscuit").gotoAndStop(2);
        placedAndScored();
        handsAway();
        baby.setBabyExpression();
        checkComplete(kBiscuit);
    } else if (name == "DpepperMint") {
        if (!over("mint")) return;
        house.child("mint").gotoAndStop(2);
        placedAndScored();
        checkComplete(kPepperMint);
    } else if (name == "Dcandy") {
        if (!over("candyHit")) return;
        house.child("candyHit").gotoAndStop(2);
        placed();  // the candy scores nothing
        handsAway();
        checkComplete(kCandy);
    } else if (name == "Dglobe") {
        Clip& globe = house.child("globe");
        // The globe takes its piece on frame 2 only, and setting it moves it on to frame 3.
        if (!globe.contains(point) || globe.currentFrame() != 2) return;
        globe.gotoAndStop(3).setInput(false);
        placedAndScored();
        checkComplete(kGlobe);
    } else if (name == "Dtop") {
        Clip* spot = spotAt(house, {"topPillar1", "topPillar2"}, point, 1);
        if (!spot) return;
        spot->gotoAndStop(2).setInput(false);
        placedAndScored();
        countTo(pillarCount, 2, kPillar);
    } else if (name.starts_with("Dwall")) {
        // "Dwall2" leaves "2" and so tests "hitWall2" alone. The wall holds only once its frosting
        // has been spread to the end.
        Clip& spot = house.child("hitWall" + name.substr(5));
        if (!spot.contains(point) || !spot.at("frosting")) return;
        spot.gotoAndStop("wall");
        placedAndScored();
        countTo(wallCount, 3, kWall);
    } else if (name == "Dspade") {
        // The spade's own frame tells what it carries: on 1 it is empty and digs, otherwise it is
        // loaded and spreads.
        return copy.currentFrame() == 1 ? digFrostingRiver(point) : spreadFrosting(point);
    } else if (name == "Dtube") {
        spreadCream(point);
    } else if (name == "Dpillar") {
        for (const char* baseName : kBases) {
            Clip& base = house.child(baseName);
            if (&base != carrying.targetObject() || !base.child("hit").contains(point) || !base.at("cream"))
                continue;
            base.gotoAndStop("pillar").setInput(false);
            roundClip.moveTo(kRingAway);
            placedAndScored();
            return countTo(sidePillarCount, 2, kSidePillar);
        }
    } else if (name == "Dred" || name == "Dblue" || name == "Dpurple") {
        // Any colour fits any free slot. The colour's name is also a frame label of the slot, and
        // the script on that label calls `BridgeComplete`, so the count is not raised here.
        Clip* slot = spotAt(house, {"bridge1", "bridge2", "bridge3"}, point, 1);
        if (!slot) return;
        handsAway();
        placedAndScored();
        slot->setInput(false).gotoAndStop(name);  // it reports by itself
    }
}

// The river has to be back on frame 1, where `resetSpade` puts it, before it can be dug again.
void CrumbletonHouse_Crumbleton::digFrostingRiver(Point point) {
    if (!river.contains(point) || river.currentFrame() != 1) return;
    handsAway();
    digAt(river);
}

// Called from the pile's frame 21. The spade shows its load and follows the pointer again; if it
// is no longer held, nothing happens.
void CrumbletonHouse_Crumbleton::setRoundClip() {
    if (!carrying.holds("Dspade")) return;
    carrying.dragObject()->gotoAndStop(2).startDrag();
    hint.gotoAndStop("frosting");
    showFramesOf(hint, "asBuilt");
    showWallRings(true);
}

// The spot's frame 2 plays the frosting, which then sends the spot to "frosting", and that frame
// calls `resetSpade`. The copy is emptied before its release, since its frame decides between
// digging and spreading.
void CrumbletonHouse_Crumbleton::spreadFrosting(Point point) {
    Clip* spot = spotAt(house, kWalls, point, kBare);
    if (!spot) return;
    spot->gotoAndStop(2).setInput(false);
    showWallRings(false);
    carrying.dragObject()->gotoAndStop(1);
    carrying.release();
    updateScore();
}

// Gets the spade and river ready for the next wall. After the third load the spade is hidden
// before the bubble looks for the next piece.
void CrumbletonHouse_Crumbleton::resetSpade() {
    spade.gotoAndStop(1);
    river.gotoAndStop(1);
    main.showPointer();
    if (++spadeCount >= kSpadeUses) spade.hide();
    askNext();
}

// The first bare base under the point starts piping. `isTubePlaying` then blocks lifting until the
// cream's last frame calls `resetTube`, so no pillar can be taken from a half-piped base.
void CrumbletonHouse_Crumbleton::spreadCream(Point point) {
    for (const char* baseName : kBases) {
        Clip& base = house.child(baseName);
        if (!base.child("hit").contains(point) || base.currentFrame() != kBare) continue;
        base.gotoAndStop(kPiping);
        showBaseRings(false);
        isTubePlaying = true;
        carrying.release();
        handsAway();
        updateScore();
        return;
    }
}

// The second piping ends the tube's work: it is hidden and Quindle reacts. The creamed base itself
// keeps its frame until a pillar is lifted.
void CrumbletonHouse_Crumbleton::resetTube() {
    tube.gotoAndStop(1);
    main.showPointer();
    isTubePlaying = false;
    if (++tubeCount >= kTubeUses) {
        baby.setBabyExpression();
        tube.hide();
    }
    askNext();
}

void CrumbletonHouse_Crumbleton::BridgeComplete() {
    countTo(bridgeCount, 3, kBridge);
}

// The test is for equality, so the activity is completed just once. With two tops, the first makes
// the count 1 and the bubble asks on; the second makes it 2 and completes `kPillar`.
void CrumbletonHouse_Crumbleton::countTo(int& count, int all, Activity done) {
    if (++count != all) return askNext();
    baby.setBabyExpression();
    checkComplete(done);
}

// All eight flags must be set before the task ends, in whatever order they came.
void CrumbletonHouse_Crumbleton::checkComplete(Activity done) {
    activityComplete[done] = true;
    baby.setBabyExpression();
    askNext();
    if (!std::ranges::all_of(activityComplete, std::identity{})) return;
    completeTask();
    house.child("waterFall").gotoAndPlay(2);
    river.hide();
    // Shared ownership keeps the house alive after this level is gone, so the map can hang it in
    // its picture.
    statics.MyCrumbHouse = house.shared_from_this();
    // Comes last, as `askNext` above has just put the bubble on "stuff".
    hint.gotoAndStop(1);
}

// Restores what was lifted once it has flown back. Capitals matter: "Pillar1" is a base, lifted
// with its cream, and keeps its frame; "pillar1" is a pillar from a bare base and is only shown
// again; any other piece returns to frame 1. A null item still resets the spade, hands and
// pointer.
void CrumbletonHouse_Crumbleton::onMotionFinish(Clip* item) {
    if (item && item->name.starts_with("Pillar")) {
        // A creamed base keeps its cream; both pillars that wait show again.
        for (const char* baseName : kBases)
            if (Clip* piece = house.child(baseName).find(baseName == kBases[0] ? "pillar1" : "pillar2"))
                piece->show();
        roundClip.moveTo(kRingAway);
    } else if (item && !item->name.starts_with("pillar")) {
        item->gotoAndStop(1);
    }
    if (item) item->show().setInput(true);
    if (Clip* copy = find("Dspade")) copy->gotoAndStop(1);
    handsAway();
    main.showPointer();
}

// Ties frames of the clips to the methods above. A step that waits for an animation goes on only
// through these calls.
void CrumbletonHouse_Crumbleton::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    const auto inputOff = [](Clip& clip) { clip.takesInput = false; };
    clip("CrumbletonHouse_Crumbleton").at(1, stop);
    pileScript(clip("Symbol59_311").at(1, stop, asWhole).at(21, call(&Self::setRoundClip)));
    clip("Symbol44_307").at(1, stop).at("frosting", stop, call(&Self::resetSpade));
    clip("Symbol45_303").at(1, stop).at(2, stop).at("frosting", stop, call(&Self::resetSpade));
    for (const char* frosting : {"Symbol62_310", "Symbol62copy2_304"})
        clip(frosting).at(frosting == std::string("Symbol62_310") ? 34 : 32, stop, [](Clip& frosting) {
            // The frosting may lie deeper than one level inside its wall, so the search climbs to
            // the nearest clip that has the label. If there is none it ends at null and does
            // nothing.
            Clip* wall = frosting.parent();
            while (wall && !wall->hasLabel("frosting")) wall = wall->parent();
            if (wall) wall->gotoAndStop("frosting");
        });
    clip("Mc_pillar01_280").at(1, stop, inParts).at(2, stop, inParts).at(3, stop, inParts).at(4, inputOff);
    clip("Mcpillar_299").at(1, stop, inParts).at(2, stop, inParts).at(3, stop);
    clip("Symbol40_281").at(21, stop, call(&Self::resetTube));
    for (const char* bridge : {"Symbol26_283", "Symbol27_284", "Symbol29_285"})
        clip(bridge)
            .at(1, stop, asWhole)
            .at("Dred", stop, call(&Self::BridgeComplete))
            .at("Dblue", stop, call(&Self::BridgeComplete))
            .at("Dpurple", stop, call(&Self::BridgeComplete));
    // When the crumbs have played through, they rewind and the hint button can be pressed again.
    clip("hintcrumbhome_151").at(1, stop).at(45, [](Clip& crumb) {
        crumb.gotoAndStop(1);
        if (auto* task = crumb.ancestor<Self>()) task->btnHint.setInput(true);
    });
}

}  // namespace merrimix::crumbleton
