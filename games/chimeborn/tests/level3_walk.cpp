#include "games/chimeborn/tests/walk.h"
#include "tools/rehearse/driver.h"

namespace merrimix::chimeborn {
namespace {

/// A dish still on the second trolley; the child serves them in her own order.
Answer dish(const std::string& food) {
    Answer tap = asked("food", food);
    tap.when = [food](Driver& driver) { return driver.get("trolly1." + food).currentFrame() == 1; };
    return tap;
}
Answer serve(const std::string& food) {
    Answer drop = asked("food", "", "t" + food);
    drop.holds = "D" + food;
    return drop;
}

const std::vector<Answer> kAnswers = {
    asked("cloth", "cloth", "tcloth"),
    asked("fallplate", "fallplate", "tfallplate"),
    {.asks = "movehand", .rub = "babyhit", .bubble = "hint"},
    asked("lolly", "lolly", "quindle"),
    asked("fallplate1", "tfallplate", "tfallplate"),
    asked("plates", "plates", "tablehit"),
    asked("glass", "glass", "tablehit"),
    asked("milk", "milk", "tmilk"),
    asked("candle", "candle", "candlehit"),
    asked("juice", "juice", "quindle"),
    asked("napkin", "napkin", "tablehit"),
    asked("spoon", "spoon", "tablehit"),
    asked("fork", "fork", "tablehit"),
    asked("lighter", "lighter", "tlighter"),
    asked("cracker", "cracker", "tcracker"),
    asked("pop", "pop", "tpop"),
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
    asked("juicejug", "juicejug", "tjuicejug"),
    asked("apron", "momhit", "trollyhit", "mhint"),
    asked("chair", "momhit", "momSeat", "mhint"),
};

const KnownWalkthrough kLevel3(walkthrough(3, 2400, kAnswers));

}  // namespace
}  // namespace merrimix::chimeborn
