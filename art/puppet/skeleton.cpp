/*
 * Works out where each joint, the head and the prop are at one moment of a gesture. The figure is
 * built upright, acting to the right with y counting downwards, and `root` then lays it down or
 * spins it. Places are found for each key by itself and mixed as points, so keys with quite
 * different anchors blend. The trunk comes first, because legs and arms hang from it, and mirror()
 * turns the finished result to the left.
 */
#include "art/puppet/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace merrimix::puppet {
namespace {

constexpr double kSides[] = {1, -1};
constexpr double kStretch = 14;  ///< how far an arm gives beyond its length, to get round a big head
constexpr double kAnkle = 8;
constexpr double kLyingTurn = -90;

double lengthOf(Point vector) {
    return std::hypot(vector.x, vector.y);
}

double wave(double ticks, double period) {
    return std::sin(2 * std::numbers::pi * ticks / period);
}

// Pulls a target that is too far onto the circle, along the line from its centre: at distance 100
// and radius 50 it ends halfway. A target on the centre returns before the division.
Point within(Point target, Point centre, double radius) {
    const double distance = lengthOf(target - centre);
    return distance <= radius ? target : mix(centre, target, radius / distance);
}

/// Two bones from `root` to `end`, bent towards `bend`. Where either way would do, the joint points at the
/// viewer instead of snapping over.
Limb reach(Point root, Point end, double length, Point bend) {
    const Point along = end - root;
    // Keeps the division below defined when the end lies on the root.
    const double distance = std::max(lengthOf(along), 0.01);
    const Point across{-along.y / distance, along.x / distance};
    // The height of a triangle with two equal bones: length 50 over a distance of 30 leaves 20. An
    // end beyond the length leaves 0, so the limb is drawn straight and stretched, and still
    // arrives.
    const double slack = std::sqrt(std::max(0.0, length * length - distance * distance)) / 2;
    // Fades to 0 as the bend comes to lie along the limb, which moves the joint smoothly through
    // the middle when it changes sides.
    const double way = std::clamp(2 * (across.x * bend.x + across.y * bend.y), -1.0, 1.0);
    return {root, mix(root, end, 0.5) + across * (slack * way * 0.8), end};
}

Matrix rootOf(const Build& build, Stance stance) {
    return stance == Stance::Lying ? Matrix::moved({0, -24 * build.width}) * Matrix::turned(kLyingTurn)
                                   : Matrix{};
}

// Shared by the prop and the hands on it, so that both tip and shrink about the same middle.
Matrix propPosture(double tip, double shrink) {
    return Matrix::turned(tip) * Matrix::scaled(1 - shrink);
}

}  // namespace

// Whatever a build leaves out is measured as for a child. The values go in by position, so their
// order matters.
Build Build::read(const Value& data) {
    return {data["leg"].number(kChildLeg), data["trunk"].number(kChildTrunk),
            data["arm"].number(kChildArm), data["hem"].number(14),
            data["neck"].number(0),        data["width"].number(1),
            data["limbs"].number(1),       data["head"].number(1),
            data["eyes"].number(1)};
}

// The ground is at y 0 when standing. A carried body has its origin up on the trunk, and a lying
// one at the hips, which rootOf() then lifts and turns.
Point Skeleton::hips(const Build& build, Stance stance) {
    switch (stance) {
        case Stance::Standing: return {0, -build.leg};
        case Stance::Seated:
        case Stance::Sitting: return {0, -9 * build.limbs};
        case Stance::Carried: return {0, build.trunk * 0.7};
        case Stance::Lying: break;
    }
    return {};
}

Rect Skeleton::bounds(const Build& build, Stance stance) {
    // Depends on build and stance alone, so the box stays the same while the person moves.
    // Standing with leg 40, trunk 45 and head 1, it reaches from -187 to 0.
    const double hip = hips(build, stance).y, top = hip - build.trunk - 102 * build.head;
    const double bottom = stance == Stance::Sitting  ? 6
                          : stance == Stance::Seated ? build.leg * 0.5 + 14
                                                     : hip + build.leg;
    const double half = std::max(54 * build.head, 36 * build.width);
    return rootOf(build, stance).apply(Rect{-half, top, 2 * half, bottom - top});
}

