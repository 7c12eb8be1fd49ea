// The three games at the table: apple bobbing, the candy potion and the pumpkin figure.

#include "games/spookfair/level2/step2.h"

#include <algorithm>

#include "games/spookfair/sounds.h"
#include "games/spookfair/spookfair.h"
#include "stage/stage.h"

namespace merrimix::spookfair {

using namespace cue;

namespace {

// These names serve twice: isPen makes attachDragObject look under the "pens" clip, and makes
// wrongDrop fly the copy to kPensPlace instead of to the thing's own centre.
constexpr const char* kPens[] = {"blackpen", "whitepen", "redpen", "bluepen", "purplepen", "greenpen"};
// Each name must match three things at once: the dragged copy's name without its leading D, the
// picture in the request bubble, and the frame label tablequindle goes to. The red, blue, purple
// and green pens are not listed, so dropItem refuses them whatever the bubble shows.
constexpr const char* kWanted[] = {"ojelly",  "spider",   "batjelly", "worms", "candy",
                                   "pumpkin", "blackpen", "whitepen", "hat"};
constexpr Point kPensPlace{364.3, 438.7};  // where a pen that is refused flies back to

bool isPen(std::string_view name) {
    return std::ranges::find(kPens, name) != std::end(kPens);
}

}  // namespace

// The seats are tried in the order boy, girl, heroine, with her as the fallback. clickActivity
// checks them in the same order, so the picture shown and the one who answers the tub agree.
void Step2_Spookfair::askAtTub() {
    askSeated(!empty(tableboy) ? "bobBoy" : !empty(tablegirl) ? "bobGirl" : "bobQuindle", "atTub");
}

void Step2_Spookfair::askSeated(const std::string& picture, const char* at) {
    point(at);
    hint.standAt("bubbleOverSeat");
    showHint(picture);
}

// Presses that answer without anything carried: the tub, and the one at the table.
void Step2_Spookfair::clickActivity(const std::string& name) {
    if (carrying.any()) return;
    const Point at = stage().pointer().position();
    if (name == "tub" && pointsAt("atTub")) {
        if (!empty(tableboy)) {
            // Counted before the frame is chosen: from 0, the first press makes it 1 and gives
            // "trying", the second makes it 2 and gives "pickapple". The pointer is cleared on
            // each press, so the tub answers again only once something points at it anew.
            ++tryCount;
            point(kNoHint);
            hint.hide();
            tableboy.gotoAndStop(tryCount == 1 ? "trying" : "pickapple");
            sendAll({"boy2", "quindle", "girl"}, "yeah");
            return updateScoreBar();
        }
        if (!empty(tablegirl)) {
            point(kNoHint);
            hint.hide();
            tablegirl.gotoAndStop("pickapple");
            return updateScoreBar();
        }
        if (!empty(tablequindle)) {
            point(kNoHint);
            hint.hide();
            tablequindle.gotoAndStop("pickapple");
            sendAll({"boy2", "girl", "boy"}, "yeah");
            return updateScoreBar();
        }
        return;
    }
    if (name == "bhit" && pointsAt("withApple") && child("tableboy.bhit").contains(at)) {
        point(kNoHint);
        hint.hide();
        tableboy.gotoAndStop("appledrop");
        return updateScoreBar();
    }
    if (name == "hhit" && pointsAt("withApple") && tablequindle.at("normalapple")) {
        point(kNoHint);
        hint.hide();
        tablequindle.gotoAndStop("appledrop");
        return updateScoreBar();
    }
    // His turn at the bowl takes two taps, each needing the "tapSeated" pointer: "eyeclose" goes
    // to "pickcandy", and that pose, once its inner clip is at "end", goes to "removecloth".
    if (name == "bhit" && pointsAt("tapSeated") && child("tableboy.bhit").contains(at)) {
        hint.hide();
        if (tableboy.at("eyeclose")) {
            tableboy.gotoAndStop("pickcandy");
            child("bowl").hide();  // he holds it
        } else if (tableboy.at("pickcandy") && tableboy.child("pickcandy").at("end")) {
            tableboy.gotoAndStop("removecloth");
            child("bowl").show();
        }
        point(kNoHint);
        return updateScoreBar();
    }
    if (name == "hhit" && pointsAt("tapSeated") && child("tablequindle.hhit").contains(at)) {
        point(kNoHint);
        hint.hide();
        if (onFrame("fr_16")) {
            // She lifts the bowl to stir it and to pick from it, and puts it back to take off the blindfold.
            if (tablequindle.at("closeeye")) {
                tablequindle.gotoAndStop("pickcandy");
                child("bowl").hide();
            } else if (tablequindle.at("pickcandy") && tablequindle.child("pickcandy").at("end")) {
                tablequindle.gotoAndStop("removecloth");
                child("bowl").show();
            } else {
                tablequindle.gotoAndStop("mix");
                child("bowl").hide();
            }
        } else if (onFrame("fr_31")) {
            child("tbody").hide();  // her pose draws the stand as she sets the head on it
            tablequindle.gotoAndStop("droppumpkin");
        }
        return updateScoreBar();
    }
}

void Step2_Spookfair::attachDragObject(const std::string& name) {
    // People are settled by pickCharacter first. A name it turns down is looked up as a thing
    // whose copy has a leading D, so "redpen" is dragged as "Dredpen" while "pens.redpen" stays
    // behind.
    if (pickCharacter(name)) return;
    Clip* copy = find("D" + name);
    if (!copy) return;
    Clip& item = isPen(name) ? child("pens." + name) : child(name);
    // Frame 1 is the thing lying ready. Lifting it sends it to frame 2 without input, so it can't
    // be picked up twice; itemHome restores both when the copy is back.
    if (!item.visible || !item.takesInput || item.currentFrame() != 1) return;
    carry(copy->toFront(), &item);
    item.gotoAndStop(2).setInput(false);
    if (name == "body" && hint.visible() && hint.shows("h_body")) point("atStand");
    if (name == "pumpkin" && hint.visible() && hint.shows("pumpkin")) point(kNoHint);
}

// A thing is put down right where its box meets the one it was asked for on.
bool Step2_Spookfair::dropItem() {
    const Clip* copy = carrying.dragObject();
    if (!copy || !targetObject) return false;
    const std::string item = copy->name.substr(1);
    const auto accept = [this] {
        carrying.release();
        updateScoreBar();
        return true;
    };
    // A thing is welcome only while the bubble is at rest and shows that very thing: "worms" is
    // refused while it shows "spider", even right over her.
    const bool asked = hint.resting() && hint.shows(item);
    if (std::ranges::find(kWanted, item) != std::end(kWanted) && asked &&
        carrying.over(child("tablequindle.hhit"))) {
        hint.hide();
        tablequindle.gotoAndStop(item);  // she pours it into the bowl, which stays on its cloth
        if (item == "pumpkin" || item == "blackpen" || item == "whitepen" || item == "hat") {
            point(kNoHint);
            accept();
            // This has to follow hint.hide() and accept(), so that the old request is closed and
            // the copy let go before the next one opens. The other three things name no follower
            // here.
            if (item == "pumpkin") hint.askNow("blackpen");
            sendAll({"boy", "boy2", "girl"}, "normal");
            return true;
        }
        return accept();
    }
    // The figure's body, and the blindfold on the boy and then on her: each asked for by a picture of its
    // own, after which the one at the table is tapped.
    const auto putOn = [&](const char* request, const char* place, Clip& on, const Frame& frame,
                           const char* next) {
        if (!hint.resting() || !hint.shows(request) || !carrying.over(child(place))) return false;
        hint.hide();
        on.gotoAndStop(frame);
        accept();
        askSeated(next);
        return true;
    };
    if (item == "body") return putOn("h_body", "tbody", child("tbody"), 2, "headOn");
    // The two blindfold requests differ in picture, place and pose. With "h_blackcloth1" showing,
    // the first putOn fails at shows() and changes nothing, then the second sets "closeeye" and
    // asks for "blindQuindle".
    return item == "blackcloth" &&
           (putOn("h_blackcloth", "tableboy.bhit", tableboy, "eyeclose", "blindBoy") ||
            putOn("h_blackcloth1", "tablequindle.hhit", tablequindle, "closeeye", "blindQuindle"));
}

// A thing put down anywhere else flies home, and whoever waits minds.
void Step2_Spookfair::wrongDrop() {
    // targetObject must be set on entry. It stays set during the flight, because itemHome needs it
    // at the end and clears it there.
    Clip& item = *targetObject;
    const Point home = isPen(item.name) ? kPensPlace : item.bounds().centre();
    carrying.sendBack(home, [this](Clip*) { itemHome(); });
    playEffects("drop");
    // Restarts the wait BabyReaction counts, so that her mood does not slip again right after this
    // drop: from 0, 80 calls return early and the 81st may make her fret.
    responseTime = 0;
    const auto worse = [this](Clip& who, const char* label, const char* effect) {
        who.gotoAndStop(label);
        playEffects(effect);
        bar.fall();
        return true;
    };
    // One drop moves her by one step at most. Seated and at "watch", she goes to "tense" on the
    // first, to "sobbing" on the second, and after that only the bar falls. Standing, she is left
    // alone while "normal" or "watch". The girl and the boy share the next chain, the girl first,
    // so a single drop worsens only one of those two.
    if (Clip* baby = currentBaby) {
        const bool seated = baby == &tablequindle;
        if (seated && (baby->at("normal") || baby->at("watch")))
            worse(*baby, "tense", "tense");
        else if (baby->at("tense"))
            worse(*baby, "sobbing", "sobbing");
        else if (baby->at("sobbing"))
            bar.fall();
        else if (baby->at("pumpkin") || baby->at("watchpumpkin"))
            worse(*baby, "tensepumpkin", "tense");
        else if (baby->at("tensepumpkin"))
            worse(*baby, "sobbingpumpkin", "sobbing");
        else if (baby->at("sobbingpumpkin"))
            bar.fall();
    }
    // Those not placed yet are skipped.
    if (currentGirl == &tablegirl && (tablegirl.at("normal") || tablegirl.at("watch")))
        worse(tablegirl, "tense", "tense3");
    else if (currentGirl && currentGirl->at("tense"))
        worse(*currentGirl, "sobbing", "sobbing3");
    else if (currentGirl && currentGirl->at("sobbing"))
        bar.fall();
    else if (tableboy.visible && (tableboy.at("normal") || tableboy.at("watch")))
        worse(tableboy, "tense", "tense1");
    else if (tableboy.visible && tableboy.at("tense"))
        worse(tableboy, "sobbing", "sobbing1");
    else if (tableboy.visible && tableboy.at("sobbing"))
        bar.fall();
    // Kept apart from the chains above, which have no "blackpen" pose. Until drawbaby reaches
    // "end", a wrong drop does not disturb the drawing.
    if (currentBaby && currentBaby->at("blackpen") && currentBaby->child("drawbaby").at("end"))
        worse(*currentBaby, "sobbingpumpkinface", "sobbing");
}

// Undoes attachDragObject: the thing goes back to frame 1 and takes input, and the pointer is
// reset, so the body loses "atStand" and the pumpkin regains "atPumpkin". With no targetObject
// there is nothing to restore.
void Step2_Spookfair::itemHome() {
    Clip* item = targetObject;
    targetObject = nullptr;
    if (!item) return;
    item->setInput(true).gotoAndStop(1);
    item->childrenTakeInput = true;
    if (item->name == "body" && hint.resting() && hint.shows("h_body")) point(kNoHint);
    if (item->name == "pumpkin" && hint.resting() && hint.shows("pumpkin")) point("atPumpkin");
}

void Step2_Spookfair::candyGame() {
    cheerAll({"girl", "boy", "boy2"});
    tablequindle.gotoAndStop("normal");
    // The layers are hidden before the first request, or the bowl would look as if something had
    // been poured in already.
    for (const char* layer :
         {"bowlojelly", "bowlbatjelly", "bowlbatjelly1", "bowlspider", "bowlworms", "bowlcandy"})
        child("bowl." + std::string(layer)).hide();
    hint.askNow("ojelly");
    sound.playMusic(MUSIC_CANDY);
}

void Step2_Spookfair::sketchGame() {
    child("pens").show();
    cheerAll({"girl", "boy", "boy2"});
    tablequindle.gotoAndStop("normal");
    // This request is what lets dropItem accept the pumpkin.
    hint.askNow("pumpkin");
    point("atPumpkin");
    sound.playMusic(MUSIC_SCARECROW);
}

}  // namespace merrimix::spookfair
