#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

bool shows(const Clip& clip) {
    for (const Clip* at = &clip; at; at = at->parent())
        if (!at->visible || at->alpha <= 0) return false;
    return true;
}

/// Whether the clip is drawn turned round, by itself or by what holds it.
bool turnedRound(const Clip& clip) {
    bool turned = false;
    for (const Clip* at = &clip; at; at = at->parent()) turned ^= at->scaleX < 0;
    return turned;
}

/// Each open request bubble on the stage: a clip whose people look with open eyes and that holds the
/// request's picture.
void forEachOpenBubble(const Clip& clip, const std::function<void(const Clip&, const Clip&)>& visit) {
    const std::string* eyes = clip.trait("eyes");
    const bool own = eyes && *eyes == "open" && (!clip.parent() || clip.parent()->trait("eyes") != eyes);
    if (own && clip.currentFrame() != 1 && shows(clip))
        if (const Clip* picture = clip.find("hint")) visit(clip, *picture);
    for (const ClipPtr& child : clip.children()) forEachOpenBubble(*child, visit);
}

// Every request reads the same way, whichever side its tail comes from: the thing on the left, the arrow
// pointing right, and where it goes on the right. A bubble turned round to put its tail on the other side
// must not turn its picture with it.
class RequestBubbles : public testing::TestWithParam<std::string> {};

TEST_P(RequestBubbles, ReadFromLeftToRightWhereverTheirTailIs) {
    const std::string& game = GetParam();
    Driver driver;
    std::map<std::string, std::string> faults;  // by "level N BUBBLE", the picture it showed
    WalkOptions options;
    options.tapping = [&](int level, const Clip&) {
        forEachOpenBubble(driver.stage().root(), [&](const Clip& bubble, const Clip& picture) {
            if (turnedRound(picture))
                faults.try_emplace("level " + std::to_string(level) + " " + bubble.name,
                                   picture.currentLabel());
        });
    };
    Walker(driver, game, options).walk();
    for (const auto& [where, picture] : faults)
        ADD_FAILURE() << game << ", " << where << " shows \"" << picture << "\" turned round";
}

// An open bubble stays whole on the screen, a little clear of its edges, and below the top bar's buttons,
// which it must not touch.
constexpr double kEdge = 4, kBelowTheBar = 50;

TEST_P(RequestBubbles, StayWholeOnTheScreenBelowTheTopBar) {
    const std::string& game = GetParam();
    Driver driver;
    std::map<std::string, std::string> faults;
    WalkOptions options;
    options.tapping = [&](int level, const Clip&) {
        forEachOpenBubble(driver.stage().root(), [&](const Clip& bubble, const Clip& picture) {
            const Rect r = bubble.bounds();
            if (r.x < kEdge || r.y < kBelowTheBar || r.x + r.width > kStageRect.width - kEdge ||
                r.y + r.height > kStageRect.height - kEdge)
                faults.try_emplace(
                    "level " + std::to_string(level) + " " + bubble.name + " " + picture.currentLabel(),
                    std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
                        std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)));
        });
    };
    Walker(driver, game, options).walk();
    for (const auto& [where, box] : faults) ADD_FAILURE() << game << ", " << where << " at " << box;
}

/// The finger's rings in a tap's picture, with the thing that they stand on, or none.
std::optional<std::pair<Point, const Clip*>> tapOn(const Clip& clip) {
    if (clip.parent() && clip.children().empty()) {
        Picture picture;
        clip.paint({.picture = picture,
                    .matrix = clip.parent()->stageMatrix() * clip.parent()->symbol().content,
                    .view = {-999, -999, 2000, 2000}});
        const auto* drawing = picture.size() == 1 ? std::get_if<DrawingPtr>(&picture[0].what) : nullptr;
        if (drawing && (*drawing)->name == "tap-rings")
            return std::pair{picture[0].matrix.apply((*drawing)->box.centre()),
                             clip.parent()->children().front().get()};
    }
    for (const ClipPtr& child : clip.children())
        if (const auto found = tapOn(*child)) return found;
    return std::nullopt;
}

// A tap's finger lands on the thing that its picture shows, where the game sets it: a finger beside the
// thing, or one set as if the thing were drawn at another size, points at nothing.
TEST_P(RequestBubbles, PutTheFingerOfATapOnTheThing) {
    const std::string& game = GetParam();
    Driver driver;
    std::map<std::string, std::string> faults;
    WalkOptions options;
    options.tapping = [&](int level, const Clip&) {
        forEachOpenBubble(driver.stage().root(), [&](const Clip&, const Clip& picture) {
            const auto tap = tapOn(picture);
            if (!tap) return;
            const auto [at, thing] = *tap;
            const Rect on = thing->bounds();
            constexpr double kSlack = 3;
            if (at.x < on.x - kSlack || at.x > on.right() + kSlack || at.y < on.y - kSlack ||
                at.y > on.bottom() + kSlack)
                faults.try_emplace("level " + std::to_string(level) + " " + picture.currentLabel(),
                                   "the finger at " + std::to_string(int(at.x)) + "," +
                                       std::to_string(int(at.y)) + " lies off its thing at " +
                                       std::to_string(int(on.x)) + "," + std::to_string(int(on.y)) + " " +
                                       std::to_string(int(on.width)) + "x" + std::to_string(int(on.height)));
        });
    };
    Walker(driver, game, options).walk();
    for (const auto& [where, fault] : faults)
        ADD_FAILURE()
            << game << ", " << where << ": " << fault
            << " (a finger is a point of the thing, in the coordinates that the thing is written in)";
}

