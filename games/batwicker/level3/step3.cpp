/*
 * Runs a classroom scene in which four characters ask for things by code, such as "fr_bat". draw
 * takes a code from a group and hands it to the character it belongs to; when that character's
 * bubble has come, its actHint method points the hint hand and opens the zone or clip that answers
 * the code. The constructor prepares poses and handlers, then init closes the zones and schedules
 * randomOrderFirst. The current code, the hand's frame, the carried item and the input flags are
 * shared by these steps, so a change to one usually touches the others.
 */
#include "games/batwicker/level3/step3.h"

#include "flow/game.h"
#include "games/batwicker/classroom/classroom.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

constexpr EffectName kDecorationEffects[] = {
    {"fennetHi", SOUND_FENNETHI},
    {"teacherThanks", SOUND_TEACHERTHANKS},
    {"cheers", SOUND_CHEERSSOUND},
    {"teacherNoSound", SOUND_TEACHERNOSOUND},
};
// Has to stand above kRules, whose constant initialiser uses it.
constexpr auto kEffects = concat(kClassroomEffects, kDecorationEffects);

// Designated initialisers must keep the order in which StoryRules declares its fields; a field
// that is not named here takes its default.
constexpr StoryRules kRules{
    .levelTime = 300,
    .bubbleDelay = 5,
    .happyPause = 30,
    .barRise = {.length = 29, .step = 12},
    .bonusPerSecond = 10,
    .effects = kEffects,
    .knock = StoryRules::EachWaiting,
};
constexpr int kStartDelay = 10;
constexpr int kMoodInterval = 60;

}  // namespace

// The four askers and the clip references are bound before the body runs, in the order the class
// declares them, so the loop over the poses can already use them.
BWStep3::BWStep3(Game& game)
    : BWStep(game, "BWStep3", kRules),
      quindle(addAsker("bubbleH", kQuindleTemper, kMoodInterval)),
      corwy(addAsker("bubbleL", corwyTemper(Classroom::Decoration), kMoodInterval)),
      fennet(addAsker("bubbleM", fennetTemper(Classroom::Decoration), kMoodInterval)),
      teacher(addAsker("bubbleT", teacherTemper(Classroom::Decoration), kMoodInterval)) {
    looseItems({"paper", "bat", "glue", "strng", "pop", "colorPlate", "oneMC", "twoMC", "threeMC", "skull1",
                "skull2"});
    // Only corwyAtTable and fennetAtTable are missing from this list, for those two poses are on
    // stage from the start and init makes them appear.
    for (Clip* pose :
         {&quindleAtDoor, &quindleWithFriends, &quindleSeated, &quindleByWall, &quindleByTeacher,
          &corwySeated, &corwyByWall, &fennetSeated, &fennetByWall, &teacherAtDoor, &teacherWithUs})
        pose->gotoAndStop("blank").setInput(false).hide();
    theTable();
    theSeats();
    theGhostsAndTheCap();
    theNewPlaces();
    theBalloonAndTheBoxes();
    theHanging();
    theTeacher();
    theGift();
    theQuestions();
}

void BWStep3::addScripts(Scripts& clip) {
    bubbleScript(clip("hintquindleste03copy_551"), 3, call(&Self::actHintH));
    bubbleScript(clip("hintcorwylste03copy_555"), 3, call(&Self::actHintL));
    bubbleScript(clip("hintfennetste03copy_558"), 3, call(&Self::actHintM));
    bubbleScript(clip("hintteacherste03copy_560"), 3, call(&Self::actHintT));
    for (const char* whole : {"basketcopy_474", "Mc_Corwycopy_524"}) clip(whole).at(1, cue::stop, asWhole);
    decorationScripts(clip);
    hangingScripts(clip);
}

void BWStep3::init() {
    corwy.appearAs(corwyAtTable, "normal");
    fennet.appearAs(fennetAtTable, "normal");
    // Quindle and the teacher get a mood pose here but do not appear yet, unlike the two at the
    // table.
    quindle.mood.pose = &quindleAtDoor;
    teacher.mood.pose = &teacherAtDoor;
    // Each zone starts closed. The acts of the hints open some of them when their code is asked,
    // so a zone that is added to the stage belongs in this list too, or it would take presses from
    // the first moment.
    for (const char* zone : {"hitPlaceBat",
                             "hitPlaceTakeGift",
                             "hitPlaceTakeGift2",
                             "hitPlaceKeepGift",
                             "hitPlaceKeepQuindle4",
                             "hitPlaceHangBat",
                             "hitPlaceKeepTeacher",
                             "hitPlaceHangGhost",
                             "hitPlaceTakeBalloon",
                             "hitPlaceHangBalloon",
                             "basketMC",
                             "hitPlaceKeepCorwy",
                             "hitPlaceKeepCorwy2",
                             "hitPlaceKeepFennet2",
                             "hitPlaceTakeCap",
                             "hitPlaceKeepFennet",
                             "hitPlaceSkull",
                             "hitPlaceKeepQuindle",
                             "hitPlaceKeepQuindle2",
                             "hitPlaceKeepQuindle3",
                             "tableMC"})
        child(zone).setInput(false);
    sequence.after(kStartDelay, [this] { randomOrderFirst(); });
}

