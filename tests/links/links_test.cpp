/*
 * Checks which address a link opens for the portals that were set, with a device that records what
 * it is asked to open. One test runs a table of cases, each with a fresh device and URLHandler,
 * and compares the recorded address with the expected one. The other has the device refuse, to see
 * which links try a second page. Portals are set before a link is opened, as they steer the
 * choice.
 */
#include <gmock/gmock.h>

#include "links/url_handler.h"
#include "tools/rehearse/doubles.h"

namespace merrimix {
namespace {

using testing::ElementsAre;

std::string web(const std::string& name) {
    return "https://example.org/" + name;
}

Addresses someAddresses() {
    // These two have schemes other than the web's and must be turned down. The names below get an
    // address that ends in the name itself, so that a table row can state its expected address by
    // name.
    Addresses addresses = {{"QDTinselby.GP", "file:///etc/passwd"}, {"QDCrumbleton.GP", "market://details"}};
    for (const char* name : {"NVPMore", "QDGMore", "GPMore", "APPSMore", "AZSMore", "NVPAddGames",
                             "QDGAddGames", "NVPLogo", "QDGLogo", "NVPFBLogo", "QDGFBLogo", "siteURL",
                             "QDGBase", "QDSnowvale.GP", "QDSnowvale.APPS", "QDAcornby.AZS"})
        addresses[name] = web(name);
    return addresses;
}

TEST(Links, LeadWhereThePortalSays) {
    const struct {
        // A later portal takes over from an earlier one, as GP then APPS shows, but an unknown one
        // leaves the earlier in force.
        std::vector<std::string> portals;  ///< set in this order
        Link link;
        std::string opens;  ///< empty for nothing
    } cases[] = {
        {{"GP"}, {Link::Game, "QDSnowvale"}, "QDSnowvale.GP"},
        {{"GP", "APPS"}, {Link::Game, "QDSnowvale"}, "QDSnowvale.APPS"},
        {{"GP"}, {Link::Game, "QDChimeborn"}, "GPMore"},  // no address set
        {{"AZS"}, {Link::Game, "QDAcornby"}, "AZSMore"},  // not offered in that store
        {{"NVP"}, {Link::Game, "Unknown"}, "NVPMore"},
        {{"QDG"}, {Link::Category, "pet"}, "QDGBase/pet-games"},
        {{"QDG"}, {Link::Category, "unknown"}, "QDGLogo"},
        {{"NVP"}, {Link::Category, "baby-quindle"}, "NVPMore"},
        {{"NVP"}, {Link::Category, "pet"}, "NVPLogo"},
        {{}, {Link::MainSite}, "NVPLogo"},
        {{"GP"}, {Link::MainSite}, "QDGLogo"},
        {{"QDG"}, {Link::AddGames}, "QDGAddGames"},
        {{"NVP", "GP"}, {Link::Social}, "NVPFBLogo"},  // a store has none of its own
        {{"GP", "unknown"}, {Link::MoreGames}, "GPMore"},
        {{"APPS"}, {Link::GooglePlay, "QDSnowvale"}, "QDSnowvale.GP"},
        {{"GP"}, {Link::AppStore, "QDConfettix"}, "APPSMore"},
        {{"GP"}, {Link::MakerSite}, "siteURL"},
        // No address.
        {{}, {Link::MoreGames}, ""},
        {{"GP"}, {Link::Social}, ""},
        {{"GP"}, {Link::GooglePlay, "Unknown"}, ""},
        // Not a web address.
        {{"GP"}, {Link::Game, "QDTinselby"}, ""},
        {{"GP"}, {Link::GooglePlay, "QDCrumbleton"}, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        RecordingDevice device;
        URLHandler links(device, someAddresses());
        for (const auto& portal : row.portals) links.setPortal(portal);
        links.open(row.link);
        // Both must agree: hasAddress says yes exactly where open reaches the device. With GP set,
        // QDChimeborn has no address and falls back to GPMore, but QDTinselby, whose address is no
        // web address, gets no fallback at all.
        EXPECT_EQ(links.hasAddress(row.link), !row.opens.empty());
        EXPECT_EQ(device.opened,
                  row.opens.empty() ? std::vector<std::string>{} : std::vector{web(row.opens)});
    }
}

TEST(Links, ARefusalIsSilentAndOnlyGooglePlayTriesAnotherPage) {
    RecordingDevice device;
    device.refusesAddresses = true;
    URLHandler links(device, someAddresses());
    links.openSiteURL();
    // Two calls leave three records: the refused siteURL ends there, while the refused GooglePlay
    // page leads on to GPMore.
    links.open({Link::GooglePlay, "QDSnowvale"});
    EXPECT_THAT(device.opened, ElementsAre(web("siteURL"), web("QDSnowvale.GP"), web("GPMore")));
    EXPECT_FALSE(device.hasQuit);
}

}  // namespace
}  // namespace merrimix
