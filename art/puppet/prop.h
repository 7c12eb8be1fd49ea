#pragma once

#include "art/puppet/gesture.h"

namespace merrimix::puppet {

/// Something held: any look, be it a drawing, a creature or a baby.
struct Prop {
    std::shared_ptr<const Symbol> symbol;
    Matrix fit;  ///< puts its middle on the origin
    std::optional<Grip> grip;
    double side = 1;

    /// None, one, or one for each hand.
    static std::vector<Prop> readAll(const Value& holds, Library& library);
    /// Nothing if that is for the gesture to say.
    static std::optional<Grip> gripOf(const std::vector<Prop>& props);

    Point size() const;
    void paint(const Painter& painter, const Clip& clip) const;
};

/// What a pose names as `to` or `from`: an instance, a point, or nothing.
class Target {
public:
    Target(const Value& value, Library& library);

    /// Where the middle of a prop of that size belongs, in the coordinates of the clip's look.
    std::optional<Point> find(const Clip& clip, Point propSize) const;

private:
    std::string instance_;
    std::optional<Point> point_;
};

}  // namespace merrimix::puppet
