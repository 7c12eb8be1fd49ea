// The friends come home with their treats, are seated at the table, pray and eat, and a bat flies by.

#include "games/moonhollow/dinner/step4_dinner.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

/// Where Quindle's bubble stands over the four as they come in: its tail on her hat.
constexpr Point kOverTheFour{200, 196};

constexpr const char* kKids[] = {"quindle", "pavvo", "kestrin", "dorrin"};
constexpr int kPrayer = 30;
constexpr int kMeal = 50;

/// A treat held as a candy or as a dish, and the treat itself.
void holdTreat(Clip* holder, const std::string& order, bool isCandy) {
    // A missing holder is accepted, because comeIn passes the result of a lookup that can be null.
    if (!holder) return;
    // Frame 1 is the candy, frame 2 the dish. It is chosen before "mc" is looked up, so that the
    // treat found is the one on the frame now shown. An empty order leaves that treat as it
    // stands.
    holder->gotoAndStop(isCandy ? 1 : 2);
    if (Clip* treat = holder->find("mc"); treat && !order.empty()) treat->gotoAndStop(order);
}

}  // namespace

// Registers three steps that follow one another: a tap lifts all four children as one group, the
// drop at the chairs seats them, and a tap at the same place starts the prayer.
void Step4_Dinner_Moonhollow::comingHome() {
    onTap(dad, "wantAllKids", "hitAllKidsPlace", [this] {
        Clip& group = child("DQuindleAll");
        for (const char* kid : kKids) {
            const std::string order = orderOf(kid);
            holdTreat(&group.child(kid), order, candy(order));
            // The standing child is blanked as its copy in the carried group gets the same treat,
            // so each child is seen once.
            child(std::string(kid) + "1").gotoAndStop("blank");
        }
        carrying.take(group);
        pointAt(child("hitChairAllPlace"), kAtChairs);
        quindle.bubble.close();
        // AllComeDone had moved the bubble over the four; with them lifted, it returns to its
        // usual place.
        quindle.bubble.clip.moveTo(bubbleHome);
    });
    answerByDrop(dad, "wantAllKids", "DQuindleAll", "hitChairAllPlace", [this] { setKidsOrder(); });
    answerByTap(quindle, "startPray", "hitChairAllPlace", [this] {
        // The chairs served as the drop target and then as the prayer's button. Switching them off
        // keeps a second tap from starting another prayer.
        child("hitChairAllPlace").setInput(false);
        sendKids("prayAnim");
        playEffects("prayerSound");
        sequence.after(kPrayer, [this] { setKidOrder1(); });
    });
}

// The four enter together, and frame 15 of Qdil_innew_1181 calls AllComeDone for them all, so the
// next step starts once and not four times.
void Step4_Dinner_Moonhollow::comeIn() {
    for (const char* kid : {"kestrin", "quindle", "pavvo", "dorrin"}) {
        Clip& standing = child(std::string(kid) + "1");
        standing.gotoAndStop("comeInNew");
        const std::string order = orderOf(kid);
        holdTreat(standing.find("mc.person"), order, candy(order));
    }
    playEffects("CharAppearLong");
}

void Step4_Dinner_Moonhollow::AllComeDone() {
    // The request belongs to dad, whose name the tap and the drop are registered under; Quindle's
    // bubble merely pictures it.
    dad.expect("wantAllKids");
    pointAtGroup(child("hitAllKidsPlace"), kAtChildren,
                 {&child("quindle1"), &child("pavvo1"), &child("kestrin1"), &child("dorrin1")});
    // Quindle, among the four, shows where they all go: a thought, which keeps nobody waiting.
    quindle.bubble.clip.moveTo(kOverTheFour);
    quindle.bubble.think("wantAllKids");
    for (const char* kid : kKids) {
        const std::string order = orderOf(kid);
        Clip& standing = child(std::string(kid) + "1");
        standing.gotoAndStop(candy(order) ? "normal2" : "normal1");
        if (Clip* treat = standing.find("mc.mc"); treat && !order.empty()) treat->gotoAndStop(order);
    }
}

