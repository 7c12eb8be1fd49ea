// The first visit: nobody is out yet. Quindle phones her friends, Kestrin comes as a mummy, scares
// her and falls over; the child helps him up, puts him beside her and takes them both to a door.

#include "games/moonhollow/street/step3.h"

namespace merrimix::moonhollow {

void Step3_Moonhollow::lonelyStreet() {
    answerByTap(quindle, "clickMe", "quindle", [this] { child("quindle").gotoAndStop("phoneAnim"); });
    answerByTap(kestrin, "standUp", "kestrin3", [this] { child("kestrin3").gotoAndStop("standAnim"); });
    onTap(kestrin, "pickMe", "kestrin3", [this] {
        lift(kestrin, part("Dkestrin"));
        child("kestrin3").show().gotoAndStop("blank");
        pointAt(hitKestrinPlace, kToKestrinPlace);
    });
    answerByDrop(kestrin, "pickMe", "Dkestrin", "hitKestrinPlace", [this] {
        kestrin.appearAs(child("kestrin"), "viewAnim");
        child("quindle").gotoAndStop("goDiag");
    });
    liftTogether("pickUs", hitQuindle, "Dquindle", {"quindle", "kestrin"}, hitDoor, kToDoor);
    answerByDrop(quindle, "pickUs", "Dquindle", "hitDoor", [this] {
        child("quindle2").gotoAndStop("normal");
        child("kestrin2").gotoAndStop("normal");
        loopCnt = 0;
        sequence.after(5, [this] { handOffToTheDoor("Trick"); });
    });
}

void Step3_Moonhollow::whereDiagDone() {
    child("quindle").gotoAndStop("normal");
    quindle.ask("clickMe");
    point(kAtQuindle);
}

void Step3_Moonhollow::phoneDone() {
    child("quindle").gotoAndStop("normal");
    child("kestrin3").gotoAndStop("comeAnim");
    playEffects("growlMummy");
}

void Step3_Moonhollow::kestrinCame() {
    playEffects("growlMummy");
    loopCnt = 0;
    child("kestrin3").gotoAndStop("scareAnim");
    child("quindle").gotoAndStop("lookKestrin");
}

void Step3_Moonhollow::kestrinGotFall() {
    child("kestrin3").gotoAndStop("fallSad");
    child("quindle").gotoAndStop("funnyLaugh");
    playEffects("quindleNewLaugh");
    sequence.after(20, [this] {
        // His bubble shows the tap on him and him up again, as the hand points at him; he is not kept
        // waiting for it. It stands over him where he lies, its tail on him and not on the door behind.
        kestrin.bubble.clip.moveTo({376, 314});
        kestrin.bubble.think("standUp");
        kestrin.expect("standUp");
        pointAt(child("kestrin3"), kAtKestrin);
    });
}

void Step3_Moonhollow::kestrinGotStand() {
    child("kestrin3").gotoAndStop("normal");
    child("quindle").gotoAndStop("normal");
    kestrin.mood.pose = &child("kestrin3");
    pointAt(child("kestrin3"), kOnKestrin);
    kestrin.bubble.clip.moveTo(kestrinBubbleHome);
    kestrin.ask("pickMe");
}

void Step3_Moonhollow::goDiagDone() {
    child("quindle").gotoAndStop("normal");
    own.quindleAct = "Trick";    // which the door reads
    own.randPerson = "quindle";  // whose turn the catch game marks
    pointAtGroup(hitQuindle, kAtQuindle, {&child("quindle"), &child("kestrin")});
    quindle.ask("pickUs");
}

}  // namespace merrimix::moonhollow
