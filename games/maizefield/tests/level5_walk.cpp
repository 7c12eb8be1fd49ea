#include "games/maizefield/tests/walk.h"

namespace merrimix::maizefield {
namespace {

/// No hand shows the way: she looks along the strip for what is still faint.
bool noHand(Driver& driver) {
    return driver.get("hand").currentFrame() == 1;
}

bool stillMissing(Driver& driver, const std::string& icon) {
    return driver.shows(icon) && driver.get(icon).alpha < 1;
}

/// A thing that shows in the store room, tapped.
Answer tapWhenShown(std::string thing, std::function<bool(Driver&)> also = {}) {
    return {.when =
                [thing, also](Driver& driver) {
                    return noHand(driver) && driver.shows(thing) && (!also || also(driver));
                },
            .tap = thing};
}

/// A container opened while something in it is still missing.
Answer open(std::string container, std::vector<std::string> icons) {
    return tapWhenShown(container, [container, icons](Driver& driver) {
        if (driver.get(container).currentFrame() != 1) return false;
        return std::ranges::any_of(icons,
                                   [&](const std::string& icon) { return stillMissing(driver, icon); });
    });
}

/// Once the jar stands on the table, each thing goes to its own place.
Answer decorate(const std::string& item) {
    return {.when =
                [item](Driver& driver) {
                    return !driver.carried() && driver.shows(item + "_1") && driver.shows("jar") &&
                           driver.get("jar").alpha == 1;
                },
            .tap = item + "_1"};
}

std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        taskBox(),
        asked("hintGM", "gm_Dcloth", "cloth", "table"),
        asked("hintGM", "gm_Dcandle", "candle1", "hitCandle"),
        asked("hintGM", "gm_door1", "door"),
        asked("hintH", "h_baby1", "baby1", "hitBaby2"),
        asked("hintGM", "gm_gm1", "GM1", "hitGM2"),
        asked("hintH", "h_store1", "store"),
        asked("hintH", "h_baby2", "baby2", "hitBaby3"),
        asked("hintH", "h_Dchair_cloth_1", "chair_cloth_1", "chair1"),
        asked("hintH", "h_Djar_1", "jar_1", "jar"),
        asked("hintH", "h_door1", "door"),
        asked("hintGM", "gm_gm2", "GM3", "hitGM1"),
        asked("hintGM", "gm_Dfood", "food", "table"),
        // In the store room: what lies about, what is in the boxes and cupboards, the halves of the pairs.
        tapWhenShown("cupboard2.right5", showsFrame("cupboard2", 2)),
        tapWhenShown("right2"),
        tapWhenShown("right3"),
        tapWhenShown("box1.b1.right4", [](Driver& d) { return d.get("box1").at("opened"); }),
        tapWhenShown("box1.b1.right7", [](Driver& d) { return d.get("box1").at("opened"); }),
        tapWhenShown("box2.b2.right6", [](Driver& d) { return d.get("box2").at("opened"); }),
        // A pair: one half, and the other half that she then asks for.
        tapWhenShown("right9", [](Driver& d) { return d.shows("mark8") && !d.shows("hint1"); }),
        tapWhenShown("cupboard1.right8",
                     [](Driver& d) { return d.get("cupboard1").currentFrame() == 2 && !d.shows("mark8"); }),
        tapWhenShown("right11",
                     [](Driver& d) { return d.shows("mark10") && d.get("cloth1").at("cloth_gone"); }),
        tapWhenShown("box3.right10",
                     [](Driver& d) { return d.get("box3").currentFrame() == 2 && !d.shows("mark10"); }),
        open("box1", {"hintright4", "hintright7"}),
        open("box2", {"hintright6"}),
        open("cupboard1", {"hintright8"}),
        open("box3", {"hintright10"}),
        tapWhenShown("cloth1", showsFrame("cloth1", 1)),
    };
    for (const std::string item : {"toy", "glass", "balloons", "tag", "pot", "plate", "napkin", "spoon"}) {
        rows.insert(rows.begin(), Answer{.holds = "D" + item + "_1", .drop = item});
        rows.push_back(decorate(item));
    }
    return rows;
}

Walkthrough visit() {
    Walkthrough walk = walkthrough(5, 3000, answers());
    walk.scene = "Step4_Maizefield";
    return walk;
}

const KnownWalkthrough kLevel5(visit());

}  // namespace
}  // namespace merrimix::maizefield
