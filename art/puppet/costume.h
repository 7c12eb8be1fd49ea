#pragma once

#include <array>

#include "art/puppet/face.h"

namespace merrimix::puppet {

enum Slot {
    kOutfit,
    kHair,
    kHat,
    kClip,
    kGlasses,
    kMask,
    kPaint,
    kBeard,
    kNecklace,
    kScarf,
    kApron,
    kBack,
    kShoes,
    kGloves,
    kSlots
};

inline constexpr std::string_view kSlotNames[kSlots] = {"outfit", "hair",  "hat",   "clip",     "glasses",
                                                        "mask",   "paint", "beard", "necklace", "scarf",
                                                        "apron",  "back",  "shoes", "gloves"};

/// One thing that is worn, or nothing.
struct Garment {
    DrawingPtr front, back;
    Matrix fit;
    DrawingPtr praying;  ///< gloves drawn as both palms pressed together, if they have that drawing

    void paint(const Painter& painter) const {
        if (front) painter.with(fit).draw(front);
    }
    void paintBack(const Painter& painter) const {
        if (back) painter.with(fit).draw(back);
    }
};

/// A length of arm or leg: a straight piece, and a disc for the joint that it starts at.
struct Bone {
    DrawingPtr shaft, joint;
};

/// Every drawing of one person in one set of clothes.
struct Costume {
    std::array<Garment, kSlots> worn;
    DrawingPtr head, ears, neck, body, skirt, sleeve, cuff, sock, hand, pointingHand, prayingHands;
    Bone upperArm, forearm, thigh, shin;
    Features features;

    /// `wears` maps slots to what goes over the person's and the outfit's own choices.
    static Costume read(const Value& person, const Value& wears, Library& library);
};

}  // namespace merrimix::puppet
