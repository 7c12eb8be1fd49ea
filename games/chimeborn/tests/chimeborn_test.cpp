#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "flow/game.h"
#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::Not;

// A loop that should ring once keeps on laughing under everything that follows.
TEST(Chimeborn, OnlyTheSoundsThatLastLoop) {
    Driver driver;
    driver.open("Chimeborn");
    std::vector<int> loops;
    for (const SoundRow& row : driver.game().table.sounds.sounds)
        if (row.loops) loops.push_back(row.id);
    std::ranges::sort(loops);
    EXPECT_THAT(loops,
                testing::ElementsAre(2, 4, 5, 6, 16, 17, 19, 20, 21, 25, 26, 27, 29, 30, 32, 35, 37, 39));
}

// Its levels give three stars for the best run, so the face takes a mean of two stars or more.
TEST(Chimeborn, RatesTheRunByTheMeanOfItsStars) {
    for (const auto& [starCount, face] : {std::pair{12, 1}, {8, 1}, {7, 2}, {5, 2}, {4, 3}, {0, 3}}) {
        Driver driver;
        driver.open("Chimeborn");
        driver.game().statics.starCount = starCount;
        driver.game().createYouWin();
        driver.tick();
        EXPECT_TRUE(driver.shows("mySmiley"));
        EXPECT_EQ(driver.get("mySmiley").currentFrame(), face) << starCount;
    }
}

TEST(Chimeborn, AClockThatRunsOutLosesAndPlayAgainLeadsToTheWelcome) {
    Driver driver;
    driver.open("Chimeborn", 1);
    driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }, 300 * 25);
    EXPECT_NEAR(driver.stage().ticks(), 240 * 25, 25);
    driver.tick(5);
    driver.tap("BtnPlayAgain");
    driver.tick(5);
    EXPECT_TRUE(driver.findSymbol("Welcome_Chimeborn"));
}

TEST(Chimeborn, AWrongThingFliesBackAndUpsetsHerOnlyWhileSheWaits) {
    Driver driver;
    driver.open("Chimeborn", 1);
    driver.tick(10);
    const std::string wish = driver.get("hint.hint").currentLabel();
    const std::string wrong = wish == "h_doll" ? "brush" : "doll";
    const int bar = driver.get("gameBar").currentFrame();
    driver.tap(wrong);
    ASSERT_TRUE(driver.carried());
    driver.dropOn(driver.get("quindle"));
    driver.tick(15);
    EXPECT_TRUE(driver.shows(wrong));
    EXPECT_EQ(driver.get(wrong).currentFrame(), 1);
    EXPECT_EQ(driver.get("quindle").currentLabel(), "tense");
    EXPECT_EQ(driver.get("gameBar").currentFrame(), std::max(1, bar - 2));
    EXPECT_EQ(driver.get("scoreText").text(), "0");

    Walker(driver, "Chimeborn").solve(1);
    EXPECT_EQ(driver.get("scoreText").text(), "100");
}

TEST(Chimeborn, PosesEndTheSoundsOfTheMoodsThatSheLeaves) {
    Driver driver;
    driver.open("Chimeborn", 1);
    driver.tick(10);
    // Left alone she watches, grows tense and sobs, and each mood silences the one before.
    driver.tick(71 * 3);
    EXPECT_EQ(driver.get("quindle").currentLabel(), "sobbing");
    EXPECT_THAT(driver.audio.sounding(), sounding("quindle-sob"));
    driver.tick(71);
    EXPECT_EQ(driver.get("quindle").currentLabel(), "tense");
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("quindle-sob")));
}

// Her sob is heard only while she shows it. Given the cat while she sobs she holds it happily, dressed she
// turns from the first dress or likes the third, at the party table she cheers as Mum sits down, and at
// dinner she sits back at the table; the sob went on under each of those poses, which ended none of her
// sounds, until her next mood. On these clumsy seeds she sobbed as they came.
TEST(Chimeborn, SobsOnlyWhileSheShowsIt) {
    for (const auto& [level, seed] :
         {std::pair{1, std::uint64_t{11}}, {1, 13}, {2, 2}, {2, 11}, {3, 1}, {3, 4}, {4, 1}}) {
        Driver driver(seed);
        driver.open("Chimeborn", level);
        const auto unseen = countHeardUnseen(driver, "quindle-sob", "sob", {"quindle", "quindle1"});
        Walker(driver, "Chimeborn", {.seed = seed, .clumsy = true}).walkLevel();
        EXPECT_EQ(*unseen, 0) << "level " << level << " with seed " << seed;
    }
}

