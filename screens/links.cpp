#include "screens/links.h"

namespace merrimix {

Link productPage(std::string product) {
    return [=](URLHandler& links) { links.getGameLink(product); };
}

std::function<void(Game&)> opens(Link link) {
    return [=](Game& game) { link(game.links); };
}

Button linkButton(std::string name, Link link) {
    return {std::move(name), opens(std::move(link)), kNoSound};
}

Action cue::linksTo(Link link, std::string only) {
    return [=](Clip& clip) {
        clip.on(Pointer::Click, [=, &clip](const PointerEvent& event) {
            Game* game = clip.ancestor<Game>();
            if (game && (only.empty() || event.name == only)) link(game->links);
        });
    };
}

void familyLogo(ClipScript& script) {
    script.at(1, cue::stop, cue::linksTo(&URLHandler::openMainSiteURL, "btnLogo"));
}

}  // namespace merrimix
