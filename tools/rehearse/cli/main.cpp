/*
 * Turns the command line into a `Call` and runs the mode that it names; without arguments,
 * commands are read from standard input instead. `parse` fills in the options without asking
 * whether they suit the mode, and `run` then refuses some combinations before it starts the work.
 * Words that cannot be read throw the usage text. An exception that reaches `main` as a
 * `std::exception` is printed to the error stream, and the exit status is 1.
 */
#include <charconv>
#include <iostream>

#include "tools/rehearse/blunders.h"
#include "tools/rehearse/cli/modes.h"
#include "tools/rehearse/walker.h"
#include "tools/rehearse/window_walk.h"

namespace merrimix {
namespace {

constexpr const char* kUsage = R"(usage:
  rehearse walk GAME [--level N] [--seed N] [--shots DIR] [--clumsy] [--software]
  rehearse walk GAME --window [--seed N]
  rehearse monkey GAME [--seed N] [--ticks N] [--burst N]
  rehearse bench GAME [--software]
  rehearse rounds N [--software]
  rehearse show GAME [LEVEL [--ended]]
  rehearse                      reads commands, one a line)";

struct Call {
    std::string mode, game;
    WalkOptions options;
    int ticks = 5000;
    int burst = 250;
    int level = 0;
    bool software = false;
    bool ended = false;
    bool window = false;
};

// "12" gives 12, while "12x", "-3", an empty word and a number too large for an `int` throw the
// usage. `from_chars` stops at the first character that it cannot use, so `end` has to stand on
// the string's closing null.
int number(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || *end != '\0' || value < 0) throw Mishap(kUsage);
    return value;
}

Call parse(const std::vector<std::string>& words) {
    auto word = words.begin();
    const auto next = [&] { return word != words.end() ? *word++ : throw Mishap(kUsage); };
    // Braces keep the order, mode before game. The mode "rounds" has its count in the game's
    // place, and `run` turns it into a number.
    Call call{next(), next()};
    // A word that matches no option is read as the level: "show GAME 3" works, and a mistyped
    // option fails in `number`. A burst of 0 is raised to 1.
    while (word != words.end()) {
        const std::string option = next();
        if (option == "--seed")
            call.options.seed = number(next());
        else if (option == "--shots")
            call.options.shots = next();
        else if (option == "--clumsy")
            call.options.clumsy = true;
        else if (option == "--software")
            call.software = true;
        else if (option == "--ended")
            call.ended = true;
        else if (option == "--window")
            call.window = true;
        else if (option == "--ticks")
            call.ticks = number(next());
        else if (option == "--burst")
            call.burst = std::max(1, number(next()));
        else
            call.level = number(option == "--level" ? next() : option);
    }
    return call;
}

void walk(const std::string& game, int level, bool software, WalkOptions options) {
    options.levelEnded = [](const LevelResult& result) {
        std::cout << "level " << result.level << " score " << result.score << " seconds " << result.seconds
                  << '\n';
    };
    Driver driver(options.seed);
    if (software) driver.drawn = Camera::Drawn::InSoftware;
    // Level 0 stands for the whole game; a single level returns early, without the line that says
    // the game is won.
    if (level > 0) {
        driver.open(game, level);
        return Walker(driver, game, options).walkLevel();
    }
    Walker(driver, game, options).walk();
    std::cout << game << " won\n";
}

void run(const Call& call) {
    if (call.mode == "walk" && call.window) {
        // Only the game and the seed are passed on to the window, so a level, clumsiness or shots
        // would be lost without a word.
        if (call.level > 0 || call.options.clumsy || !call.options.shots.empty()) throw Mishap(kUsage);
        return walkInWindow(call.game, call.options.seed, std::cout);
    }
    if (call.mode == "walk") return walk(call.game, call.level, call.software, call.options);
    if (call.mode == "bench") return bench(call.game, call.software, std::cout);
    if (call.mode == "rounds") return rounds(number(call.game), call.software, std::cout);
    if (call.mode == "show") {
        if (call.ended && call.level == 0) throw Mishap(kUsage);
        return show(call.game, call.level, call.ended);
    }
    if (call.mode != "monkey") throw Mishap(kUsage);
    const MonkeyRun run = monkey(call.game, call.options.seed, call.ticks, call.burst);
    std::cout << call.game << " survived " << run.ticks << " ticks in " << run.bursts << " bursts\n";
}

}  // namespace
}  // namespace merrimix

int main(int argc, char** argv) try {
    // The status is 1 once any command was answered with an error, so a script can judge a whole
    // conversation by it.
    if (argc == 1) return merrimix::converse(std::cin, std::cout) ? 0 : 1;
    merrimix::run(merrimix::parse({argv + 1, argv + argc}));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "rehearse: " << error.what() << '\n';
    return 1;
}