Skeleton::Skeleton(const Setting& onStage, const Moment& moment)
    : root(rootOf(onStage.build, onStage.stance)) {
    Setting setting = onStage;
    // The targets come in the look's coordinates, but the limbs are placed inside `root`, so a
    // lying figure needs them turned back first.
    for (Point* point : {&setting.to, &setting.from, &setting.faced}) *point = root.inverse().apply(*point);
    // The order matters: placeTrunk() sets the lift, the turn, the head and the shoulders that the
    // other two read.
    placeTrunk(setting, moment);
    placeLegs(setting, moment);
    placeArms(setting, moment);
    // A twirl narrows the figure and shows it the other way round, but never edge on.
    const double width = std::cos(2 * std::numbers::pi * moment[kSpin]);
    // A spin of 0.25 gives the narrowest width, 0.75, and 0.5 the full width mirrored. It joins
    // `root` after the limbs are placed, so the hands do not make up for it.
    root = root * Matrix::scaled(std::copysign(0.75 + 0.25 * std::abs(width), width), 1);
}

void Skeleton::placeTrunk(const Setting& setting, const Moment& moment) {
    const Build& build = setting.build;
    const bool standing = setting.stance == Stance::Standing;
    const double breath = wave(setting.ticks, 64);
    Point hip = hips(build, setting.stance);

    // Stooping bends only as far as the thing that is reached for is low or far away.
    const Point away = setting.faced - (hip - Point{0, build.trunk * 0.8});
    const double stoop = moment[kStoop];
    // Nothing within 0.8 of an arm's length, then 22 degrees for each further arm's length up to
    // 18: a thing 70 away from an arm of 50 gives 13.2. The second factor fades the bow out for
    // what is less than 40 ahead.
    const double bow =
        std::clamp((lengthOf(away) / build.arm - 0.8) * 22, 0.0, 18.0) * std::clamp(away.x / 40, 0.0, 1.0);
    const double squat = std::clamp(away.y - build.arm * 0.8, 0.0, build.leg * 0.3);
    lift = moment[kLift] * (standing ? 1 : 0.3);
    hip.y -= lift;
    // Other stances keep their hips where they rest, apart from a small lift.
    if (standing) hip = hip + Point{moment[kShift], moment[kCrouch] * build.limbs + squat * stoop};
    // A tall body that leant as far as a small one would seem to topple.
    const double lean = moment[kLean] / std::sqrt(build.trunkScale()) + bow * stoop;
    trunk = Matrix::moved(hip) * Matrix::turned(setting.stance == Stance::Lying ? lean * 0.3 : lean);

    turn = std::clamp(setting.turn + moment[kTurn], -1.0, 1.0);
    nod = moment[kNod];
    // From right to left: the head's middle is raised above the neck, then scaled and tilted about
    // the neck, and set on top of the trunk. The tilt takes back 0.4 of the bow, so the face does
    // not sink with the body.
    head = trunk * Matrix::moved({turn * 2, -build.trunk + breath * 0.8 + nod * 2.5}) *
           Matrix::turned(moment[kTilt] - bow * stoop * 0.4 + wave(setting.ticks, 150) * 1.5) *
           Matrix::scaled(build.head) * Matrix::moved({0, -40 - build.neck});
    // In the head's own coordinates, so a tilted head still looks at the target. The eyes are at
    // their limit from a distance of 90 on.
    const Point seen = setting.looks ? head.inverse().apply(setting.faced) * (1.0 / 90) : Point{};
    gaze = within(seen + Point{turn, nod}, {}, 1);

    // Just the shoulders, which handAt() measures from; placeArms() fills in the rest.
    for (std::size_t i = 0; i < 2; ++i)
        arms[i].root = trunk.apply(
            Point{kSides[i] * 18.5 * build.width, -build.trunk + 10 * build.limbs + breath * 0.5});
}

