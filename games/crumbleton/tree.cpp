#include "games/crumbleton/tree.h"

#include <algorithm>
#include <map>

#include "games/crumbleton/sounds.h"

namespace merrimix::crumbleton {
namespace {

constexpr int kWaiting = 1, kCarried = 2, kSet = 3;
constexpr int kButtonChosen = 2;
constexpr int kPatches = 5, kActs = 6;

const TaskRules kRules{.number = kTree, .totalSlot = 6, .firstHint = "brick"};

const char* const kBasePieces[] = {"brick1", "brick2", "brick3", "sprinkle"};
const char* const kTrees[] = {"tree1", "tree2", "tree3"};
const char* const kAskedTree = "tree2";
/// Down the column; the bubble's pictures of each are "deco" and "tap" with the button's word.
const std::string kButtons[] = {"btnLight", "btnStar", "btnBall", "btnStick", "btnBread"};

/// The four sets, by the button that shows each.
const std::map<std::string, std::vector<std::string>>& decorationSets() {
    static const std::map<std::string, std::vector<std::string>> sets = {
        {"btnStar", numbered("star", 4)},
        {"btnBall", numbered("ball", 5)},
        {"btnStick", numbered("stick", 7)},
        {"btnBread", numbered("bread", 4)},
    };
    return sets;
}

bool isDecoration(const std::string& copy) {
    return copy == "Dbread" || (copy.size() > 1 && (copy.starts_with("Dstar") || copy.starts_with("Dball") ||
                                                    copy.starts_with("Dstick")));
}

}  // namespace

ChristmasTree_Crumbleton::ChristmasTree_Crumbleton(Crumbleton& game)
    : Task_Crumbleton(game, "ChristmasTree_Crumbleton", kRules) {}

void ChristmasTree_Crumbleton::setInitState() {
    for (const std::string& button : kButtons) hintButton.child(button).gotoAndStop(1);
    orderArray = {"brick", "tree", "brush", "decoration"};
}

void ChristmasTree_Crumbleton::changeHint() {
    nextStep();
    showBrushing();
    showNextTrimming();
}

void ChristmasTree_Crumbleton::showBrushing() {
    showFirst(hint, "brush");
    showFramesOf(hint, "lumps");
    showFirst(hint, "lumpAsked");
}

// The trimming bubble shows what goes on next: the set that is out, the light once its button is pressed,
// the star for the tip until it is on, and then a finger on the first button, down the column, that waits.
void ChristmasTree_Crumbleton::showNextTrimming() {
    if (!hint.at("decoration")) return;
    const auto word = [](const std::string& button) { return button.substr(3); };
    std::string shown = "decoTopStar";
    if (!chosenSet.empty()) {
        shown = "deco" + word(chosenSet);
    } else if (hintButton.child("btnLight").currentFrame() == kButtonChosen) {
        shown = "decoLight";
    } else if (tree().child("topStar").currentFrame() == kSet) {
        // Nothing is out: a finger on the first button down the column that waits, if one does.
        if (const std::string tap = showFirst(hint, "waiting"); !tap.empty()) shown = tap;
    }
    // The baubles differ in colour: the one in her hand, or else the first that still lies on the rug.
    if (shown == "decoBall") shown = showFirst(hint, "ball");
    // The bauble that the bubble shows is edged where it lies, so that its colour picks it out of the five.
    for (const std::string& ball : numbered("ball", 5))
        if (Clip* edge = tree().child(ball).find("edge"))
            edge->visible = shown == "decoBall" + ball.substr(4) && !carrying.targetObject();
    std::vector<std::string> pictures = {"decoTopStar"};
    for (const std::string& button : kButtons)
        pictures.insert(pictures.end(), {"deco" + word(button), "tap" + word(button)});
    for (const std::string& ball : numbered("decoBall", 5)) pictures.push_back(ball);
    for (const std::string& picture : pictures)
        if (Clip* clip = hint.find(picture)) clip->visible = shown == picture;
    showFramesOf(hint, "trimmed");
}

bool ChristmasTree_Crumbleton::sendsBack() const {
    // The brush and the decorations stay in her hand until they find their place, and the panel of
    // buttons is no place to drop anything.
    if (str.find("hintButton") != str.npos) return false;
    const std::string& copy = carrying.dragObject()->name;
    return copy != "Dbrush" && !isDecoration(copy);
}

void ChristmasTree_Crumbleton::attachDragObject(const std::string& name) {
    if (carrying.any() || happy() || name.empty()) return;
    const std::string shortName = name.substr(0, name.size() - 1);
    if (shortName.find("instance") != shortName.npos) return;
    if (shortName == "tree") {
        Clip* pressed = find(name);
        if (currentFrame() != 2 || !pressed) return;
        pickUp(child("Dtree"), *pressed);
        tree().gotoAndStop(2);
        hint.gotoAndStop("placetree");
        return;
    }
    Clip* item = tree().find(name);
    const bool basePiece = name.find("brick") != name.npos || name == "sprinkle";
    if (!item || (basePiece && (currentFrame() != 1 || item->currentFrame() != kWaiting))) return;
    Clip* copy = find(name.find("bread") != name.npos ? std::string("Dbread") : "D" + name);
    if (!copy) return;
    if (basePiece) hint.gotoAndStop("placebrick");
    playEffectSound(name == "stick4" || name == "stick5" ? "bell" : "pick");
    pickUp(*copy, *item);  // the item goes to kCarried
    copy->gotoAndStop(3);
    if (basePiece) {
        showFirst(hint, "stand");
        showFramesOf(hint, "bricks");
    }
    if (name == "topStar" && currentFrame() != 4) item->hide();
    if (isDecoration(copy->name)) showNextTrimming();
}

void ChristmasTree_Crumbleton::place(Point point) {
    if (happy() || str.find("hintButton") != str.npos) return;
    Clip& copy = *carrying.dragObject();
    const std::string name = copy.name;
    if (name.starts_with("Dbrick") || name == "Dsprinkle") {
        Clip& piece = tree().child(name.substr(1));
        if (piece.currentFrame() != kCarried || !copy.overlaps(piece)) return;
        piece.gotoAndStop(kSet).setInput(false);
        copy.hide();
        placedAndScored();
        afterPlaceBriks();
    } else if (name == "Dtree") {
        placeTree(point);
    } else if (name == "Dbrush") {
        removeSnow(point);
    } else if (name == "Dlight") {
        placeLight(point);
    } else if (name == "DtopStar") {
        placeTopStar(point);
    } else if (isDecoration(name)) {
        placeDecorationStuffs(point);
    }
}

void ChristmasTree_Crumbleton::afterPlaceBriks() {
    const auto set = [&](const char* piece) { return tree().child(piece).currentFrame() == kSet; };
    const bool all = std::ranges::all_of(kBasePieces, set);
    if (!all) {
        hint.gotoAndStop("placebrick");
        showFirst(hint, "stand");
        showFramesOf(hint, "bricks");
        return;
    }
    carrying.release();
    tree().childrenTakeInput = true;
    gotoAndStop(2);
    // Any of the three may be taken; only the middle one glows, so that one of them is asked for.
    for (const char* name : kTrees) child(name).takesInput = true;
    child(kAskedTree).child("treeGlow").gotoAndPlay(2);
    baby.setBabyExpression();
    changeHint();
}

void ChristmasTree_Crumbleton::placeTree(Point point) {
    if (!tree().child("hit").contains(point) || tree().currentFrame() != 2) return;
    for (const char* name : kTrees) {
        Clip& choice = child(name);
        choice.setInput(false);
        if (choice.currentFrame() == 1) choice.child("treeGlow").gotoAndStop(1);
    }
    tree().setInput(false);
    placedAndScored();
    baby.setBabyExpression();
    gotoAndStop(3);
    hintButton.gotoAndPlay(2);
    changeHint();
}

void ChristmasTree_Crumbleton::checkActivity(const std::string& name) {
    if (name == "btnBrush" && currentFrame() == 3 && hintButton.child(name).takesInput) {
        hintButton.child(name).gotoAndStop(2).setInput(false);
        tree().child("brush").show();
        showBrushing();
        baseCount = 0;
        baby.setBabyExpression();
        return;
    }
    if (currentFrame() != 4) return;
    if (name == "btnLight") {
        hintButton.child(name).gotoAndStop(2);
        chooseSet("");
        tree().child("light").show();
        baby.changeBabyFrame("normal");
        showNextTrimming();
    } else if (decorationSets().contains(name)) {
        hintButton.child(name).gotoAndStop(2);
        chooseSet(name);
        baby.changeBabyFrame(name == "btnBread" ? "watch" : "normal");
        showNextTrimming();
    }
}

void ChristmasTree_Crumbleton::chooseSet(const std::string& button) {
    // The light puts every set's things away that are not hung, and the set chosen stays so.
    const bool keepsSet = button.empty();
    for (const auto& [other, members] : decorationSets())
        for (const std::string& item : members) {
            Clip& decoration = tree().child(item);
            if (!decoration.at("moved")) decoration.hide();
        }
    if (!tree().child("light").at("moved")) tree().child("light").hide();
    if (keepsSet) return;
    chosenSet = button;
    for (const std::string& item : decorationSets().at(button)) tree().child(item).show();
}

void ChristmasTree_Crumbleton::removeSnow(Point point) {
    Clip* patch = spotAt(tree(), numbered("snow", kPatches), point, 1);
    if (!patch) return;
    carrying.dragObject()->gotoAndStop(1);
    carrying.release();
    patch->gotoAndPlay(2).setInput(false);
    showBrushing();
    playEffectSound("brushing");
}

void ChristmasTree_Crumbleton::attachBrush() {
    updateScore();
    if (++baseCount < kPatches) {
        showBrushing();
        // Back to her hand, unless she has taken something else meanwhile: then it waits for her.
        Clip& brush = tree().child("brush");
        if (carrying.any()) {
            brush.gotoAndStop(1).show().takesInput = true;
            return;
        }
        carrying.take(child("Dbrush"), &brush);
        main.showPointer(false);
        return;
    }
    hintButton.child("btnBrush").gotoAndStop(3);
    baby.setBabyExpression();
    gotoAndStop(4);
    changeHint();
    main.showPointer();
    enableHintButtons();
}

// A decoration hung near the tree's edge, where its box holds no boughs, is drawn on the nearest bough.
// The boughs make a cone from the tip down to the lowest, in the tree's own points.
Point ChristmasTree_Crumbleton::onTheBoughs(Point at) {
    constexpr double kTip = -180, kLowest = -46, kHalfWidth = 60;
    const double y = std::clamp(at.y, kTip, kLowest);
    const double half = kHalfWidth * (y - kTip) / (kLowest - kTip);
    return {std::clamp(at.x, -half, half), y};
}

void ChristmasTree_Crumbleton::placeDecorationStuffs(Point point) {
    const bool bell = carrying.targetObject() && (carrying.targetObject()->name == "stick4" ||
                                                  carrying.targetObject()->name == "stick5");
    if (bell) playEffectSound("bell");
    Clip* decoration = carrying.targetObject();
    if (!decoration || !tree().child("myTree").contains(point)) return;
    decoration->moveTo(onTheBoughs(decoration->parent()->fromStage(point)));
    decoration->gotoAndStop("moved").setInput(false);  // hung, it leaves the boughs around it to the next
    placed();
    if (bell) playEffectSound("bell");
    checkComplete();
    showNextTrimming();
}

void ChristmasTree_Crumbleton::placeLight(Point point) {
    Clip& light = tree().child("light");
    if (!light.contains(point) || light.currentFrame() != kCarried) return;
    hintButton.child("btnLight").gotoAndStop(3).setInput(false);
    placedAndScored();
    baby.setBabyExpression();
    checkComplete();
    // Set last, so that its report, which may finish the tree, has the final word on her face.
    light.setInput(false).gotoAndStop(kSet);
    showNextTrimming();
}

void ChristmasTree_Crumbleton::placeTopStar(Point point) {
    Clip& star = tree().child("topStar");
    if (currentFrame() != 4 || !star.contains(point) || star.currentFrame() != kCarried) return;
    placedAndScored();
    baby.setBabyExpression();
    star.setInput(false).gotoAndStop(kSet);
    showNextTrimming();
}

void ChristmasTree_Crumbleton::checkComplete() {
    if (chosenSet.empty()) return;
    const bool all = std::ranges::all_of(decorationSets().at(chosenSet), [&](const std::string& item) {
        return tree().child(item).currentFrame() == kSet;
    });
    if (!all) return;
    hintButton.child(chosenSet).setInput(false).gotoAndStop(3);
    baby.setBabyExpression();
    updateScore();
    chosenSet.clear();
    enableHintButtons();
    showNextTrimming();
}

void ChristmasTree_Crumbleton::enableHintButtons() {
    for (const std::string& button : kButtons)
        if (hintButton.child(button).currentFrame() != 3) hintButton.child(button).setInput(true);
    if (++totalActCount >= kActs && lightPlaced && starPlaced) finish();
}

void ChristmasTree_Crumbleton::finish() {
    gotoAndStop(5);
    tree().child("myTree").gotoAndPlay(2);
    carrying.release();
    disableHintButtons();
    tree().setInput(false);
    tree().childrenTakeInput = false;
    statics.MyTree = tree().shared_from_this();
    completeTask();
}

void ChristmasTree_Crumbleton::disableHintButtons() {
    for (const std::string& button : kButtons) hintButton.child(button).setInput(false).gotoAndStop(3);
}

void ChristmasTree_Crumbleton::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    const auto reported = [](bool Self::*flag) {
        return call([flag](Self& task) {
            task.*flag = true;
            task.enableHintButtons();
        });
    };
    ClipScript& task = clip("ChristmasTree_Crumbleton");
    task.at(1, stop).at(2, stop).at(3, stop).at(5, stop).at(4, stop, [](Clip& task) {
        Clip& tree = task.child("myTree");
        for (const ClipPtr& item : tree.children())
            if (item->name != "topStar" && item->name != "myTree" && !item->name.starts_with("instance"))
                item->hide();
    });
    clip("tree_146")
        .at(1, stop, asWhole,
            [](Clip& choice) {
                Clip* task = choice.parent();
                choice.child("treeGlow").gotoAndStop(1);
                if (task && task->currentFrame() == 2) choice.child("treeGlow").gotoAndPlay(2);
            })
        .at(2, stop);
    clip("christmastree1copy2_225").at(1, [](Clip& tree) {
        if (Clip* brush = tree.find("brush")) brush->hide();
    });
    clip("snowremovel_231").at(1, stop).at(28, stop, call(&Self::attachBrush));
    clip("snowremovelcopy_226").at(1, stop).at(29, stop, call(&Self::attachBrush));
    clip("upstar_161").at(1, stop, asWhole).at(2, stop, inParts).at(3, stop, reported(&Self::starPlaced));
    clip("lighrtdecorationcopy2_234")
        .at(1, stop, asWhole)
        .at(2, inParts)
        .at(3, stop, reported(&Self::lightPlaced));
    clip("btbrush_181").at(1, stop, asWhole);
    clip("borderbrick2copy_164").at(1, stop, asWhole).at(3, stop, [](Clip& brick) {
        brick.takesInput = false;
    });
}

}  // namespace merrimix::crumbleton
