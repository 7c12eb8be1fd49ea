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

    /// Replaces the current track. Asking for the one that is running changes nothing; asking for it
    /// after a stop starts it from its beginning. With the music gate shut it only becomes current.
    void playMusic(int id);
    /// Stops the current track, whichever id is named. It stays current.
    void stopMusic(int id = kNoSound);
    void stopCurrentMusic() { stopMusic(); }
    /// Plays the current track again, where it is if it is still under way.
    void startCurrentMusic();
    void stopAllMusics();
    /// Also opens the music gate, and lets the current track sound again.
    void setMusicVolume(int percent);

    void playSound(int id);
    void stopSound(int id);
    /// Stops the effect last asked for.
    void stopCurrentSound();
    void stopAllSoundEffects();
    /// Also opens the effects gate, and levels the effects that are sounding once any has been asked for.
    void setSoundVolume(int percent);

    /// Shut or open the gates; a shut gate lets nothing new start.
    void toggleMusic();
    void toggleSound() { isSoundOn = !isSoundOn; }
    /// The levels last set, in percent.
    int musicLevel() const { return static_cast<int>(musicVolume * 100 + 0.5); }
    int soundLevel() const { return static_cast<int>(soundVolume * 100 + 0.5); }

    /// The track and every effect.
    void stopAll();

    /// A report for each row of the table that has no asset.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    /// An id without a row is an empty slot, which does nothing. One whose asset is missing is told
    /// once, when it is first asked for.
    CustomSound* slot(std::map<int, CustomSound>& table, int id);

    bool isSoundOn = true, isMusicOn = true;
    double musicVolume, soundVolume;  ///< fractions
    int currentSoundIndex = kNoSound;
    int currentMusicIndex = kNoSound;
    std::vector<std::string> faults_;
    std::map<const void*, std::map<int, std::string>> untold_;  ///< by table, the missing assets' faults
};

}  // namespace merrimix
