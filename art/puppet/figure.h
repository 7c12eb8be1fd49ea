#pragma once

#include "art/puppet/costume.h"
#include "art/puppet/skeleton.h"

namespace merrimix::puppet {

/// Paints a costume on a skeleton, in two goes so that props can lie between the arms and the hands.
struct Figure {
    const Painter& painter;
    const Costume& costume;
    const Skeleton& skeleton;
    const Setting& setting;
    const Key& key;

    void paintBody(const Face& face) const;
    void paintHands() const;

private:
    void paintBone(const Bone& bone, Point from, Point to, double thickness) const;
    void paintLeg(std::size_t index) const;
    void paintTrunk() const;
    void paintHead(const Face& face) const;
};

}  // namespace merrimix::puppet
