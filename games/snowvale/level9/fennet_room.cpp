/*
 * Runs the scene from the tree to the shared meal as a chain of requests, each answered by a tap
 * or drop and followed up from a clip's frame script. quindle and santa are the pair who arrive;
 * quindle2 and santa2 replace them once they are carried in. The cookie requests are drawn at
 * random and the uncle's comes last; their names double as labels on the hint hand, which the
 * drops check. During the meal jstOne keeps Quindle eating, and the uncle's count of passes in
 * loopCnt ends it for everyone.
 */
#include "games/snowvale/level9/fennet_room.h"

#include <cmath>

#include "games/snowvale/sounds.h"
#include "stage/stage.h"

namespace merrimix::snowvale {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"eat", SOUND_EATSOUND, EffectName::Stoppable},
    {"fennetLaugh", SOUND_FENNETLAUGH, EffectName::Stoppable},
    {"fennetLaugh2", SOUND_FENNETLAUGHSOUND2, EffectName::Stoppable},
    {"fennetWow", SOUND_FENNETWOWSOUND},
    {"fennetThanku", SOUND_FENNETTHANKYOUSOUND},
    {"fennetMerryChristmas", SOUND_FENNETMERRYCHRISTMASSOUND},
    {"hobbernMerryChristmas", SOUND_HOBBERNMERRYCHRISTMASSOUND},
    {"quindleMerryChristmas", SOUND_QUINDLEMERRYCHRISTMASSOUND},
    {"santaMerryChristmas", SOUND_SANTAMERRYCHRISTMASSOUND},
    {"bothAppear", SOUND_BOTHAPPEARSOUND},
    {"fennetTense", SOUND_FENNETTENSE, EffectName::Stoppable},
    {"fennetSobbing", SOUND_FENNETSOB, EffectName::Stoppable},
};

// The hand is sent to the icon by number here, while the other hints in this room go by label.
const RoomRules kRoom{
    .effects = kEffects,
    .music = MUSIC_FENNETBGSOUND,
    .iconHint = 12,
    .iconStops = {"stopIcon"},
};

constexpr int kUnclesHelpings = 2;  // passes of his eating, before the cookies are gone

}  // namespace

// addPerson is given fennet and hobbern, so both have to be bound before the two askers are.
FennetRoom::FennetRoom(Snowvale& game)
    : FriendRoom(game, "FennetRoom", kRoom),
      fennetAsks(addPerson("bubbleM", kFennetTemper, fennet)),
      hobbernAsks(addPerson("bubbleJ", kHobbernTemper, hobbern)) {
    // The present under the tree, and the star on top.
    looseItems({"gift", "star", "plate"});
    stackItem("plate", [this]() -> Clip& { return child("Dcookies"); });
    answerByDrop(fennetAsks, "fr_gift", "Dgift", "fennet", [this] { fennet.gotoAndStop("putGift"); });
    answerByDrop(hobbernAsks, "fr_star", "Dstar", "hobbern",
                 [this] { hobbern.gotoAndStop("starDecorating"); });

    // Bringing both in.
    onLaughEnd(fennet, "jumping", [this] {
        playEffects("stopFennetLaugh2");
        hobbern.gotoAndStop("normal");
        quindleAskForFennet();
    });
    onTap(quindleAsks, "fr_pickBoth", "hitPlacePickBoth", [this] {
        // The tap does nothing until the hint has brought the hand to atArrivals.
        if (!hand1.at("atArrivals")) return;
        carrying.take(child("Dboth"));
        quindle.gotoAndStop("blank").hide();
        santa.gotoAndStop("blank").hide();
        quindleAsks.bubble.takeDown();
        quindleAsks.mood.rest();
        hand1.gotoAndStop("atSeats");
        park(hitPlacePickBoth);
        hitPlaceKeepBoth.pressableAsWhole();
    });
    // The hand must be at atSeats, where the tap put it, and the bubble must still name
    // fr_pickBoth although it has been taken down.
    onDrop(
        "Dboth", "hitPlaceKeepBoth",
        [this] { return hand1.at("atSeats") && quindleAsks.bubble.nextAction() == "fr_pickBoth"; },
        [this] {
            park(hitPlaceKeepBoth);
            rightAct(quindleAsks);
            quindleAsks.appearAs(quindle2, "handShake");
            santaAsks.appearAs(santa2, "shakeHand");
            quindle2.setInput(true);
            santa2.setInput(true);
            // Both hosts go blank during the handshake. quindleAskForGift shows Fennet again, and
            // the last frame of Santa's handshake clip shows the uncle.
            fennet.gotoAndStop("blank").hide();
            hobbern.gotoAndStop("blank");
        });

    // Santa's present, from his hands to Quindle's and on to Fennet.
    answerByTap(quindleAsks, "fr_gift", "santa2", [this] {
        quindle2.gotoAndStop("normal");
        santa2.gotoAndStop("removeGift");
    });
    // The right act is credited when the present is taken, not when it is handed over, so the drop
    // below updates the score bar without calling rightAct again.
    onTap(santaAsks, "fr_gift", "hitPlaceTakeGift", [this] {
        rightAct(santaAsks);
        carrying.take(child("DmGift"));
        santa2.gotoAndStop("normal");
        hand1.gotoAndStop("atQuindle");
        playEffects("click");
        park(hitPlaceTakeGift);
    });
    // No condition is needed, because DmGift is taken up by the tap above and nowhere else in this
    // room.
    onDrop(
        "DmGift", "quindle2", [] { return true; },
        [this] {
            stopPointing();
            updateScoreBar();
            quindle2.gotoAndStop("takeGift");
            fennet.gotoAndStop("takeGift");
            hobbern.gotoAndStop("lookAtFennet");
        });
    // The first of Fennet's two laughs over a present: laughGift leads on to the cookies,
    // laughGift2 to the icon. One shared label would run both endings.
    onLaughEnd(fennet, "laughGift", [this] {
        playAll({"stopLaugh", "stopFennetLaugh2", "stopSantaLaugh"});
        sendAll({"hobbern", "santa2", "quindle2", "fennet"}, "normal");
        hobbernAskForCookies();
    });

    // Cookies all round, in the order that the uncle asks, and for him last.
    serveCookies("fr_cookies1", quindle2);
    serveCookies("fr_cookies2", fennet);
    serveCookies("fr_cookies3", santa2);
    serveCookies("fr_cookies4", hobbern);
    onLaughEnd(fennet, "laughGift2", [this] {
        playAll({"stopLaugh", "stopFennetLaugh2", "stopSantaLaugh", "stopFennetLaugh"});
        sendAll({"quindle2", "fennet", "santa2", "hobbern"}, "normal");
        lightTheIcon();
    });
}