/// The names of the drawings that a picture in a bubble shows.
std::set<std::string> drawingsIn(const Clip& picture) {
    std::set<std::string> names;
    Picture painted;
    picture.paint({.picture = painted,
                   .matrix = picture.parent() ? picture.parent()->stageMatrix() : Matrix{},
                   .view = {-999, -999, 2000, 2000}});
    for (const Stroke& stroke : painted)
        if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) names.insert((*drawing)->name);
    return names;
}

// A rub reads as the one stroke that every game shows, the palm at both ends of its way under the arrow with
// a head at each end, and never as a tap: some open bubble shows it, without a tapping finger, whenever she
// rubs, and none shows it when she taps. A bubble with a hand of its own, or a finger on her, read as a pat
// or a tap.
TEST_P(RequestBubbles, ShowEveryRubAsTheStrokeAndNoTapAsOne) {
    const std::string& game = GetParam();
    Driver driver;
    std::map<std::string, std::string> faults;
    const auto stroke = [](const std::set<std::string>& drawn) {
        return drawn.contains("stroking-palm") && drawn.contains("stroke-arrow");
    };
    WalkOptions options;
    options.rubbing = [&](int level, const Clip& place) {
        bool shown = false;
        forEachOpenBubble(driver.stage().root(), [&](const Clip&, const Clip& picture) {
            const std::set<std::string> drawn = drawingsIn(picture);
            shown = shown || (stroke(drawn) && !drawn.contains("tap-finger"));
        });
        if (!shown)
            faults.try_emplace("level " + std::to_string(level) + " rub on " + place.name,
                               "no bubble shows the stroke alone");
    };
    options.tapping = [&](int level, const Clip& thing) {
        forEachOpenBubble(driver.stage().root(), [&](const Clip& bubble, const Clip& picture) {
            if (stroke(drawingsIn(picture)))
                faults.try_emplace("level " + std::to_string(level) + " tap on " + thing.name,
                                   bubble.name + " shows the stroke as \"" + picture.currentLabel() + "\"");
        });
    };
    Walker(driver, game, options).walk();
    for (const auto& [where, fault] : faults) ADD_FAILURE() << game << ", " << where << ": " << fault;
}

/// Each drawing of that name that the stage shows outside every open bubble, as it is painted.
std::vector<Stroke> drawnOutsideTheBubbles(const Clip& root, const std::string& name) {
    std::vector<Rect> bubbles;
    forEachOpenBubble(root, [&](const Clip& bubble, const Clip&) { bubbles.push_back(bubble.bounds()); });
    Picture painted;
    root.paint({.picture = painted, .view = {-999, -999, 2000, 2000}});
    std::vector<Stroke> found;
    for (const Stroke& stroke : painted) {
        const auto* drawing = std::get_if<DrawingPtr>(&stroke.what);
        if (!drawing || (*drawing)->name != name) continue;
        const Point at = stroke.matrix.apply((*drawing)->box.centre());
        if (std::ranges::none_of(bubbles, [&](const Rect& bubble) { return bubble.contains(at); }))
            found.push_back(stroke);
    }
    return found;
}

Point centreOf(const Stroke& stroke) {
    return stroke.matrix.apply(std::get<DrawingPtr>(stroke.what)->box.centre());
}

double apart(const Stroke& one, const Stroke& other) {
    const Point way = centreOf(one) - centreOf(other);
    return std::hypot(way.x, way.y);
}

// The hint of a rub in the scene goes the way that the bubble's stroke goes, side to side: its arrow lies as
// the bubble's arrow lies, and its palm at the far end of its way, faint, lies beside the one that moves and
// not above it. A hint going up and down while the bubble's stroke went across read as another rub.
TEST_P(RequestBubbles, HintEveryRubTheWayItsBubbleStrokes) {
    const std::string& game = GetParam();
    Driver driver;
    std::map<std::string, std::string> faults;
    WalkOptions options;
    options.rubbing = [&](int level, const Clip& place) {
        const std::string where = "level " + std::to_string(level) + " rub on " + place.name;
        for (const Stroke& arrow : drawnOutsideTheBubbles(driver.stage().root(), "stroke-arrow"))
            if (std::abs(arrow.matrix.b) > std::abs(arrow.matrix.a))
                faults.try_emplace(where, "the hint's arrow stands up and down");
        const std::vector<Stroke> palms = drawnOutsideTheBubbles(driver.stage().root(), "stroking-palm");
        for (const Stroke& faint : palms) {
            if (faint.alpha > 0.8) continue;
            const Stroke* bold = nullptr;
            for (const Stroke& palm : palms)
                if (palm.alpha > 0.8 && (!bold || apart(palm, faint) < apart(*bold, faint))) bold = &palm;
            if (!bold) continue;
            const Point way = centreOf(*bold) - centreOf(faint);
            if (std::abs(way.y) > std::abs(way.x))
                faults.try_emplace(where, "the hint's palm goes up and down");
        }
    };
    Walker(driver, game, options).walk();
    for (const auto& [where, fault] : faults) ADD_FAILURE() << game << ", " << where << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(Games, RequestBubbles, testing::ValuesIn(gamesWithWalkthroughs()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace merrimix