TEST(Chimeborn, TheSecondStepGoesOnWithTheFirstStepsClockScoreAndBar) {
    Driver driver;
    driver.open("Chimeborn", 1);
    Walker walker(driver, "Chimeborn");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("mom1"); }, 40));  // Mum is in the kitchen
    driver.tick(60);
    const std::string time = driver.get("txtTime").text();
    const int bar = driver.get("gameBar").currentFrame();
    driver.tap("hintArrow");
    ASSERT_TRUE(driver.findSymbol("Step2_Chimeborn"));
    EXPECT_EQ(driver.get("scoreText").text(), "400");
    EXPECT_EQ(driver.get("txtTime").text(), time);
    EXPECT_EQ(driver.get("gameBar").currentFrame(), bar);
    EXPECT_FALSE(driver.findSymbol("Tutorial_Chimeborn"));
}

TEST(Chimeborn, InADressHerMoodsStepAlongItsFramesAndAWrongDropCostsTwo) {
    Driver driver;
    driver.open("Chimeborn", 2);
    Walker walker(driver, "Chimeborn");
    walker.solve(2);  // the wardrobe is open, and she has tried on the first dress
    driver.tickUntil([&] { return driver.get("quindle").currentLabel().starts_with("Exp"); }, 200);
    driver.tick(10);  // the next dress is asked for, and she waits
    const Clip& quindle = driver.get("quindle");
    const int normal = quindle.currentFrame();
    EXPECT_TRUE(quindle.currentLabel().starts_with("Expnormal")) << quindle.currentLabel();
    driver.tick(70);
    EXPECT_EQ(quindle.currentFrame(), normal + 1);
    EXPECT_THAT(driver.audio.sounding(), sounding("quindle-watch"));

    const int bar = driver.get("gameBar").currentFrame();
    driver.tap("shoes");
    driver.dropOn(driver.get("quindle"));
    driver.tick(15);
    EXPECT_TRUE(quindle.currentLabel().starts_with("Exptense")) << quindle.currentLabel();
    EXPECT_EQ(driver.get("gameBar").currentFrame(), bar - 2);
}

TEST(Chimeborn, LeavingAStepForTheMenuLeavesNothingBehindAndTheGameStartsAfresh) {
    for (const int step : {2, 3, 4}) {
        Driver driver;
        driver.open("Chimeborn", step);
        driver.tick(40);
        driver.signal(Signal::Back);
        driver.tick(5);
        EXPECT_FALSE(driver.app().hub().game()) << step;
        EXPECT_FALSE(driver.findSymbol("Step")) << step;
        EXPECT_FALSE(driver.findSymbol("Tutorial_Chimeborn")) << step;
        EXPECT_THAT(driver.audio.sounding(), testing::IsEmpty()) << step;
    }
}

// The box waits for a count that the bar's last rise shares: while that rise lasts both count on it,
// so with the mother seated it opens on the 52nd tick, not the 40th.
TEST(Chimeborn, TheLastRiseOfTheBarSharesTheCountTowardsTheBox) {
    Driver driver;
    driver.open("Chimeborn", 3);
    Walker walker(driver, "Chimeborn");
    const auto asksForHerSeat = [&] {
        return driver.shows("mhint") && driver.get("mhint.hint").currentLabel() == "chair" &&
               driver.get("mhint").currentLabel() == "end";
    };
    for (int answers = 0; answers < 60 && !asksForHerSeat(); ++answers) {
        walker.solve(1);
        driver.tickUntil(asksForHerSeat, 30);
    }
    ASSERT_TRUE(asksForHerSeat());
    driver.tick(30);  // the rise of the apron's act has run out
    driver.tap("momhit");
    driver.dropOn(driver.get("momSeat"));  // her seat takes her on the first of its two ticks
    ASSERT_TRUE(driver.shows("mom1"));
    int ticks = 2;
    while (!driver.game().statics.isLevelUp && ticks < 100) {
        driver.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 52);
}