void Step4_Dinner_Moonhollow::setKidsOrder() {
    for (const char* kid : kKids) {
        const std::string order = orderOf(kid);
        Clip& bowl = child(std::string(kid) + "Bowl").show();
        // A child without an order keeps its bowl on the frame it had.
        if (!order.empty()) bowl.gotoAndStop(order);
    }
    child("raniMc").gotoAndStop("seat");
    // One passer-by sits while the other walks; from here the walking clips hand the turn to each
    // other.
    child("rajaMc").gotoAndStop("walkAnim");
    child("quindle").gotoAndStop("temptingDiag");
    sendAll({"pavvo", "kestrin", "dorrin"}, "lookQuindle");
}

void Step4_Dinner_Moonhollow::temptingDiagDone() {
    child("quindle").gotoAndStop("lookDorrin");
    // All three say yes, but allYesDone hangs on Kestrin's clip alone, so it is called once.
    sendAll({"pavvo", "dorrin", "kestrin"}, "yesDiag");
}

void Step4_Dinner_Moonhollow::allYesDone() {
    sendKids("normal");
    quindle.ask("startPray");
    pointAt(child("hitChairAllPlace"), kAtTheFour);
}

void Step4_Dinner_Moonhollow::setKidOrder1() {
    sound.stopSound(SOUND_LUNCHPRAYER);
    for (const char* kid : {"quindle", "kestrin", "pavvo", "dorrin"}) {
        const std::string order = orderOf(kid);
        Clip& seated = child(kid);
        // The order of the tests decides the animation: the finger by its exact name, then the
        // candies, then every order that begins with "soup", and whatever is left gets eyeAnim.
        // The soup and eyeAnim eaters are brought in front of the table, and mealDone puts all
        // four back.
        if (order == "finger") {
            seated.gotoAndStop("fingerAnim");
        } else if (candy(order)) {
            seated.gotoAndStop("candyAnim");
        } else if (order.starts_with("soup")) {
            seated.gotoAndStop("soupAnim");
            inFrontOfTheTable(seated, true);
        } else {
            seated.gotoAndStop("eyeAnim");
            inFrontOfTheTable(seated, true);
        }
        // The bowl is hidden while the child's own animation shows the food; mealDone brings it
        // back.
        child(std::string(kid) + "Bowl").hide();
    }
    // The meal ends by this timer, since the eating clips loop and never finish.
    sequence.after(kMeal, [this] { mealDone(); });
}

void Step4_Dinner_Moonhollow::mealDone() {
    sendKids("laugh");
    playAll({"laugh", "aLaugh", "jLaugh", "kLaugh"});
    for (const char* kid : kKids) {
        const std::string order = orderOf(kid);
        // A finger leaves crumbs and a candy nothing; the bowls stand on the table.
        Clip& bowl = child(std::string(kid) + "Bowl").show();
        // An empty order is treated like a candy here and leaves a blank place; the dishes other
        // than the finger keep their own frame.
        bowl.gotoAndStop(order == "finger" ? "finger1" : candy(order) || order.empty() ? "blank" : order);
        inFrontOfTheTable(child(kid), false);
    }
    happyPause.after(rules.happyPause, [this] { batFlies(); });
}

void Step4_Dinner_Moonhollow::batFlies() {
    // Looks again on every tick until Quindle shows her laugh, so the laugh is not cut off before
    // it has been seen.
    if (!child("quindle").at("laugh")) return void(happyPause.after(1, [this] { batFlies(); }));
    playEffects("stopLaugh");
    sendKids("normal");
    child("batAnim").gotoAndStop(2);
    playEffects("batFlySound");
    // The delays add up: the scare at tick 10, the bat gone at 30, the parents at 35.
    sequence
        .after(10,
               [this] {
                   playEffects("allScareSound");
                   sendKids("scareAnim");
               })
        .then(20,
              [this] {
                  child("batAnim").gotoAndStop(1);
                  sound.stopSound(SOUND_BATFLYDOOR);
              })
        .then(5, [this] {
            playEffects("charAppearSound");
            sendParents("comeAnim");
        });
}

}  // namespace merrimix::moonhollow
