#include "hub/game_hub.h"
#include "stage/log.h"

namespace merrimix {

void GameHub::loadModule(const std::string& className) {
    if (isLoaded) return;
    classname = className;
    isLoaded = true;
    // The welcomes of the other games that are not made yet are left, so that this one's first frame
    // has the processor, and asked for again when the menu shows again.
    services_.device.dropAhead();
    welcomesAhead_ = 0;
    myload();
}

void GameHub::myload() {
    if (shelf_.find(classname)) return completeHandler();
    // Loaded ahead, it is some other game's module; loading ahead, that load ends as this one would.
    if (const auto ahead = loadsAhead_.find(classname); ahead != loadsAhead_.end())
        return ahead->second ? completeHandler() : void();
    services_.modules.load(classname, [this, alive = weak_from_this()](LoadResult result) {
        if (!alive.expired()) loaded(result);
    });
}

void GameHub::loaded(LoadResult result) {
    switch (result) {
        case LoadResult::Loaded: return completeHandler();
        case LoadResult::InputOutputError: return ioErrorHandler();
        case LoadResult::SecurityError: return securityErrorHandler();
    }
}

void GameHub::completeHandler() {
    GameModule* module = shelf_.find(classname);
    if (!module) return ioErrorHandler();  // the file was some other module
    // Without its drawings the game would open on an empty screen: it is told as a failed load.
    if (!module->showable()) return ioErrorHandler();

    // Left under the game, the panel would make the menu deaf to the back key.
    removeExitScreen();
    loadedObject = module->create();
    addChild(loadedObject);
    btn_Games.remove();
    backdrop.hide();
    setOSDefinitions();
    loadedObject->Main();
    btn_back.toFront();
    GameState = "play";
}

void GameHub::ioErrorHandler() {
    isLoaded = false;
    status.fail("load failed");
    logError("Cannot load the specified file.");
}

void GameHub::securityErrorHandler() {
    isLoaded = false;
    status.fail("secrity load failed");
}

void GameHub::setOSDefinitions() {
    static const std::map<std::string, std::string> kPortals = {
        {"android", "GP"}, {"ios", "APPS"}, {"amz", "AZS"}};
    if (const auto portal = kPortals.find(settings_.flavour); portal != kPortals.end())
        loadedObject->setPortal(portal->second);
}

void GameHub::removeGame() {
    if (const auto game = loadedObject) {
        game->clearGraphics();
        game->resetAll();
        game->remove();
        loadedObject.reset();
        services_.device.setCursor(Cursor::Arrow);  // a game hides it while something is carried
        services_.device.collectGarbage();
    }
    isLoaded = false;
    backdrop.show();
    addChild(btn_Games.shared_from_this());
    GameState = "menu";
}

}  // namespace merrimix