bool BWStep3::draw(std::vector<std::string>& group) {
    const std::string code = drawWithoutRepeat(group, stage().random());
    // False tells the caller that the group has nothing left to draw, so that it can go on to the
    // next part of the story.
    if (code.empty()) return false;
    const auto is = [&code](std::initializer_list<const char*> codes) {
        return std::ranges::any_of(codes, [&code](const char* one) { return code == one; });
    };
    if (is({"fr_bat", "fr_seat2", "fr_ghost1", "fr_hisPlace"})) {
        // The bubble is moved before ask, so that it is already in its new spot when the question
        // starts. Nothing here moves it back afterwards.
        if (code == "fr_ghost1") corwy.bubble.clip.moveTo({265, 172});  // clear of the hand at the basket
        ask(corwy, code);
    } else if (is({"fr_skull1", "fr_skull2", "fr_seat3", "fr_ghost2", "fr_herPlace"})) {
        if (code == "fr_ghost2") {
            fennet.bubble.clip.moveTo({575, 190});
            fennet.bubble.mirror(true);
        }
        ask(fennet, code);
    } else if (is({"fr_askToCorwy", "fr_askToFennet"})) {
        ask(teacher, code);
    } else {
        // Codes that are in neither list nor the teacher's pair end up here. From activityArray5
        // that is intended: "fr_hangBat", "fr_hangGhost" and "fr_hString" are all Quindle's. A new
        // code for another child has to be added to a list above, or Quindle will ask it.
        if (code == "fr_seat1") quindle.bubble.clip.moveTo({420, 200});
        if (code == "fr_cap") quindle.bubble.clip.moveTo({452, 188});  // its tail on her, clear of Corwy
        ask(quindle, code);
    }
    return true;
}

void BWStep3::lift(Asker& who, Clip& pose, Clip& copy, Clip& place, Hint hint) {
    playEffects("click");
    // The qualified name is needed: this class's own lift hides the one of BWStep.
    BWStep::lift(who, copy);
    who.mood.rest();
    pose.show().gotoAndStop("blank").setInput(false);
    pose.hide();
    pointAt(place, hint);
}

void BWStep3::fromBasket(Asker& who, const char* inside, const char* copy) {
    // Closed at once, so that a second press cannot take another thing while this one is in the
    // hand. pointIntoBasket opens the basket again for the next request.
    basketMC.setInput(false);
    playEffects("click");
    basketMC.child(inside).hide();
    carrying.take(child(copy));
    who.mood.wait();
}

void BWStep3::pointIntoBasket(const char* inside) {
    // The bounds are in stage coordinates, while askedMC is placed in those of the basket, hence
    // the conversion. The marker thus stays right wherever the basket stands.
    basketMC.child("askedMC").moveTo(basketMC.fromStage(basketMC.child(inside).bounds().centre()));
    hand1.gotoAndStop(kAtBasket);
    basketMC.pressableAsWhole();
}

// The bubble has come: the mood clock starts, and the hand shows what to take.
void BWStep3::actHintH() {
    quindle.mood.wait();
    if (quindle.asks("fr_both")) hand1.gotoAndStop(kAtQuindleAtDoor);
    if (quindle.asks("fr_seat1")) hand1.gotoAndStop(kAtQuindleWithFriends);
    if (quindle.asks("fr_cap")) child("hitPlaceTakeCap").setInput(true);
    // Three requests share one zone, so its handlers must tell them apart by the code that is
    // asked.
    if (quindle.asks("fr_keepGhost") || quindle.asks("fr_keepGhost2") || quindle.asks("fr_hangGhost"))
        child("hitPlaceKeepGhost").setInput(true);
    if (quindle.asks("fr_place")) hand1.gotoAndStop(kAtQuindleSeated);
    // Each pair joins a code to the clip inside the basket that answers it: "fr_hangBat", for
    // example, points at batMC.
    for (const auto& [fromBasket, inside] :
         {std::pair{"fr_sBalloon", "bMCEdge"}, std::pair{"fr_hangBat", "batMC"},
          std::pair{"fr_hString", "stickerMC"}, std::pair{"fr_orangeGlass", "glassMC"}})
        if (quindle.asks(fromBasket)) pointIntoBasket(inside);
    // If the string is already in the hand when the bubble comes, the hand must not send the
    // player back to fetch it.
    if (quindle.asks("fr_strng") && !carrying.holds("Dstrng")) hand1.gotoAndStop(kAtString);
    if (quindle.asks("fr_hangBalloon")) child("hitPlaceTakeBalloon").setInput(true);
    if (quindle.asks("fr_material")) {
        hand1.gotoAndStop(kAtQuindleByWall);
        quindleByWall.setInput(true);
    }
}

