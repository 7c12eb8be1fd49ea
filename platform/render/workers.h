#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace merrimix {

/// Threads kept as long as the sprites are, to share out a scene's work, which comes as several calls
/// a frame: starting threads for each would cost more than the work itself where there is little of
/// it. The calling thread works too, and waits only for what the others have begun, so that one which
/// is woken late, on a busy machine, holds nothing up. They stop, and are waited for, as they go:
/// nothing of a window or a camera that is gone runs on.
class Workers {
public:
    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    /// Calls `work` with each number below `count`, on up to `threads` threads at once.
    void run(unsigned threads, std::size_t count, const std::function<void(std::size_t)>& work);

private:
    struct Call;
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any woken_;
    std::shared_ptr<Call> current_;
    std::uint64_t calls_ = 0;
    std::vector<std::jthread> threads_;  // last, so that they stop before the rest goes
};

}  // namespace merrimix
