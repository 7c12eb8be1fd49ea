#include "platform/render/workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace merrimix {
namespace {

/// How long the caller looks for the others to finish what they have begun before it sleeps. A
/// piece takes well under a millisecond; but a thread that sleeps on a busy machine is woken only
/// once another has had its turn at the processor, some 3 to 6 ms later, which a call would wait
/// for again and again.
constexpr auto kLookingFor = std::chrono::microseconds(1000);

void pause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

}  // namespace

struct Workers::Call {
    Call(const std::function<void(std::size_t)>& work, std::size_t count, unsigned helpers)
        : work(work), count(count), seats(helpers) {}

    /// Does what is left of the call, one number at a time.
    void share() {
        for (std::size_t mine = next++; mine < count; mine = next++) {
            work(mine);
            if (++done == count) done.notify_all();
        }
    }

    const std::function<void(std::size_t)>& work;  ///< the caller's, touched only while numbers are left
    const std::size_t count;
    std::atomic<std::size_t> next = 0, done = 0;
    std::atomic<int> seats;  ///< for the threads that may help
};

Workers::~Workers() {
    for (std::jthread& thread : threads_) thread.request_stop();
    woken_.notify_all();
}

void Workers::run(unsigned threads, std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) return;
    const auto helpers = static_cast<unsigned>(std::min<std::size_t>(std::max(threads, 1U), count)) - 1;
    if (helpers == 0) {
        for (std::size_t i = 0; i < count; ++i) work(i);
        return;
    }
    const auto call = std::make_shared<Call>(work, count, helpers);
    {
        const std::lock_guard lock(mutex_);
        while (threads_.size() < helpers)
            threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
        current_ = call;
        ++calls_;
    }
    woken_.notify_all();
    call->share();
    const auto until = std::chrono::steady_clock::now() + kLookingFor;
    for (unsigned looked = 1; call->done < count; ++looked) {
        if (looked % 64 == 0 && std::chrono::steady_clock::now() >= until) break;
        pause();
    }
    for (std::size_t done = call->done; done < count; done = call->done) call->done.wait(done);
    // A helper that has the lock, as one woken late may, is not waited for: the call that it finds
    // has no numbers left, and stays only until the next.
    if (const std::unique_lock lock(mutex_, std::try_to_lock); lock && current_ == call) current_.reset();
}

void Workers::serve(const std::stop_token& stop) {
    std::uint64_t seen = 0;
    for (;;) {
        std::shared_ptr<Call> call;
        {
            std::unique_lock lock(mutex_);
            if (!woken_.wait(lock, stop, [&] { return calls_ != seen; })) return;
            seen = calls_;
            call = current_;
        }
        if (call && --call->seats >= 0) call->share();
    }
}

}  // namespace merrimix
