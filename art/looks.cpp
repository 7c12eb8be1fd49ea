/*
 * Gathers the look kinds of the puppet, creature and particle art into the one list that artLooks
 * returns.
 */
#include "art/looks.h"

#include "art/creatures/creature.h"
#include "art/particles/particles.h"
#include "art/puppet/puppet.h"

namespace merrimix {

std::vector<LookKind> artLooks() {
    std::vector<LookKind> looks;
    looks.push_back(castLook());
    looks.push_back(creatureLook());
    looks.push_back(particlesLook());
    return looks;
}

}  // namespace merrimix
