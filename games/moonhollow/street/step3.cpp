/*
 * Builds the street scene, opens whichever of its two visits is due and ties the animation clips
 * to the story. The constructor blanks the figures and registers the answers for both visits, then
 * init() starts one opening. From there control passes back and forth: a pose starts a clip, and
 * the clip's last cue sets the next pose or calls a method of the scene. Such a method may ask the
 * child for something, and the answer sets the next pose.
 */
#include "games/moonhollow/street/step3.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

// Scripts and playEffects() find a sound by these strings, odd spellings included, so a name
// changed here must change there too; the compiler won't notice a mismatch.
constexpr EffectName kEffects[] = {
    {"nightAmbienceSound", SOUND_NIGHTAMBIENCE},
    {"nightAmbienceSoundStop", SOUND_NIGHTAMBIENCE, EffectName::Stop},
    {"kWatch", SOUND_WATCHK},
    {"kTense", SOUND_TENSEDK},
    {"kSob", SOUND_SOBK},
    {"kLaugh", SOUND_LAUGHK},
    {"aLaugh", SOUND_LAUGHA},
    {"jLaugh", SOUND_LAUGHJ},
    {"noOneRchdSound", SOUND_NOONERECHD},
    {"whereRuAll", SOUND_WHERERUALL},
    {"dorrinnPavvoOnWay", SOUND_DORRINPAVVOWAY},
    {"dorrinnJoinShortly", SOUND_DORRINCOMESHORTLY},
    {"okSayQuindle", SOUND_OKQUINDLE},
    {"letsGoTreat", SOUND_LETGOTREATTRAKNG},
    {"trickOrTreat", SOUND_TRICKORTREAT},
    {"letsGoAnother", SOUND_GOANOTHERHOUSE},
    {"letsScareSound", SOUND_LETSSCARE},
    {"quindleShockSound", SOUND_QUINDLESHOCK},
    {"mobilePress", SOUND_MOBILEKEYPRESS},
    {"conversitionPopUpSound", SOUND_COVERSITIONPOPUP},
    {"growlMummy", SOUND_GROWELMUMMY},
    {"kestrinFall", SOUND_KESTRINFALL},
    {"quindleNewLaugh", SOUND_QUINDLENEWLAUGH},
    {"bothScare", SOUND_BOTHSCARE},
    {"quindleKestrinScarrySound", SOUND_QUINDLEKESTRINGROWL},
    {"talkBothBoys", SOUND_DORRINPAVVOTALKONWAY},
    {"lightOff", SOUND_LIGHT},
};

constexpr SceneRules kRules{
    .story = {.levelTime = 360,
              .bubbleDelay = 4,
              .happyPause = 20,
              .barRise = {.length = 1, .step = 1},
              .bonusPerSecond = 10,
              .effects = kEffects},
    .barStep = 5,
    .group = 2,
    .hoverSound = true,
};

// Kestrin goes from normal to watch, tense and sobbing, then swings between sobbing and tense: no
// row leads back to normal.
constexpr MoodStep kKestrinWaiting[] = {{"normal", "watch", "kWatch"},
                                        {"watch", "tense", "kTense"},
                                        {"tense", "sobbing", "kSob"},
                                        {"sobbing", "tense", "kTense"}};
constexpr MoodSound kKestrinSounds[] = {
    {"sobbing", SOUND_SOBK}, {"watch", SOUND_WATCHK}, {"tense", SOUND_TENSEDK}};
const Temper kKestrinTemper{kKestrinWaiting, kKestrinWaiting, kKestrinSounds};

constexpr int kQuindleMoodInterval = 60;
constexpr int kKestrinMoodInterval = 70;

}  // namespace

