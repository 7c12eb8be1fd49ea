/*
 * Paints a person from back to front on a skeleton that is already worked out. paintBody covers
 * everything up to the forearms, and paintHands adds the hands and cuffs on top, so it has to come
 * second. Drawings are stretched to the build by matrices, and limbs are laid between their joints
 * by along(), so the order of the draw calls alone decides what covers what.
 */
#include "art/puppet/figure.h"

#include <cmath>

namespace merrimix::puppet {
namespace {

constexpr double kBoneLength = 24;  ///< as drawn
constexpr double kSkirtLength = 28;
constexpr double kWaist = 14;
constexpr double kLegThickness = 1.22;
constexpr int kBlinkEvery = 97, kBlinkTicks = 3;

/// Puts the origin at `at`, with the y axis running the way from `from` to `to`.
Matrix along(Point at, Point from, Point to) {
    const Point way = to - from;
    const double length = std::hypot(way.x, way.y);
    // Points that nearly coincide give no direction, and dividing by their distance could fail, so
    // the drawing is left unturned.
    if (length < 0.01) return Matrix::moved(at);
    return {way.y / length, -way.x / length, way.x / length, way.y / length, at.x, at.y};
}

// Gives 1 to the limb whose root lies further right and -1 to the one further left, for use as a
// mirroring scale.
double sideOf(const std::array<Limb, 2>& limbs, std::size_t index) {
    return limbs[index].root.x > limbs[1 - index].root.x ? 1 : -1;
}

}  // namespace

void Figure::paintBody(const Face& face) const {
    const Build& build = setting.build;
    costume.worn[kBack].paint(painter.with(skeleton.trunk * Matrix::moved({0, -build.trunk * 0.7}) *
                                           Matrix::scaled(build.width, build.trunkScale())));
    // Shifted against the head's turn, while the face moves with it, which makes the back of the
    // hat and hair seem to lie behind.
    const Painter behind = painter.with(skeleton.head * Matrix::moved({-skeleton.turn * 2, 0}));
    costume.worn[kHat].paintBack(behind.with(Matrix::moved({0, -32})));
    costume.worn[kHair].paintBack(behind);
    // Leg 0 comes second and so lies over leg 1.
    paintLeg(1);
    paintLeg(0);
    paintTrunk();
    // The upper arms go under the head and the forearms over it, so a raised arm passes in front
    // of the face.
    for (const Limb& arm : skeleton.arms) paintBone(costume.upperArm, arm.root, arm.joint, build.limbs);
    // Sleeves grow with the square root of the arm's length: an arm four times as long as a
    // child's makes them twice as long.
    for (const Limb& arm : skeleton.arms) {
        if (!costume.sleeve) break;
        painter
            .with(along(arm.root, arm.root, arm.joint) *
                  Matrix::scaled(build.limbs, std::sqrt(build.arm / Build::kChildArm)))
            .draw(costume.sleeve);
    }
    const Painter collar = painter.with(skeleton.trunk * Matrix::moved({skeleton.turn * 2, -build.trunk}) *
                                        Matrix::scaled(build.limbs));
    costume.worn[kNecklace].paint(collar);
    costume.worn[kScarf].paint(collar);
    paintHead(face);
    for (const Limb& arm : skeleton.arms) paintBone(costume.forearm, arm.joint, arm.end, build.limbs);
}

void Figure::paintHands() const {
    const Garment& gloves = costume.worn[kGloves];
    // Gloves without a praying drawing cannot be shown as one pair, so those hands are painted
    // apart even when the palms meet.
    if (key.palms && (!gloves.front || gloves.praying)) {
        // One pair of palms, upright on the trunk, where the two wrists meet.
        const auto& [hand, other] = skeleton.arms;
        const Point wrists{(hand.end.x + other.end.x) / 2, (hand.end.y + other.end.y) / 2};
        const Painter palms = painter.with(Matrix::moved(wrists) * Matrix::scaled(setting.build.limbs));
        if (gloves.front)
            palms.with(gloves.fit).draw(gloves.praying);
        else
            palms.draw(costume.prayingHands);
        return;
    }
    // Hand 0 is painted last, and it is the one that can point. Gloves replace the pointing hand
    // as well.
    for (const std::size_t index : {1u, 0u}) {
        const Limb& arm = skeleton.arms[index];
        const double size = setting.build.limbs;
        const Painter wrist = painter.with(along(arm.end, arm.joint, arm.end) *
                                           Matrix::scaled(size * sideOf(skeleton.arms, index), size));
        if (costume.worn[kGloves].front)
            costume.worn[kGloves].paint(wrist);
        else
            wrist.draw(index == 0 && key.points ? costume.pointingHand : costume.hand);
        if (costume.cuff) wrist.draw(costume.cuff);
    }
}

void Figure::paintBone(const Bone& bone, Point from, Point to, double thickness) const {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const Painter placed = painter.with(along(from, from, to));
    // The disc is scaled evenly and stays round. Only the shaft is stretched to the length, so a
    // bone 36 long scales it by 1.5 and keeps its thickness.
    placed.with(Matrix::scaled(thickness)).draw(bone.joint);
    placed.with(Matrix::scaled(thickness, length / kBoneLength)).draw(bone.shaft);
}

void Figure::paintLeg(std::size_t index) const {
    const Limb& leg = skeleton.legs[index];
    // Follows the mean of the limbs' and the body's scale: 1 and 1.2 give 1.22 * 1.1, about 1.34.
    const double size = setting.build.limbs, thickness = kLegThickness * (size + setting.build.width) / 2;
    paintBone(costume.shin, leg.joint, leg.end, thickness);
    paintBone(costume.thigh, leg.root, leg.joint, thickness * 1.08);
    const double knee = setting.stance == Stance::Seated ? 1.5 : 1.08;  // a seated person's lap
    // Painted after both bones to cover the seam at the knee, in the thigh's colour.
    painter.with(Matrix::moved(leg.joint) * Matrix::scaled(thickness * knee)).draw(costume.thigh.joint);
    if (costume.sock)
        painter.with(along(leg.end, leg.joint, leg.end) * Matrix::scaled(thickness)).draw(costume.sock);
    // Toes point outwards, until the person turns to one side.
    const bool turned = std::abs(skeleton.turn) > 0.75 && setting.stance != Stance::Sitting;
    const double toe = turned ? std::copysign(1.0, skeleton.turn) : sideOf(skeleton.legs, index);
    // The shoe is moved down before it is turned, so it turns about the ankle. Dividing by
    // kLegThickness keeps the extra thickness of legs out of its width.
    costume.worn[kShoes].paint(
        painter.with(Matrix::moved(leg.end) * Matrix::turned(skeleton.footTurns[index]) *
                     Matrix::moved({0, 8 * size}) * Matrix::scaled(toe * thickness / kLegThickness, size)));
}

void Figure::paintTrunk() const {
    const Build& build = setting.build;
    const Painter trunk = painter.with(skeleton.trunk);
    const Painter body = trunk.with(Matrix::scaled(build.width, build.trunkScale()));
    // The neck scales with the limbs, so a wide or long trunk does not distort it.
    trunk.with(Matrix::moved({0, -build.trunk}) * Matrix::scaled(build.limbs)).draw(costume.neck);
    body.draw(costume.body);
    if (costume.skirt) {
        const bool sits = setting.stance == Stance::Seated || setting.stance == Stance::Sitting;
        const double waist = kWaist * build.trunkScale(), hem = sits ? 9 * build.limbs : build.hem;
        // Stretched to reach from the waist, above the trunk's origin, to the hem below it: a
        // waist of 14 and a hem of 28 make 42, or 1.5 times the drawn length. Sitting people get a
        // short hem.
        trunk.with(Matrix::moved({0, -waist}) * Matrix::scaled(build.width, (waist + hem) / kSkirtLength))
            .draw(costume.skirt);
    }
    costume.worn[kApron].paint(body);
}

void Figure::paintHead(const Face& face) const {
    // Layers slide by their depth as the head turns or nods. At a turn of 1, the face moves by 9
    // and the crown by 1.35, while the ears go 2.7 the other way.
    const auto layer = [&](double depth) {
        return painter.with(skeleton.head *
                            Matrix::moved(Point{skeleton.turn * 9, skeleton.nod * 5} * depth));
    };
    const auto& worn = costume.worn;
    const int ticks = static_cast<int>(setting.ticks);
    const Painter front = layer(1), crown = layer(0.15);
    layer(-0.3).draw(costume.ears);
    layer(0).draw(costume.head);
    layer(0.7).draw(costume.features.cheeks);
    worn[kPaint].paint(layer(0.7));
    worn[kBeard].paint(layer(0.7));
    worn[kMask].paint(front);
    // Eyes shut for the last 3 of every 97 ticks.
    costume.features.paintEyes(front, face, skeleton.gaze, setting.build.eyes,
                               setting.blinks && ticks % kBlinkEvery >= kBlinkEvery - kBlinkTicks);
    // Hair comes after the eyes, so a fringe can fall over them, and the glasses and hat go over
    // the hair.
    worn[kHair].paint(crown);
    worn[kGlasses].paint(front.with(Matrix::moved({0, 7})));
    worn[kHat].paint(crown.with(Matrix::moved({0, -32})));
    worn[kClip].paint(crown.with(Matrix::moved({-28, -29})));
    paintExpression(front, face, ticks);
}

}  // namespace merrimix::puppet
