#pragma once

#include <map>
#include <string>
#include <vector>

#include "sound/custom_sound.h"
#include "sound/sound_table.h"

namespace merrimix {

class Files;

/// Plays a game's music and effects by id: one track at a time, and any number of effects.
/// Volumes are in percent. A volume of 0 silences without stopping, which is how a game mutes.
class SoundController {
public:
    /// Each sound is looked for in the asset folders in turn, such as {"tinselby", "art"}.
    SoundController(Audio& audio, const Files& files, const std::vector<std::string>& folders,
                    const SoundTable& table);

    /// Single tracks and effects, for a scene that mixes them: `sounds[SOUND_DRUM].setVolume(30)`.
    std::map<int, CustomSound> musics, sounds;

    /// Replaces the current track. Asking for the one that is running changes nothing.
    void playMusic(int id);
    void stopCurrentMusic();
    void setMusicVolume(int percent);

    void playSound(int id);
    void stopSound(int id);
    void stopAllSoundEffects();
    /// Also levels the effects that are sounding.
    void setSoundVolume(int percent);

    /// The track and every effect.
    void stopAll();

    /// A report for each row of the table that has no asset.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    double musicVolume, soundVolume;  ///< fractions
    int currentMusicIndex = kNoSound;
    std::vector<std::string> faults_;
};

}  // namespace merrimix
