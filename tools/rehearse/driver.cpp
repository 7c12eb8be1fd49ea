/*
 * Plays the app step by step: input goes in through `point`, time passes in `tick`, and clips are
 * looked up in the stage's tree. Errors that the app logs gather in a trap; opening, ticking,
 * signalling and drawing end by throwing them as one `Mishap`, so that a run stops at the step
 * that logged them. Where `steering` is set, ticks and pointing go to it instead of straight to
 * the stage. The driver's camera is made when something is first drawn, so an undrawn run does
 * without it.
 */
#include "tools/rehearse/driver.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <ranges>

#include "flow/scene.h"
#include "platform/mixer_audio.h"

namespace merrimix {

void openSound(MixerAudio& audio) {
    // Where the sound is first used, as the hub plays its music.
    ErrorTrap trap;
    // Both calls run under the trap, and what it catches is printed, not thrown, so that a machine
    // without sound can go on.
    audio.open();
    audio.collectGarbage();
    for (const std::string& error : trap.take()) std::cerr << "merrimix: " << error << '\n';
}

namespace {

constexpr double kFingertip = 32;  // the side of the least square that a small child can hit
constexpr int kProbes = 15;        // along each side of a clip

// A clip counts as within itself, and a null `inner` is within nothing.
bool isWithin(const Clip* inner, const Clip& outer) {
    while (inner && inner != &outer) inner = inner->parent();
    return inner != nullptr;
}

/// Why `area`, which is the clip's, cannot be reached on the stage, or "" where it can.
std::string outOfSight(const Clip& clip, const Rect& area) {
    if (!clip.shown()) return " is hidden";
    if (area.empty()) return " is blank";
    if (!area.overlaps(kStageRect)) return " is off the stage";
    return "";
}

/// The part of `area`, which is the clip's, that lies on the stage.
Rect inSight(const Clip& clip, const Rect& area) {
    if (const std::string why = outOfSight(clip, area); !why.empty()) throw Mishap(clip.name + why);
    return area.intersected(kStageRect);
}

}  // namespace

// Whatever `given` leaves out falls back on the driver's own. Where another audio is given, the
// driver's `audio` hears nothing of the app, so its records say nothing about the run.
Driver::Driver(std::uint64_t seed, const Surroundings& given)
    : files_(given.files ? *given.files : diskFiles_),
      modules_(given.modules.value_or(programFolder() / "modules")),
      app_({files_, given.audio ? *given.audio : audio, given.device ? *given.device : device,
            given.storage ? *given.storage : storage, analytics, modules_},
           Settings{}) {
    stage().random() = Random(seed);
}

void Driver::open(const std::string& game, int level) {
    app_.openGame(game);
    // The load has to be finished before the hub is asked for its game, or a slow load would look
    // like a failed one.
    modules_.finish();
    if (!app_.hub().game()) {
        // The trap is emptied because this `Mishap` stands for the failure; errors left in it
        // would be thrown by a later, unrelated step.
        trap_.take();
        throw Mishap("the game " + game + " does not load");
    }
    if (level > 0) app_.openLevel(level);
    throwLoggedErrors();
}

void Driver::tick(int count) {
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (steering) {
            steering->tick();
        } else {
            modules_.finish();  // so that a run does not depend on how long a load takes
            stage().tick();
        }
        // Taken before the sounds, the check for errors and the hook, so that `took` covers the
        // app's own tick, along with any load it had to wait for.
        const Duration took = std::chrono::steady_clock::now() - start;
        audio.tick();
        // Comes before the hook: a tick that logged an error throws and is not passed to
        // `afterTick`.
        throwLoggedErrors();
        if (afterTick) afterTick(took);
    }
}

void Driver::signal(Signal signal) {
    stage().signal(signal);
    throwLoggedErrors();
}

void Driver::throwLoggedErrors() {
    std::string all;
    // `take` hands the errors over, so each is thrown once. Two of them are joined as "first;
    // second".
    for (const std::string& error : trap_.take()) all += (all.empty() ? "" : "; ") + error;
    if (!all.empty()) throw Mishap(all);
}

std::vector<Clip*> Driver::clips() {
    std::vector<Clip*> all{&stage().root()};
    // The list grows while it is walked, level by level from the root, so it needs an index:
    // `push_back` may move the elements and would invalidate an iterator. Among siblings the last
    // child comes first.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (const ClipPtr& child : all[i]->children() | std::views::reverse) all.push_back(child.get());
    return all;
}

