#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// Quindle's own wishes are in her bubble; her friends each ask for the dance floor in a bubble of
// their own, in an order of chance.
const std::vector<Answer> kAnswers = {
    {.asks = "pickMe", .tap = "baby"},
    {.asks = "dropMe", .tap = "hit1"},
    {.asks = "wantBasket", .tap = "hitBasket"},
    {.asks = "gotoNext", .tap = "baby1"},
    {.asks = "gotoLast", .tap = "baby1"},
    {.asks = "pickBasket", .tap = "hitBasket1"},
    {.asks = "fr_chocolate1", .tap = "chocolates"},
    {.asks = "fr_basket", .tap = "basket1"},
    {.asks = "wantDance", .tap = "baby3"},
    {.asks = "wantDance", .tap = "boy1", .bubble = "bubble1"},
    {.asks = "wantDance", .tap = "mBoy1", .bubble = "bubble2"},
    {.asks = "wantDance", .tap = "girl1", .bubble = "bubble3"},
};

const KnownWalkthrough kLevel4({"Spookfair", 4, "Step4_Spookfair", 1200, kAnswers});

}  // namespace
}  // namespace merrimix