void Skeleton::placeLegs(const Setting& setting, const Moment& moment) {
    const Build& build = setting.build;
    const double length = build.leg - kAnkle * build.limbs;
    for (std::size_t i = 0; i < 2; ++i) {
        const double side = kSides[i], apart = side * 11 * build.width;
        const Point hip = trunk.apply(Point{apart, 0});
        // Steps grow more slowly than legs: a leg twice a child's steps about 1.7 times as far.
        const Point step = moment.blend([&](const Key& key) { return key.feet[i]; }) *
                           std::pow(build.leg / Build::kChildLeg, 0.75);
        // The legs are 16 ticks apart in a period of 34, so they swing almost opposite each other.
        const double swing = wave(setting.ticks + side * 8, 34);
        switch (setting.stance) {
            case Stance::Standing:
                // Measured from the ground and not from the hip, so crouching bends the knees over
                // feet that stay put, while a lift takes the feet along. Seen from the front the
                // knees part a little; fully turned, both point ahead.
                legs[i] = reach(hip, Point{apart + side, -kAnkle * build.limbs - lift} + step, length,
                                {mix(side * 0.3, 1.0, std::abs(turn)), 0});
                footTurns[i] = -step.x * 0.5 / build.limbs;
                break;
            case Stance::Seated: {
                // Seen from the front the thighs come towards us: the knees stand wide and round
                // at the seat's edge, and the shins hang from them with the feet turned out.
                const Point knee{apart * 1.5 + setting.turn * length * 0.3, 5};
                legs[i] = {hip, knee,
                           knee + Point{-side * 2 + swing * 1.5, length * 0.52 + swing} + step * 0.3};
                footTurns[i] = side * 16 - swing * 4;
                break;
            }
            case Stance::Sitting: {
                const Point ankle{apart + side * (16 + length * 0.3), -2 + step.y * 0.3};
                // The legs lie out to the sides, drawn at about half their length, with the knees
                // bent upwards.
                legs[i] = reach(hip, ankle, 12 + length * 0.5, {0, -1});
                footTurns[i] = -side * (50 + swing * 5);
                break;
            }
            case Stance::Lying:
                legs[i] = reach(hip, hip + Point{side, length} + step * 0.5, length, {side, 0});
                break;
            case Stance::Carried:
                // The ankle hangs at 0.92 of the leg's length, which leaves the knee slightly
                // bent. The steps of the keys are ignored here.
                legs[i] =
                    reach(hip, hip + Point{side * 3 + swing * 6, length * 0.92}, length, {side * 0.3, 0});
                footTurns[i] = side * 22 - swing * 10;
                break;
        }
    }
}

void Skeleton::placeArms(const Setting& setting, const Moment& moment) {
    for (std::size_t i = 0; i < 2; ++i) {
        const Point wanted = moment.blend([&](const Key& key) { return handAt(setting, key, i); });
        const Point shoulder = arms[i].root;
        // handAt() does not limit a hand on the prop, so the reach is limited here. The shoulder
        // stays the same, and propAt() below still relies on it.
        arms[i] = reach(shoulder, within(wanted, shoulder, setting.build.arm + kStretch), setting.build.arm,
                        {kSides[i] * 0.6, 0.8});
    }
    Point at = moment.blend([&](const Key& key) { return propAt(setting, key); });
    const double flight = lengthOf(propAt(setting, moment.to) - propAt(setting, moment.from));
    // A parabola that is 0 at both keys and highest halfway: an arc of 0.5 over a flight of 80
    // lifts the prop by 40.
    at.y -= moment.to.arc * flight * 4 * moment.share * (1 - moment.share);
    prop = Matrix::moved(at) * propPosture(moment[kTip], moment[kShrink]);
}

