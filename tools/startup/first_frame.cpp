// first-frame RUNS PROGRAM [ARGS...]
// Starts PROGRAM RUNS times, one after another, and prints the seconds from each start to its first
// frame shown, then their median and range. Each run is ended as soon as its frame is shown, or
// after 30 seconds without one, and the next begins a second later: a window opened just after
// another closed starts slower, by tens of milliseconds, while the X server lets the last one go. The
// display is the caller's.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/startup/startup.h"

namespace {

using merrimix::startup::nanosecondsNow;

/// Seconds to the first frame, or a negative number if none came.
double once(char** program) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const std::int64_t start = nanosecondsNow();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        setenv("FIRST_FRAME_FD", std::to_string(channel[1]).c_str(), 1);
        setenv("LD_PRELOAD", SIGNAL_LIBRARY, 1);
        execvp(program[0], program);
        _exit(127);
    }
    close(channel[1]);
    alarm(30);
    std::int64_t shown = 0;
    const bool told = read(channel[0], &shown, sizeof shown) == sizeof shown;
    alarm(0);
    close(channel[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return told ? static_cast<double>(shown - start) / 1e9 : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fprintf(stderr, "usage: first-frame RUNS PROGRAM [ARGS...]\n");
        return 2;
    }
    struct sigaction wake {};
    wake.sa_handler = [](int) {};  // without SA_RESTART: a read that waits too long is interrupted
    sigaction(SIGALRM, &wake, nullptr);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (run > 0) sleep(1);
        const double seconds = once(argv + 2);
        if (seconds < 0) {
            std::fprintf(stderr, "first-frame: %s showed no frame\n", argv[2]);
            return 1;
        }
        std::printf("%.3f\n", seconds);
        times.push_back(seconds);
    }
    std::ranges::sort(times);
    std::printf("median %.3f s, from %.3f to %.3f s over %d runs\n", times[times.size() / 2], times.front(),
                times.back(), runs);
    return 0;
}
