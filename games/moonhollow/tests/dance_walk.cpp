#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// The dance asks for nothing: the child watches until the box.
const KnownWalkthrough kDance(
    {.game = "Moonhollow", .level = 9, .scene = "Step4_Dance_Moonhollow", .score = 1000});

}  // namespace
}  // namespace merrimix