// The class declares both askers ahead of the bubble positions, whose initialisers read the
// askers' bubbles. Members are initialised in order of declaration, so moving the askers down
// would read unbound references.
Step3_Moonhollow::Step3_Moonhollow(Moonhollow& game)
    : Step_Moonhollow(game, "Step3_Moonhollow", kRules, commonEffects()),
      quindle(addAsker("bubbleH", kQuindleTemper, kQuindleMoodInterval)),
      kestrin(addAsker("bubbleK", kKestrinTemper, kKestrinMoodInterval)) {
    if (secondVisit()) continueGroup(groupScore());
    for (const char* name : {"quindle", "quindle1", "quindle2", "kestrin", "kestrin1", "kestrin2", "kestrin3",
                             "pavvo", "pavvo1", "dorrin", "dorrin1"})
        child(name).setInput(false).gotoAndStop("blank");
    // Not every friend has all three copies (there is no pavvo2 or dorrin2 above), so find() is
    // used and a missing one is skipped.
    for (const char* who : {"quindle", "kestrin", "pavvo", "dorrin"})
        for (const char* copy : {"", "1", "2"})
            if (Clip* figure = find(std::string(who) + copy)) wearsCostume(figure->name, who);
    wearsCostume("kestrin3", "kestrin");
    wearsCostume("Dkestrin", "kestrin");
    for (const char* who : {"quindle", "kestrin"}) wearsCostume(std::string("Dquindle.") + who + "Fig", who);
    for (const char* who : {"quindle", "kestrin", "pavvo", "dorrin"})
        wearsCostume(std::string("Dall.") + who + "Fig", who);
    carMc.hide();
    quindle.mood.pose = &child("quindle");
    // On the first visit Kestrin acts as kestrin3 until he is dropped beside Quindle; on the
    // second he is kestrin from the start.
    kestrin.mood.pose = &child(secondVisit() ? "kestrin" : "kestrin3");
    lonelyStreet();
    hideAndScare();
}

void Step3_Moonhollow::addScripts(Scripts& clip) {
    streetScripts(clip);
}

void Step3_Moonhollow::init() {
    for (Clip* zone : {&hitDoor, &hitQuindle, &part("hitPavvo"), &hitKestrinPlace, &hitPos, &hitAll})
        zone->setInput(false);
    playEffects("nightAmbienceSound");
    if (secondVisit()) {
        child("quindle").gotoAndStop("normal");
        child("kestrin").gotoAndStop("normal");
        sequence.after(5, [this] {
            child("quindle").gotoAndStop("anotherHouseDiag");
            child("kestrin").gotoAndStop("viewAnim");
        });
        // Without this return the first visit's opening would be queued as well.
        return;
    }
    sequence.after(2, [this] { playEffects("lightOff"); }).then(3, [this] {
        // The constructor turned her input off. Her inner clips stay closed, so a press counts as
        // one on Quindle herself.
        child("quindle").setInput(true).childrenTakeInput = false;
        child("quindle").gotoAndStop("comeAnim");
    });
}

void Step3_Moonhollow::handOffToTheDoor(const char* act) {
    own.quindleAct = act;
    handOff(5, MUSIC_INGAME3, groupScore());
}

void Step3_Moonhollow::liftTogether(const char* request, Clip& zone, const char* copy,
                                    std::vector<const char*> figures, Clip& to, Hint hint) {
    // The handler outlives this call, so it owns the figures' names; zone and to are held by
    // reference and must last as long as the scene, and copy must be a lasting string such as a
    // literal.
    onTap(quindle, request, zone.name, [this, &zone, copy, figures = std::move(figures), &to, hint] {
        zone.setInput(false);
        lift(quindle, part(copy));
        // Cleared before the figures go blank, or his next mood would pose the figure left behind
        // while the copy is carried.
        kestrin.mood.pose = nullptr;
        // Left visible on an empty frame, so a later pose is enough to bring a figure back.
        for (const char* name : figures) child(name).show().gotoAndStop("blank");
        pointAt(to, hint);
    });
}

