#include <fstream>
#include <iomanip>
#include <ostream>
#include <set>

#include "platform/disk_files.h"
#include "platform/heap.h"
#include "platform/mixer_audio.h"

#include "tools/rehearse/cli/modes.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Driver::Duration(std::chrono::steady_clock::now() - start).count();
}

struct Timed {
    double milliseconds;
    long tick;
    int level;  ///< that shows, or -1 between levels
};

void report(std::ostream& out, const char* what, std::vector<Timed> times) {
    if (times.empty()) return;
    std::ranges::sort(times, {}, &Timed::milliseconds);
    const Timed& worst = times.back();
    out << what << " median " << times[times.size() / 2].milliseconds << " ms, 99th percentile "
        << times[times.size() * 99 / 100].milliseconds << " ms, worst " << worst.milliseconds << " ms (tick "
        << worst.tick;
    if (worst.level >= 0) out << ", level " << worst.level;
    out << ")\n";
}

/// In MiB: what the process holds in memory now.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

}  // namespace

void rounds(int rounds, bool software, std::ostream& out) {
    constexpr int kTicksInLevel = 25 * 4, kTicksInMenu = 25;
    arrangeHeap();  // as the app does, or the heap would keep what the app gives back
    DiskFiles files;
    MixerAudio audio(files, MixerAudio::Opening::Later);
    openSound(audio);  // a machine without sound has its memory measured too
    Driver driver(1, {.files = &files, .audio = &audio});
    if (software) driver.drawn = Camera::Drawn::InSoftware;
    driver.draw();
    std::vector<std::string> games = gamesWithWalkthroughs();
    std::erase(games, "Sample");  // a module of the tests' own
    out << std::fixed << std::setprecision(1) << games.size() << " games a round\n";
    double first = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const std::string& game : games) {
            driver.open(game);
            // Its first level, where it has one that it opens on: a hall or a map plays otherwise.
            if (const auto& levels = driver.game().table.levels; !levels.empty() && levels.front().make)
                driver.app().openLevel(1);
            for (int tick = 0; tick < kTicksInLevel; ++tick) {
                driver.tick();
                driver.draw();
            }
            driver.app().hub().backBtn_Press();
            for (int tick = 0; tick < kTicksInMenu; ++tick) {
                driver.tick();
                driver.draw();
            }
            driver.collectGarbage();
            audio.collectGarbage();
        }
        const double resident = residentMiB();
        if (round == 1) first = resident;
        out << "round " << round << ": resident " << resident << " MiB, drawings "
            << static_cast<double>(driver.bitmapBytes()) / (1 << 20) << " MiB, " << resident - first
            << " MiB more than the first\n"
            << std::flush;
    }
}

void bench(const std::string& game, bool software, std::ostream& out) {
    Driver driver;
    if (software) driver.drawn = Camera::Drawn::InSoftware;
    driver.draw();  // the renderer's start is no part of any frame
    out << std::fixed << std::setprecision(2) << "load " << millisecondsOf([&] { driver.open(game); })
        << " ms, first frame " << millisecondsOf([&] { driver.draw(); }) << " ms\n";

    // A level starts on the frame that first shows its scene. That frame rasterises the scene's
    // drawings, and so is timed apart, together with the tick that made it.
    const std::vector<Walkthrough> levels = walkthroughsOf(game);
    std::set<const Walkthrough*> showing;
    std::vector<Timed> ticks, frames, steady;  // steady: frames that rasterised nothing new
    std::vector<Timed> ahead;                  // what is rasterised ahead after a frame
    long rasterising = 0;
    driver.afterTick = [&](Driver::Duration took) {
        const long tick = driver.stage().ticks();
        const std::size_t before = driver.bitmapBytes();
        const double frame = millisecondsOf([&] { driver.draw(); });
        const bool rasterised = driver.bitmapBytes() > before;
        const Walkthrough* begun = nullptr;
        int level = -1;
        for (const Walkthrough& walkthrough : levels) {
            if (!driver.findSymbol(walkthrough.scene)) {
                showing.erase(&walkthrough);
                continue;
            }
            level = walkthrough.level;
            if (showing.insert(&walkthrough).second) begun = &walkthrough;
        }
        ticks.push_back({took.count(), tick, level});
        if (begun)
            out << "level " << begun->level << " starts: tick " << took.count() << " ms, first frame "
                << frame << " ms, together " << took.count() + frame << " ms\n";
        else
            frames.push_back({frame, tick, level});
        if (rasterised)
            ++rasterising;
        else
            steady.push_back({frame, tick, level});
        if (!driver.stage().foreseen().empty())
            ahead.push_back({millisecondsOf([&] { driver.prepareAhead(); }), tick, level});
    };
    Walker(driver, game).walk();
    report(out, "tick", ticks);
    report(out, "frame, level starts aside,", frames);
    // What is left once every new screen, card and first sight of a drawing is set aside too.
    out << rasterising << " frames rasterised new drawings; ";
    report(out, "the frames that did not,", steady);
    report(out, "rasterising ahead, after a frame,", ahead);
}

}  // namespace merrimix
