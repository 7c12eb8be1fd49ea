#include "games/chimeborn/tests/walk.h"
#include "tools/rehearse/driver.h"

namespace merrimix::chimeborn {
namespace {

/// A dish still on the second trolley, the one that her bubble shows. Any dish is taken, but the child
/// takes the one that she is shown.
Answer dish(const std::string& food) {
    Answer tap = asked("hint", "food", food);
    tap.when = [food, shown = "hint.hint.dish" + food.substr(4)](Driver& driver) {
        return showsFrame("trolly1." + food, 1)(driver) && driver.shows(shown);
    };
    return tap;
}
Answer serve(const std::string& food) {
    Answer drop = asked("hint", "food", "", "t" + food);
    drop.holds = "D" + food;
    return drop;
}

/// Its place on the table shows only while the right thing is carried, so only then does she go there.
Answer toItsPlace(const std::string& code, const std::string& place, const std::string& copy) {
    Answer answer = asked("hint", code, "", place);
    answer.holds = copy;
    return answer;
}

const std::vector<Answer> kAnswers = {
    toItsPlace("cloth", "tcloth", "Dcloth"),
    asked("hint", "cloth", "cloth"),
    toItsPlace("fallplate", "tfallplate", "Dfallplate"),
    asked("hint", "fallplate", "fallplate"),
    {.asks = "movehand", .rub = "babyhit", .bubble = "hint"},
    asked("hint", "lolly", "lolly", "quindle"),
    toItsPlace("fallplate1", "tfallplate", "Dfallplate"),
    asked("hint", "fallplate1", "tfallplate"),
    asked("hint", "plates", "plates", "tablehit"),
    asked("hint", "glass", "glass", "tablehit"),
    toItsPlace("milk", "tmilk", "Dmilk"),
    asked("hint", "milk", "milk"),
    asked("hint", "candle", "candle", "candlehit"),
    asked("hint", "juice", "juice", "quindle"),
    asked("hint", "napkin", "napkin", "tablehit"),
    asked("hint", "spoon", "spoon", "tablehit"),
    asked("hint", "fork", "fork", "tablehit"),
    toItsPlace("lighter", "tlighter", "Dlighter"),
    asked("hint", "lighter", "lighter"),
    toItsPlace("cracker", "tcracker", "Dcracker"),
    asked("hint", "cracker", "cracker"),
    toItsPlace("pop", "tpop", "Dpop"),
    asked("hint", "pop", "pop"),
    // Lifted, she is carried to her chair where the hand points.
    asked("hint", "chair", "babyhit"),
    serve("food1"),
    serve("food2"),
    serve("food3"),
    serve("food4"),
    dish("food3"),
    dish("food1"),
    dish("food4"),
    dish("food2"),
    toItsPlace("juicejug", "tjuicejug", "Djuicejug"),
    asked("hint", "juicejug", "juicejug"),
    asked("mhint", "apron", "momhit", "trollyhit"),
    asked("mhint", "chair", "momhit", "momSeat"),
};

const KnownWalkthrough kLevel3(walkthrough(3, 2400, kAnswers));

}  // namespace
}  // namespace merrimix::chimeborn
