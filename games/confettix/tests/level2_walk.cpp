#include "games/confettix/tests/walk.h"

namespace merrimix::confettix {
namespace {

Answer santa(std::string code, std::string tap, std::string drop = "") {
    return asked("bubbleM", std::move(code), std::move(tap), std::move(drop));
}
Answer dad(std::string code, std::string tap, std::string drop = "") {
    return asked("bubbleD", std::move(code), std::move(tap), std::move(drop));
}
/// The glass goes to whoever the hand points at, in the order drawn as each is taken.
Answer serve(std::string guest) {
    return {.points = guest, .holds = "Dglass", .drop = guest};
}

const std::vector<Answer> kAnswers = {
    // Aboard, the drinks and the saxophones.
    quindle("pickUs", "hitBothPlace", "hitBoth1Place"),
    asked("bubbleL", "wantDrink", "hitTrayPlace"),
    serve("doc"),
    serve("dad1"),
    serve("baby1"),
    asked("bubbleL", "wantInstruL", "saxophoneMc", "lady"),
    quindle("wantInstument", "saxophoneMc1", "baby1"),
    santa("clkdSantaFrNoise", "santa"),

    // The slide, the photo and Santa.
    quindle("wantCurvedSlide", "baby1", "hitBaby2Place"),
    dad("pickDad", "dad1", "hitDad2Place"),
    dad("wantCameraClick", "dad2"),
    santa("wantSantaCloths", "santaDress", "santa"),
    santa("pickSanta", "santa", "hitSanta1Place"),
    dad("wantChairDad", "dad2", "hitDad1Place"),
    quindle("clickMeFrSlide", "hitBaby2FrSlide"),

    // The whistle, the cycle, the prayer and the count-down.
    santa("clickSantaFrWistel", "santa1"),
    santa("wantWhistel", "hitWhistlePlace", "baby3"),
    santa("wantCycle", "cycleMc", "santa1"),
    santa("wantSantaPiano", "saxophoneMc", "santa1"),
    santa("wantDrumsPlace", "santa1", "hitSantaPlace"),
    quindle("clckFrPray", "baby3"),
    quindle("clckFrCount", "baby3"),
};

const KnownWalkthrough kLevel2({"Confettix", 2, "Step2_Confettix", 2100, kAnswers});

}  // namespace
}  // namespace merrimix::confettix
