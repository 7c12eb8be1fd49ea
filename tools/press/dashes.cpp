/*
 * Replaces a dashed stroke by separate pieces of plain path. Control runs from cutDashes through
 * runsOf, which flattens the shape into polylines, then dashesOf, which walks them against the
 * pattern from lengthsOf, and pathOf, which writes the pieces back as path data. Because curves
 * become short straight segments first, the cutting deals with straight lines alone. Path data,
 * point lists, patterns and offsets are read by the same cursor, Numbers. The walk needs a pattern
 * with at least one positive length, so isDashed has to be asked before cutDashes is called.
 */
#include "tools/press/dashes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace merrimix {
namespace {

struct Point {
    double x = 0, y = 0;
};

// The point at t = 0 is a and at t = 1 is b. The curves below are built by nesting this.
Point between(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
double distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

using Run = std::vector<Point>;  // one subpath, as a polyline

/// Reads the numbers of an attribute in turn: "M-20-158Q4-144 28-150", "10,5 2".
class Numbers {
public:
    // Keeps a view, so the text has to outlive the reader.
    explicit Numbers(std::string_view text) : text_(text) {}

    // Moves past spaces and commas even when the answer is false; command() and done() call it for
    // that effect alone.
    bool more() {
        while (at_ < text_.size() &&
               (std::isspace(static_cast<unsigned char>(text_[at_])) || text_[at_] == ','))
            ++at_;
        return at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) ||
                                      text_[at_] == '-' || text_[at_] == '+' || text_[at_] == '.');
    }

    double next() {
        if (!more()) throw std::runtime_error("expected a number in \"" + std::string(text_) + "\"");
        // std::from_chars takes a minus sign but no plus, so a plus is stepped over here.
        if (text_[at_] == '+') ++at_;
        double value = 0;
        // Parsing stops at the first character that cannot belong to the number, which is what
        // separates "-20-158" into -20 and -158 without a space.
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
        if (error != std::errc())
            throw std::runtime_error("expected a number in \"" + std::string(text_) + "\"");
        at_ = static_cast<std::size_t>(end - text_.data());
        return value;
    }