// What a press on a thing reaches, frame by frame: the thing itself, what it holds, or whatever lies
// beneath it.
TEST(Chimeborn, ThingsAnswerAPressOnlyOnTheFramesThatOfferThem) {
    struct Row {
        int step;
        const char* thing;
        int frame;
        const char* reached;  ///< "" for anything but the thing
    };
    for (const Row& row : std::initializer_list<Row>{
             {1, "doll", 1, "doll"},
             {1, "doll", 2, ""},
             {4, "juice", 1, "juice"},
             {4, "juice", 2, ""},
             {4, "juice", 3, "pour"},
             {4, "juice", 4, "juice"},
             {4, "juice", 5, ""},
             {4, "food1", 1, "food1"},
             {4, "food1", 2, ""},
             {4, "food3", 1, "food3"},
             {4, "food3", 2, ""},
             {4, "food3", 3, ""},
         }) {
        Driver driver;
        driver.open("Chimeborn", row.step);
        driver.tick();
        Clip& thing = driver.get(row.thing);
        thing.gotoAndStop(row.frame);
        // Where it pours, the jar is where the pour draws it.
        const Clip* pour = driver.find(std::string(row.thing) + ".pour");
        const Point at = (pour ? *pour : thing).bounds().centre();
        const std::string reached = driver.stage().pointer().targetAt(at).name;
        if (*row.reached)
            EXPECT_EQ(reached, row.reached) << row.thing << " on " << row.frame;
        else
            EXPECT_NE(reached, row.thing) << row.thing << " on " << row.frame;
    }
}

// Set on her seat, the mother laughs and waves, then sits back and answers a press as a whole.
TEST(Chimeborn, TheSeatedMotherSettlesAfterHerLaugh) {
    Driver driver;
    driver.open("Chimeborn", 3);
    driver.tick();
    Clip& mother = driver.get("mom1");
    mother.show().gotoAndStop("laugh");
    driver.tick(5);
    EXPECT_EQ(mother.currentLabel(), "laugh");
    driver.tick();
    EXPECT_EQ(mother.currentLabel(), "decorate1");
    EXPECT_EQ(&driver.stage().pointer().targetAt(mother.bounds().centre()), &mother);
}

// At midnight the hand points at the cake pops in Mum's hand, and a press on them takes one.
TEST(Chimeborn, APressOnThePopsInMumsHandTakesOne) {
    Driver driver;
    driver.open("Chimeborn", 4);
    Walker walker(driver, "Chimeborn");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("hand").currentFrame() == 23; }, 200));
    driver.tapAt(driver.get("mom.withpop.inpop1").bounds().centre());
    ASSERT_NE(driver.carried(), nullptr);
    EXPECT_EQ(driver.carried()->name, "Dpop1");
}

// A tap on the jug, as his bubble asks, fills the glass where it stands at the table's end: nothing is
// carried, the jug goes over to the glass to pour, and the glass is full there afterwards.
TEST(Chimeborn, ATapOnTheJugPoursItIntoTheGlassWhereItStands) {
    Driver driver;
    driver.open("Chimeborn", 4);
    Walker walker(driver, "Chimeborn");
    ASSERT_TRUE(walker.solveUntil(
        [&] {
            const Clip* girl = driver.find("girl");
            return girl && girl->at("chocolate");  // whereupon he asks for juice
        },
        200));
    ASSERT_TRUE(
        driver.tickUntil([&] { return driver.get("hand").currentFrame() == 10; }, 200));  // at the jug
    const Point glass = driver.get("glass").bounds().centre();
    driver.tap("juice");
    EXPECT_EQ(driver.carried(), nullptr);
    std::optional<Rect> pouring;
    ASSERT_TRUE(driver.tickUntil(
        [&] {
            if (!pouring) pouring = driver.drawnNear("juice-pouring", glass);
            return driver.shows("glass");
        },
        100));
    ASSERT_TRUE(pouring.has_value());
    EXPECT_NEAR(pouring->centre().x, glass.x, 40) << "the jug pours over the glass";
    EXPECT_LT(pouring->bottom(), glass.y) << "from above it";
    EXPECT_EQ(driver.get("glass").currentLabel(), "fill");
    EXPECT_NEAR(driver.get("glass").bounds().centre().x, glass.x, 1);
}

