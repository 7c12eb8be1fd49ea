#pragma once

#include "links/game_url.h"
#include "stage/services.h"

namespace merrimix {

/// Where a link button leads: `Link{Link::Game, "QDSnowvale"}`, `Link{Link::MainSite}`.
struct Link {
    enum Kind {
        // These follow the portal.
        Game,      ///< the product `key`, else the more-games page
        Category,  ///< the category `key`, else the main site
        MoreGames,
        AddGames,
        MainSite,
        Social,
        // The product `key` in one store, whatever the portal.
        GooglePlay,
        AppStore,
        // The fixed pages.
        MakerSite,
        PortalSite,
        PortalSocial,
        FamilySite,
        FamilySocial,
    };
    Kind kind;
    std::string key = {};
};

/// Opens the games' outgoing pages in the system browser. One serves the whole run, so the portal
/// set last applies to every game. Whether links are allowed at all is for each game to decide.
class URLHandler {
public:
    URLHandler(Device& device, Addresses addresses);

    /// "NVP", "QDG", "GP", "APPS" or "AZS". Pages that a portal lacks stay as they were.
    void setPortal(const std::string& portalName);

    /// False for a link that would open nothing. Its button should not be shown.
    bool hasAddress(const Link& link) const;
    /// Opens only http and https addresses. A refusal is silent.
    void open(const Link& link);

    void openAPKMoreGames() { open({Link::MoreGames}); }
    void openSiteURL() { open({Link::MakerSite}); }
    void openAddMoreGames() { open({Link::AddGames}); }

private:
    std::string address(const Link& link) const;
    std::string categoryPage(const std::string& category) const;
    std::string page(const std::string& name) const { return addressOf(addresses_, name); }

    Device& device_;
    Addresses addresses_;
    GameURL gameURLS;
    std::string PORTAL;
    std::string playmoregamesURL, addgamesURL, mainsiteURL, FBURL;
};

}  // namespace merrimix
