#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace merrimix {

/// One step of a frame's script. It gets the clip whose frame was entered.
using Action = std::function<void(Clip&)>;

/// The behaviour of one symbol: scripts by frame and, if it needs one, a class of its own.
struct ClipScript {
    struct Row {
        Frame frame;
        std::vector<Action> actions;
    };
    std::vector<Row> rows;
    std::function<ClipPtr(Stage&, std::shared_ptr<const Symbol>)> make;

    /// Runs the actions, in order, on every arrival at a frame or at any frame with that label.
    template <class... Actions>
    ClipScript& at(Frame frame, Actions... actions) {
        rows.push_back({std::move(frame), {Action(std::move(actions))...}});
        return *this;
    }

    /// Placed instances are of class T, made from (stage, symbol, extras...). Pass references in std::ref.
    template <class T, class... Extras>
    ClipScript& as(Extras... extras) {
        make = [=](Stage& stage, std::shared_ptr<const Symbol> symbol) {
            return std::make_shared<T>(stage, std::move(symbol), extras...);
        };
        return *this;
    }
};

/// A library's scripts by symbol name: `clip("Babyaskbox_371").at(8, stop, call(&Level::pianoDone));`
class Scripts {
public:
    ClipScript& operator()(const std::string& symbol) { return scripts_[symbol]; }
    const std::map<std::string, ClipScript>& all() const { return scripts_; }

private:
    std::map<std::string, ClipScript> scripts_;
};

/// The common actions. Files of scripts say `using namespace cue;`.
namespace cue {

inline void stop(Clip& clip) {
    clip.stop();
}

/// Its parts take no presses of their own: a press anywhere on it is a press on the clip itself.
inline void asWhole(Clip& clip) {
    clip.childrenTakeInput = false;
}
/// Its parts take presses again.
inline void inParts(Clip& clip) {
    clip.childrenTakeInput = true;
}

/// Goes on from `frame` with the next tick.
Action playFrom(Frame frame);

/// Sends the clip's parent to another pose, which as a rule drops the clip.
Action pose(Frame frame);

namespace detail {
template <class Function, class Owner>
Owner* ownerOf(void (Function::*)(Owner&) const);
}

/// Calls a member of the nearest ancestor of its class. Under no such ancestor it does nothing, so
/// that a clip that two levels share can call each of them.
template <class Owner, class... Parameters, class... Arguments>
Action call(void (Owner::*member)(Parameters...), Arguments... arguments) {
    return [=](Clip& clip) {
        if (auto* owner = clip.ancestor<Owner>()) (owner->*member)(arguments...);
    };
}

/// The same for a few words on the spot: `call([](Level& level) { level.box11.gotoAndStop(2); })`.
template <class Function,
          class Owner = std::remove_pointer_t<decltype(detail::ownerOf(&Function::operator()))>>
Action call(Function function) {
    return [=](Clip& clip) {
        if (auto* owner = clip.ancestor<Owner>()) function(*owner);
    };
}

}  // namespace cue
}  // namespace merrimix