// At the party dinner Mum and the friends eat in their own clothes: Quindle's party dress, bow and beads
// are hers alone.
TEST(Chimeborn, EachEatsDinnerInTheirOwnClothes) {
    Driver driver;
    driver.open("Chimeborn", 4);
    Walker walker(driver, "Chimeborn");
    const auto served = [&] {
        for (const char* plate : {"quindleplate", "boyplate", "girlplate", "momplate"})
            if (const Clip* on = driver.find(plate); !on || on->currentFrame() != 2) return false;
        return true;
    };
    ASSERT_TRUE(walker.solveUntil(served, 120));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("diners").at("eating"); }, 400));
    int looked = 0;
    const std::function<void(const Clip&)> undressed = [&](const Clip& clip) {
        for (const char* slot : {"outfit", "clip", "necklace"}) EXPECT_EQ(clip.trait(slot), nullptr) << slot;
        ++looked;
        for (const auto& inside : clip.children()) undressed(*inside);
    };
    undressed(driver.get("diners"));
    EXPECT_GT(looked, 3);                                       // the three of them and what they hold
    EXPECT_NE(driver.get("quindle").trait("outfit"), nullptr);  // she is dressed for the party
}

// Mum's clip ends the dinner on the frame on which Quindle's own would have stopped the eating.
TEST(Chimeborn, TheEatingFallsQuietWhenTheDinnerEnds) {
    Driver driver;
    driver.open("Chimeborn", 4);
    bool ate = false;
    int sinceTheEnd = -1;
    std::optional<bool> eatingAfterwards;
    driver.afterTick = [&](Driver::Duration) {
        const Clip* quindle = driver.find("quindle");
        ate = ate || (quindle && quindle->at("eatfood"));
        if (ate && sinceTheEnd < 0 && quindle && quindle->at("laugh1")) sinceTheEnd = 0;
        if (sinceTheEnd >= 0 && ++sinceTheEnd == 25)
            eatingAfterwards = driver.audio.sounding().contains("art/sounds/eat.ogg");
    };
    ASSERT_TRUE(Walker(driver, "Chimeborn").solveUntil([&] { return eatingAfterwards.has_value(); }, 120));
    EXPECT_FALSE(*eatingAfterwards);
}

// The four dishes are carried in any order; her bubble shows one of those still to serve, large: the
// first not on the table yet, as the hand rings it, until each is served.
TEST(Chimeborn, TheDishesBubbleShowsTheDishesStillToServe) {
    Driver driver;
    driver.open("Chimeborn", 3);
    Walker walker(driver, "Chimeborn");
    const auto asksForDishes = [&] {
        return driver.shows("hint") && driver.get("hint.hint").currentLabel() == "food";
    };
    ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("quindle1"); }, 60));  // she sits on her chair
    ASSERT_TRUE(driver.tickUntil(asksForDishes, 400));
    driver.tick(1);  // the place is marked on the tick after the bubble opens
    std::vector<int> shownAfterEach;
    while (asksForDishes()) {
        int left = 0;
        for (int dish = 1; dish <= 4; ++dish) {
            const std::string number = std::to_string(dish);
            const Clip& place = driver.get("tfood" + number);
            const bool onTable = place.visible && place.alpha == 1;
            EXPECT_EQ(driver.get("hint.hint.dish" + number).visible, !onTable && left == 0)
                << "dish " << dish;
            EXPECT_EQ(driver.get("spotfood" + number).visible, !onTable && left == 0)
                << "the place of dish " << dish << " is marked on the table as the bubble shows it";
            left += !onTable;
        }
        shownAfterEach.push_back(left);
        walker.solve(1);  // a dish taken from the trolley and set on the table
    }
    EXPECT_THAT(shownAfterEach, testing::ElementsAre(4, 3, 2, 1));
}

