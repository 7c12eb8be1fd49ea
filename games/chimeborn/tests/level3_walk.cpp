#include "games/chimeborn/tests/walk.h"
#include "tools/rehearse/driver.h"

namespace merrimix::chimeborn {
namespace {

/// A dish still on the second trolley, the one that her bubble shows. Any dish is taken, but the child
/// takes the one that she is shown.
Answer dish(const std::string& food) {
    Answer tap = asked("food", food);
    tap.when = [food, shown = "hint.hint.dish" + food.substr(4)](Driver& driver) {
        return showsFrame("trolly1." + food, 1)(driver) && driver.shows(shown);
    };
    return tap;
}
Answer serve(const std::string& food) {
    Answer drop = asked("food", "", "t" + food);
    drop.holds = "D" + food;
    return drop;
}

/// Its place on the table shows only while the right thing is carried, so only then does she go there.
Answer toItsPlace(const std::string& code, const std::string& place, const std::string& copy) {
    Answer answer = asked(code, "", place);
    answer.holds = copy;
    return answer;
}

const std::vector<Answer> kAnswers = {
    toItsPlace("cloth", "tcloth", "Dcloth"),
    asked("cloth", "cloth"),
    toItsPlace("fallplate", "tfallplate", "Dfallplate"),
    asked("fallplate", "fallplate"),
    {.asks = "movehand", .rub = "babyhit", .bubble = "hint"},
    asked("lolly", "lolly", "quindle"),
    toItsPlace("fallplate1", "tfallplate", "Dfallplate"),
    asked("fallplate1", "tfallplate"),
    asked("plates", "plates", "tablehit"),
    asked("glass", "glass", "tablehit"),
    toItsPlace("milk", "tmilk", "Dmilk"),
    asked("milk", "milk"),
    asked("candle", "candle", "candlehit"),
    asked("juice", "juice", "quindle"),
    asked("napkin", "napkin", "tablehit"),
    asked("spoon", "spoon", "tablehit"),
    asked("fork", "fork", "tablehit"),
    toItsPlace("lighter", "tlighter", "Dlighter"),
    asked("lighter", "lighter"),
    toItsPlace("cracker", "tcracker", "Dcracker"),
    asked("cracker", "cracker"),
    toItsPlace("pop", "tpop", "Dpop"),
    asked("pop", "pop"),
    // Lifted, she is carried to her chair where the hand points.
    asked("chair", "babyhit"),
    serve("food1"),
    serve("food2"),
    serve("food3"),
    serve("food4"),
    dish("food3"),
    dish("food1"),
    dish("food4"),
    dish("food2"),
    toItsPlace("juicejug", "tjuicejug", "Djuicejug"),
    asked("juicejug", "juicejug"),
    asked("apron", "momhit", "trollyhit", "mhint"),
    asked("chair", "momhit", "momSeat", "mhint"),
};

const KnownWalkthrough kLevel3(walkthrough(3, 2400, kAnswers));

}  // namespace
}  // namespace merrimix::chimeborn