// For "box.lid.knob", any clip in the tree named "box" may be the start, and "lid.knob" is then
// looked up from it. The first match that shows wins; failing that, the first hidden one is
// returned, so a caller that needs it on view must still check `shown`.
Clip* Driver::find(std::string_view path) {
    const std::size_t dot = path.find('.');
    Clip* hidden = nullptr;
    for (Clip* clip : clips()) {
        if (clip->name != path.substr(0, dot)) continue;
        Clip* found = dot == path.npos ? clip : clip->find(path.substr(dot + 1));
        if (found && found->shown()) return found;
        if (!hidden) hidden = found;
    }
    return hidden;
}

Clip* Driver::findOutermost(std::string_view name) {
    const auto depth = [](const Clip* clip) {
        int ancestors = 0;
        for (; clip->parent(); clip = clip->parent()) ++ancestors;
        return ancestors;
    };
    Clip* outermost = nullptr;
    for (Clip* clip : clips())
        if (clip->name == name && (!outermost || depth(clip) < depth(outermost))) outermost = clip;
    return outermost;
}

Clip& Driver::get(std::string_view path) {
    if (Clip* clip = find(path)) return *clip;
    throw Mishap("there is no " + std::string(path));
}

// Compares the centres of the boxes as they lie on the stage, after the stroke's matrix. Of two
// equally near the earlier stroke is kept, and without any such drawing the result is empty.
std::optional<Rect> Driver::drawnNear(std::string_view drawing, Point near) {
    const auto distance = [&](const Rect& box) {
        return std::hypot(box.centre().x - near.x, box.centre().y - near.y);
    };
    std::optional<Rect> nearest;
    for (const Stroke& stroke : stage().picture())
        if (const auto* drawn = std::get_if<DrawingPtr>(&stroke.what); drawn && (*drawn)->name == drawing) {
            const Rect box = stroke.matrix.apply((*drawn)->box);
            if (!nearest || distance(box) < distance(*nearest)) nearest = box;
        }
    return nearest;
}

// Draws the stage with the clip and again without it, and keeps the colours of the points that
// differ, row by row: the point (x, y) is at y * width + x. A point where the clip is covered, or
// has the very colour of what lies behind it, comes out empty.
std::vector<std::optional<Colour>> Driver::drawnBy(std::string_view path) {
    const auto width = static_cast<int>(kStageRect.width), height = static_cast<int>(kStageRect.height);
    std::vector<std::optional<Colour>> drawn(static_cast<std::size_t>(width * height));
    Clip& clip = get(path);
    // Returning here also keeps a hidden clip hidden, since the `show` below would otherwise leave
    // it visible.
    if (!clip.visible) return drawn;
    Camera camera(files_, width, height, Camera::Drawn::InSoftware);
    camera.draw(stage().picture());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) drawn[static_cast<std::size_t>(y * width + x)] = camera.pixel(x, y);
    clip.hide();
    camera.draw(stage().picture());
    clip.show();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (auto& point = drawn[static_cast<std::size_t>(y * width + x)]; point == camera.pixel(x, y))
                point.reset();
    return drawn;
}

bool Driver::shows(std::string_view path) {
    const Clip* clip = find(path);
    return clip && clip->shown();
}

std::string Driver::askedIn(std::string_view name, const std::string& rest) {
    const Clip* bubble = findOutermost(name);
    if (!bubble || !bubble->shown()) return "";
    const Clip* picture = bubble->find("hint");
    if (!picture) return bubble->currentLabel();
    // A hint inside the bubble counts only while the bubble is at `rest`; until then the answer is
    // empty, as if nothing were asked.
    return bubble->at(rest) ? picture->currentLabel() : "";
}

Game& Driver::game() {
    auto* game = dynamic_cast<Game*>(app_.hub().game());
    if (!game) throw Mishap("no game is loaded");
    return *game;
}

Game::State Driver::state() {
    auto* game = dynamic_cast<Game*>(app_.hub().game());
    return game ? game->GameState() : Game::State::None;
}

bool Driver::tickUntil(const std::function<bool()>& shown, int limit) {
    // The condition is asked before the first tick, so one that already holds costs no time. It is
    // asked again for the result, so it must not change anything: with a limit of 3 it can be
    // called five times.
    for (int ticks = 0; !shown() && ticks < limit; ++ticks) tick();
    return shown();
}

Clip* Driver::findSymbol(std::string_view prefix) {
    for (Clip* clip : clips())
        if (clip->symbol().name.starts_with(prefix)) return clip;
    return nullptr;
}

bool Driver::plays(std::string_view scene) {
    const auto* game = dynamic_cast<const Game*>(app_.hub().game());
    const Scene* step = game ? game->playing() : nullptr;
    return step && step->symbol().name == scene;
}