// A dish other than the one that her bubble shows is served all the same; the bubble and the place marked on
// the table stay with the one shown, and while a dish is carried only its own place shows.
TEST(Chimeborn, ADishNotShownIsServedAndTheMarkStaysWithTheShownOne) {
    Driver driver;
    driver.open("Chimeborn", 3);
    Walker walker(driver, "Chimeborn");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("quindle1"); }, 60));  // she sits on her chair
    ASSERT_TRUE(driver.tickUntil(
        [&] { return driver.get("hint.hint").currentLabel() == "food" && driver.get("hint").at("end"); },
        400));
    driver.tick(2);
    ASSERT_TRUE(driver.shows("spotfood1"));
    driver.tap("food4");
    driver.tick(1);
    EXPECT_FALSE(driver.shows("spotfood1")) << "only the carried dish's place shows";
    driver.dropOn(driver.get("tfood4"));
    ASSERT_TRUE(driver.get("tfood4").visible && driver.get("tfood4").alpha == 1) << "the pie is on the table";
    driver.tick(2);
    EXPECT_TRUE(driver.get("hint.hint.dish1").visible);
    EXPECT_TRUE(driver.shows("spotfood1"));
    EXPECT_FALSE(driver.shows("spotfood4"));
}

// Where her bubble asks for the lighter, the cracker, the pops or the jug to go on the table, that place is
// marked on the cloth while nothing is carried, where the thing then stands: the jug's between the chicken
// and the salad; and the jug let go on its mark stands there.
TEST(Chimeborn, ThePlaceOfWhatSheAsksForIsMarkedOnTheTable) {
    Driver driver;
    driver.open("Chimeborn", 3);
    std::set<std::string> marked;
    WalkOptions options;
    options.tapping = [&](int, const Clip& thing) {
        if (thing.name != "lighter" && thing.name != "cracker" && thing.name != "pop" &&
            thing.name != "juicejug")
            return;
        const Clip& mark = driver.get("spot" + thing.name);
        if (!mark.visible) return;
        marked.insert(thing.name);
        EXPECT_TRUE(driver.get("t" + thing.name).bounds().contains(mark.bounds().centre())) << thing.name;
    };
    Walker walker(driver, "Chimeborn", options);
    ASSERT_TRUE(walker.solveUntil(
        [&] { return driver.shows("hint") && driver.get("hint.hint").currentLabel() == "juicejug"; }, 80));
    EXPECT_THAT(marked, testing::UnorderedElementsAre("lighter", "cracker", "pop"));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hint").at("end"); }, 100));
    driver.tick(1);
    ASSERT_TRUE(driver.shows("spotjuicejug"));
    const Point mark = driver.get("spotjuicejug").bounds().centre();
    driver.tap("juicejug");
    driver.tick(1);
    EXPECT_FALSE(driver.shows("spotjuicejug"));
    driver.tapAt(mark);
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.get("tjuicejug").visible && driver.get("tjuicejug").alpha == 1);
}

// Each dish served sets her at ease on her chair, and her wait for the next one starts again.
TEST(Chimeborn, EachDishServedStartsHerWaitAgain) {
    Driver driver;
    driver.open("Chimeborn", 3);
    Walker walker(driver, "Chimeborn");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("quindle1"); }, 60));  // she sits on her chair
    Clip* her = &driver.get("quindle1");
    ASSERT_TRUE(driver.tickUntil(
        [&] { return driver.get("hint.hint").currentLabel() == "food" && driver.get("hint").at("end"); },
        400));
    ASSERT_TRUE(driver.tickUntil([&] { return her->at("watch"); }, 100));
    driver.tick(30);
    driver.tap("food1");
    driver.dropOn(driver.get("tfood1"));
    ASSERT_TRUE(driver.get("tfood1").visible && driver.get("tfood1").alpha == 1)
        << "the dish is on the table";
    EXPECT_EQ(her->currentLabel(), "normal");
    driver.tick(60);
    EXPECT_EQ(her->currentLabel(), "normal") << "her next fret is 71 ticks after the dish";
    driver.tick(15);
    EXPECT_EQ(her->currentLabel(), "watch");
}

// Its buttons answer as the finger comes down, but for the lose screen's, which wait for it to lift.
TEST(Chimeborn, ItsButtonsAnswerAPressAndTheLoseScreensALift) {
    const auto press = [](Driver& driver, const char* button) {
        driver.stage().pointer().press(driver.get(button).bounds().centre());
        driver.tick(2);
    };
    {
        Driver driver;
        driver.open("Chimeborn");
        driver.tick(25);
        press(driver, "BtnPlay");
        EXPECT_TRUE(driver.findSymbol("Tutorial_Chimeborn")) << "the welcome's Play";
    }
    {
        Driver driver;
        driver.open("Chimeborn");
        driver.game().createYouLose();
        driver.tick(5);
        press(driver, "BtnPlayAgain");
        EXPECT_FALSE(driver.findSymbol("Welcome_Chimeborn")) << "the lose screen's Play Again, held down";
        driver.stage().pointer().release(driver.stage().pointer().position());
        driver.tick(2);
        EXPECT_TRUE(driver.findSymbol("Welcome_Chimeborn")) << "and let go";
    }
}

