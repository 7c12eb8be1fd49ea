#include "art/looks.h"

namespace merrimix {

std::vector<LookKind> artLooks() {
    std::vector<LookKind> looks;
    return looks;
}

}  // namespace merrimix
