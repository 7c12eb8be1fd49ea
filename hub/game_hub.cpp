/*
 * Runs the menu around the games. The constructor hooks up clicks and signals, starts analytics
 * and fits the view to the device; after that, `onDown` turns the name of a clicked clip into
 * loading a game, closing it or going back. `loadedObject` is the game that pausing and link
 * settings are passed on to, and both do nothing while there is none.
 */
#include "hub/game_hub.h"

#include <algorithm>

#include "stage/stage.h"

namespace merrimix {
namespace {

struct ScreenFit {
    const char* word;
    double width, height;
    int frameRate = 0;  ///< 0 leaves it as it is
};

// The flavour decides first, and the model is looked at only for flavours other than `android` and
// `amz`. An Android screen counts as large if either side is over the limit: 1920 by 1080 still
// gets 800 by 480, while 2048 by 1080 gets 1440 by 1080.
ScreenFit screenFit(const std::string& flavour, const DeviceInfo& device) {
    const auto is = [&](const char* model) { return device.system.find(model) != std::string::npos; };
    if (flavour == "android") {
        const bool large = device.screenWidth > 1920 || device.screenHeight > 1080;
        return large ? ScreenFit{"android", 1440, 1080} : ScreenFit{"android", 800, 480};
    }
    if (flavour == "amz") return {"kindle", 800, 480};
    if (is("iPad")) return {"ipad", 800, 600, 22};
    if (is("iPhone4") || is("iPhone3")) return {"iphone4", 800, 533, 22};
    return {"iphone6", 800, 480, 12};
}

}  // namespace

GameHub::GameHub(Stage& stage, Library& library, GameShelf& shelf, Services& services,
                 const Settings& settings)
    : Clip(stage, library.symbol("GameHub")),
      library_(library),
      shelf_(shelf),
      services_(services),
      settings_(settings) {
    name = "hub";
    on(Pointer::Click, [this](const PointerEvent& event) { onDown(event); });
    on(Pointer::Press, [this](const PointerEvent&) { untouched_ = 0; });
    on(Signal::Tick, [this] {
        keepWelcomesAhead();
        letOthersGo();
    });
    startAnalytics();
    guardOrientation();
    // No game exists yet, so the hub hears each of these before any game does.
    on(Signal::Activate, [this] { handleActive(); });
    on(Signal::Deactivate, [this] { callPause(); });
    on(Signal::Back, [this] { onBackPressed(); });
    checkOs();
}

// A flavour without a property still starts analytics, with an empty one.
void GameHub::startAnalytics() {
    const auto property = settings_.analyticsProperties.find(settings_.flavour);
    services_.analytics.start(property == settings_.analyticsProperties.end() ? "" : property->second);
    if (settings_.flavour != "ios") services_.analytics.screenView("Primpery");
}

void GameHub::checkOs() {
    ScreenFit fit = screenFit(settings_.flavour, services_.device.info());
    // The plain view replaces the word and size but keeps the frame rate of the model: an iPad
    // gets 800 by 480, still at 22.
    if (settings_.flavour == "ios" && settings_.iosPlainView) fit = {"isandroid", 800, 480, fit.frameRate};
    view = Rect{0, 0, fit.width, fit.height};
    if (fit.frameRate) stage().setFrameRate(fit.frameRate);
    status.note(fit.word);
}

// Called on construction and again at each activation, and acts only if the architecture is
// exactly `ARM`.
void GameHub::guardOrientation() {
    if (services_.device.info().architecture == "ARM") services_.device.holdLandscape();
}

void GameHub::handleActive() {
    services_.device.keepAwake(true);
    guardOrientation();
}

void GameHub::callPause() {
    if (loadedObject) loadedObject->pauseGame();
}

// Clicks inside a running game bubble up to here too, and are the game's alone: one of its own
// instances may bear the name of a game or of a button of the hub.
void GameHub::onDown(const PointerEvent& event) {
    if (event.target.ancestor<HostedGame>()) return;
    const std::string& target = event.name;
    if (std::ranges::find(gamelist, target) != std::end(gamelist)) {
        status.note(target + ".so");
        return loadModule(target);
    }
    // Reached by every click outside a game that names no game, even one that matches none of the
    // buttons below.
    status.note("-1");
    if (target == "btn_back" && GameState == "play") {
        backBtn_Press();
    } else if (target == "btn_back" || target == "btn_exit") {
        closeGame();
    } else if (target == "btn_settings") {
        // From here on `btn_back` goes to `backBtn_Press` instead of closing the game, for as long
        // as the state stays `play`.
        GameState = "play";
    } else if (target == "btnYes" && canClick) {
        closeGame(true);
    } else if (target == "btnNo" && canClick) {
        showPopup();
        removeExitScreen();
    }
}

void GameHub::setOutGoingLinks() {
    if (settings_.gameLinksOff && loadedObject) loadedObject->setOutGoingLinks();
}

// Counts up before it reports: with `screenNumber` at 4, the name sent ends in 5.
void GameHub::showPopup() {
    services_.analytics.screenView("Primpery" + std::to_string(++screenNumber));
}

void GameHub::trackScreen(const std::string& screentype) {
    services_.analytics.screenView("Merrimix" + screentype);
}

}  // namespace merrimix