    /// The next command letter, or 0 where the numbers go on under the last one.
    char command() {
        more();
        if (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_]))) return text_[at_++];
        return 0;
    }

    bool done() {
        more();
        return at_ >= text_.size();
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// Segments to a Bézier curve, whatever its size.
constexpr int kCurveSteps = 16;

// Resolves each command to absolute points and appends them to the current run. A move starts a
// new run, and so does closing a subpath.
std::vector<Run> runsOfPath(std::string_view d) {
    std::vector<Run> runs;
    Numbers in(d);
    Point pen, start, control;  // control: the last curve's second control point, for T and S
    char last = 0;
    const auto to = [&](Point p) {
        // Drawing before any move starts a run at the pen, which is then still at 0,0.
        if (runs.empty()) runs.push_back({pen});
        runs.back().push_back(p);
        pen = p;
    };
    while (!in.done()) {
        char command = in.command();
        if (command == 0) {
            if (last == 0)
                throw std::runtime_error("a path must start with a command: \"" + std::string(d) + "\"");
            // Numbers without a letter repeat the last command, except that a move goes on as
            // lines: "M0 0 10 0" draws a line to 10,0.
            command = last == 'M' ? 'L' : last == 'm' ? 'l' : last;
        }
        const bool relative = std::islower(static_cast<unsigned char>(command));
        // Taken once for the command, before the pen moves, so all the points of a relative curve
        // count from where the curve begins.
        const Point base = relative ? pen : Point{};
        const auto point = [&] {
            const double x = in.next();
            return Point{base.x + x, base.y + in.next()};
        };
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        const char before = static_cast<char>(std::toupper(static_cast<unsigned char>(last)));
        // Any value does for commands that are not curves: T and S look at `control` only when the
        // command before was of their own kind.
        Point next_control = pen;
        switch (upper) {
            case 'M':
                pen = start = point();
                runs.push_back({pen});
                break;
            case 'L': to(point()); break;
            case 'H': to({in.next() + (relative ? pen.x : 0), pen.y}); break;
            case 'V': to({pen.x, in.next() + (relative ? pen.y : 0)}); break;
            case 'Q':
            case 'T': {
                // A copy, because to() moves the pen at each step while the curve still needs its
                // first point.
                const Point from = pen;
                // T mirrors the last control point in the pen: with the pen at 10,0 and the
                // control at 5,5 it takes 15,-5. After anything but Q or T it takes the pen
                // itself.
                const Point c = upper == 'Q' ? point()
                                : (before == 'Q' || before == 'T')
                                    ? Point{2 * pen.x - control.x, 2 * pen.y - control.y}
                                    : pen;
                const Point end = point();
                for (int step = 1; step <= kCurveSteps; ++step) {
                    const double t = double(step) / kCurveSteps;
                    // Interpolating between the points of both legs gives the point of the
                    // quadratic curve at t. The last step has t = 1, which leaves the pen at the
                    // end point.
                    to(between(between(from, c, t), between(c, end, t), t));
                }
                next_control = c;
                break;
            }
            case 'C':
            case 'S': {
                const Point from = pen;
                // S mirrors as T does, but only the second control point of a C or S.
                const Point c1 = upper == 'C' ? point()
                                 : (before == 'C' || before == 'S')
                                     ? Point{2 * pen.x - control.x, 2 * pen.y - control.y}
                                     : pen;
                const Point c2 = point();
                const Point end = point();
                for (int step = 1; step <= kCurveSteps; ++step) {
                    const double t = double(step) / kCurveSteps;
                    // The cubic curve takes one more round of interpolation than the quadratic:
                    // three legs, then two, then the point.
                    const Point a = between(from, c1, t), b = between(c1, c2, t), c = between(c2, end, t);
                    to(between(between(a, b, t), between(b, c, t), t));
                }
                next_control = c2;
                break;
            }
            case 'Z':
                to(start);
                // Whatever is drawn after a close without a move goes on from the subpath's start,
                // in a run of its own.
                runs.push_back({start});
                break;
            case 'A': throw std::runtime_error("a dashed path may not use arcs: \"" + std::string(d) + "\"");
            default:
                throw std::runtime_error(std::string("unknown path command '") + command + "' in \"" +
                                         std::string(d) + "\"");
        }
        // Set only after the switch, since T and S still read the previous value inside it.
        control = next_control;
        last = command;
    }
    // Drops runs that hold nothing but their starting point, such as the one that a final Z opens.
    std::erase_if(runs, [](const Run& run) { return run.size() < 2; });
    return runs;
}

// A missing attribute counts as 0.
double number(pugi::xml_node shape, const char* name) {
    return shape.attribute(name).as_double(0);
}

/// An ellipse from its rightmost point, clockwise, as SVG starts it.
Run ellipse(Point centre, double rx, double ry, double from = 0, double to = 2 * std::numbers::pi) {
    // The approximate length of the arc: the angle times the mean of the radii.
    const double around = std::abs(to - from) * (rx + ry) / 2;
    // About one step for every 1.5 units, within limits. A full circle of radius 30 is some 188
    // long and gets 125 steps; one of radius 1 would get 4 and is raised to 8.
    const int steps = std::clamp(static_cast<int>(around / 1.5), 8, 720);
    Run run;
    for (int step = 0; step <= steps; ++step) {
        const double angle = from + (to - from) * step / steps;
        run.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
    }
    return run;
}

// Goes clockwise from the left end of the top side. The straight sides need no code of their own:
// each is the segment between the end of one corner's arc and the start of the next.
Run rectangle(pugi::xml_node shape) {
    const double x = number(shape, "x"), y = number(shape, "y");
    const double w = number(shape, "width"), h = number(shape, "height");
    // A radius that is not given takes the value of the other, and both are 0 if neither is.
    double rx = shape.attribute("rx") ? number(shape, "rx") : number(shape, "ry");
    double ry = shape.attribute("ry") ? number(shape, "ry") : rx;
    // A radius reaches at most to the middle of its side: with a width of 20, an rx of 15 becomes
    // 10.
    rx = std::clamp(rx, 0.0, w / 2);
    ry = std::clamp(ry, 0.0, h / 2);
    constexpr double q = std::numbers::pi / 2;
    Run run{{x + rx, y}};
    const auto corner = [&](Point centre, double from) {
        const Run arc = ellipse(centre, rx, ry, from, from + q);
        run.insert(run.end(), arc.begin(), arc.end());
    };
    // With y pointing down, growing angles turn clockwise: from -q this arc goes from the top to
    // the right. Square corners give points on one spot, whose segments of no length are never
    // cut.
    corner({x + w - rx, y + ry}, -q);
    corner({x + w - rx, y + h - ry}, 0);
    corner({x + rx, y + h - ry}, q);
    corner({x + rx, y + ry}, 2 * q);
    run.push_back({x + rx, y});
    return run;
}

std::vector<Run> runsOf(pugi::xml_node shape) {
    const std::string_view tag = shape.name();
    if (tag == "path") return runsOfPath(shape.attribute("d").value());
    if (tag == "line")
        return {{{number(shape, "x1"), number(shape, "y1")}, {number(shape, "x2"), number(shape, "y2")}}};
    if (tag == "circle")
        return {ellipse({number(shape, "cx"), number(shape, "cy")}, number(shape, "r"), number(shape, "r"))};
    if (tag == "ellipse")
        return {
            ellipse({number(shape, "cx"), number(shape, "cy")}, number(shape, "rx"), number(shape, "ry"))};
    if (tag == "rect") return {rectangle(shape)};
    if (tag == "polyline" || tag == "polygon") {
        Run run;
        Numbers in(shape.attribute("points").value());
        while (in.more()) {
            const double x = in.next();
            run.push_back({x, in.next()});
        }
        // The closing side is made explicit by repeating the first point, so that dashes run along
        // it too.
        if (tag == "polygon" && !run.empty()) run.push_back(run.front());
        return {run};
    }
    throw std::runtime_error("cannot dash a <" + std::string(tag) + ">");
}

// Negative lengths count as 0. Reading stops quietly at the first thing that is not a number.
std::vector<double> lengthsOf(std::string_view pattern) {
    std::vector<double> lengths;
    Numbers in(pattern);
    while (in.more()) lengths.push_back(std::max(0.0, in.next()));
    if (lengths.size() % 2) lengths.insert(lengths.end(), lengths.begin(), lengths.end());
    return lengths;
}

/// Cuts each run into its dashes, the pattern starting anew on each.
std::vector<Run> dashesOf(const std::vector<Run>& runs, const std::vector<double>& lengths, double offset) {
    double cycle = 0;
    for (const double length : lengths) cycle += length;
    std::vector<Run> dashes;
    for (const Run& run : runs) {
        std::size_t index = 0;
        // Finds where in the pattern the run starts. With lengths 5 3 and offset 6, the 5 is used
        // up and 1 remains, so the run starts in the gap with 2 of its 3 to go. An offset of -2
        // becomes 6 and gives the same.
        double left = std::fmod(offset, cycle);
        if (left < 0) left += cycle;
        while (left > 0 && left >= lengths[index])
            left -= lengths[index], index = (index + 1) % lengths.size();
        left = lengths[index] - left;  // of the dash or gap that the run starts in
        // Even entries are dashes, odd ones gaps.
        bool on = index % 2 == 0;
        Run dash;
        if (on) dash.push_back(run.front());
        const auto finish = [&](Point along) {
            // A dash of no length is a dot under a round cap: give it a length that the rasteriser keeps.
            if (dash.size() == 2 && distance(dash[0], dash[1]) < 1e-3)
                dash[1] = between(dash[0], along, 1e-2);
            // A run of a single point leaves a dash of one point, which is dropped here.
            if (dash.size() >= 2) dashes.push_back(dash);
            dash.clear();
        };
        for (std::size_t i = 1; i < run.size(); ++i) {
            const Point a = run[i - 1], b = run[i];
            const double length = distance(a, b);
            double done = 0;
            // With lengths 5 3, a segment of 20 is cut at 5, 8, 13 and 16, and the dash begun at
            // 16 has 1 left for the next segment. The comparison is strict, so a change that falls
            // exactly on b waits for the next segment, and a segment of no length never reaches
            // the division.
            while (length - done > left) {
                done += left;
                const Point cut = between(a, b, done / length);
                // A point one unit further along, or b where that is nearer. It gives a dash of no
                // length a direction to be stretched in.
                const Point ahead = between(a, b, std::min(1.0, done / length + 1 / std::max(length, 1.0)));
                if (on) {
                    dash.push_back(cut);
                    finish(ahead);
                } else {
                    dash = {cut};
                }
                on = !on;
                index = (index + 1) % lengths.size();
                left = lengths[index];
            }
            left -= length - done;
            // Keeps the corner as a point of the dash.
            if (on) dash.push_back(b);
        }
        // The end of the run cuts short a dash that is still open.
        if (on) finish(run.back());
    }
    return dashes;
}

// One subpath to a run, its later points all under a single L, as in "M0 0L5 0 8 2". Each run
// needs at least one point.
std::string pathOf(const std::vector<Run>& runs) {
    std::ostringstream d;
    d.precision(6);
    for (const Run& run : runs) {
        d << 'M' << run[0].x << ' ' << run[0].y;
        for (std::size_t i = 1; i < run.size(); ++i) d << (i == 1 ? "L" : " ") << run[i].x << ' ' << run[i].y;
    }
    return d.str();
}

// These attributes describe the old outline and are not carried over to the path of dashes, which
// gets a `d` of its own.
bool isGeometry(std::string_view name) {
    for (const std::string_view geometry :
         {"d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1", "x2", "y2", "points"})
        if (name == geometry) return true;
    return false;
}

}  // namespace

