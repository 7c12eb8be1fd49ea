/*
 * Runs the train building task, keeping its progress in the frames of the train's clips and in
 * activityComplete. A press reaches attachDragObject, which picks up a copy and turns the bubble
 * to it; a drop reaches place, which tests the spot and the parts it depends on. A right drop goes
 * through fix, and once an act is whole, through checkComplete, which marks it and lets
 * showNextPart choose the next picture. When the last act is marked, the task moves to frame 2 and
 * completes.
 */
#include "games/crumbleton/train.h"

#include <algorithm>

#include "games/crumbleton/sounds.h"

namespace merrimix::crumbleton {
namespace {

constexpr int kWaiting = 1, kOutline = 2, kFixed = 3;  // of the parts; a place is 1 empty, 2 filled

// The hint plays once.
const TaskRules kRules{.number = kTrain, .totalSlot = 4, .firstHint = "Dtrack1", .hintAnimation = "train"};

}  // namespace

CrumbletonTrain_Crumbleton::CrumbletonTrain_Crumbleton(Crumbleton& game)
    : Task_Crumbleton(game, "CrumbletonTrain_Crumbleton", kRules) {}

// place takes a drop only on a clip that is shown, so a place hidden here is closed until
// attachDragObject or showNextPart shows it.
void CrumbletonTrain_Crumbleton::setInitState() {
    train.child("hitWheel1").hide();
    train.child("hitWheel2").hide();
    // The biscuit's round place looks like a wheel's: it shows once the biscuit is wanted.
    train.child("hitBiscuit").gotoAndStop(1).hide();
    showTrainInBubble();
}

void CrumbletonTrain_Crumbleton::checkActivity(const std::string& name) {
    // The finished train runs again when tapped at rest.
    if (name == "train" && baby.taskComplete && train.currentFrame() == 1) {
        // Starts past the resting frame 1; the script on frame 76 brings the train back there,
        // which is what allows another run. A tap in mid-run is ignored.
        train.gotoAndPlay(2);
        playEffectSound("train");
    }
}

void CrumbletonTrain_Crumbleton::attachDragObject(const std::string& name) {
    // The task leaves frame 1 when the train is finished, so from then on no part can be picked
    // up.
    if (carrying.any() || currentFrame() != 1 || name.find("instance") != name.npos ||
        name.find("train") != name.npos)
        return;
    // Wheels, biscuit and strips share one copy per kind, so the last digit is dropped: "wheel2"
    // gives "Dwheel", while "rod2" keeps its digit and gives "Drod2".
    const bool source = name.find("wheel") != name.npos || name.find("biscuit") != name.npos ||
                        name.find("strip") != name.npos;
    Clip* copy = find("D" + (source ? name.substr(0, name.size() - 1) : name));
    Clip* item = train.find(name);
    if (!copy || !item) return;
    // The wheel places open only when a wheel is taken after bogie1 is fixed; place checks the
    // same condition again.
    if (copy->name == "Dwheel" && atFrame("bogie1", kFixed)) {
        train.child("hitWheel1").show();
        train.child("hitWheel2").show();
    }
    // Comes before setHandCursor, which reads what is being carried.
    pickUp(*copy, *item);
    setHandCursor();
    // A part whose place is not ready yet shows no outline: it is gone from the table until it flies back.
    const bool early =
        (name == "bogie1" && (!atFrame("rod1", kFixed) || !atFrame("rod2", kFixed))) ||
        (name == "bogie2" && !atFrame("track1", kFixed)) ||
        (name.find("rod") != name.npos && (!atFrame("hitStrip1", 2) || !atFrame("hitStrip2", 2)));
    if (early)
        item->hide();
    else if (copy->name == "Dbiscuit")
        train.child("hitBiscuit").show().child("roundClip").show();
    // The bubble must turn to its new picture first, since showTrainInBubble looks at that picture
    // to decide whether the strip places stand out.
    hint.gotoAndStop(copy->name);
    showTrainInBubble();
}

void CrumbletonTrain_Crumbleton::showNextPart() {
    // Each act in the order the chains allow, with the one it waits for.
    struct Next {
        // An act whose after is itself waits for nothing.
        Activity act, after;
        const char* picture;
    };
    // The order is the priority. At the start the track is asked for, then bogie2, then the
    // cherry, and only then the strips, even though these were free all along. Keep each act below
    // the one it waits for: the first unfinished row is then always ready, and the loop falls
    // through only when every act is done.
    static constexpr Next kOrder[] = {
        {kTrack, kTrack, "Dtrack1"},    {kBogie2, kTrack, "Dbogie2"},
        {kCherry, kBogie2, "Dcherry"},  {kTrackStrip, kTrackStrip, "Dstrip"},
        {kRod, kTrackStrip, "Drod1"},   {kBogie, kRod, "Dbogie1"},
        {kWheel, kBogie, "Dwheel"},     {kBiscuit, kBiscuit, "Dbiscuit"},
        {kWindow, kWindow, "Dwindow1"}, {kTopBogie, kTopBogie, "DbogieTop"},
    };
    for (const Next& next : kOrder)
        if (!activityComplete[next.act] && (next.after == next.act || activityComplete[next.after])) {
            hint.gotoAndStop(next.picture);
            if (next.act == kBiscuit) train.child("hitBiscuit").show();
            return showTrainInBubble();
        }
    hint.gotoAndStop("blank");
}

// The train in the bubble stands as the train does, with the place of the part asked for faint.
void CrumbletonTrain_Crumbleton::showTrainInBubble() {
    showFirst(hint, "strip");
    // On the rug, the places of the part asked for stand out, and the others keep out of its way.
    showFirst(train, "gaps");
    // Alpha 1 or 0 follows the bubble's picture, so the spots fade again as soon as it asks for
    // something other than a strip.
    for (const char* strip : {"hitStrip1", "hitStrip2"})
        if (Clip* spot = train.child(strip).find("spot")) spot->alpha = hint.at("Dstrip") ? 1 : 0;
    for (const char* name : {"asItStands", "stripTo1.asItStands", "stripTo2.asItStands2"})
        if (Clip* build = hint.find(name)) showBuild(hint, *build, "build");
}

// With any other part in hand, the cursor is left where it is.
void CrumbletonTrain_Crumbleton::setHandCursor() {
    if (!carrying.any())
        handCursor.moveTo(kHandAway);
    else if (carrying.holds("Dwindow1"))
        handCursor.moveTo(train.child("window1").bounds().centre());
}

// The frame is 2 for a place and 3 for a part. The redraw matters for the first of a pair, where
// place returns without reaching checkComplete.
void CrumbletonTrain_Crumbleton::fix(Clip& target, int frame) {
    target.gotoAndStop(frame).setInput(false);
    placedAndScored();
    showTrainInBubble();
}

void CrumbletonTrain_Crumbleton::place(Point point) {
    const std::string copy = carrying.dragObject()->name;
    // The frame test keeps a filled place from taking a second drop: hitStrip1 accepts on 1 and
    // stands on 2 afterwards.
    const auto over = [&](const char* part, int frame) {
        Clip& clip = train.child(part);
        return clip.shown() && clip.contains(point) && clip.currentFrame() == frame;
    };
    const auto both = [&](const char* one, const char* other, int frame) {
        return atFrame(one, frame) && atFrame(other, frame);
    };
    if (copy == "Dstrip" || copy == "Dwheel") {
        const bool strip = copy == "Dstrip";
        if (!strip && !atFrame("bogie1", kFixed)) return;
        for (const char* place :
             strip ? std::array{"hitStrip1", "hitStrip2"} : std::array{"hitWheel1", "hitWheel2"}) {
            if (!over(place, 1)) continue;
            fix(train.child(place), 2);
            // The first strip makes the count 1 and returns; the second makes it 2 and completes
            // the act. Wheels count separately in the same way.
            if (++(strip ? stripCount : wheelCount) != 2) return;
            baby.setBabyExpression();
            return checkComplete(strip ? kTrackStrip : kWheel);
        }
    } else if (copy == "Drod1" || copy == "Drod2") {
        // The strips must both be filled before either rod is accepted, and the act is complete
        // only when both rods are fixed.
        if (!both("hitStrip1", "hitStrip2", 2)) return;
        for (const char* rod : {"rod1", "rod2"}) {
            if (!over(rod, kOutline)) continue;
            fix(train.child(rod), kFixed);
            if (!both("rod1", "rod2", kFixed)) return;
            baby.setBabyExpression();
            return checkComplete(kRod);
        }
    } else if (copy == "Dtrack1" && over("track1", kOutline)) {
        fix(train.child("track1"), kFixed);
        checkComplete(kTrack);
    } else if (copy == "Dbogie1" && over("bogie1", kOutline) && both("rod1", "rod2", kFixed)) {
        fix(train.child("bogie1"), kFixed);
        baby.setBabyExpression();
        checkComplete(kBogie);
    } else if (copy == "Dbogie2" && over("bogie2", kOutline) && atFrame("track1", kFixed)) {
        fix(train.child("bogie2"), kFixed);
        baby.setBabyExpression();
        checkComplete(kBogie2);
    } else if (copy == "Dbiscuit" && over("hitBiscuit", 1)) {
        fix(train.child("hitBiscuit"), 2);
        baby.setBabyExpression();
        checkComplete(kBiscuit);
    } else if (copy == "Dwindow1" || copy == "DbogieTop") {
        // What decides is the clip on its outline frame under the point, not the copy's name; the
        // top is tried before the window.
        if (over("bogieTop", kOutline)) {
            fix(train.child("bogieTop"), kFixed);
            checkComplete(kTopBogie);
        } else if (over("window1", kOutline)) {
            fix(train.child("window1"), kFixed);
            handCursor.moveTo(kHandAway);
            checkComplete(kWindow);
        }
    } else if (copy == "Dcherry" && over("cherry", kOutline) && atFrame("bogie2", kFixed)) {
        fix(train.child("cherry"), kFixed);
        baby.setBabyExpression();
        checkComplete(kCherry);
    }
}

// The act is marked before showNextPart runs, or the bubble would ask again for the part just set.
// With the track marked, it moves on to "Dbogie2".
void CrumbletonTrain_Crumbleton::checkComplete(Activity done) {
    activityComplete[done] = true;
    showNextPart();
    if (!std::ranges::all_of(activityComplete, std::identity{})) return;
    gotoAndStop(2);
    completeTask();
    playEffectSound("train");
}

// The base class goes first, so that the cursor follows what is still carried afterwards. The
// biscuit's ring, shown at pick-up, is put out here.
void CrumbletonTrain_Crumbleton::onMotionFinish(Clip* item) {
    Task_Crumbleton::onMotionFinish(item);
    train.child("hitBiscuit.roundClip").hide();
    setHandCursor();
}

// The train may be left in mid-run, before frame 76 silences it.
void CrumbletonTrain_Crumbleton::beforeLeaving() {
    sound.stopSound(SOUND_TRAIN);
}

void CrumbletonTrain_Crumbleton::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    const auto input = [](bool on) { return [on](Clip& clip) { clip.takesInput = on; }; };
    const auto ringHidden = [](Clip& place) { place.child("roundClip").hide(); };
    clip("CrumbletonTrain_Crumbleton").at(1, stop).at(2, stop);
    clip("Mc_finalchocolatetrain_79")
        .at(1, asWhole)
        .at(
            76, [](Clip& train) { train.gotoAndStop(1); }, silence(SOUND_TRAIN));
    // The ring is hidden on both frames, so it shows only when attachDragObject turns it on. Input
    // follows the place: open while empty, closed once filled.
    clip("MC_hitBiscuit_332")
        .at(1, stop, asWhole, input(true), ringHidden)
        .at(2, stop, input(false), ringHidden);
    for (const char* bogie : {"boogie01_72", "boogie03_67", "window_329"})
        clip(bogie).at(1, stop, asWhole).at(2, inParts);
    clip("trackplate03copy_322").at(1, stop, asWhole).at(2, stop, inParts).at(3, stop);
    clip("bougietop_333").at(1, stop, asWhole).at(2, stop, inParts);
    clip("Mc_CherryBiscuit_325").at(1, stop, asWhole).at(2, stop, input(false));
    clip("hintTrain_Crumbleton").at(1, stop);
}

}  // namespace merrimix::crumbleton
