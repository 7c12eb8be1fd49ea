/*
 * Runs a room as one long chain of requests. The constructor wires what a tap or drop does for a
 * given character and request code, and init() lets Dorrin make the first request. A right answer
 * starts the next request or plays a clip, whose script then calls back a method such as
 * photoDone() or dorrinTalkDone(), and that carries the story on. Request and talk codes are plain
 * strings, so the text used to ask, to wire and to compare has to match. rAct, rArr1 and cookieCnt
 * hold the state of the cookie round.
 */
#include "games/grimspire/room11/step11.h"

#include "stage/stage.h"

namespace merrimix::grimspire {
namespace {

constexpr EffectName kEffects[] = {
    {"watchA", SOUND_AWATCH},
    {"tenseA", SOUND_ATENSED},
    {"sobA", SOUND_ASOB},
    {"laughA", SOUND_ALAUGH},
    {"stopLaughA", SOUND_ALAUGH, EffectName::Stop},
    {"watchJS", SOUND_JSWATCH},
    {"tenseJS", SOUND_JSTENSED},
    {"sobJS", SOUND_JSSOB},
    {"laughJS", SOUND_JSLAUGH},
    {"stopLaughJS", SOUND_JSLAUGH, EffectName::Stop},
    {"laughT", SOUND_TLAUGH},
    {"stopLaughT", SOUND_TLAUGH, EffectName::Stop},
    {"clap", SOUND_CLAP},
    {"camera", SOUND_CAMERA},
    {"appear", SOUND_APPEARS},
    {"hello", SOUND_HELLO},
    {"hello1", SOUND_HELLO1},
    {"talk", SOUND_QUINDLETALK},
    {"thanks", SOUND_THANKS},
    {"entry", SOUND_ENTER},
    {"mummyGrowling", SOUND_MUMMY1},
    {"mummy", SOUND_MUMMY},
    {"doorClose", SOUND_DOORCLOSE1},
    {"afraid1", SOUND_AFRAID},
    {"corwyScare", SOUND_CORWYSCARED},
    {"pavvoScare", SOUND_PAVVOSCARED},
    {"prlScare", SOUND_QUINDLESCARE},
    {"eat", SOUND_EAT},
    {"halloween", SOUND_HALLOWEEN},
    {"title", SOUND_TITLE},
    {"sparkle", SOUND_SPARKLE},
};

// The codes here are those handed to say() and compared again when a talk ends; renaming one means
// changing it in the three places.
constexpr TalkLength kQuindleTalks[] = {{"fr_hi", 1}, {"fr_nice", 5}, {"fr_ok", 1}};
constexpr TalkLength kPirelleTalks[] = {{"fr_photo", 2}};
constexpr TalkLength kDorrinTalks[] = {{"fr_hi", 1}, {"fr_photo", 2}};
constexpr TalkLength kTeacherTalks[] = {{"fr_dont", 2}, {"fr_dance", 3}};

const StoryRules kRules = Step_Grimspire::rules(240, {.length = 45, .step = 8}, kEffects);

// dorrin2, prl6 and corwy4 are not in the list because init() shows those three at once.
constexpr const char* kPoses[] = {"quindle1", "quindle2", "quindle3", "quindle6", "prl1",
                                  "prl2",     "prl3",     "corwy1",   "corwy2",   "corwy3",
                                  "dorrin1",  "dorrin3",  "mam2",     "mam3",     "mam4"};

}  // namespace

Step11_Grimspire::Step11_Grimspire(Grimspire& game)
    : Step_Grimspire(game, "Step11_Grimspire", kRules, {}),
      quindle(addAsker("bubbleH", kQuindlePlainTemper, kMoodInterval, kCalmUntilTheBubble)),
      pirelle(addAsker("bubbleJ", kPirelleTemper, kMoodInterval, kCalmUntilTheBubble)),
      corwy(addAsker("bubbleL", kCorwyTemper, kMoodInterval, kCalmUntilTheBubble)),
      dorrin(addAsker("bubbleA", kDorrinTemper, kMoodInterval, kCalmUntilTheBubble)),
      teacher(addAsker("bubbleM", kGrownUpTemper, kMoodInterval, kCalmUntilTheBubble)) {
    for (const char* pose : kPoses) child(pose).gotoAndStop("blank").setInput(false);
    looseItems({"camera"});
    // The middle of her rug shows ringed while the teacher asks to be taken there and as she is carried.
    addStep(after(Beat::Moods), [this] {
        child("spotMam").visible =
            (teacher.bubble.opened() || carrying.holds("Dmam")) && teacher.bubble.shows("pickMe");
    });

    // Dorrin is carried twice with the same copy, Ddorrin; the codes pickMe and pickMe1 tell the
    // two rides apart, here as in the taps and drops below.
    ringWhileAsked("spotChair", {&dorrin}, "pickMe", "Ddorrin");
    ringWhileAsked("spotBoxLeft", {&dorrin}, "pickMe1", "Ddorrin");
    ringWhileAsked("spotBoxRight", {&corwy}, "pickMe", "Dcorwy");
    ringWhileAsked("spotByCorwy", {&pirelle}, "pickMe", "Dprl");
    ringWhileAsked("spotFloor", {&quindle}, "pickUs", "Djodi2");
    // A ride is wired as a pair. The tap lifts the copy and names its goal and hand frame; the
    // drop with the same code closes the goal zone, shows the character in a new pose clip and
    // opens the next link of the story.
    onTap(dorrin, "pickMe", "dorrin2", [this] { carry(dorrin, "Ddorrin", child("hitDorrin"), kAtSeat); });
    answerByDrop(dorrin, "pickMe", "Ddorrin", "hitDorrin", [this] {
        child("hitDorrin").setInput(false);
        become(dorrin, child("dorrin3"), "normal");
        pirelle.ask("wantCamera");
    });
    // The drop makes no follow-up request. The story goes on when the photo clip's script reaches
    // prlPhotoDone(), which also brings the camera back for the second photo.
    onDrop(
        "Dcamera", "prl6", [this] { return pirelle.asks("wantCamera"); },
        [this] {
            rightAct(pirelle);
            sendAll({"dorrin3", "prl6"}, "photoAnim1");
            playEffects("camera");
        });

    onTap(corwy, "pickMe", "corwy4", [this] { carry(corwy, "Dcorwy", child("hitCorwy2"), kAtCorwysSeat); });
    answerByDrop(corwy, "pickMe", "Dcorwy", "hitCorwy2", [this] {
        child("hitCorwy2").setInput(false);
        loopCntL = 0;
        become(corwy, child("corwy2"), "normal");
        dorrin.ask("pickMe1");
    });
    onTap(dorrin, "pickMe1", "dorrin3", [this] { carry(dorrin, "Ddorrin", child("hitDorrin1"), kAtBox); });
    answerByDrop(dorrin, "pickMe1", "Ddorrin", "hitDorrin1", [this] {
        child("hitDorrin1").setInput(false);
        become(dorrin, child("dorrin1"), "normal");
        become(quindle, child("quindle2"), "boxAnim", false);
    });
    answerByTap(quindle, "fr_openDoor", "quindle2", [this] {
        // loopCntH also counts her talk and eating passes, so it is cleared before a new clip
        // starts counting on it.
        loopCntH = 0;
        quindle.pose("fr_tryAnim");
    });
    onTap(pirelle, "pickMe", "prl6", [this] { carry(pirelle, "Dprl", child("hitCorwy1"), kAtCorwysSide); });
    answerByDrop(pirelle, "pickMe", "Dprl", "hitCorwy1", [this] {
        child("hitCorwy1").setInput(false);
        become(pirelle, child("prl2"), "talkAnim");
        child("quindle2").gotoAndStop("tense1");
        say(pirelle, "talkAnim", "fr_photo");
    });
    onDrop(
        "Dcamera", "dorrin1", [this] { return dorrin.asks("wantCam"); },
        [this] {
            rightAct(dorrin);
            sendAll({"dorrin1", "quindle2", "prl2", "corwy2"}, "photoAnim");
            playEffects("camera");
        });

    onTap(teacher, "pickMe", "mam4", [this] { carry(teacher, "Dmam", child("hitMam"), kAtTeachersPlace); });
    answerByDrop(teacher, "pickMe", "Dmam", "hitMam", [this] {
        child("hitMam").setInput(false);
        become(teacher, child("mam3"), "normal");
        become(quindle, child("quindle1"), "normal", false);
        quindle.ask("pickUs");
    });
    onTap(quindle, "pickUs", "hitQuindle1", [this] {
        child("hitQuindle1").x = -500;
        for (Asker* friendly : {&quindle, &corwy, &pirelle, &dorrin})
            carry(*friendly, "Djodi2", child("hitFloor"), kAtFloor);
    });
    answerByDrop(quindle, "pickUs", "Djodi2", "hitFloor", [this] {
        child("hitFloor").setInput(false);
        become(corwy, child("corwy3"), "normal");
        become(pirelle, child("prl3"), "normal");
        become(quindle, child("quindle3"), "normal");
        become(dorrin, child("dorrin1"), "normal");
        // The teacher is not in the bag, which is what makes her last: decideRandmCookie() picks
        // her once it is empty. The first eater is drawn before she asks, because her bubble's
        // hint is built from rAct.
        rArr1 = {"corwy", "prl", "dorrin", "quindle"};
        decideRandmCookie();
        isCookie = true;
        teacher.ask("giveCookies");
    });

    // The cookies, one at a time from the teacher's tray: the friends in the order drawn, and then her.
    onTap(teacher, "giveCookies", "hitCookies", [this] {
        // A tap with something already in hand must not count another cookie: cookieCnt is also
        // the frame of the tray's pop1, so the tray would run ahead of the cookies given.
        if (carrying.any()) return;
        ++cookieCnt;
        if (Clip* tray = heldTray().find("pop1")) tray->gotoAndStop(cookieCnt);
        carrying.take(child("Dcookie"));
        static constexpr std::pair<std::string_view, int> kEaters[] = {{"corwy", kAtCorwy},
                                                                       {"prl", kAtPirelle},
                                                                       {"quindle", kAtQuindleOnTheFloor},
                                                                       {"dorrin", kAtDorrin},
                                                                       {"mam", kAtTeacher}};
        for (const auto& [eater, hint] : kEaters)
            if (eater == rAct) hand1.gotoAndStop(hint);
        if (rAct == "mam") teacher.pose("normal1");
    });
    onDropIf(
        "Dcookie",
        [this] {
            // The target changes with rAct, so the hit test sits in the condition in place of a
            // fixed clip name. With rAct at prl, a drop counts when the pointer is over prl3, and
            // over another friend it is refused.
            if (!isCookie || !teacher.asks("giveCookies")) return false;
            static constexpr std::pair<std::string_view, const char*> kPlaces[] = {{"prl", "prl3"},
                                                                                   {"quindle", "quindle3"},
                                                                                   {"dorrin", "dorrin1"},
                                                                                   {"corwy", "corwy3"},
                                                                                   {"mam", "mam3"}};
            for (const auto& [eater, pose] : kPlaces)
                if (eater == rAct) return child(pose).contains(stage().pointer().position());
            return false;
        },
        [this] {
            // The bar is moved by hand because the request giveCookies stays open through the
            // friends' four cookies; teacher.answered() closes it with the fifth, her own.
            updateScoreBar();
            hand1.gotoAndStop(1);
            if (rAct == "mam") {
                child("hitCookies").x = -500;
                teacher.answered();
                isCookie = false;
                // Her eating clip counts two passes on loopCntM and then calls cookieDone(), so
                // the count must start at zero.
                loopCntM = 0;
                // The comma with void() turns whatever pose() gives back into a plain void return,
                // and leaving here keeps a further draw from happening after the last cookie.
                return teacher.pose("eatAnim"), void();
            }
            teacher.pose("normal");
            teacher.mood.rest();
            if (rAct == "quindle") loopCntH = 0;
            if (rAct == "prl") loopCntJ = 0;
            if (rAct == "dorrin") loopCntA = 0;
            by(rAct).pose("eatAnim");
            // Must follow the eating pose, as it replaces rAct, which by() has just used to find
            // the eater. The tray and the bubble below then read the new name.
            decideRandmCookie();
            if (rAct == "mam") setTrayDown();
            showCookieTurn();
        });
    answerByTap(teacher, "playMusic", "musicPlayer", [this] {
        teacher.pose("normal1");
        canPick = false;
        child("musicPlayer").gotoAndStop(2);
        sound.playMusic(MUSIC_INGAME8);
        dance();
    });
}

void Step11_Grimspire::init() {
    closeZones();
    // Quindle is given a pose clip but no label, so she stays blank until prlPhotoDone() brings
    // her in.
    quindle.mood.pose = &child("quindle6");
    become(corwy, child("corwy4"), "normal");
    become(pirelle, child("prl6"), "normal");
    become(dorrin, child("dorrin2"), "normal");
    sequence.after(30, [this] { dorrin.ask("pickMe"); });
}

Asker& Step11_Grimspire::by(std::string_view name) {
    if (name == "prl") return pirelle;
    if (name == "corwy") return corwy;
    if (name == "dorrin") return dorrin;
    if (name == "mam") return teacher;
    return quindle;
}

// The speaker is matched by address, and the last line takes whoever is left as the teacher.
// Corwy's line does not come through here: it is a plain pose, talkAnim2, set in quindleOnPlace().
void Step11_Grimspire::say(Asker& who, const Frame& label, std::string code) {
    Clip& pose = *who.mood.pose;
    if (&who == &quindle)
        return playTalk(quindleTalk, pose, label, "quindleBox", "hBox", std::move(code), kQuindleTalks);
    if (&who == &pirelle)
        return playTalk(pavvoTalk, pose, label, "prlBox", "jBox", std::move(code), kPirelleTalks);
    if (&who == &dorrin)
        return playTalk(dorrinTalk, pose, label, "dorrinBox", "aBox", std::move(code), kDorrinTalks);
    playTalk(manTalk, pose, label, "mamBox", "mBox", std::move(code), kTeacherTalks);
}

void Step11_Grimspire::stopLaughs() {
    playAll({"stopLaugh", "stopLaughL", "stopLaughJS", "stopLaughA", "stopLaughT"});
}

void Step11_Grimspire::decideRandmCookie() {
    if (rArr1.empty()) {
        rAct = "mam";
    } else {
        // The cast drops the fraction. The bag starts as corwy, prl, dorrin, quindle: a random 0.5
        // gives index 2, dorrin, and the next draw is among three names.
        const auto index = static_cast<std::size_t>(stage().random().next() * rArr1.size());
        rAct = rArr1[index];
        rArr1.erase(rArr1.begin() + static_cast<std::ptrdiff_t>(index));
    }
    canPick = true;
    teacher.mood.wait();
}

// Her own cookie is taken from the tray set down beside her, so that what she asks for is not in her hands.
void Step11_Grimspire::setTrayDown() {
    // Brings the chair's tray to the same count as the held one, hides the held one and moves the
    // tap zone over, to a y 10 less than the tray's. From here on heldTray() gives the chair tray,
    // since show() made it visible.
    Clip& chairTray = child("chairTray").show();
    if (Clip* left = chairTray.find("pop1")) left->gotoAndStop(cookieCnt);
    if (Clip* held = child("mam3").find("innerMam")) held->visible = false;
    Clip& zone = child("hitCookies");
    zone.x = chairTray.x;
    zone.y = chairTray.y - 10;
}

// The visibility of chairTray is the one flag for where the tray is; showTray in addScripts() goes
// by it too.
Clip& Step11_Grimspire::heldTray() {
    return child("chairTray").visible ? child("chairTray") : child("mam3");
}

void Step11_Grimspire::showCookieTurn() {
    // Called both when the bubble comes to rest and after a friend's cookie is given. If the
    // bubble is not resting, nothing is done, and actHintM() sets the picture later. With rAct at
    // prl the label is cookieForprl.
    if (teacher.bubble.resting()) teacher.bubble.clip.child("hint").gotoAndStop("cookieFor" + rAct);
}

void Step11_Grimspire::actHintH() {
    const std::string& code = quindle.bubble.nextAction();
    if (code == "fr_openDoor") hand1.gotoAndStop(kAtQuindle);
    if (code == "pickUs")
        pointAtGroup(child("hitQuindle1"), kAtFriends, {&quindle, &corwy, &pirelle, &dorrin});
}

void Step11_Grimspire::actHintJ() {
    if (pirelle.bubble.nextAction() == "pickMe") child("prl6").pressableAsWhole();
}

// This one and actHintA() do nothing, but addScripts() binds them to their bubbles.
void Step11_Grimspire::actHintL() {}

void Step11_Grimspire::actHintA() {}

void Step11_Grimspire::actHintM() {
    const std::string& code = teacher.bubble.nextAction();
    if (code == "giveCookies") {
        child("hitCookies").pressableAsWhole();
        showCookieTurn();
    }
    if (code == "playMusic") hand1.gotoAndStop(kAtMusic);
}

void Step11_Grimspire::prlPhotoDone() {
    child("camera").show().pressableAsWhole();
    sendAll({"prl6", "corwy4", "dorrin3"}, "laugh");
    playAll({"laughJS", "laughA", "laughL"});
    afterHappyPause([this] {
        playAll({"stopLaughL", "stopLaughJS", "stopLaughA"});
        sendAll({"corwy4", "prl6", "dorrin3"}, "normal");
        quindle.mood.rest();
        become(quindle, child("quindle6"), "comeAnim");
        playEffects("appear");
    });
}

void Step11_Grimspire::quindleReached() {
    say(quindle, "talkAnim", "fr_hi");
    sendAll({"prl6", "corwy4"}, "fr_view1");
}

void Step11_Grimspire::boxSeen() {
    say(quindle, "talkAnim", "fr_nice");
}

void Step11_Grimspire::quindleOnPlace() {
    become(quindle, child("quindle2"), "normal");
    corwy.pose("talkAnim2");
}

void Step11_Grimspire::corwyTalkDone() {
    corwy.pose("fr_view1");
    // The tap that answers fr_openDoor is on quindle2, so the clip has to take input before the
    // request is made.
    child("quindle2").pressableAsWhole();
    quindle.mood.rest();
    quindle.ask("fr_openDoor");
}

void Step11_Grimspire::tryDone() {
    quindle.pose("tense");
    playEffects("tense");
    sendAll({"prl6", "corwy2"}, "normal");
    pirelle.ask("pickMe");
}

// After the flash the three on the photo come out of their poses.
void Step11_Grimspire::guyzNormal() {
    for (const auto& [pose, inner] :
         {std::pair{"corwy2", "innerCorwy"}, {"quindle2", "innerQuindle"}, {"prl2", "innerPrl"}})
        if (Clip* after = child(pose).find(inner)) after->gotoAndPlay(2);
}

// Box frame 2 and the entry sound start here; scare() carries both on, so the two methods have to
// be changed together.
void Step11_Grimspire::photoDone() {
    child("camera").show().pressableAsWhole();
    sendAll({"dorrin1", "corwy2"}, "laugh");
    sendAll({"prl2", "quindle2"}, "laugh1");
    playAll({"laugh", "laughL", "laughJS", "laughA"});
    afterHappyPause([this] {
        playAll({"stopLaugh", "stopLaughL", "stopLaughJS", "stopLaughA"});
        sendAll({"quindle2", "prl2"}, "normal1");
        sendAll({"corwy2", "dorrin1"}, "normal");
        quindle.mood.rest();
        child("box").gotoAndStop(2);
        playEffects("entry");
        scare();
    });
}

// The mummy's box: the friends run, the mummy comes out growling, and the teacher comes in.
void Step11_Grimspire::scare() {
    // Sounds are begun and ended by different steps: entry, started in photoDone(), stops as the
    // growl begins, and the step at 100 starts the sound that the step at 140 stops. Moving one
    // step alone can leave a sound running.
    sequence.after(20,
                   [this] {
                       sendAll({"quindle2", "corwy2", "prl2"}, "goAnim");
                   })
        .then(50, [this] { child("box").gotoAndStop(3); })
        .then(60,
              [this] {
                  sound.stopSound(SOUND_ENTER);
                  playEffects("mummyGrowling");
                  child("box").gotoAndStop(4);
              })
        .then(100, [this] { playEffects("mummy"); })
        .then(130,
              [this] {
                  become(teacher, child("mam2"), "comeAnim", false);
                  playEffects("appear");
              })
        .then(140,
              [this] {
                  sound.stopSound(SOUND_MUMMY);
                  child("box").gotoAndStop(5);
              })
        .then(160,
              [this] {
                  child("box").gotoAndStop(1);
                  playEffects("doorClose");
              })
        .then(165, [this] {
            // mam2 holds her way in and mam4 her talk. become() goes first, as say() plays on the
            // current pose clip.
            become(teacher, child("mam4"), "talkAnim", false);
            say(teacher, "talkAnim", "fr_dont");
        });
}

// Called by a clip script once the run is over. The three show up again on other clips, quindle1,
// corwy1 and prl1, which mamTalkDone() later addresses by name; Dorrin has stayed on dorrin1 and
// just changes label.
void Step11_Grimspire::allCame() {
    child("corwy2").gotoAndStop("blank");
    become(quindle, child("quindle1"), "scareAnim", false);
    become(corwy, child("corwy1"), "scareAnim", false);
    become(pirelle, child("prl1"), "scareAnim", false);
    dorrin.pose("scareAnim");
    playAll({"corwyScare", "pavvoScare", "prlScare"});
}

// The music: the floor lights up, they dance, the title comes, and they laugh.
void Step11_Grimspire::dance() {
    // The title is played from frame 2 and set back to 1 as the laughing begins. Nothing more is
    // asked of the child: the last step leads to endRoom() by way of the pause.
    sequence.after(2, [this] { child("floor").gotoAndStop(2); })
        .then(5,
              [this] {
                  sendAll({"quindle3", "corwy3", "prl3", "dorrin1"}, "danceAnim");
              })
        .then(60,
              [this] {
                  playEffects("halloween");
                  child("happyHalloween").gotoAndPlay(2);
              })
        .then(120, [this] {
            child("happyHalloween").gotoAndStop(1);
            quindle.pose("endLaugh");
            beginFinale();
            playAll({"laugh", "laughL", "laughA", "laughJS", "laughT"});
            sendAll({"corwy3", "prl3", "dorrin1"}, "laugh");
            teacher.pose("laugh1");
            afterHappyPause([this] { endRoom(); });
        });
}

void Step11_Grimspire::cookieDone() {
    sound.stopSound(SOUND_EAT);
    teacher.pose("laugh1");
    sendAll({"corwy3", "quindle3", "prl3", "dorrin1"}, "laugh");
    playAll({"laugh", "laughA", "laughJS", "laughT"});
    afterHappyPause([this] {
        stopLaughs();
        sendAll({"quindle3", "corwy3", "prl3", "dorrin1"}, "normal");
        quindle.mood.rest();
        say(teacher, "talkAnim1", "fr_dance");
    });
}

void Step11_Grimspire::quindleTalkDone() {
    // talkDone() tells which line has ended, and the story branches on it: after fr_hi Dorrin
    // greets back, after fr_nice Corwy asks to be carried, after fr_ok Dorrin asks for the camera.
    // The code is copied into said, so talks started below do not touch it.
    const std::string said = talkDone(quindleTalk);
    if (said == "fr_hi") {
        quindle.pose("fr_view1");
        say(dorrin, "talkAnim", "fr_hi");
    }
    if (said == "fr_nice") {
        quindle.pose("normal");
        corwy.pose("normal");
        corwy.ask("pickMe");
    }
    if (said == "fr_ok") {
        quindle.pose("normal1");
        sendAll({"corwy2", "prl2", "dorrin1"}, "normal");
        dorrin.ask("wantCam");
    }
}

void Step11_Grimspire::prlTalkDone() {
    if (talkDone(pavvoTalk) != "fr_photo") return;
    pirelle.pose("normal");
    child("quindle2").gotoAndStop("normal1");
    say(dorrin, "talkAnim", "fr_photo");
}

void Step11_Grimspire::dorrinTalkDone() {
    const std::string said = talkDone(dorrinTalk);
    if (said == "fr_hi") {
        dorrin.pose("normal");
        // The clip that follows counts two passes on loopCntH before boxSeen(), and her talk has
        // just used the same counter.
        loopCntH = 0;
        quindle.pose("fr_view2");
    }
    if (said == "fr_photo") {
        dorrin.pose("normal");
        say(quindle, "talkAnim2", "fr_ok");
    }
}

void Step11_Grimspire::mamTalkDone() {
    // The teacher's two lines part here: fr_dont ends with her own request to be carried, fr_dance
    // with the request for music. Both first let the laughter run through the pause and then stop
    // it, so the request is not made while they laugh.
    const std::string said = talkDone(manTalk);
    if (said == "fr_dont") {
        teacher.pose("laugh");
        sound.stopSound(SOUND_AFRAID);
        sendAll({"quindle1", "prl1", "corwy1", "dorrin1"}, "laugh");
        playAll({"laugh", "laughT", "laughA", "laughL", "laughJS"});
        afterHappyPause([this] {
            stopLaughs();
            quindle.mood.rest();
            sendAll({"quindle1", "prl1", "corwy1", "dorrin1"}, "normal");
            teacher.pose("normal");
            child("mam4").pressableAsWhole();
            child("mamPlace").gotoAndStop(2);  // her place shows once she asks to be taken there
            teacher.ask("pickMe");
        });
    }
    if (said == "fr_dance") {
        sendAll({"prl3", "corwy3", "dorrin1"}, "laugh");
        sendAll({"quindle3", "mam3"}, "laugh1");
        playAll({"laugh", "laughT", "laughA", "laughL", "laughJS"});
        afterHappyPause([this] {
            stopLaughs();
            sendAll({"quindle3", "corwy3", "prl3", "dorrin1"}, "normal");
            teacher.pose("normal1");
            quindle.mood.rest();
            teacher.ask("playMusic");
        });
    }
}

void Step11_Grimspire::endRoom() {
    playAll({"stopLaugh", "stopLaughL", "stopLaughJS", "stopLaughA"});
    showLevelUp();
}

// Links frames of the drawings to the room. It is static, so handlers are member pointers, and the
// lambdas below look up their room when they run.
void Step11_Grimspire::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step11_Grimspire;
    bubbleScript(clip("hint_st2_qdil07_1698"), 3, call(&Self::actHintH));
    bubbleScript(clip("hint_st2_pirrellcopy_1701"), 3, call(&Self::actHintJ));
    bubbleScript(clip("hint_st2_pirrellcopy2_1708"), 3, call(&Self::actHintL));
    bubbleScript(clip("hint_st2_dorrin07_1703"), 3, call(&Self::actHintA));
    bubbleScript(clip("hint_st10_mamcopy2_1705"), 3, call(&Self::actHintM));
    clip("talk_box_room11").at(1, stop).at(6, stop).at(12, stop);
    // A talk's sound that goes with one of its lines, or with all but that one.
    const auto whileSaying = [](const char* name, Talk Self::*talk, std::string_view line, bool only = true) {
        // Plays when the match with line equals only: with only at false, the sound goes with the
        // lines other than that one. Captures are by value, since the script outlives this call. A
        // drawing that finds no such room above it stays silent.
        return [=](Clip& drawing) {
            if (auto* room = drawing.ancestor<Self>(); room && ((room->*talk).code == line) == only)
                room->playEffects(name);
        };
    };
    clip("qdilcome_1641").at(6, stop, call(&Self::quindleReached));
    // For fr_hi the sound talk at frame 7 is skipped and hello plays at 11; for fr_nice it is the
    // other way round.
    clip("baby_D1copy3_1643")
        .at(7, whileSaying("talk", &Self::quindleTalk, "fr_hi", false))
        .at(11, whileSaying("hello", &Self::quindleTalk, "fr_hi"))
        .at(21, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(22, silence(SOUND_QUINDLETALK))
        .at(26, stop, call(&Self::quindleTalkDone));
    clip("baby_normal_copy12_1640").at(11, countTo(&Self::loopCntH, 2, call(&Self::boxSeen)));
    clip("uyjtyjiyhk_1584").at(5, stop, call(&Self::quindleOnPlace));
    clip("baby_sideL_doortry_1599").at(25, countTo(&Self::loopCntH, 1, call(&Self::tryDone)));
    clip("baby_sideL_D2Rcopy_1598")
        .at(13, whileSaying("thanks", &Self::quindleTalk, "fr_ok"))
        .at(24, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(28, stop, call(&Self::quindleTalkDone));
    clip("baby_side_R_scaredanime_1586").at(3, effect("afraid1"));
    clip("baby_eatcookies_1644")
        .at(5, effect("eat"))
        .at(20, silence(SOUND_EAT))
        .at(21, countTo(&Self::loopCntH, 2, pose("normal")));
    // The drop has already played the shutter once, so it is silenced before it sounds again.
    clip("J_normal_cam_1542")
        .at(8, silence(SOUND_CAMERA), effect("camera"))
        .at(16, stop, call(&Self::prlPhotoDone));
    clip("J_say_hicopy2_1547")
        .at(18, talkPass(&Self::loopCntJ, &Self::pavvoTalk, "prlBox"))
        .at(23, stop, call(&Self::prlTalkDone));
    clip("J_normal_eating_1557").at(21, countTo(&Self::loopCntJ, 2, pose("normal")));
    clip("dorrin_lipsing_11_1673")
        .at(12, whileSaying("hello1", &Self::dorrinTalk, "fr_hi"))
        .at(25, talkPass(&Self::loopCntA, &Self::dorrinTalk, "dorrinBox"))
        .at(29, stop, call(&Self::dorrinTalkDone));
    // guyzNormal() at 13 has to come before photoDone() at 16, which gives the poses new labels.
    clip("dorrin_photoshut_1678")
        .at(3, effect("camera"))
        .at(11, silence(SOUND_CAMERA), effect("camera"))
        .at(13, call(&Self::guyzNormal))
        .at(16, stop, call(&Self::photoDone));
    clip("dorrin_eat_1680").at(20, countTo(&Self::loopCntA, 2, pose("normal")));
    clip("Corwy_normal_D1copy3_1621").at(21, stop, call(&Self::corwyTalkDone));
    clip("speed_1606").at(6, stop, call(&Self::allCame));
    clip("Tchr_Stndnormal_0001_1522")
        .at(21, talkPass(&Self::loopCntM, &Self::manTalk, "mamBox"))
        .at(25, stop, call(&Self::mamTalkDone));
    clip("Tchr_sound11_1693")
        .at(46, talkPass(&Self::loopCntM, &Self::manTalk, "mamBox"))
        .at(55, stop, call(&Self::mamTalkDone));
    clip("Tchr_Stndcockieatanime_1515").at(22, countTo(&Self::loopCntM, 2, call(&Self::cookieDone)));
    const auto showTray = [](Clip& drawing) {
        auto* room = drawing.ancestor<Self>();
        if (!room) return;
        // Runs as the drawing enters frame 1, so that a change between her normal and her tense
        // drawing shows the right count and does not bring back a tray already set down.
        if (Clip* tray = drawing.find("pop1")) tray->gotoAndStop(room->cookieCnt);
        if (Clip* held = drawing.find("innerMam")) held->visible = !room->child("chairTray").visible;
    };
    clip("Tchr_Stndnormalwithtry_1513").at(1, showTray);
    clip("Tchr_Stndtens_101").at(1, showTray);
    // They run off the photo and are gone; the teacher comes in and stands.
    for (const char* away : {"quindlerunaway_1587", "prlrunaway_1549"}) clip(away).at(6, stop);
    clip("tchrcome_1519").at(10, stop);
    for (const char* smile : {"quindlesmile_1600", "prlsmile_1548", "corwysmile_1622"})
        clip(smile).at(4, stop);
    // Rests on frame 1 until it is played from a later frame, then sounds title and sparkle and
    // holds on 17.
    clip("HapHaAni_1710").at(1, stop).at(4, effect("title")).at(7, effect("sparkle")).at(17, stop);
}

}  // namespace merrimix::grimspire
