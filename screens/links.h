#pragma once

#include "links/url_handler.h"
#include "screens/screen.h"
#include "stage/script.h"

// Buttons and clips that open a page in the system's browser.

namespace merrimix {

/// Opens one page, such as `&URLHandler::openMainSiteURL`.
using Link = std::function<void(URLHandler&)>;

/// A product's page in the current store.
Link productPage(std::string product);

/// The link as the action of a screen's button.
std::function<void(Game&)> opens(Link link);

/// A button that opens the link without a sound.
Button linkButton(std::string name, Link link);

namespace cue {

/// From this frame on, a click on the clip opens the link; with `only`, just a click on that child.
Action linksTo(Link link, std::string only = {});

}  // namespace cue

/// Gives the family logo its script. Every scene hides its `circleLogo` while links are off.
void familyLogo(ClipScript& script);

}  // namespace merrimix
