#include "tools/rehearse/blunders.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <thread>

#include "flow/game.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

constexpr int kDaydreamTicks = 300;  // long enough for tears
constexpr int kBurstsAWalk = 100;
constexpr int kBurstsAClose = 10;  // of them, one closes the app after it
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

/// The ticks of random input given to the app as it stands, fewer than asked for if she left the game.
int burst(Driver& driver, Random& random, int ticks) {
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

/// Waits until this process runs on one thread, so that a copy of it holds no lock that another
/// thread took: the libraries read ahead on threads of their own for a while after a game loads,
/// which under the sanitizers on a busy machine has taken more than a minute.
void awaitOneThread() {
    for (int waited = 0; std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                       std::filesystem::directory_iterator{}) > 1;
         ++waited) {
        if (waited == 600'000) throw Mishap("the app still runs threads of its own after ten minutes");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// A burst in a copy of this process, from the point that the walk has reached: its own walk from
/// the menu to that point would cost far more than the burst. What the copy did stays in the copy,
/// and its last word is how it went. A burst leaves the game, which unloads it; where `closing`, the
/// copy then closes the whole app and exits as a run does, with the checks of an exit, for leaks
/// among them, which take longer than the burst.
int burstInACopy(std::optional<Walker>& walker, std::optional<Driver>& driver, std::uint64_t seed, int ticks,
                 bool closing) {
    awaitOneThread();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    int ends[2];
    if (pipe(ends) != 0) throw Mishap("cannot make a pipe for a burst");
    const pid_t copy = fork();
    if (copy < 0) throw Mishap("cannot copy the process for a burst");
    if (copy == 0) {
        close(ends[0]);
        std::string said;
        try {
            Random random(seed);
            said = "given " + std::to_string(burst(*driver, random, ticks));
            if (closing) {
                walker.reset();
                driver.reset();
            }
        } catch (const std::exception& error) {
            said = error.what();
        }
        for (std::size_t sent = 0; sent < said.size();) {
            const ssize_t wrote = write(ends[1], said.data() + sent, said.size() - sent);
            if (wrote <= 0) break;
            sent += static_cast<std::size_t>(wrote);
        }
        close(ends[1]);
        if (closing) std::exit(0);
        std::_Exit(0);
    }
    close(ends[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t read; (read = ::read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, read);
    close(ends[0]);
    int status = 0;
    waitpid(copy, &status, 0);
    // A sanitizer's report stands above, on the copy's standard error.
    if (WIFSIGNALED(status)) throw Mishap("the burst died of signal " + std::to_string(WTERMSIG(status)));
    if (WEXITSTATUS(status) != 0)
        throw Mishap("the burst exited with " + std::to_string(WEXITSTATUS(status)) +
                     (said.empty() ? "" : " after: " + said));
    if (!said.starts_with("given ")) throw Mishap(said.empty() ? "the burst said nothing" : said);
    return std::stoi(said.substr(6));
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
        // A walk on a game of its own seed, and its bursts from points all along it.
        const std::uint64_t walkSeed = random.below(1'000'000);
        std::vector<std::pair<int, std::uint64_t>> bursts(kBurstsAWalk);
        for (auto& [start, burstSeed] : bursts) {
            start = random.below(answers + 2);  // one more than there are: the win screen
            burstSeed = random.below(1'000'000);
        }
        std::ranges::sort(bursts);
        std::optional<Driver> driver(std::in_place, walkSeed);
        driver->open(game);
        std::optional<Walker> walker(std::in_place, *driver, game);
        int answered = 0;
        for (const auto& [start, burstSeed] : bursts) {
            if (run.ticks >= ticks) break;
            try {
                walker->solve(start - answered);
                answered = start;
                const bool closing = run.bursts % kBurstsAClose == 0;
                run.ticks += burstInACopy(walker, driver, burstSeed, std::min(ticks - run.ticks, ticksABurst),
                                          closing);
                ++run.bursts;
            } catch (const Mishap& mishap) {
                throw Mishap("in a burst after " + std::to_string(start) + " answers of a walk on seed " +
                             std::to_string(walkSeed) + ": " + mishap.what());
            }
        }
    }
    return run;
}

}  // namespace merrimix
