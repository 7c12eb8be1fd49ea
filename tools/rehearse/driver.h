#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

#include "flow/game.h"
#include "hub/app_run.h"
#include "platform/camera.h"
#include "platform/shared_modules.h"
#include "stage/log.h"
#include "tools/rehearse/doubles.h"

namespace merrimix {

/// A rehearsal cannot go on; the text says why.
struct Mishap : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class MixerAudio;

/// Opens the sound device of a rehearsal that plays aloud, made with `MixerAudio::Opening::Later`.
/// Where there is none, that is told on standard error as the app tells it, and the rehearsal goes on
/// in silence, as the app does, where the driver would take it for a fault of the run.
void openSound(MixerAudio& audio);

/// What a driver's run is given in place of the program's own files and modules and of the
/// stand-ins, to see how the app bears them. Each must outlive the driver.
struct Surroundings {
    Files* files = nullptr;
    Audio* audio = nullptr;
    Storage* storage = nullptr;
    Device* device = nullptr;  ///< such as a real window, which then draws and feeds the stage
    std::optional<std::filesystem::path> modules = {};
};

/// What runs the stage in a driver's place, such as a real window on its own clock, which takes in
/// the driver's presses as its own input.
class Steering {
public:
    enum class Pointing { Press, Move, Release };

    virtual ~Steering() = default;
    /// Returns once the stage has had a tick after all that was pointed at before.
    virtual void tick() = 0;
    virtual void point(Pointing pointing, Point at, long finger) = 0;
};

/// The real app without a display, on a clock that moves only when told to.
/// Whatever cannot be done, and any error that the app logs, is thrown as a `Mishap`.
class Driver {
    ErrorTrap trap_;  // first, so that it hears what goes wrong while the app starts

public:
    using Duration = std::chrono::duration<double, std::milli>;

    explicit Driver(std::uint64_t seed = 1, const Surroundings& given = {});

    RecordingAudio audio;
    KeepingDevice device;
    MemoryStorage storage;
    RecordingAnalytics analytics;
    /// Called after each tick, with the time that it took.
    std::function<void(Duration)> afterTick;
    /// How pictures are drawn; it is read at the first drawing.
    Camera::Drawn drawn = Camera::Drawn::Best;
    /// Where it is set, it ticks the stage and takes the pointer's input, and loads are not waited for.
    Steering* steering = nullptr;

    AppRun& app() { return app_; }
    SharedModules& modules() { return modules_; }
    Stage& stage() { return app_.stage(); }
    /// The game that is loaded; fails where there is none.
    Game& game();
    /// What the loaded game shows on top, by its own account; `None` where no game is loaded.
    Game::State state();
    /// Its statics, as the game's own kind of them.
    template <class Statics>
    Statics& statics() {
        return static_cast<Statics&>(game().statics);
    }

    /// Skips the intro and the menu. With a level, lands in it before its first tick.
    void open(const std::string& game, int level = 0);
    void tick(int count = 1);
    /// Ticks until `shown` says so, for `limit` ticks at the most. Whether it did.
    bool tickUntil(const std::function<bool()>& shown, int limit = 25 * 200);
    void signal(Signal signal);

    /// Every clip on the stage: the outer before the inner, the upper before the lower.
    std::vector<Clip*> clips();
    /// By instance name or dotted path, at any depth. One that shows comes before one that does not.
    Clip* find(std::string_view path);
    /// Of the clips with that instance name, the one nearest the root, shown or not: a bubble named
    /// as the pictures inside other bubbles are.
    Clip* findOutermost(std::string_view name);
    /// As `find`, for one that must be there.
    Clip& get(std::string_view path);
    bool shows(std::string_view path);
    /// The picture in the bubble of that name once it has opened fully and rests on `rest`, as the child
    /// sees what she is asked, or "". A balloon with no `hint` inside shows its picture on a frame of its
    /// own, and is open on every frame.
    std::string askedIn(std::string_view bubble, const std::string& rest = "canAct");
    /// An instance of a symbol whose name starts so, or none.
    Clip* findSymbol(std::string_view prefix);
    /// Whether the game plays the level or map whose scene is that symbol.
    bool plays(std::string_view scene);
    /// What hangs on the pointer, or none.
    Clip* carried();
    /// Where the drawing of that name stands on the stage, of all its copies the one nearest `near`:
    /// the thing in someone's hands, say, and not its picture in a bubble. None where it is not drawn.
    std::optional<Rect> drawnNear(std::string_view drawing, Point near);
    /// What a clip adds to the picture, a pixel to the stage's point, row by row: the colour shown where
    /// hiding it changes what is drawn, and none elsewhere. The props in a character's hands count as hers.
    std::vector<std::optional<Colour>> drawnBy(std::string_view path);

    /// Taps a clip where a finger can reach it. Fails if it is hidden, covered, off the stage or too small.
    void tap(std::string_view path) { tapAt(reach(get(path))); }
    /// Where a finger taps the clip, on the stage. Fails as `tap` does.
    Point reach(const Clip& clip);
    /// Taps the middle of a clip, whatever takes the press: a drop goes by the place alone.
    void dropOn(const Clip& place);
    /// Whether `dropOn` can reach the place: it shows, and lies on the stage.
    bool canDropOn(const Clip& place);
    /// Moves the pointer to and fro over a clip for a second; `pressing`, with the button held down,
    /// as a finger always is.
    void rub(const Clip& place, bool pressing = false);
    /// A press and a release, a tick each.
    void tapAt(Point point);
    /// What taps: 0, the mouse, by default; a finger leaves no cursor hand where it lifted.
    long tapper = 0;

    void draw();
    /// What the window does after a frame with time to spare: rasterises some of what the stage
    /// foresees. True once all of it is ready.
    bool prepareAhead();
    /// What the window does once a game has gone: frees the drawings that the last frame did not use.
    void collectGarbage();
    /// The bytes of the drawings rasterised so far and still kept.
    std::size_t bitmapBytes() const { return camera_ ? camera_->bitmapBytes() : 0; }
    /// Saves what shows as a PNG file.
    void shot(const std::string& file);

private:
    void throwLoggedErrors();
    void point(Steering::Pointing pointing, Point at, long finger);

    DiskFiles diskFiles_;
    Files& files_;
    SharedModules modules_;
    AppRun app_;
    std::optional<Camera> camera_;
};

}  // namespace merrimix