Clip* Driver::carried() {
    for (Clip* clip : clips())
        if (clip->dragged() && clip->shown()) return clip;
    return nullptr;
}

// Tries a grid of points over the part of the press area that lies on the stage, and returns the
// hit nearest to its centre. A point counts if a press there would go to the clip or to something
// inside it.
Point Driver::reach(const Clip& clip) {
    const Rect area = inSight(clip, clip.pressArea());
    std::vector<Point> hits;
    for (int row = 0; row < kProbes; ++row) {
        for (int column = 0; column < kProbes; ++column) {
            // Half a step in from the edge: over a width of 150 the probes stand at 5, 15, 25 and
            // so on up to 145.
            const Point probe{area.x + area.width * (column + 0.5) / kProbes,
                              area.y + area.height * (row + 0.5) / kProbes};
            if (isWithin(&stage().pointer().targetAt(probe), clip)) hits.push_back(probe);
        }
    }
    if (hits.empty())
        throw Mishap(clip.name + " is covered: a press there goes to " +
                     stage().pointer().targetAt(area.centre()).name);
    // The share of hits estimates the area within reach, which must come to 32 * 32 = 1024. Of an
    // area of 60 by 60, 75 hits among 225 make 1200 and pass, while 60 hits make 960 and throw.
    const double share = static_cast<double>(hits.size()) / (kProbes * kProbes);
    if (area.width * area.height * share < kFingertip * kFingertip)
        throw Mishap("what can be reached of " + clip.name + " is too small for a finger");
    return std::ranges::min(hits, {}, [centre = area.centre()](Point hit) {
        return std::hypot(hit.x - centre.x, hit.y - centre.y);
    });
}

bool Driver::canDropOn(const Clip& place) {
    // The same test that makes `dropOn` throw, so a caller can ask first. Neither looks at whether
    // something covers the place.
    return outOfSight(place, place.bounds()).empty();
}

void Driver::dropOn(const Clip& place) {
    tapAt(inSight(place, place.bounds()).centre());
}

void Driver::rub(const Clip& place, bool pressing) {
    const Rect area = inSight(place, place.bounds());
    pressing = pressing || tapper != 0;  // a finger cannot hover: it strokes on the glass
    using enum Steering::Pointing;
    if (pressing) {
        point(Press, area.centre(), tapper);
        tick();
    }
    Point at = area.centre();
    // One move a tick, for as many ticks as the stage has frames in a second. Over a width of 100
    // the pointer swings between 20 left and 20 right of the centre.
    for (int i = 0; i < stage().frameRate(); ++i) {
        at = area.centre() + Point{area.width * (i % 2 ? 0.2 : -0.2), 0};
        point(Move, at, pressing ? tapper : 0);
        tick();
    }
    if (!pressing) return;
    // Lifts where the last move ended, not at the centre, so that the release adds no further
    // movement.
    point(Release, at, tapper);
    tick();
}

void Driver::tapAt(Point at) {
    point(Steering::Pointing::Press, at, tapper);
    // The tick between lets the app run with the pointer down before it is lifted.
    tick();
    point(Steering::Pointing::Release, at, tapper);
    tick();
}

void Driver::point(Steering::Pointing pointing, Point at, long finger) {
    if (steering) return steering->point(pointing, at, finger);
    PointerInput& pointer = stage().pointer();
    switch (pointing) {
        case Steering::Pointing::Press: return pointer.press(at, finger);
        case Steering::Pointing::Move: return pointer.move(at, finger);
        case Steering::Pointing::Release: return pointer.release(at, finger);
    }
}

void Driver::draw() {
    // `drawn` is read here once, so it has to be set before the first drawing; a later change does
    // not reach this camera.
    if (!camera_) camera_.emplace(files_, 1280, 768, drawn);
    camera_->draw(stage().picture());
    throwLoggedErrors();
}

void Driver::collectGarbage() {
    if (camera_) camera_->collectGarbage();
}

bool Driver::prepareAhead() {
    // There must be a camera to prepare with, so the first call draws the stage as it is now.
    if (!camera_) draw();
    const auto [next, also] = stage().foreseenApart();
    const bool ready = camera_->prepareAhead(next, also);
    throwLoggedErrors();
    return ready;
}

void Driver::shot(const std::string& file) {
    // Draws afresh, so the file shows the stage as it stands now and not as it was last drawn.
    draw();
    if (!camera_->save(file)) throw Mishap("cannot write " + file);
}

}  // namespace merrimix
