#include <iomanip>
#include <ostream>

#include "tools/rehearse/cli/modes.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Driver::Duration(std::chrono::steady_clock::now() - start).count();
}

void report(std::ostream& out, const char* what, std::vector<double> times) {
    std::ranges::sort(times);
    out << what << " median " << times[times.size() / 2] << " ms, 99th percentile "
        << times[times.size() * 99 / 100] << " ms, worst " << times.back() << " ms\n";
}

}  // namespace

void bench(const std::string& game, std::ostream& out) {
    Driver driver;
    driver.draw();  // the renderer's start is no part of any frame
    out << std::fixed << std::setprecision(2) << "load " << millisecondsOf([&] { driver.open(game); })
        << " ms\n";

    std::vector<double> ticks, frames;
    driver.afterTick = [&](Driver::Duration took) {
        ticks.push_back(took.count());
        frames.push_back(millisecondsOf([&] { driver.draw(); }));
    };
    Walker(driver, game).walk();
    report(out, "tick", ticks);
    report(out, "frame", frames);
}

}  // namespace merrimix
