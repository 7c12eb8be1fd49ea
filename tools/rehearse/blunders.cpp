#include "tools/rehearse/blunders.h"

#include <algorithm>
#include <string_view>

#include "flow/game.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

constexpr int kDaydreamTicks = 300;  // long enough for tears
/// Buttons that leave a level unfinished: the hub's way home, and a task's way back to its map.
constexpr std::string_view kWaysOut[] = {"btn_back", "btnBack"};

/// As often on something that has a name as anywhere at all.
Point somewhere(Driver& driver, Random& random) {
    std::vector<Point> things;
    for (const Clip* clip : driver.clips()) {
        if (!clip->shown() || clip->name.find("instance") != std::string::npos) continue;
        if (const Point centre = clip->bounds().centre(); kStageRect.contains(centre))
            things.push_back(centre);
    }
    if (!things.empty() && random.below(2) == 0) return things[random.below(static_cast<int>(things.size()))];
    return {random.between(0, kStageRect.width), random.between(0, kStageRect.height)};
}

bool leadsOut(Driver& driver, Point point) {
    return std::ranges::find(kWaysOut, driver.stage().pointer().targetAt(point).name) != std::end(kWaysOut);
}

void strayTaps(Driver& driver, Random& random, int count) {
    const Point point = somewhere(driver, random);
    for (int i = 0; i < count; ++i)
        if (!leadsOut(driver, point)) driver.tapAt(point);
}

void visitTheBackground(Driver& driver) {
    driver.signal(Signal::Deactivate);
    driver.tick(10);
    driver.signal(Signal::Activate);
}

void randomInput(Driver& driver, Random& random) {
    PointerInput& pointer = driver.stage().pointer();
    const int roll = random.below(200);
    const int finger = random.below(2);
    if (roll < 50) {
        // A way out only now and then: taken as often as chance has it, few bursts would last.
        if (const Point point = somewhere(driver, random); !leadsOut(driver, point) || random.below(20) == 0)
            pointer.press(point, finger);
    } else if (roll < 100)
        pointer.release(pointer.position(), finger);
    else if (roll < 130)
        pointer.move(somewhere(driver, random), finger);
    else if (roll < 134)
        driver.signal(roll == 130 ? Signal::Deactivate : Signal::Activate);
    driver.tick();
}

void checkSanity(Driver& driver) {
    const auto* game = dynamic_cast<const Game*>(driver.app().hub().game());
    if (game && game->statics.Paused && !driver.findSymbol(game->table.screens.pauseScreen.symbol))
        throw Mishap("the game is paused without its overlay");
    if (const auto sounds = driver.audio.sounding(); !game && !sounds.empty())
        throw Mishap(sounds.begin()->first + " outlives the game");
}

/// The ticks of random input given, fewer than asked for if she left the game.
int burst(const std::string& game, int answers, Random& random, int ticks) {
    Driver driver(random.below(1'000'000));
    driver.open(game);
    Walker(driver, game).solve(answers);
    int given = 0;
    for (; given < ticks && driver.app().hub().game(); ++given) {
        randomInput(driver, random);
        checkSanity(driver);
    }
    if (driver.app().hub().game()) driver.signal(Signal::Back);
    driver.tick();
    checkSanity(driver);
    return given;
}

int answersToWin(const std::string& game) {
    Driver driver;
    Walker walker(driver, game);
    walker.walk();
    return walker.answersGiven();
}

}  // namespace

void blunder(Driver& driver, Random& random) {
    switch (random.below(8)) {
        case 0: return driver.tick(kDaydreamTicks);
        case 1:  // where there is no pause button, as on a map, she looks away instead
            if (!driver.shows("btnPause")) return visitTheBackground(driver);
            return driver.tapAt(driver.get("btnPause").bounds().centre());
        case 2: return visitTheBackground(driver);
        case 3: return strayTaps(driver, random, 2);
        default: return strayTaps(driver, random, 1);  // with something in her hand, a wrong drop
    }
}

MonkeyRun monkey(const std::string& game, std::uint64_t seed, int ticks, int ticksABurst) {
    const int answers = answersToWin(game);
    Random random(seed);
    MonkeyRun run;
    while (run.ticks < ticks) {
        const int start = random.below(answers + 2);  // one more than there are: the win screen
        try {
            run.ticks += burst(game, start, random, std::min(ticks - run.ticks, ticksABurst));
            ++run.bursts;
        } catch (const Mishap& mishap) {
            throw Mishap("in a burst after " + std::to_string(start) + " answers: " + mishap.what());
        }
    }
    return run;
}

}  // namespace merrimix