// For the uncle's cookie requests the hint also puts the plate into his bubble and makes the plate
// pressable. The hand points at the plate until the first cookies are served, which clears
// showOnce.
void FennetRoom::actHint(Asker& who) {
    if (&who == &hobbernAsks && hobbernAsks.asks("fr_star")) return;  // he waits for nothing
    FriendRoom::actHint(who);
    if (&who == &hobbernAsks) {
        showPlateInBubble();
        plate.pressableAsWhole();
        if (showOnce && firstCookies()) hand1.gotoAndStop("atPlate");
    }
    // The two who arrive are lit as one while the hand points at them, for they are carried in together.
    if (quindleAsks.asks("fr_pickBoth")) pointAtGroup(hitPlacePickBoth, "atArrivals", {&quindle, &santa});
    if (quindleAsks.asks("fr_gift")) hand1.gotoAndStop("atSanta");
    // The present in Santa's hands becomes pressable here and not in santaAskToGiveGift, so it can
    // be taken once the hint has run.
    if (santaAsks.asks("fr_gift")) hitPlaceTakeGift.pressableAsWhole();
}

void FennetRoom::showPlateInBubble() {
    showFramesOf(hobbernAsks.bubble.clip, "plate");
}

// True for every cookie request but the uncle's own, and so not just for the first one served.
bool FennetRoom::firstCookies() const {
    return hobbernAsks.bubble.nextAction() != "fr_cookies4";
}

// The hand follows the cookies: to whom they go while they are carried, to the plate once they are back.
void FennetRoom::carryChanged() {
    // Other requests leave the hand alone. If the cookies are picked up before the bubble rests,
    // the hand does not move to the eater, and serveCookies goes on to refuse the drop unless the
    // hand is already there.
    if (!hobbernAsks.bubble.nextAction().starts_with("fr_cookies")) return;
    if (carrying.holds("Dcookies")) {
        if (!hobbernAsks.bubble.resting()) return;
        hand1.gotoAndStop(hobbernAsks.bubble.nextAction());  // to whom they go
    } else {
        // Both branches are wrapped in Frame because a label and a number have no common type.
        // Frame 1 is used once someone has been served, and for the uncle's own request.
        hand1.gotoAndStop(showOnce && firstCookies() ? Frame("atPlate") : Frame(1));
    }
}