// False also where all lengths are 0 or none can be read, which keeps such patterns away from
// dashesOf, where the cycle is a divisor.
bool isDashed(std::string_view pattern) {
    if (pattern.empty() || pattern == "none") return false;
    const std::vector<double> lengths = lengthsOf(pattern);
    return std::ranges::any_of(lengths, [](double length) { return length > 0; });
}

void cutDashes(pugi::xml_node shape, std::string_view pattern, std::string_view offset) {
    // Removed before the attributes are copied, so that neither the shape nor the new path carries
    // a pattern. `pattern` and `offset` are views and must not point into these two attributes.
    shape.remove_attribute("stroke-dasharray");
    shape.remove_attribute("stroke-dashoffset");
    const std::vector<Run> dashes =
        dashesOf(runsOf(shape), lengthsOf(pattern), offset.empty() ? 0 : Numbers(offset).next());

    // Directly after the shape, so that the dashes are painted over its fill and under the next
    // sibling.
    pugi::xml_node stroke = shape.parent().insert_child_after("path", shape);
    for (const pugi::xml_attribute attribute : shape.attributes())
        if (!isGeometry(attribute.name()) && std::string_view(attribute.name()) != "fill")
            stroke.append_attribute(attribute.name()) = attribute.value();
    // Without this, a dash that bends would be filled as an area.
    stroke.append_attribute("fill") = "none";
    stroke.append_attribute("d") = pathOf(dashes).c_str();

    const std::string_view fill = shape.attribute("fill").value();
    // Only the shape's own fill attribute decides. A shape without one stays, with its stroke
    // turned off, as its fill may come from a group or the default; a line has no area to fill.
    if (fill == "none" || std::string_view(shape.name()) == "line")
        shape.parent().remove_child(shape);
    else
        shape.attribute("stroke") ? void(shape.attribute("stroke") = "none")
                                  : void(shape.append_attribute("stroke") = "none");
}

}  // namespace merrimix
