/*
 * Declares the sample's first level as a walkthrough of one request: tap the teddy, drop it on the
 * baby.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

const KnownWalkthrough kLevel1(
    {"Sample", 1, "Step1_Sample", 100, {{.asks = "wantTeddy", .tap = "teddy", .drop = "baby"}}});

}  // namespace
}  // namespace merrimix