void BWStep3::actHintL() {
    if (corwy.asks("fr_holeBox")) {
        hand1.gotoAndStop(kAtCorwyForBox);  // he shows no impatience while he wants Fennet's box
        corwyByWall.setInput(true);
        // Leaving here skips mood.wait as well as carryChanged.
        return;
    }
    corwy.mood.wait();
    if (corwy.asks("fr_seat2")) {
        hand1.gotoAndStop(kAtCorwy);
        corwyAtTable.setInput(true);
    }
    if (corwy.asks("fr_ghost1")) pointIntoBasket("ghost1");
    if (corwy.asks("fr_hisPlace")) hand1.gotoAndStop(kAtCorwySeated);
    // The wanted thing may have been picked up before the bubble came. Running the carry check now
    // shows its place at once instead of waiting for the next change in the hand.
    carryChanged();
}

void BWStep3::actHintM() {
    fennet.mood.wait();
    if (fennet.asks("fr_seat3")) {
        hand1.gotoAndStop(kAtFennet);
        fennetAtTable.setInput(true);
    }
    if (fennet.asks("fr_ghost2")) {
        showFirst(fennet.bubble.clip.child("hint"), "fennetsCap");
        pointIntoBasket("ghost2");
    }
    if (fennet.asks("fr_herPlace")) hand1.gotoAndStop(kAtFennetSeated);
    carryChanged();
}

void BWStep3::actHintT() {
    teacher.mood.wait();
    if (teacher.asks("fr_corwy")) hand1.gotoAndStop(kAtTeacher);
    if (teacher.asks("fr_gift1")) {
        hand1.gotoAndStop(kAtGift);
        child("hitPlaceTakeGift").setInput(true);
    }
    if (teacher.asks("fr_gift2")) child("hitPlaceTakeGift2").setInput(true);
    if (teacher.asks("fr_askToCorwy")) {
        hand1.gotoAndStop(kAtCorwyToAsk);
        // The teacher asks, but the answer is a press on the child, so it is the child's pose that
        // is opened.
        corwyByWall.setInput(true);
    }
    if (teacher.asks("fr_askToFennet")) {
        hand1.gotoAndStop(kAtFennetToAsk);
        fennetByWall.setInput(true);
    }
}

// The bat and the skulls: once the wanted one is in the hand, the hand shows its place on the table;
// when it flies back, the hand goes and the place takes no presses.
void BWStep3::carryChanged() {
    // Both skulls go to the same zone and the same hand frame; only the code and the carried copy
    // differ.
    const PlaceFor places[] = {
        {corwy, "fr_bat", "Dbat", "hitPlaceBat", kAtBatPlace},
        {fennet, "fr_skull1", "Dskull1", "hitPlaceSkull", kAtSkullPlace},
        {fennet, "fr_skull2", "Dskull2", "hitPlaceSkull", kAtSkullPlace},
    };
    pointWhileCarried(places, true);
    // The string has no place to point at: the hand shows it until it is taken, and then goes.
    if (quindle.asks("fr_strng")) hand1.gotoAndStop(carrying.holds("Dstrng") ? kNoHint : kAtString);
}

void BWStep3::timeOut() {
    // All thirteen poses are blanked, shown or not, so the list need not know how far the story
    // has come. A new pose has to be added here and, unless it is on stage at the start, to the
    // constructor's list.
    for (Clip* pose : {&quindleAtDoor, &quindleWithFriends, &quindleSeated, &quindleByWall, &quindleByTeacher,
                       &corwyAtTable, &corwySeated, &corwyByWall, &fennetAtTable, &fennetSeated,
                       &fennetByWall, &teacherAtDoor, &teacherWithUs})
        pose->gotoAndStop("blank");
    BWStep::timeOut();
}

// They all laugh at what they have made, and the level ends after the laugh.
void BWStep3::endGameLevel() {
    quindleByTeacher.gotoAndStop("endLaugh");
    fennetByWall.gotoAndStop("laughWithObject");
    corwyByWall.gotoAndStop("laughWithJar");
    teacherWithUs.gotoAndStop("laugh");
    sound.playSound(SOUND_LAUGH);
    sound.playSound(SOUND_CORWYLAUGH);
    sound.playSound(SOUND_FENNETLAUGH);
    beginFinale();
    // The laughs are stopped and the four askers closed before the box opens, so that neither
    // sound nor open question is left behind it.
    afterHappyPause([this] {
        for (const int laugh : {SOUND_LAUGH, SOUND_CORWYLAUGH, SOUND_FENNETLAUGH}) sound.stopSound(laugh);
        for (Asker* who : {&quindle, &corwy, &fennet, &teacher}) who->answered();
        openLevelUpBox();
    });
}

}  // namespace merrimix::batwicker
