// After dinner: resolutions, cake pops, caps, the cracker and its candies, the countdown and the wishes.

#include "games/chimeborn/level4/step4.h"

#include "stage/stage.h"

namespace merrimix::chimeborn {

using namespace cue;

namespace {

// The one value of the hat trait that the girl, Quindle and the boy all get below, so a change
// here changes all three caps.
constexpr const char* kCap = "wear-party-cap";
constexpr int kTicksANumber = 6;

}  // namespace

void Step4_Chimeborn::midnight() {
    answerOnto(mhint, "h_pop", "Dpop", "mom.momhit", [this] {
        point(kNoHint);
        mom.gotoAndStop("cakepop");
    });
    struct Pop {
        RequestBubble* bubble;
        const char* zone;
        int hand;  ///< the hand over the one who is to have it
    };
    // Walks the bubbles in a fixed order and returns the first that asks for a pop, so the order
    // of the rows is the order of serving even if two should ask at once. With nobody asking it
    // returns nullopt, and callers have to test for that.
    const auto popFor = [this]() -> std::optional<Pop> {
        for (const Pop& pop : {Pop{&ghint, "girl.girlhit", kAtGirl}, Pop{&bhint, "boy.boyhit", kAtBoy},
                               Pop{&hint, "quindle.babyhit", kAtQuindle}})
            if (pop.bubble->asks("h_pop")) return pop;
        return std::nullopt;
    };
    // Then each takes a pop from Mum's hand, the girl first, then the boy, and Quindle, left out, last;
    // once it is out of her hand the hand shows whom it is for.
    onTap("momhit", [this, popFor] {
        // The frame of the hint hand is the gate: SetHand() puts it on 23 while the girl, the boy
        // or Quindle asks for a pop and nothing is carried. On any other frame a tap on Mum does
        // nothing.
        if (!pointsAt(kAtMumsPops)) return;
        carrying.take(child("Dpop1"));
        child("mom.withpop.inpop1").nextFrame();
        if (const auto pop = popFor()) point(pop->hand);
    });
    onDropIf(
        "Dpop1",
        [this, popFor] {
            // The drop counts over the zone of the person whose turn it is, so a pop let go over
            // the boy while the girl is asking is refused.
            const auto pop = popFor();
            return pop && carrying.over(child(pop->zone));
        },
        [this, popFor] {
            // The condition above has just found a taker, which makes this dereference valid. The
            // bubble is fetched before answered() closes the request, and its address then picks
            // the branch.
            RequestBubble& bubble = *popFor()->bubble;
            answered(bubble);
            point(kNoHint);
            if (&bubble == &ghint) {
                girlMood.setWaiting(false);
                girl.gotoAndStop("eatpop");
                showBHint("h_pop");
            } else if (&bubble == &bhint) {
                boyMood.setWaiting(false);
                boy.gotoAndStop("eatpop");
                playEffects("tense");
                // Quindle has not asked yet. This pose leads to bodyBabysaymom_696, which opens
                // her own h_pop request on frame 27, and from then on popFor() returns her row.
                quindle.gotoAndStop("saymom");
            } else {
                quindle.gotoAndStop("eatpop");
                mom.gotoAndStop("normal");
                // Frame 3 is the one that the tap handler in the constructor refuses, so no more
                // pops can be picked up from the plate.
                child("pop").gotoAndStop(3);
            }
        });

    // A cap for each, from the stack, each for the one whose turn it is.
    answerOnto(ghint, "h_cap", "Dcap1", "girl.girlhit", [this] {
        point(kNoHint);
        girlMood.setWaiting(false);
        girl.setTrait("hat", kCap);
        girl.gotoAndStop("Expnormalcap");
        // Opening the next request from the handler of the last fixes the order as girl, Quindle,
        // boy. The copies keep step with it: takeOut() names the copy after the frame of the
        // stack, so frame 1 gives Dcap1 for her and frame 2 gives Dcap2 for Quindle.
        showHint("h_cap");
    });
    answerOnto(hint, "h_cap", "Dcap2", "quindle.babyhit", [this] {
        point(kNoHint);
        quindle.setTrait("hat", kCap);
        quindle.gotoAndStop("Expnormalcap");
        showBHint("h_cap");
    });
    answerOnto(bhint, "h_cap", "Dcap3", "boy.boyhit", [this] {
        point(kNoHint);
        boyMood.setWaiting(false);
        boy.setTrait("hat", kCap);
        boy.gotoAndStop("Expnormalcap");
        // This code is also a state: once Mum's bubble is hidden with momdiag3 still in it,
        // SetHand() offers the cracker.
        showMHint("momdiag3");
        mom.gotoAndStop("talk");
    });

    onDropOnto(
        "Dcracker", "girl.girlhit", [this] { return pointsAt(kCrackerToGirl); },
        [this] {
            // SetHand() takes a hidden momdiag3 as the sign that the cracker is on offer, so the
            // picture is blanked once the girl has it.
            mhint.clip.child("hint").gotoAndStop("blank");
            point(kNoHint);
            answered(ghint);
            girlMood.setWaiting(false);
            girl.gotoAndStop("withcracker");
            playEffects("humm");
        });

    // Makes the drop rule for one colour of sweet. who and mood are bound to members of the step,
    // not to locals, so the stored handler can still use them after this helper has returned.
    const auto candy = [this](RequestBubble& bubble, const char* code, const char* copy, const char* zone,
                              Clip& who, Mood& mood) {
        answerOnto(bubble, code, copy, zone, [this, &who, &mood] {
            sound.stopSound(SOUND_EAT);
            point(kNoHint);
            mood.setWaiting(false);
            who.gotoAndStop("candy");
            // The sweet is counted at the drop, before it is eaten, so the script at the end of
            // the eating already sees the new totalToyCount.
            served(true);
        });
    };
    candy(bhint, "h_candy1", "Dpcandy", "boy.boyhit", boy, boyMood);
    candy(hint, "h_candy2", "Dbcandy", "quindle.babyhit", quindle, quindleMood);
    candy(ghint, "h_candy3", "Drcandy", "girl.girlhit", girl, girlMood);
}

void Step4_Chimeborn::showCandy() {
    // The two l sweets are shown with the rest, but sweetsFor() never names them, so neither the
    // hand nor the glow picks them out.
    for (const char* sweet : {"bcandy1", "bcandy2", "lcandy1", "lcandy2", "pcandy1", "pcandy2", "rcandy1",
                              "rcandy2", "rcandy3", "rcandy4"})
        child(sweet).show();
    playAll({"laugh", "clap", "girlhappy"});
    // This pose leads to bodyBabylaughcap_695, whose fourth pass lets the candy wishes begin.
    quindle.gotoAndStop("caplaugh");
    girl.gotoAndStop("caplaugh");
    mom.gotoAndStop("laugh");
    boy.gotoAndStop("capclap");
}

// The display counts down from five, a number every six ticks, and bursts one tick after 00.
void Step4_Chimeborn::timeCount() {
    // Pairs a number with the voice to cut when it appears: at 04 the spoken five is stopped.
    // SOUND_ONE has no row because the burst stops it.
    static constexpr std::pair<int, int> kSpoken[] = {
        {4, SOUND_FIVE}, {3, SOUND_FOUR}, {2, SOUND_THREE}, {1, SOUND_TWO}};
    // Indexed by the number shown. Five is missing because the timer's script speaks it, and the
    // range test below keeps slot 0 from being read.
    static constexpr const char* kNumbers[] = {"", "one", "two", "three", "four"};
    if (timeCounter2 == -2) return;
    // From the starting values 5 and 0, tick 6 writes 05, tick 12 writes 04 and tick 36 writes 00
    // and leaves timeCounter2 at -1. Tick 37 then fails this test and falls to the branch for -1.
    if (++timeCounter3 == kTicksANumber) {
        timer.child("timer1.timertxt").setText("0" + std::to_string(timeCounter2));
        for (const auto& [number, before] : kSpoken)
            if (timeCounter2 == number) sound.stopSound(before);
        if (timeCounter2 >= 1 && timeCounter2 <= 4) {
            if (timeCounter2 == 1) sound.stopSound(SOUND_TWO);
            playEffects(kNumbers[timeCounter2]);
        }
        timeCounter3 = 0;
        --timeCounter2;
    } else if (timeCounter2 == -1) {
        sound.stopSound(SOUND_ONE);
        sound.stopSound(SOUND_COUNTDOWN);
        timer.gotoAndPlay(timer.currentFrame() + 1);
        // Leaving -1 keeps the burst from running again on a later tick.
        timeCounter2 = 12;
        child("clc").gotoAndStop("end");
        playAll({"hurray", "firework"});
        sendAll({"boy", "girl", "quindle", "mom"}, "hurray");
        child("window").gotoAndStop(2);
    }
}

void Step4_Chimeborn::midnightScripts(Scripts& clip) {
    using cue::stop;
    const auto everyoneCalm = call(&Self::restartMoods);
    // The candy wishes are drawn at random, so any of the three eaters may be last. Each eating
    // script therefore ends with this test, and the timer starts once three sweets are counted.
    const auto timerIfDone = call([](Self& step) {
        if (step.totalToyCount >= 3) step.timer.gotoAndPlay(2);
    });
    // Takes 'q', 'b' or 'g'. Mum has no Asker, and askerOf() would answer any other letter with
    // Quindle's, so Mum's bubble is closed with conceal() instead.
    const auto doneSaying = [](char who) {
        return call([who](Self& step) {
            Asker& done = step.askerOf(who);
            done.mood.setWaiting(false);
            done.bubble.hide();
            done.mood.restart();
        });
    };

    clip("bodyBabylaughshoesstep4copy_671")
        .at(7, onPass(5, mumSays("momdiag2"), call(&Self::resetMoods), send("mom", "talk"), her("normal")));
    // The resolutions are a relay: at its last frame a speaker's script closes the bubble and
    // sends the next one into the resolution pose, from Quindle to the boy, the girl and then Mum.
    clip("bodyBabyresolution_682")
        .at(5, sheSays("resolution"))
        .at(8, effect("talk"))
        .at(44, silence(SOUND_TALK))
        .at(46, stop, doneSaying('q'), send("boy", "resolution"), her("normal"));
    clip("Mc_boy_normalresolution_593")
        .at(11, heSays("resolution"))
        .at(46, stop, doneSaying('b'), send("girl", "resolution"), pose("normal"));
    clip("Mc_Baby02standresolution_654")
        .at(4, sheAsks("resolution"))
        .at(33, stop, doneSaying('g'), send("mom", "resolution"), pose("normal"));
    clip("momcomeresolution_561")
        .at(5, mumSays("resolution"))
        .at(50, stop, conceal("mhint"), send("boy", "clap"), her("clap"), send("girl", "laugh"),
            effect("clap"), pose("laugh"));
    clip("bodyBabyclapingshoesstep4_672")
        .at(7, onPass(4, mumSays("h_pop"), call(&Self::resetMoods), send("mom", "normal"), her("normal")));
    clip("momcomecakepop_563").at(8, stop, asWhole, sheAsks("h_pop"));
    // The tense sound was started when the boy got his pop. The speech is hidden on frame 26 so
    // that the same bubble can open on 27 with the request.
    clip("bodyBabysaymom_696")
        .at(6, sheSays("tensediag"))
        .at(9, silence(SOUND_TENSED), effect("talk"))
        .at(23, silence(SOUND_TALK))
        .at(26, conceal("hint"))
        .at(27, stop, sheSays("h_pop"), call(&Self::restartMood), her("tense"));
    clip("bodyBabyeatingCAKEPOP_683")
        .at(35, onPass(2, call(&Self::resetMoods), sheAsks("h_cap"), her("normal")));
    // The stack of caps can be taken from on each of its frames, one cap fewer each time.
    for (const int frame : {1, 2, 3, 4})
        clip("cap_713").at(frame, stop, [](Clip& caps) { caps.pressableAsWhole(); });
    clip("Mc_Baby02standcracker_662")
        .at(7, onPass(2, silence(SOUND_HUMM), her("blank"), pose("pullcracker")));
    clip("Mc_Baby02standcrackerBabytrytotake_664")
        .at(18, effect("break"))
        .at(25, silence(SOUND_BREAK), reveal("crackerbox"), send("crackerbox", 2))
        .at(28, stop);
    clip("Symbol103_721")
        .at(1, effect("glow"))
        .at(7, silence(SOUND_GLOW))
        .at(13, stop, call(&Self::showCandy));
    // Clearing busy1 is what opens the candy round. The first wish waits for 20 plus a random
    // number below 20, so 20 to 39; served() sets the later waits to 3.
    clip("bodyBabylaughcap_695")
        .at(9, onPass(4, everyoneCalm, call([](Self& step) {
                          step.boy.gotoAndStop("Expnormalcap");
                          step.girl.gotoAndStop("Expnormalcap");
                          step.mom.gotoAndStop("normal");
                          step.busy1 = false;
                          step.orderTime = 20 + step.stage().random().below(20);
                      }),
                      her("Expnormalcap")));
    clip("bodyBabycchocolateeating_693")
        .at(7, effect("eat"))
        .at(27, stop, silence(SOUND_EAT), timerIfDone, call(&Self::restartMood), her("Expnormalcap"));
    clip("Mc_boy_eatinglast_604")
        .at(15, effect("eat"))
        .at(35, stop, silence(SOUND_EAT), timerIfDone, calm('b'), pose("Expnormalcap"));
    clip("Mc_Baby02standeatingcake_666")
        .at(15, effect("eat"))
        .at(36, stop, silence(SOUND_EAT), timerIfDone, calm('g'), pose("Expnormalcap"));
    // The timer is held on frame 5 while timeCount() changes its text, and the burst plays it on
    // to the stop at 9.
    clip("timer_756")
        .at(1, stop)
        .at(2, silence(SOUND_EAT))
        .at(5, stop, silence(SOUND_EAT), call([](Self& step) { step.child("clc").gotoAndPlay(2); }),
            effect("five"), call([](Self& step) {
                step.sendAll({"boy", "girl", "quindle", "mom"}, "countdown");
            }))
        .at(9, stop);
    clip("bodyBabyhurry_685")
        .at(17, stop, silence(SOUND_HURRAY), call([](Self& step) { step.child("Wishes").gotoAndPlay(2); }),
            send("boy", "caplaugh"), send("girl", "caplaugh"), send("mom", "laugh"), effect("clap"),
            her("capclap"));
    clip("HapHaAni_759")
        .at(1, stop, [](Clip& wishes) { wishes.setInput(false); })
        .at(5, silence(SOUND_CLAP), effect("wish1"), effect("wish2"))
        .at(44, stop, silence(SOUND_WISH1), silence(SOUND_WISH2), effect("laugh"), effect("boyhappy"),
            effect("girlhappy"), her("happy"));
}

}  // namespace merrimix::chimeborn
