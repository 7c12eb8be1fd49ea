#include "tools/rehearse/window_walk.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>
#include <utility>

#include "platform/heap.h"
#include "platform/mixer_audio.h"
#include "platform/window.h"
#include "stage/log.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

/// Two seconds: what a screen holds once it has settled, after its drawings are made.
constexpr int kSettlingTicks = 50;

/// Resident memory in MiB: what the process holds now, and the most that it has held.
struct Memory {
    double resident = 0;
    double most = 0;
};

Memory memoryNow() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) memory.resident = std::stod(line.substr(6)) / 1024;
        if (line.starts_with("VmHWM:")) memory.most = std::stod(line.substr(6)) / 1024;
    }
    return memory;
}

/// The app's one window. SDL numbers its windows from 1.
SDL_Window* appWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    throw Mishap("the window has gone");
}

/// Takes turns with the window's loop, so that only one of them touches the stage at a time: the
/// walker looks and points while the loop waits before a tick, and waits while the loop ticks and draws.
/// What it points is put on SDL's queue as the mouse's, which the loop takes in after the tick.
class WindowSteering : public Steering {
public:
    /// On the window's thread, before each tick: the walker's turn, until it asks for the tick.
    void turn() {
        std::unique_lock lock(mutex_);
        if (ended_) return;
        walkers_ = true;
        turned_.notify_all();
        turned_.wait(lock, [this] { return !walkers_; });
    }
    /// On the walker's thread: waits for its first turn.
    void begin() { waitForTurn(std::unique_lock(mutex_)); }
    /// On the walker's thread, once it is done: the loop goes on alone, and is ended where it was the
    /// walker's turn still, as it is unless the loop has ended first.
    void end(Device& window) {
        const std::lock_guard lock(mutex_);
        if (walkers_) window.quit();
        ended_ = true;
        walkers_ = false;
        turned_.notify_all();
    }
    /// On the window's thread, once its loop is over: a walker that waits for its turn gives up.
    void close() {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        turned_.notify_all();
    }

    void tick() override {
        // What was pointed is taken in by the loop after the tick that comes, and acted on at the next.
        for (int turns = std::exchange(pointed_, false) ? 2 : 1; turns > 0; --turns) {
            std::unique_lock lock(mutex_);
            walkers_ = false;
            turned_.notify_all();
            waitForTurn(std::move(lock));
        }
    }

    void point(Pointing pointing, Point at, long /*finger: always the mouse's*/) override {
        SDL_Window* const window = appWindow();
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const int x = static_cast<int>(std::lround(at.x / kStageRect.width * width));
        const int y = static_cast<int>(std::lround(at.y / kStageRect.height * height));
        SDL_Event event{};
        // The pointer goes where it presses first, as a hand on a mouse moves it.
        if (pointing != Pointing::Release && (x != x_ || y != y_ || pointing == Pointing::Move)) {
            event.motion = {.type = SDL_MOUSEMOTION,
                            .timestamp = SDL_GetTicks(),
                            .windowID = SDL_GetWindowID(window),
                            .state = pressed_ ? SDL_BUTTON_LMASK : 0u,
                            .x = x,
                            .y = y,
                            .xrel = x - x_,
                            .yrel = y - y_};
            SDL_PushEvent(&event);
        }
        x_ = x;
        y_ = y;
        if (pointing != Pointing::Move) {
            pressed_ = pointing == Pointing::Press;
            event.button = {.type = static_cast<Uint32>(pressed_ ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                            .timestamp = SDL_GetTicks(),
                            .windowID = SDL_GetWindowID(window),
                            .button = SDL_BUTTON_LEFT,
                            .state = static_cast<Uint8>(pressed_ ? SDL_PRESSED : SDL_RELEASED),
                            .clicks = 1,
                            .x = x,
                            .y = y};
            SDL_PushEvent(&event);
        }
        pointed_ = true;
    }

private:
    void waitForTurn(std::unique_lock<std::mutex> lock) {
        turned_.wait(lock, [this] { return walkers_ || closed_; });
        if (closed_) throw Mishap("the window has closed");
    }

    std::mutex mutex_;
    std::condition_variable turned_;
    bool walkers_ = false;  ///< the turn is the walker's
    bool ended_ = false;    ///< the walker is done
    bool closed_ = false;   ///< the loop is over
    // The walker's alone.
    bool pointed_ = false;  ///< since its last tick
    bool pressed_ = false;
    int x_ = -1, y_ = -1;
};

/// Follows the walk tick by tick, and says what the process holds on each screen that it plays:
/// resident once the screen has settled, the most resident at any of its ticks, and the most that
/// the process has held so far, between ticks too.
class MemoryLog {
public:
    explicit MemoryLog(std::ostream& out) : out_(out) { out_ << std::fixed << std::setprecision(1); }

