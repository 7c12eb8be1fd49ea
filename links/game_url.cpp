/*
 * Builds a table of page addresses, by product and then by portal, and answers lookups in it. Each
 * offer pairs products with the portals that carry them, and the constructor stores one cell for
 * each pair, empty where no address is set.
 */
#include "links/game_url.h"

#include <vector>

namespace merrimix {
namespace {

struct Offer {
    std::vector<std::string> portals;
    std::vector<std::string> products;
};

const Offer kOffers[] = {
    {{"NVP", "QDG", "GP", "APPS", "AZS"},
     {"QDSnowvale", "QDTinselby", "QDCrumbleton", "QDBatwicker", "QDMoonhollow", "QDSpookfair", "QDChimeborn",
      "QDPumpkinrow", "QDSleetbury", "QDBeaconet", "QDWheelwise", "QDHueberry", "QDTulipton", "QDVogrelle",
      "QDVerdanet", "QDSuddleby"}},
    {{"NVP", "QDG", "GP", "AZS"}, {"QDConfettix"}},
    {{"NVP", "QDG", "GP", "APPS"}, {"QDAcornby", "QDMaizefield"}},
    {{"NVP", "QDG", "GP"}, {"QDBreezlet", "QDReelmere"}},
    {{"GP", "APPS"}, {"QDPrimpery"}},
    {{"GP"}, {"QDMerrimix"}},
};

}  // namespace

GameURL::GameURL(const Addresses& addresses) {
    // The cell for "QDAcornby" on "GP" is read from the setting "QDAcornby.GP".
    for (const Offer& offer : kOffers)
        for (const std::string& product : offer.products)
            for (const std::string& portal : offer.portals)
                gamesurls[product][portal] = addressOf(addresses, product + "." + portal);
}

// A portal outside the product's offer reads as empty, just like an unknown product.
std::string GameURL::cell(const std::string& product, const std::string& portal) const {
    const auto row = gamesurls.find(product);
    return row == gamesurls.end() ? "" : addressOf(row->second, portal);
}

}  // namespace merrimix