// The instructions carry the music and effects switches of the welcome, and they work there too.
TEST(Chimeborn, TheInstructionsSwitchTheMusicAndTheEffects) {
    Driver driver;
    driver.open("Chimeborn");
    driver.tick(25);
    driver.tap("BtnInstruction");
    driver.tick(25);
    driver.tap("soundBn.s1");
    driver.tap("soundBnEffects.s3");
    EXPECT_EQ(driver.game().sound.musicLevel(), 0);
    EXPECT_EQ(driver.game().sound.soundLevel(), 0);
    EXPECT_TRUE(driver.game().statics.musicOff && driver.game().statics.soundOff);
}

// The milk that the cat drank and the juice that she drank are used up on the trolley, and the plate of
// cake pops is empty once all are eaten: none is to be taken again, to come back full when it flies back.
TEST(Chimeborn, WhatIsUsedUpIsNotTakenAgain) {
    for (const auto& [step, used] : {std::pair{3, "milk"}, {3, "juice"}, {4, "pop"}}) {
        Driver driver;
        driver.open("Chimeborn", step);
        driver.tick(10);
        driver.get(used).gotoAndStop(3);
        driver.tapAt(driver.get(used).bounds().centre());
        EXPECT_EQ(driver.carried(), nullptr) << used;
        EXPECT_EQ(driver.get(used).currentFrame(), 3) << used;
    }
}

// While her plate is carried, its place on the table shows faint; a wrong drop sends it back to the
// trolley and takes the faint one away, so that the table does not show it laid.
TEST(Chimeborn, APlateThatFliesBackLeavesNoneOnTheTable) {
    Driver driver;
    driver.open("Chimeborn", 3);
    Walker(driver, "Chimeborn").solve(1);
    ASSERT_TRUE(
        driver.tickUntil([&] { return driver.get("hint.hint").currentLabel() == "fallplate"; }, 25 * 10));
    driver.tick(25 * 3);
    driver.tap("trolly.fallplate");
    ASSERT_NE(driver.carried(), nullptr);
    EXPECT_TRUE(driver.shows("tfallplate"));
    driver.tapAt({300, 350});  // on the table, far from her place
    driver.tick(25);
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_FALSE(driver.shows("tfallplate"));
    driver.tap("trolly.fallplate");
    driver.dropOn(driver.get("tfallplate"));
    driver.tick(2);
    EXPECT_TRUE(driver.shows("tfallplate"));
    EXPECT_DOUBLE_EQ(driver.get("tfallplate").alpha, 1);
}

// She tries the blue and the green dress on in either order; each dress's bubble shows her in the one
// that she has on as it asks, and the red one's bubble in the last she tried.
TEST(Chimeborn, HerDressBubblesShowHerInTheDressSheHasOn) {
    std::set<std::string> firsts;
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Driver driver(seed);
        driver.open("Chimeborn", 2);
        Walker walker(driver, "Chimeborn");
        std::string worn, asked;
        const auto asksForAnother = [&] {
            const std::string label = driver.get("hint.hint").currentLabel();
            return driver.shows("hint") && label.starts_with("h_dress") && label != asked;
        };
        for (int dress = 0; dress < 3; ++dress) {
            for (int answers = 0; !driver.tickUntil(asksForAnother, 25 * 8); ++answers) {
                ASSERT_LT(answers, 4) << "seed " << seed;
                walker.solve(1);
            }
            asked = driver.get("hint.hint").currentLabel();
            if (dress == 0) firsts.insert(asked);
            const std::string* outfit = driver.get("hint").trait("outfit");
            EXPECT_EQ(outfit ? *outfit : "", worn) << "seed " << seed << ", " << asked;
            worn = asked == "h_dress1"   ? "blue-dress"
                   : asked == "h_dress2" ? "green-dress"
                                         : "red-party-dress";
        }
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"h_dress1", "h_dress2"}));
}

}  // namespace
}  // namespace merrimix