Point Skeleton::locate(const Setting& setting, const Place& place, std::size_t limb) const {
    const Build& build = setting.build;
    // Limb 1 gets the offset mirrored, so that x counts outwards for both.
    const Point offset{place.offset.x * kSides[limb], place.offset.y}, shoulder = arms[limb].root;
    switch (place.anchor) {
        case Anchor::Shoulder: return shoulder + offset * (build.arm / Build::kChildArm);
        case Anchor::Body:
            return trunk.apply(Point{offset.x * build.limbs + turn * 4, offset.y * build.trunkScale()});
        case Anchor::Head: return head.apply(offset + Point{turn * 9, 0});
        case Anchor::Mouth: return head.apply(offset + Point{turn * 9, 28});
        case Anchor::To: return setting.to + offset;
        case Anchor::From: return setting.from + offset;
        case Anchor::Near: return within(setting.faced, shoulder, build.arm) + offset;
        // Rest lands here, and so do the anchors that name the prop or the hand, which have no
        // place of their own: they count as a hanging hand.
        default: break;
    }
    const bool onLap = setting.stance == Stance::Seated || setting.stance == Stance::Sitting;
    const Point hanging = onLap                               ? Point{0.02, 0.74}
                          : setting.stance == Stance::Carried ? Point{0.45, 0.8}
                                                              : Point{0.2, 0.92};
    // An arm of 50 hangs 17 outwards and 46 down when standing.
    return shoulder + Point{kSides[limb] * (hanging.x * build.arm + 7), hanging.y * build.arm} + offset;
}

Point Skeleton::handAt(const Setting& setting, const Key& key, std::size_t limb) const {
    const Place& place = key.hands[limb];
    if (place.anchor != Anchor::Prop && place.anchor != Anchor::Handle)
        return within(locate(setting, place, limb), arms[limb].root, setting.build.arm + kStretch);
    const Point size = setting.propSize;
    const Point grip = place.anchor == Anchor::Handle
                           ? handle(size)
                           : Point{kSides[limb] * (size.x * 0.42 + 2), size.y * 0.18};
    // The hands follow just 0.7 of the shrinking, so they close in on a vanishing prop without
    // meeting in its middle.
    return propAt(setting, key) + propPosture(key.numbers[kTip], key.numbers[kShrink] * 0.7).apply(grip) +
           place.offset;
}

Point Skeleton::propAt(const Setting& setting, const Key& key) const {
    const Build& build = setting.build;
    const Matrix posture = propPosture(key.numbers[kTip], key.numbers[kShrink]);
    switch (key.prop.anchor) {
        case Anchor::Rest: {
            // Low enough to leave the face free.
            const double y = std::max(-build.trunk * 0.42, setting.propSize.y / 2 - build.trunk - 2);
            return trunk.apply(Point{turn * 8, y} + key.prop.offset);
        }
        case Anchor::Hand:
            // Asks locate() and not handAt(), which would call back here for a hand on the prop
            // and never end. Taking off the handle puts the prop's lower end, not its middle, in
            // the hand.
            return within(locate(setting, key.hands[0], 0), arms[0].root, build.arm + kStretch) -
                   posture.apply(handle(setting.propSize));
        case Anchor::Mouth:
            // The middle hangs 0.42 of the height from the lips, along the prop's own tilt, so the
            // top stays there as it tips.
            return locate(setting, key.prop, 0) + posture.apply(Point{0, setting.propSize.y * 0.42});
        default: return locate(setting, key.prop, 0);
    }
}

void Skeleton::mirror() {
    const Matrix flip = Matrix::scaled(-1, 1);
    // Flipping on both sides mirrors places and angles but leaves what is drawn inside unmirrored.
    for (Matrix* matrix : {&root, &trunk, &head, &prop}) *matrix = flip * *matrix * flip;
    for (auto* limbs : {&arms, &legs})
        for (Limb& limb : *limbs)
            limb = {flip.apply(limb.root), flip.apply(limb.joint), flip.apply(limb.end)};
    // These count sideways and change sign; the nod, the lift and the gaze's height do not. Limb 0
    // stays the leading one, now on the left.
    for (double* number : {&turn, &gaze.x, &footTurns[0], &footTurns[1]}) *number = -*number;
}

}  // namespace merrimix::puppet
