#pragma once

#include "hub/game_shelf.h"
#include "hub/settings.h"
#include "hub/status_line.h"
#include "stage/library/library.h"

namespace merrimix {

/// The app's main object: the menu of games, the one game that runs, and the ways out of both.
class GameHub : public Clip, public GameHost {
public:
    /// The games on the menu. Each is also the name of a thumbnail, of a module and of its class.
    static constexpr std::string_view gamelist[] = {"Tinselby",  "Chimeborn", "Crumbleton", "Batwicker",
                                                    "Spookfair", "Acornby",   "Maizefield", "Moonhollow",
                                                    "Confettix", "Snowvale"};

    GameHub(Stage& stage, Library& library, GameShelf& shelf, Services& services, const Settings& settings);

    /// Loads and starts a game, unless one is loading or shown.
    void loadModule(const std::string& className);
    /// The game that shows, or none.
    HostedGame* game() const { return loadedObject.get(); }
    /// The game that was last asked for.
    const std::string& gameName() const { return classname; }
    /// Whether the menu is what shows: the title is over, and no game nor the exit panel is up.
    bool menuShows() const;

    void setOutGoingLinks() override;
    void showPopup() override;
    void trackScreen(const std::string& screentype) override;
    void backBtn_Press() override { removeGame(); }

private:
    // game_hub.cpp
    void startAnalytics();
    void checkOs();
    void guardOrientation();
    void handleActive();
    void callPause();
    void onDown(const PointerEvent& event);

    // welcomes_ahead.cpp
    void keepWelcomesAhead();
    void loadedAhead(const std::string& game, LoadResult result);
    void letOthersGo();

    // loading.cpp
    void myload();
    void loaded(LoadResult result);
    void completeHandler();
    void ioErrorHandler();
    void securityErrorHandler();
    void setOSDefinitions();
    void removeGame();

    // leaving.cpp
    void onBackPressed();
    void showExitScreen();
    void removeExitScreen();
    void closeGame(bool force = false);
    void showModalExitQuestionDialog();
    void askToLeave() override { showModalExitQuestionDialog(); }

    Library& library_;
    GameShelf& shelf_;
    Services& services_;
    const Settings& settings_;

    Clip& backdrop = part("backdrop");
    Clip& btn_Games = part("btn_Games");
    Clip& btn_back = part("btn_back");
    StatusLine status{*this};

    bool isLoaded = false;  ///< a game is loading or shown
    std::string classname;
    std::shared_ptr<HostedGame> loadedObject;
    int screenNumber = 0;
    ClipPtr exitScreen;
    bool canClick = false;                    ///< the exit panel has slid in
    int untouched_ = 0;                       ///< ticks since the last press
    std::size_t welcomesAhead_ = 0;           ///< games of the menu whose welcome was made ready
    std::map<std::string, bool> loadsAhead_;  ///< games loaded ahead, true once loaded
    bool othersHeld_ = false;                 ///< modules may be loaded or opened that no game uses
    int playedTicks_ = 0;                     ///< since the game that shows was made
};

}  // namespace merrimix
