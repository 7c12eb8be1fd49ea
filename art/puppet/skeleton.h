#pragma once

#include "art/puppet/gesture.h"

namespace merrimix::puppet {

/// A body's measures, in points or as multiples of a child's, for whom everything is drawn.
struct Build {
    double leg, trunk, arm, hem, neck;  ///< lengths; the hem is a skirt's, below the hips
    double width, limbs, head, eyes;

    static constexpr double kChildLeg = 42, kChildTrunk = 46, kChildArm = 44;
    static Build read(const Value& data);
    double trunkScale() const { return trunk / kChildTrunk; }
};

enum class Stance { Standing, Seated, Sitting, Lying, Carried };

/// What a gesture is performed with, all as if the person were acting to the right.
struct Setting {
    Build build;
    Stance stance = Stance::Standing;
    double turn = 0;  ///< 0 faces the front, 1 is three-quarters to the right
    Point to = {}, from = {};
    Point faced = {};    ///< whichever of the two the gesture deals with
    bool looks = false;  ///< the eyes follow `faced`
    Point propSize = {};
    double ticks = 0;    ///< for breathing and dangling
    bool blinks = true;  ///< the eyes shut now and then
};

struct Limb {
    Point root, joint, end;
};

/// Where every part of a person is at one moment. All but `root` is inside `root`.
struct Skeleton {
    Matrix root, trunk, head, prop;
    std::array<Limb, 2> arms, legs;
    std::array<double, 2> footTurns = {};
    double turn = 0, nod = 0, lift = 0;
    Point gaze;

    Skeleton(const Setting& setting, const Moment& moment);
    /// The same, acting to the left. The parts change places, but are not themselves mirrored.
    void mirror();

    /// Where the hips are when the person is at rest.
    static Point hips(const Build& build, Stance stance);
    static Rect bounds(const Build& build, Stance stance);
    /// From the middle of a prop to where one hand holds it.
    static Point handle(Point propSize) { return {0, propSize.y * 0.32}; }

private:
    void placeTrunk(const Setting& setting, const Moment& moment);
    void placeLegs(const Setting& setting, const Moment& moment);
    void placeArms(const Setting& setting, const Moment& moment);
    Point locate(const Setting& setting, const Place& place, std::size_t limb) const;
    Point handAt(const Setting& setting, const Key& key, std::size_t limb) const;
    Point propAt(const Setting& setting, const Key& key) const;
};

}  // namespace merrimix::puppet
