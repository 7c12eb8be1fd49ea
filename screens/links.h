#pragma once

#include "links/url_handler.h"
#include "stage/script.h"

// Clips that open a page in the system's browser by themselves.

namespace merrimix {
namespace cue {

/// From this frame on, a click on the clip opens the link; with `only`, just a click on that child.
/// A clip whose link has no address hides.
Action linksTo(Link link, std::string only = {});

}  // namespace cue

/// Gives the family logo its script. Every scene hides its `circleLogo` while links are off.
void familyLogo(ClipScript& script);

}  // namespace merrimix
