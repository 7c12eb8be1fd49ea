#include "art/looks.h"

#include "art/puppet/puppet.h"

namespace merrimix {

std::vector<LookKind> artLooks() {
    std::vector<LookKind> looks;
    looks.push_back(castLook());
    return looks;
}

}  // namespace merrimix