// Registers one eater. The request name is also the hand's label: fr_cookies2 is accepted on
// Fennet while the uncle asks for it and the hand stands at fr_cookies2. The name is kept as a
// pointer and the figure by reference, so both must outlive this call, as string literals and the
// room's own figures do.
void FennetRoom::serveCookies(const char* request, Clip& to) {
    // Compared through string_view because == on two char pointers would compare addresses, not
    // text.
    const bool uncles = std::string_view(request) == "fr_cookies4";
    onDrop(
        "Dcookies", to.name,
        [this, request, uncles] {
            return hobbernAsks.bubble.nextAction() == request && hand1.at(request) &&
                   (!uncles || hobbernAsks.bubble.resting());
        },
        [this, &to, uncles] {
            plate.setInput(false);
            rightAct(hobbernAsks);
            to.gotoAndStop("eat");
            // The uncle is served last, so picking ends and no new request is drawn; his eating
            // clip carries the scene on from here.
            if (uncles) {
                canPick = false;
                return;
            }
            showOnce = false;
            hobbern.gotoAndStop("normal");
            randomOrder1();
        });
}

void FennetRoom::hobbernAskForStar() {
    fennet.gotoAndStop("normal");
    hobbernAsks.bubble.standAt("bubbleForTheStar");
    ask(hobbernAsks, "fr_star");
}

// Flips the sign of scaleX, so a second call would turn him back. It also starts appearAni, whose
// script brings in the visitors.
void FennetRoom::canFlip() {
    child("appearAni").gotoAndPlay(2);
    hobbern.scaleX = -hobbern.scaleX;
}

void FennetRoom::quindleCame() {
    quindle.gotoAndStop("normal");
    santa.gotoAndStop("normal");
    fennet.gotoAndStop("jumping");
    hobbern.gotoAndStop("laugh");
    playEffects("fennetLaugh2");
    // The laugh is held on Fennet's jumping frame, and its ending in the constructor makes the
    // request to bring the two in.
    holdLaugh();
}

void FennetRoom::quindleAskForFennet() {
    sendAll({"hobbern", "quindle", "santa", "fennet"}, "normal");
    quindleAsks.bubble.standAt("bubbleAsTheyArrive");
    ask(quindleAsks, "fr_pickBoth");
    quindle.setInput(true);
    hitPlacePickBoth.pressableAsWhole();
}

// Fennet was hidden at the drop, so she has to be shown before she is sent to a frame. santa2 must
// take input because the tap that answers is on him.
void FennetRoom::quindleAskForGift() {
    quindle2.gotoAndStop("normal");
    fennet.show().gotoAndStop("normal");
    quindleAsks.bubble.standAt("bubbleForThePresent");
    ask(quindleAsks, "fr_gift");
    santa2.setInput(true);
}

void FennetRoom::santaAskToGiveGift() {
    santa2.gotoAndStop("ExpNormalGift");
    santaAsks.bubble.standAt("bubbleForSanta");
    ask(santaAsks, "fr_gift");
}

void FennetRoom::hobbernAskForCookies() {
    sendAll({"quindle2", "fennet"}, "normal");
    hobbernAsks.bubble.standAt("bubbleForTheCookies");
    randomOrder1();
}

// Draws without putting back, so each entry is asked for once. With two left the offset is 0 or 1;
// with none left the uncle asks for himself, and the early return also keeps an empty range from
// being drawn from. The entry is passed to ask before erase, since erase invalidates the iterator.
void FennetRoom::randomOrder1() {
    if (activityArray.empty()) return ask(hobbernAsks, "fr_cookies4");
    const auto drawn = activityArray.begin() + stage().random().below(static_cast<int>(activityArray.size()));
    ask(hobbernAsks, *drawn);
    activityArray.erase(drawn);
    showPlateInBubble();
}

// laughGift2 picks the ending that lights the icon. All four sounds started here are stopped
// there.
void FennetRoom::allLaugh() {
    quindle2.gotoAndStop("endLaugh");
    fennet.gotoAndStop("laughGift2");
    sendAll({"santa2", "hobbern"}, "laugh");
    holdLaugh();
    playAll({"laugh", "santaLaugh", "fennetLaugh", "fennetLaugh2"});
}