void Step3_Moonhollow::streetScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("hintbubblepavvo_st3_861"), 4, call(&Self::actHintH));
    // Kestrin's hint does nothing while his bubble shows "standUp", so a waiting mood can't
    // replace his pose on the ground.
    bubbleScript(clip("hintbubblepavvo_st3_pavvocopy2_891"), 4, call(&Self::actHintK));

    // The first visit.
    clip("Qdil_come_777").at(47, stop, pose("lookBuildingAnim"));
    // At frame 11 the first pass raises loopCnt from 0 to 1 and jumps back to fr_cnt; the second
    // makes it 2, resets it to 0 and lets the clip run on to frame 15.
    clip("Babystndlookbuil_764")
        .at(4, effect("quindleShockSound"))
        .at(11,
            [](Clip& look) {
                auto* street = look.ancestor<Self>();
                if (!street) return;
                // She startles twice at the dark houses.
                if (++street->loopCnt == 2)
                    street->loopCnt = 0;
                else
                    look.gotoAndPlay("fr_cnt");
            })
        .at(14, silence(SOUND_LIGHT))
        .at(15, stop, pose("whereDiag"));
    // The story rests after this clip: whereDiagDone() asks for a tap on Quindle, and that tap
    // starts the phone call.
    clip("BabystndWhereare_765").at(4, effect("noOneRchdSound")).at(60, stop, call(&Self::whereDiagDone));
    clip("Babystndmo_766")
        .at(15, effect("mobilePress"))
        .at(21, effect("mobilePress"))
        .at(27, effect("mobilePress"))
        .at(35, stop, pose("talkAnim"));
    clip("Babystndmotalk_769")
        .at(3, effect("conversitionPopUpSound"))
        .at(5, effect("whereRuAll"))
        .at(40, effect("dorrinnPavvoOnWay"))
        .at(70, effect("dorrinnJoinShortly"))
        .at(103, effect("okSayQuindle"))
        .at(121, stop, call(&Self::phoneDone));
    clip("Kestrinwalk_807").at(70, stop, call(&Self::kestrinCame));
    clip("kestrinscarymummycopy2_799").at(13, onPass(4, pose("fallDown")));
    clip("kestrinscarywalkfall_800").at(2, effect("kestrinFall")).at(7, stop, call(&Self::kestrinGotFall));
    clip("kestrinscarystandup_802").at(7, stop, call(&Self::kestrinGotStand));
    clip("Babystndletsgo_763").at(4, effect("letsGoTreat")).at(34, stop, call(&Self::goDiagDone));

    // The second visit.
    clip("Babystndletsgohouse_774")
        .at(4, effect("letsGoAnother"))
        .at(35, stop, call(&Self::anotherHouseDiagDone));
    // Waits on frame 1 until it is played. The wave is started seven frames before the pan ends,
    // so it is under way when bgPanDone() is called.
    clip("Mc_BGpan_752")
        .at(1, stop)
        .at(38, effect("talkBothBoys"),
            [](Clip& pan) {
                if (auto* street = pan.ancestor<Self>()) street->waveAnim.play();
            })
        .at(45, stop, call(&Self::bgPanDone));
    // Stops at the same frames as the background pan but calls nothing, which leaves bgPanDone()
    // to a single caller.
    clip("Mc_carpan_753").at(1, stop).at(45, stop);
    // Rests at frames 1 and 20, so it has to be played twice to reach waveDone() at 36.
    clip("musicwavecopy_850").at(1, stop).at(20, stop).at(36, stop, call(&Self::waveDone));
    clip("Babystndlisten_758").at(30, stop, pose("dorrinComingDiag"));
    clip("Babystndletsgohousecopy_775")
        .at(4, effect("letsScareSound"))
        .at(40, stop, call(&Self::scareDiagDone));
    clip("dorrinincopy2_849").at(15, stop, call(&Self::dorrinCame));
    clip("pavvoincopy2_848").at(15, stop, pose("normal"));
    // The growl behind the car loops until the friends are scared; then it plays on to its end.
    clip("Babystndoooh_776")
        .at(3, effect("quindleKestrinScarrySound"))
        .at(13, playFrom("fr_cnt"))
        .at(15, stop, call(&Self::oohDone));
    // Loops like Quindle's clip but reports nothing; oohDone() comes from hers alone. Frame 13
    // jumps back, so frame 15 is reached only when the clip is moved past 13 from outside.
    clip("kestrinoooh_777").at(13, playFrom("fr_cnt")).at(15, stop);
}

}  // namespace merrimix::moonhollow
