// Santa works alone: he wraps Fennet's shoes and names the gift, puts it away, and wraps Tobrick's robot.

#include "games/snowvale/workshop/cues.h"

namespace merrimix::snowvale {

using namespace cue;
using namespace workshop;

void SVStep2::decideFirstAction() {
    santa.ask("fr_pShoes");
}

// Registers the answers to Santa's requests in the order they come up: fr_pShoes, fr_pen11,
// fr_keepFennetGift, fr_tobrickGift, fr_robot, fr_pen. Where a reaction asks for nothing new, the
// next request comes from an animation's last frame or from the end of a laugh.
void SVStep2::santaAlone() {
    answerByDrop(santa, "fr_pShoes", "DpShoes", "santa.hitMC", [this] {
        santaTable.hide();
        child("fennetGift").hide();
        santa.pose("fennetGiftWrapping");
    });
    answerByDrop(santa, "fr_pen11", "Dpen", "santa.hitMC", [this] {
        // Closes the stand that askForPen opened, so that no second pen can be taken while he
        // writes. The writing script returns the used one with penBack.
        stand.setInput(false);
        santaTable.hide();
        child("fennetGift").hide().setInput(false);
        santa.pose("writeFennet");
    });
    dropInto(zoneDrop("fr_keepFennetGift"), [this] {
        child("fennetGiftCupboard").show().setInput(false);
        // The laugh goes on to afterFennetLaugh through the laughEnds row for santaClip and
        // "laugh11", so the label has to match there.
        santa.pose("laugh11");
        playEffects("santaLaugh");
        holdLaugh();
    });
    dropInto(zoneDrop("fr_tobrickGift"), [this] {
        santa.pose("normal");
        child("tobrickGift").show().nextFrame();
        santa.ask("fr_robot");
    });
    answerByDrop(santa, "fr_robot", "Drobot", "santa.hitMC", [this] {
        santaTable.hide();
        child("tobrickGift").hide().setInput(false);
        santa.pose("wrap");
    });
    answerByDrop(santa, "fr_pen", "Dpen", "santa.hitMC", [this] {
        stand.setInput(false);
        santaTable.hide();
        child("tobrickGift").hide().setInput(false);
        santa.pose("write");
        // Her entrance starts while he is still writing, and the writing script holds him until
        // she has been carried to his side.
        quindleClip.show().gotoAndStop("comeIn");
    });
}

void SVStep2::santaAskForPen11() {
    santa.pose("normal");
    santaTable.show();
    child("fennetGift").show().gotoAndStop(1);
    askForPen(santa, "fr_pen11");
}

void SVStep2::santaAskToKeepFennetGift() {
    santa.pose("normal");
    santaTable.show();
    child("fennetGift").show().gotoAndStop(3).pressableAsWhole();
    santa.ask("fr_keepFennetGift");
}

void SVStep2::afterFennetLaugh() {
    playEffects("stopSantaLaugh");
    santa.pose("normal").ask("fr_tobrickGift");
}

void SVStep2::santaAskForPen() {
    santa.pose("normal");
    santaTable.show();
    child("tobrickGift").show().gotoAndStop(1);
    askForPen(santa, "fr_pen");
}

void SVStep2::santaAloneScripts(Scripts& clip) {
    using cue::stop;
    clip("MC_Santa_Wrap_Giftfennet_967")
        .at(18, countedLoop(&Self::loopCntS, 3))
        .at(23, stop, call(&Self::santaAskForPen11));
    clip("MC_Santa_write_fennet_969")
        .at(12, countedLoop(&Self::loopCntS, 2))
        .at(26, stop, penBack, call(&Self::santaAskToKeepFennetGift));
    clip("MC_Santa_Wrap_Gift_948")
        .at(15, countedLoop(&Self::loopCntS, 2))
        .at(25, stop, call(&Self::santaAskForPen));
    // He writes on until Quindle stands beside him.
    clip("MC_Santa_write_name_951")
        .at(12,
            [](Clip& clip) {
                auto* level = clip.ancestor<Self>();
                if (!level) return;
                // The count comes first in the test, so it rises on each pass. Pass 1 gives 1 and
                // repeats; pass 2 gives 2 and goes on if she already stands at "normal", otherwise
                // passes 3, 4 and so on follow until the drop of Dquindle sets that pose.
                if (++level->loopCntS < 2 || !level->quindleClip.at("normal"))
                    return void(clip.gotoAndPlay("repeat"));
                // Santa's counted loops share this counter, so it is cleared before he goes on,
                // however many passes the wait took.
                level->loopCntS = 0;
                clip.gotoAndPlay("nextAni");
            })
        .at(25, stop, penBack, showing("santaTable"), showing("tobrickGift", 3), quindleShows("lookAtSanta"),
            santaShows("howWill"));
}

}  // namespace merrimix::snowvale
