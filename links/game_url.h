#pragma once

#include "links/addresses.h"

namespace merrimix {

/// The pages of the family's products on each portal.
class GameURL {
public:
    explicit GameURL(const Addresses& addresses);

    /// The empty text where the product has no page on that portal.
    std::string cell(const std::string& product, const std::string& portal) const;

private:
    std::map<std::string, Addresses> gamesurls;
};

}  // namespace merrimix
