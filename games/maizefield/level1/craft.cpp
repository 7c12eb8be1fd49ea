// The craft: at the table Quindle cuts three feathers and a band, glues the feathers on, turns the
// band over, glues its back and puts a turkey's face on it.

#include "games/maizefield/level1/step1.h"
#include "play/draw.h"
#include "stage/stage.h"

#include <cmath>
#include <numbers>

namespace merrimix::maizefield {
namespace {

using namespace merrimix::cue;
using cue::againFrom;

// Each name serves three times: as the child on the stage, as the frame label that shows its
// button full, and, with a "D" in front, as the copy that is carried. A new material needs all
// three.
constexpr const char* kButtons[] = {"red", "orange", "yellow", "brown", "scissor", "glue", "face"};
// These are pose labels. "laugh" and "clap" also name sounds, and rightAction() times those two
// itself.
const std::vector<std::string> kPraise = {"laugh", "clap", "superb", "awesome", "perfect"};
const std::vector<std::string> kDismay = {"no", "wrong"};
constexpr Colour kGreen{0, 255, 0};
// In stage coordinates; handBack() converts it for the copy's own parent.
constexpr Point kToolComesBack{490, 227};

// Brown counts as paper here but not as a feather: it becomes the band that the feathers are stuck
// on.
bool isPaper(const std::string& code) {
    return code == "red" || code == "orange" || code == "yellow" || code == "brown";
}

}  // namespace

// Only the handlers are set up here; the order of the work comes from nextAction and randomCnt,
// which randomHint() moves on.
void Step1_Maizefield::craft() {
    for (const char* name : kButtons)
        onTap(name, [this, name] {
            // posH3 is true only between transitionDone() and gotoOriginal(), so the buttons do
            // nothing before the table is laid or after the craft is over.
            if (onCraft() && posH3) takeMaterial(child(name));
        });
    for (const char* paper : {"Dred", "Dorange", "Dyellow", "Dbrown"})
        onDropIf(
            paper, [this] { return child("board").contains(stage().pointer().position()); },
            [this, paper] {
                // "Dred" without its first letter is "red", the board's frame for the uncut paper.
                const std::string label = std::string(paper).substr(1);
                hand1.gotoAndStop(1);
                quindle.mood.restart();
                child("hint").gotoAndStop("blank");
                showBoard(label);
                quindle.pose("normal");
                // The cutting animation stays hidden and takes no input until a press on the line
                // shows it in scissorDone1().
                if (Clip* cut = child("board").find("cuttingAnim")) cut->hide().setInput(false);
                // The last cut leaves its final two dots in the list, so it is emptied before the
                // ten for this paper go in.
                scissorArr.clear();
                for (int dot = 1; dot <= 10; ++dot) {
                    scissorArr.push_back("dot" + std::to_string(dot));
                    boardPart(scissorArr.back()).hide();
                }
                rightAction();
            });
    const auto onBand = [this] { return child("hits.hitBrown").contains(stage().pointer().position()); };
    for (const char* feather : {"Dred1", "Dorange1", "Dyellow1"})
        onDropIf(feather, onBand, [this, feather] {
            hand1.gotoAndStop(1);
            quindle.mood.restart();
            child("hint").gotoAndStop("blank");
            showBoard("brown2");
            // "Dred1" gives "red1", the feather's own part on the band, which steps to its next
            // frame.
            boardPart(std::string(feather).substr(1)).nextFrame();  // those stuck before stay
            quindle.pose("normal");
            rightAction();
        });
    // The list must not be empty because scissorDone1() reads its first dot.
    const auto onTheLine = [this] { return str.find("hit") != std::string::npos && !scissorArr.empty(); };
    onDropIf("Dscissor", onTheLine, [this] { scissorDone1(false); });
    // The two rules for the glue split on randomCnt, so one drop can't meet both: up to 8 it
    // follows the dots on the band's front, from 9 on it goes on the back, where no dots are used.
    onDropIf(
        "Dglue", [this, onTheLine] { return randomCnt <= 8 && onTheLine(); }, [this] { scissorDone1(true); });
    onDropIf(
        "Dglue", [this] { return randomCnt >= 9 && str.find("hit") != std::string::npos; },
        [this] { boardPart("cuttingAnim").show().gotoAndPlay(2); });
    onDropIf("Dface", onBand, [this] {
        hand1.gotoAndStop(1);
        quindle.mood.restart();
        child("hint").gotoAndStop("blank");
        showBoard("face");
        quindle.pose("normal");
        rightAction();
    });
}

// The clip stops on frame 1, so it is started at 2; on reaching frame 9 it calls transitionDone(),
// which does the rest.
void Step1_Maizefield::enterCraft() {
    gotoAndStop("screen2");
    child("tran1").gotoAndPlay(2);
    sound.playMusic(MUSIC_CRAFT);
}

void Step1_Maizefield::transitionDone() {
    gotoAndStop("screen3");
    game.foreseeAfterLevel();
    posH3 = true;
    quindle.appearAs(child("baby3"), "normal").mood.restart();
    // Shows all buttons full. A button on "blank" is one whose thing has been taken, and
    // takeMaterial() ignores it.
    for (const char* name : kButtons) child(name).gotoAndStop(name);
    sequence.after(12, [this] {
        canPick = true;
        randomHint();
    });
}

// Moves on to the next request. While randomArr holds colours, one is drawn; once it is empty, the
// count decides. Refilled with three at count 5, it serves 6, 7 and 8, so that 9 reaches the
// switch and turns the band over. Raising the count twice for one act would skip a step.
void Step1_Maizefield::randomHint() {
    ++randomCnt;
    if (!randomArr.empty()) {
        nextAction = drawWithoutRepeat(randomArr, stage().random());
        // From 6 on the feathers are already cut, so a drawn "red" is shown as "red1" while
        // nextAction stays "red", the button's name.
        return showRequest(randomCnt >= 6 ? nextAction + "1" : nextAction);
    }
    switch (randomCnt) {
        case 4: return askAfterBubbleDelay("brown");
        case 5:
            if (Clip* cut = child("board").find("cuttingAnim")) cut->hide();
            randomArr = {"red", "yellow", "orange"};
            return askAfterBubbleDelay("glue");
        case 9:
            // The request is set now but not shown: paperInverted() shows it once the band has
            // turned, and picking is closed until then.
            nextAction = "glue";
            canPick = false;
            sequence.after(10, [this] { turnOver(); });
            return;
        case 10: return askAfterBubbleDelay("face");
        case 11:
            nextAction = "h_Dglue";
            canPick = false;
            sequence.after(10, [this] { gotoOriginal(); });
            return;
    }
}

// nextAction changes at once and the bubble only after the delay. A tap in between finds the hint
// blank and counts neither as right nor as wrong.
void Step1_Maizefield::askAfterBubbleDelay(const std::string& request) {
    nextAction = request;
    quindle.pose("normal").mood.restart();
    sequence.after(rules.bubbleDelay, [this, request] { showRequest(request); });
}

void Step1_Maizefield::showRequest(const std::string& shown) {
    child("hint").gotoAndStop(shown);
    // The scissors' bubble shows the very paper that lies on the board.
    if (Clip* paper = child("hint").find("paperMc")) paper->gotoAndStop(child("board").currentLabel());
    playEffects("highLightBtnsSound");
    // The glow goes by nextAction, not by what is shown, so nextAction must name a button before
    // this is called.
    child(nextAction).glow = {kGreen, 10};
}

// Judges a tap on a button. It is right when the button is the one wanted and the hint shows that
// request, plain or with a "1": at count 6, button "red" under hint "red1" passes and "Dred1" is
// carried, where at count 1 it would be "Dred".
void Step1_Maizefield::takeMaterial(Clip& button) {
    Clip& hint = child("hint");
    // With nothing on the button or no request shown, the tap is let go without dismay.
    if (button.at("blank") || hint.at("blank")) return;
    const std::string wanted = nextAction;
    const bool asked =
        button.name == wanted && (hint.at(wanted) || (randomCnt >= 5 && hint.currentLabel() == wanted + "1"));
    if (!asked) return wrongAction();
    sound.stopSound(SOUND_HIGHLIGHT1);
    const bool feather = randomCnt >= 6 && (wanted == "red" || wanted == "orange" || wanted == "yellow");
    button.gotoAndStop("blank");
    button.glow = {};
    carrying.take(child("D" + wanted + (feather ? "1" : "")));
    playEffects("click");
    if (wanted == "scissor" || wanted == "glue") {
        Clip& board = child("board");
        // Frame 1 of the board clip closes its children to input, so the tools need it opened
        // again to be used on the line.
        board.childrenTakeInput = true;
        // The hint's label joins board and tool: "red" with "scissor" gives "redscissor", "brown1"
        // with "glue" gives "brown1glue".
        hint.gotoAndStop(board.currentLabel() + wanted);
        if (wanted == "scissor" && scissorArr.size() >= 2) {
            boardPart(scissorArr[0]).show().glow = {kGreen, 10};
            boardPart(scissorArr[1]).show();
            pointArrowAlongCut();
        }
    }
}

// Scores the act and praises it. The way on is rightActDone(), reached after a pause for "laugh"
// and "clap" and from frame 16 of the thumbs-up clips otherwise. It should be reached once for
// each act, since it can raise randomCnt.
void Step1_Maizefield::rightAction() {
    canPick = false;
    updateScoreBar();
    if (rightExpArr.empty()) rightExpArr = kPraise;
    const std::string praise = drawWithoutRepeat(rightExpArr, stage().random());
    quindle.pose(praise);
    if (praise == "laugh" || praise == "clap") {
        playEffects(praise);
        afterHappyPause([this, praise] {
            playEffects(praise == "laugh" ? "stopLaugh" : "stopClap");
            quindle.pose("normal").mood.restart();
            rightActDone();
        });
    }
}

void Step1_Maizefield::rightActDone() {
    canPick = true;
    quindle.pose("normal").mood.restart();
    sequence.after(10, [this] {
        // Paper just laid on the board is followed by the scissors under the same count. After the
        // cut nextAction is "scissor", no longer a paper, so the count moves on: each colour takes
        // two acts but one count.
        if (randomCnt < 5 && isPaper(nextAction)) {
            nextAction = "scissor";
            return showRequest("scissor");
        }
        nodeCount = 1;
        randomHint();
    });
}

// nextAction and the hint are left alone, so the same request still stands after the dismay. The
// "no" and "wrong" clips call wrongActDone() at frame 22.
void Step1_Maizefield::wrongAction() {
    canPick = false;
    if (wrongExpArr.empty()) wrongExpArr = kDismay;
    quindle.pose(drawWithoutRepeat(wrongExpArr, stage().random()));
}

void Step1_Maizefield::wrongActDone() {
    canPick = true;
    quindle.pose("normal").mood.restart();
}

// A press on the cutting line: the next segment is cut, or the glue goes on.
void Step1_Maizefield::scissorDone1(bool glue) {
    Clip& cut = boardPart("cuttingAnim");
    boardPart(scissorArr.front()).hide().glow = {};
    cut.show();
    if (glue) {
        boardPart("cutting").show().gotoAndPlay(2);
        cut.gotoAndPlay(2);
    } else {
        // Plays from the label of the dot at hand, such as "dot3", to the next stop set in
        // craftScripts(), which calls cuttingDone().
        cut.gotoAndPlay(scissorArr.front());
    }
}

// Ends one stretch. Ten dots make nine stretches: after the first, dot1 leaves the list, nodeCount
// becomes 2, and dot2 and dot3 are shown. When the second dot in the list is dot10, the line is
// finished and paperDone() takes over.
void Step1_Maizefield::cuttingDone() {
    Clip& cut = boardPart("cuttingAnim");
    const bool lastSegment = scissorArr.size() >= 2 && scissorArr[1] == "dot10";
    if (lastSegment || (cut.at("dot10") && randomCnt >= 5)) return paperDone();
    boardPart("cutting").gotoAndStop(scissorArr[1]);
    boardPart(scissorArr[0]).hide();
    boardPart(scissorArr[1]).hide();
    scissorArr.erase(scissorArr.begin());
    boardPart("arrowAnim").gotoAndStop("blank").hide();
    ++nodeCount;
    // On "brown1" it is glue that runs along the line, so no scissors, dots or arrow are set up
    // for another stretch.
    if (child("board").at("brown1")) return;
    // The scissors' button stays blank until the paper is done, so they have to be put back in the
    // hand here; a tap on the button would give nothing.
    handBack(child("Dscissor"));
    boardPart(scissorArr[0]).show().glow = {kGreen, 10};
    boardPart(scissorArr[1]).show();
    pointArrowAlongCut();
    Clip& hint = child("hint");
    const std::string start = "start" + std::to_string(nodeCount);
    hint.child("scissorMc").gotoAndPlay(start);
    hint.child("drawMc").gotoAndStop(start);
    cut.hide().setInput(false);
}

// The arrow on the paper runs from the dot where the scissors wait to the next one, for every stretch of
// the line, so that the way to cut reads at each of them. Its own path runs from the first dot to the
// second; it is turned and moved onto the stretch at hand, and starts half-way, clear of the scissors.
void Step1_Maizefield::pointArrowAlongCut() {
    // A stretch needs two dots to give it a direction.
    if (scissorArr.size() < 2) return;
    Clip& arrow = boardPart("arrowAnim");
    const Point first = boardPart("dot1").position(), second = boardPart("dot2").position();
    const Point from = boardPart(scissorArr[0]).position(), to = boardPart(scissorArr[1]).position();
    // The turn is the angle of this stretch less that of the first one, in radians.
    const double turn =
        std::atan2(to.y - from.y, to.x - from.x) - std::atan2(second.y - first.y, second.x - first.x);
    arrow.rotation = turn * 180 / std::numbers::pi;
    // Rotation is about the arrow's origin, so the first dot is turned too and the arrow moved
    // until that dot lands on the start. With dots at (10,0) and (30,0) and a stretch from (50,20)
    // to (50,60), the turn is 90 degrees, (10,0) becomes (0,10), and the arrow goes to (50,10).
    // Its length is not changed.
    arrow.x = from.x - (std::cos(turn) * first.x - std::sin(turn) * first.y);
    arrow.y = from.y - (std::sin(turn) * first.x + std::cos(turn) * first.y);
    arrow.show().gotoAndPlay(9);
}

void Step1_Maizefield::handBack(Clip& copy) {
    carrying.take(copy);
    copy.moveTo(copy.parent()->fromStage(kToolComesBack));
}

// Closes a cut or the gluing of the band's front by adding "1" to the board's label: "red" becomes
// "red1", "brown" becomes "brown1", and "brown1", once glued, "brown11".
void Step1_Maizefield::paperDone() {
    Clip& board = child("board");
    const std::string done = board.currentLabel() + "1";
    const bool glued = done == "brown11";
    showBoard(done);
    child("scissor").gotoAndStop("scissor");
    child("glue").gotoAndStop("glue");
    child("hint").gotoAndStop("blank");
    if (glued) {
        if (Clip* cut = board.find("cuttingAnim")) cut->gotoAndStop("dot10");
    }
    // The glue follows the same line next, and a drop of it is accepted only while there are dots
    // in the list.
    if (done == "brown1") {
        scissorArr.clear();
        for (int dot = 1; dot <= 10; ++dot) {
            scissorArr.push_back("dot" + std::to_string(dot));
            boardPart(scissorArr.back()).hide();
        }
    }
    carrying.release();
    sequence.after(10, [this] {
        // A cut feather leaves the board for its button, which shows "red1" instead of blank and
        // so can be tapped again at counts 6 to 8. The brown band matches none of these and stays
        // on the board.
        for (const char* colour : {"red", "orange", "yellow"})
            if (child("board").at(std::string(colour) + "1")) {
                child(colour).gotoAndStop(std::string(colour) + "1");
                showBoard("blank");
            }
        rightAction();
    });
}

// The turning clip calls paperInverted() at its frame 20.
void Step1_Maizefield::turnOver() {
    showBoard("invert_paper");
    boardPart("ppr").gotoAndPlay(2);
}

void Step1_Maizefield::paperInverted() {
    canPick = true;
    showBoard("face1");
    if (Clip* cut = child("board").find("cuttingAnim")) cut->hide().setInput(false);
    quindle.pose("normal").mood.restart();
    // nextAction has been "glue" since randomHint() counted 9, so the glow falls on the right
    // button.
    sequence.after(rules.bubbleDelay, [this] { showRequest("glue"); });
}

// One part of the back is glued and more is to come: the glue returns to the hand, and board and
// hint each step one frame. glueDone1() ends the last part.
void Step1_Maizefield::glueDone2() {
    handBack(child("Dglue"));
    Clip& board = child("board");
    board.gotoAndStop(board.currentFrame() + 1);
    child("hint").nextFrame();
}

void Step1_Maizefield::glueDone1() {
    Clip& board = child("board");
    showBoard(board.currentLabel() + "1");
    // Both tools' buttons are filled again, since taking a tool blanked its button and the face is
    // asked for next.
    child("scissor").gotoAndStop("scissor");
    child("glue").gotoAndStop("glue");
    child("hint").gotoAndStop("blank");
    carrying.release();
    sequence.after(10, [this] { rightAction(); });
}

// The board and its hit zones share their labels and move together, so a new label has to exist in
// both clips.
void Step1_Maizefield::showBoard(const Frame& label) {
    child("board").gotoAndStop(label);
    child("hits").gotoAndStop(label);
}

void Step1_Maizefield::gotoOriginal() {
    isCraftDone = true;
    bigHand.hide();
    gotoAndStop("screen1");
    sound.playMusic(MUSIC_INGAME1);
    // Hiding is paired with closing input for each of them, and the zones that belong to the
    // earlier scene are closed below.
    for (Clip* gone : {&mom1, &mom2, &baby2}) gone->hide().setInput(false);
    for (const char* zone : {"hitBaby1", "hitBaby2", "hitMom2", "hitTray2"}) child(zone).setInput(false);
    canPick = true;
    // Shuts the craft's buttons again.
    posH3 = false;
    sitByTheTable("look_hat");
    quindle.mood.restart();
    quindle.expect("h_Dglue");  // asked for once she has looked at the hat
    quindle.bubble.close();
    tray2.hide();
    tray3.show().gotoAndStop(2);
    cap.show();
    child("cap1").show();
}

// Ties the clips' frames back to the steps above. The craft's animations wait on frame 1, which is
// why the code starts them at 2 or at a dot's label.
void Step1_Maizefield::craftScripts(Scripts& clip) {
    using merrimix::cue::stop;
    clip("transaction_1349").at(1, stop).at(9, stop, call(&Self::transitionDone));
    const auto noInput = [](Clip& c) { c.setInput(false); };
    auto& feather = clip("gfgfeeerecopy2_1359").at(1, stop, noInput);
    // Nine stops, one for each stretch between the ten dots; the band below has nine of its own. A
    // stop left out would join two stretches under one press and put the dots out of step.
    for (const int end : {9, 14, 22, 27, 34, 43, 49, 59, 69}) feather.at(end, stop, call(&Self::cuttingDone));
    auto& band = clip("gfgfeeerecopy3_1363").at(1, stop, noInput);
    for (const int end : {4, 11, 16, 22, 29, 34, 41, 47, 66}) band.at(end, stop, call(&Self::cuttingDone));
    band.at(67, stop);
    clip("fdfdfaa_1364").at(1, stop).at(25, stop, call(&Self::cuttingDone));
    clip("vbvbfg_1369").at(1, stop).at(20, stop, call(&Self::paperInverted));
    clip("vcvcfdfcopy4_1372").at(1, stop).at(13, stop, call(&Self::glueDone2));
    clip("vcvcfdfcopy5_1373").at(1, stop).at(12, stop, call(&Self::glueDone2));
    clip("vcvcfdfcopy6_1374").at(1, stop).at(29, stop, call(&Self::glueDone1));
    clip("VCVCG_1350").at(1, stop, [](Clip& board) { board.childrenTakeInput = false; });
    clip("CXCXV_1377").at(1, stop, noInput);
    // The guide's scissors go over their stretch of line, rest a moment at its end, and go over it again.
    for (const char* scissors : {"bubble-scissors-leaf", "bubble-scissors-band"})
        for (int end = 20; end <= 180; end += 20) clip(scissors).at(end, merrimix::cue::playFrom(end - 19));
    // The parent's label is the praise being shown, so "superb" plays the effect of that name.
    // Outside this level no ancestor is found and nothing plays.
    const auto saysItsName = [](Clip& thumbs) {
        if (auto* level = thumbs.ancestor<Self>()) level->playEffects(thumbs.parent()->currentLabel());
    };
    clip("bodyBabythumbsupcopy_1387").at(4, saysItsName).at(16, stop, call(&Self::rightActDone));
    clip("bodyBabythumbsupcopy6_1391").at(4, saysItsName).at(16, stop, call(&Self::rightActDone));
    clip("bodyBabyno_1389").at(4, effect("no")).at(22, stop, silence(SOUND_NO), call(&Self::wrongActDone));
    clip("bodyBabywrong_1390")
        .at(4, effect("wrong"))
        .at(22, stop, silence(SOUND_WRONG), call(&Self::wrongActDone));
}

}  // namespace merrimix::maizefield
