#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/geometry.h"

namespace merrimix {

class Clip;

/// All bubble from their target up to the root, except the two roll events: those go to each clip
/// that the pointer has entered or left, children included.
enum class Pointer { Press, Release, Click, Move, Over, Out, RollOver, RollOut };

struct PointerEvent {
    Pointer kind;
    Clip& target;
    std::string name;  ///< the target's instance name
    Point position;    ///< on the stage
    bool buttonDown = false;
};
using PointerHandler = std::function<void(const PointerEvent&)>;

/// What the stage tells the clips that ask. `Portrait` means that the device was turned upright.
enum class Signal { Tick, Activate, Deactivate, Back, Portrait };

/// Handlers in the order of registration, at most one for a kind and an owner.
template <class Kind, class Handler>
class Listeners {
public:
    void add(Kind kind, const void* owner, Handler handler) {
        for (const auto& entry : entries_)
            if (entry->kind == kind && entry->owner == owner) return;
        entries_.push_back(std::make_shared<Entry>(Entry{kind, owner, std::move(handler)}));
    }

    void remove(Kind kind, const void* owner) {
        std::erase_if(entries_, [&](const auto& entry) {
            return entry->removed = entry->kind == kind && entry->owner == owner;
        });
    }

    /// Hands each handler to `run`. One that is added meanwhile waits; one that is removed is skipped.
    template <class Run>
    void each(Kind kind, Run run) const {
        for (const auto& entry : std::vector(entries_))
            if (entry->kind == kind && !entry->removed) run(entry->handler);
    }

private:
    struct Entry {
        Kind kind;
        const void* owner;
        Handler handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace merrimix
