#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace merrimix {

class SoundController;

/// What a level and its clips mean by the name of an effect.
struct EffectName {
    enum Verb {
        Play,
        Stop,
        /// Plays by its name, and "stop" and its name with a capital stops it: "fire" and "stopFire".
        Stoppable,
    };

    std::string_view name;
    int id;
    Verb verb = Play;
    /// Stopped before it plays, as one mood's sound ends the others; a row whose id is `kNoSound` plays
    /// nothing and only stops these.
    std::initializer_list<int> silences = {};
};

/// Plays or stops the effect of the first row that answers to that name. False if there is none.
bool playNamed(SoundController& sound, std::span<const EffectName> table, std::string_view name);

}  // namespace merrimix