void FennetRoom::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Mc_Hint_step3_Fenett_roomcopyfennet_461"), 3, call(&Self::actHintM));
    bubbleScript(clip("Mc_Hint_step3_Fenett_roomcopyhobbern_456"), 3, call(&Self::actHintJ));
    bubbleScript(clip("Mc_Hint_step3_Fenett_roomcopyquindle_465"), 3, call(&Self::actHintH));
    bubbleScript(clip("Mc_Hint_step3_Fenett_roomcopysanta_463"), 3, call(&Self::actHintS));
    iconScript(clip("Symbol10i_468"), 5);
    clip("tree1a_339").at(1, asWhole);

    // The tree.
    clip("lunetnormal_Drop_Gift_Near_Tree_423")
        .at(6, reveal("yGift"))
        .at(13, stop, call(&Self::hobbernAskForStar));
    // The star on the tree appears on frame 6, while he is still putting it up; canFlip waits for
    // the end of the clip.
    clip("Mc_Uncle_Hobbern_putstarovertre_382").at(6, reveal("tree.star")).at(17, stop, call(&Self::canFlip));

    // They arrive.
    clip("star_01_455")
        .at(1, stop)
        .at(2, effect("bothAppear"), send("hobbern", "lookAtSanta"), call([](Self& room) {
                room.quindle.show().gotoAndStop("appear");
                room.santa.show().gotoAndStop("appear");
            }))
        .at(15, stop);
    clip("Mc_Sarpatcopy_449").at(5, stop, call(&Self::quindleCame));
    clip("MC_Santanormalbagcopy3_401").at(5, stop, send("santa", "normal"));
    clip("Babystndl_step3_Hand_Shake_438").at(35, stop, call(&Self::quindleAskForGift));
    clip("MC_All_Text_Qdez_Step03_02_443")
        .at(4, effect("quindleMerryChristmas"))
        .at(22, effect("fennetMerryChristmas"))
        .at(40, stop);
    clip("MC_Santashackhand_403")
        .at(3, effect("santaMerryChristmas"))
        .at(7, effect("hobbernMerryChristmas"))
        .at(29, stop, call([](Self& room) {
                // Undoes the blank frame he was given when the visitors were dropped at their
                // seats.
                room.hobbern.show().gotoAndStop("normal");
                room.santa2.gotoAndStop("normal");
            }));

    // The present.
    clip("MC_Santa_Wid_remove_gift_Fenett0_394").at(20, stop, call(&Self::santaAskToGiveGift));
    clip("Babystndl_step3_giving_Gift_To_Fenett_444").at(16, stop, send("quindle2", "normal"));
    clip("Fenett_Giving_Gift_N_Open_428")
        .at(39, effect("fennetWow"))
        .at(61, stop, call([](Self& room) {
                room.child("mGift").show().gotoAndStop(2);
                room.quindle2.gotoAndStop("laugh2");
                room.sendAll({"santa2", "hobbern"}, "laugh55");
                room.holdLaugh();
                room.playAll({"laugh", "fennetLaugh2", "santaLaugh"});
                // Fennet is sent to laughGift, the label whose ending starts the requests for
                // cookies.
                room.fennet.gotoAndStop("laughGift");
            }));

    // The meal: Quindle eats on until the uncle has had two helpings, then the cookies are gone.
    clip("Babystnd_Eating_Cokis_445")
        .at(6, effect("eat"))
        .at(23,
            [](Clip& eating) {
                Self* room = eating.ancestor<Self>();
                // While jstOne holds, she loops over frames 1 to 23; after that the clip runs on
                // to its talk and its end at 80. A clip outside this room has no such ancestor and
                // is left alone.
                if (!room || !room->jstOne) return;  // else she goes on to the end of her cookie
                // Frame 6 starts the eating sound on each round, so it is ended before jumping
                // back, or the rounds would overlap.
                room->playEffects("stopEat");
                playFrom(1)(eating);
            })
        .at(24, effect("stopEat"))
        .at(28, effect("talk"))
        .at(77, effect("stopTalk"))
        .at(80, stop, send("quindle2", "cookieDisappear"));
    // Counting from 0, the first pass makes loopCnt 1, which is below 2, and he eats on; the
    // second makes it 2 and ends the meal. Quindle is not in the list, because clearing jstOne
    // lets her finish her own clip, which sends her to cookieDisappear.
    clip("Mc_UncleHobbern_Eating_Cookies_383").at(28, [](Clip& eating) {
        Self* room = eating.ancestor<Self>();
        if (!room || ++room->loopCnt < kUnclesHelpings) return;
        eating.stop();
        room->jstOne = false;
        room->sendAll({"santa2", "fennet", "hobbern"}, "cookieDisappear");
    });
    clip("Mc_UncleHobbern__Cookies_Disapper_384").at(8, onPass(kUnclesHelpings, send("hobbern", "normal")));
    clip("lunet_Eating_Disapp4r_431").at(7, stop, send("fennet", "normal"));
    clip("MC_Santa_eating_Coocking_Dropcopy_399").at(11, stop, send("santa2", "normal"));
    // Fennet's thanks hang on Quindle's clip, as her talk comes between the end of the meal and
    // her cookie's disappearance. The thanks then lead to the last laugh.
    clip("Babystnd_Eating_Cokis_drop_447").at(9, stop, send("fennet", "thanku"), send("quindle2", "normal"));
    clip("MC_All_Text_Qdez_Step03_01copy_433")
        .at(12, effect("fennetThanku"))
        .at(21, stop, call(&Self::allLaugh));
}

}  // namespace merrimix::snowvale
