/*
 * Lets a clip open a link by itself: the action finds the scene above its clip, and through it the
 * game's link handler.
 */
#include "screens/links.h"

#include "flow/game.h"
#include "flow/scene.h"

namespace merrimix {

Action cue::linksTo(Link link, std::string only) {
    return [=](Clip& clip) {
        const Scene* scene = clip.ancestor<Scene>();
        if (!scene) return;
        URLHandler& links = scene->game.links;
        if (!links.hasAddress(link)) clip.hide();
        // Captured by reference, since `=` alone would copy the handler.
        clip.on(Pointer::Click, [=, &links](const PointerEvent& event) {
            if (only.empty() || event.name == only) links.open(link);
        });
    };
}

void familyLogo(ClipScript& script) {
    script.at(1, cue::stop, cue::linksTo({Link::MainSite}, "btnLogo"));
}

}  // namespace merrimix