    void begin(std::string screen) {
        said();
        screen_ = std::move(screen);
        ticks_ = 0;
        mostAtATick_ = 0;
    }

    void ticked(Driver& driver) {
        // The box waits on its first, empty frame until a level ends, and rests once it has come in.
        const Clip* box = driver.find("levelUp");
        const bool boxRests = box && box->shown() && box->currentFrame() != 1 && !box->playing();
        if (boxRests && !boxRested_ && screen_.starts_with("level ")) begin("box" + screen_.substr(5));
        boxRested_ = boxRests;

        if (screen_.empty()) return;
        const Memory now = memoryNow();
        mostAtATick_ = std::max(mostAtATick_, now.resident);
        if (now.resident > mostOfAll_) {
            mostOfAll_ = now.resident;
            mostWhere_ = screen_;
        }
        if (++ticks_ <= kSettlingTicks) settled_ = now.resident;
    }

    void end(const std::string& last) {
        said();
        const Memory now = memoryNow();
        out_ << last << ": resident " << now.resident << " MiB; the process's most " << now.most
             << " MiB; the most at a tick of a level or a box " << mostOfAll_ << " MiB, on " << mostWhere_
             << std::endl;
    }

private:
    void said() {
        if (screen_.empty()) return;
        out_ << screen_ << ": resident " << settled_ << " MiB "
             << (ticks_ < kSettlingTicks ? "at its end" : "settled") << ", at most " << mostAtATick_
             << " MiB; the process's most so far " << memoryNow().most << " MiB" << std::endl;
        screen_.clear();
    }

    std::ostream& out_;
    std::string screen_;  ///< that shows, or "" before the first level
    int ticks_ = 0;
    double settled_ = 0;
    double mostAtATick_ = 0;
    double mostOfAll_ = 0;
    std::string mostWhere_;
    bool boxRested_ = false;
};

}  // namespace

void walkInWindow(const std::string& game, std::uint64_t seed, std::ostream& out) {
    // Made as the app makes them.
    arrangeHeap();
    Window::prepareEnvironment();
    DiskFiles files;
    MixerAudio audio(files, MixerAudio::Opening::Later);
    Window window(files);
    openSound(audio);
    Driver driver(seed, {.files = &files, .audio = &audio, .device = &window});
    SharedModules& modules = driver.modules();
    modules.whenLoaded([&window] { window.tickSoon(); });
    // A game that is not on the menu is opened by name, on its welcome screen.
    if (std::ranges::find(GameHub::gamelist, game) == std::end(GameHub::gamelist)) driver.open(game);

    WindowSteering steering;
    driver.steering = &steering;
    MemoryLog log(out);
    WalkOptions options{.seed = seed};
    options.levelBegun = [&](int level) { log.begin(level > 0 ? "level " + std::to_string(level) : "map"); };
    driver.afterTick = [&](Driver::Duration) { log.ticked(driver); };
    std::exception_ptr failed;
    std::jthread walking([&] {
        try {
            steering.begin();
            Walker(driver, game, options).walk();
            log.end(game + " won");
        } catch (...) {
            failed = std::current_exception();
        }
        steering.end(window);
    });
    struct Closing {
        WindowSteering& steering;
        ~Closing() { steering.close(); }
    } closing{steering};

    // As the app does, each time the menu shows, its games are opened ahead of the tap on one.
    bool menuShowed = false;
    window.run(driver.stage(),
               {.beforeTick =
                    [&] {
                        modules.deliver();
                        const bool shows = driver.app().hub().menuShows();
                        if (shows && !menuShowed)
                            modules.openAhead({std::begin(GameHub::gamelist), std::end(GameHub::gamelist)});
                        menuShowed = shows;
                        steering.turn();
                    },
                .collectGarbage = [&] { audio.collectGarbage(); },
                .hide = [&](bool hidden) { audio.hold(hidden); }});
    steering.close();
    walking.join();
    if (failed) std::rethrow_exception(failed);
}

}  // namespace merrimix
