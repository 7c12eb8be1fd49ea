/*
 * Turns a link into an address and asks the device to open it. setPortal() chooses the pages for
 * the links that follow the portal, and address() resolves a link from those, the product table
 * and the settings. hasAddress() and open() both rely on address(), so they agree on which links
 * lead somewhere.
 */
#include "links/url_handler.h"

#include <set>

namespace merrimix {
namespace {

const std::set<std::string> kFamilyCategories = {"doctor",    "pet",  "baby-care", "grooming", "learning",
                                                 "preschool", "kids", "party",     "adventure"};

/// The system would hand any other kind of address to some program that is not a browser.
bool isWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

std::string orElse(const std::string& address, const std::string& fallback) {
    return address.empty() ? fallback : address;
}

}  // namespace

// The parameter has been moved from by the time the later initialisers run, so they read the
// member. addresses_ must stay declared before gameURLS and mainsiteURL.
URLHandler::URLHandler(Device& device, Addresses addresses)
    : device_(device), addresses_(std::move(addresses)), gameURLS(addresses_), mainsiteURL(page("NVPLogo")) {}

void URLHandler::setPortal(const std::string& portalName) {
    PORTAL = portalName;
    const bool site = PORTAL == "NVP" || PORTAL == "QDG";
    const bool store = PORTAL == "GP" || PORTAL == "APPS" || PORTAL == "AZS";
    if (site || store) {
        playmoregamesURL = page(PORTAL + "More");
        mainsiteURL = page(PORTAL == "NVP" ? "NVPLogo" : "QDGLogo");
    }
    // A store sets neither of these, so an earlier site's pages remain: after "NVP" and then "GP",
    // FBURL is still the "NVPFBLogo" page.
    if (site) {
        addgamesURL = page(PORTAL + "AddGames");
        FBURL = page(PORTAL + "FBLogo");
    }
}

bool URLHandler::hasAddress(const Link& link) const {
    return isWebAddress(address(link));
}

void URLHandler::open(const Link& link) {
    // Only when the device reports that the address did not open does a Google Play link go on to
    // try the "GPMore" page.
    if (!hasAddress(link) || device_.openAddress(address(link))) return;
    if (link.kind == Link::GooglePlay && isWebAddress(page("GPMore"))) device_.openAddress(page("GPMore"));
}

std::string URLHandler::address(const Link& link) const {
    switch (link.kind) {
        case Link::Game: return orElse(gameURLS.cell(link.key, PORTAL), playmoregamesURL);
        case Link::Category: return orElse(categoryPage(link.key), mainsiteURL);
        case Link::MoreGames: return playmoregamesURL;
        case Link::AddGames: return addgamesURL;
        case Link::MainSite: return mainsiteURL;
        case Link::Social: return FBURL;
        case Link::GooglePlay: return gameURLS.cell(link.key, "GP");
        case Link::AppStore: return orElse(gameURLS.cell(link.key, "APPS"), page("APPSMore"));
        case Link::MakerSite: return page("siteURL");
        case Link::PortalSite: return page("NVPLogo");
        case Link::PortalSocial: return page("NVPFBLogo");
        case Link::FamilySite: return page("QDGLogo");
        case Link::FamilySocial: return page("QDGFBLogo");
    }
    return "";
}

// On "QDG" the category "pet" gives the "QDGBase" address followed by "/pet-games". An empty
// result makes address() use the main site.
std::string URLHandler::categoryPage(const std::string& category) const {
    if (PORTAL == "NVP" && category == "baby-quindle") return page("NVPMore");
    if (PORTAL == "QDG" && kFamilyCategories.contains(category) && !page("QDGBase").empty())
        return page("QDGBase") + "/" + category + "-games";
    return "";
}

}  // namespace merrimix
