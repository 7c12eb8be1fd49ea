/*
 * Runs a rehearsal by text: `converse` reads a command a line, hands the remaining words to a
 * `Conversation` and writes out its answer. The conversation holds one `Driver`, which carries the
 * game's state from one command to the next until "open" replaces it. The questions read the
 * driver and answer with a value; other commands go to `act`, which works the driver or throws. A
 * `Mishap` from any depth becomes an error line, after which reading goes on.
 */
#include <iostream>
#include <sstream>

#include "tools/rehearse/cli/modes.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

template <class T>
T next(std::istream& words) {
    T value;
    if (!(words >> value)) throw Mishap("an argument is missing or malformed");
    return value;
}

// A word that is there must still be a number: "tick" alone gives `otherwise`, "tick 5" gives 5
// and "tick x" throws.
int nextOr(std::istream& words, int otherwise) {
    return (words >> std::ws).eof() ? otherwise : next<int>(words);
}

Point nextPoint(std::istream& words) {
    // Braces evaluate from left to right, so the first word is x and the second y. The arguments
    // of a plain call would have no such order.
    return {next<double>(words), next<double>(words)};
}

void writeProperty(std::ostream& out, const Clip& clip, const std::string& property) {
    if (property == "frame")
        out << clip.currentFrame();
    else if (property == "label")
        out << clip.currentLabel();
    else if (property == "text")
        out << clip.text();
    else if (property == "visible")
        out << std::boolalpha << clip.shown();
    else if (property == "x")
        out << clip.x;
    else if (property == "y")
        out << clip.y;
    else
        throw Mishap("there is no property " + property);
}

/// The clips that show, as name:label(children). Those without a name go by their symbol, or are skipped.
std::string tree(const Clip& parent) {
    std::string all;
    for (const ClipPtr& clip : parent.children()) {
        // A clip that is not visible takes its whole subtree out of the answer, children that are
        // visible in themselves included.
        if (!clip->visible) continue;
        const bool named = !clip->name.empty() && clip->name.find("instance") == std::string::npos;
        std::string entry = named ? clip->name : clip->symbol().name;
        if (!clip->currentLabel().empty()) entry += ":" + clip->currentLabel();
        // A clip "box" at the label "open" with a visible child "lid" gives box:open(lid).
        if (const std::string inner = tree(*clip); !inner.empty()) entry += "(" + inner + ")";
        if (!entry.empty()) all += (all.empty() ? "" : " ") + entry;
    }
    return all;
}

class Conversation {
public:
    std::string answer(const std::string& command, std::istream& words) {
        std::ostringstream out;
        if (command == "get") {
            const Clip& clip = driver_->get(next<std::string>(words));
            writeProperty(out, clip, next<std::string>(words));
        } else if (command == "sounds") {
            for (const auto& [path, volume] : driver_->audio.sounding())
                out << (out.view().empty() ? "" : " ") << path << '=' << volume;
        } else if (command == "tree") {
            out << tree(driver_->stage().root());
        } else {
            act(command, words);
            out << "ok";
        }
        return out.str();
    }

private:
    void act(const std::string& command, std::istream& words) {
        Driver& driver = *driver_;
        PointerInput& pointer = driver.stage().pointer();
        // The seed is kept as well, so that the driver that a later "open" makes starts from it
        // too.
        if (command == "seed")
            driver.stage().random() = Random(seed_ = next<std::uint64_t>(words));
        else if (command == "open")
            open(words);
        else if (command == "solve")
            Walker(driver, driver.app().hub().gameName()).solve(nextOr(words, 1));
        else if (command == "tick")
            driver.tick(nextOr(words, 1));
        else if (command == "tap")
            driver.tap(next<std::string>(words));
        else if (command == "press")
            pointer.press(nextPoint(words));
        else if (command == "release")
            pointer.release(nextPoint(words));
        else if (command == "move")
            pointer.move(nextPoint(words));
        else if (command == "back")
            driver.signal(Signal::Back);
        else if (command == "background")
            driver.signal(Signal::Deactivate);
        else if (command == "foreground")
            driver.signal(Signal::Activate);
        else if (command == "shot")
            driver.shot(next<std::string>(words));
        else
            throw Mishap("there is no command " + command);
    }

    void open(std::istream& words) {
        const auto game = next<std::string>(words);
        const int level = nextOr(words, 0);
        // The new driver takes the place of the old, so only the seed carries over from the game
        // before. Both words are read first: a malformed line leaves the old driver as it was.
        driver_.emplace(seed_).open(game, level);
    }

    std::uint64_t seed_ = 1;
    std::optional<Driver> driver_{std::in_place};
};

}  // namespace

bool converse(std::istream& in, std::ostream& out) {
    Conversation conversation;
    bool allWell = true;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command;
        // A blank line gets no answer at all, so whoever pairs answers with commands must not
        // count it.
        if (!(words >> command)) continue;
        try {
            // `std::endl` flushes, so a program that waits for this answer before it sends its
            // next command is not left waiting.
            out << conversation.answer(command, words) << std::endl;
        } catch (const Mishap& mishap) {
            out << "error: " << mishap.what() << std::endl;
            allWell = false;
        }
    }
    return allWell;
}

}  // namespace merrimix
