#include "sound/sound_controller.h"

#include <algorithm>

#include "stage/services.h"

namespace merrimix {

SoundController::SoundController(Audio& audio, const Files& files, const std::vector<std::string>& folders,
                                 const SoundTable& table)
    : musicVolume(table.firstVolume / 100.0), soundVolume(musicVolume) {
    const auto fill = [&](CustomSound& slot, const SoundRow& row, const std::string& kind) {
        const std::string file = "/" + kind + "/" + row.name + ".ogg";
        const auto folder =
            std::ranges::find_if(folders, [&](const auto& each) { return files.exists(each + file); });
        if (folder == folders.end()) {
            faults_.push_back("there is no " + folders.front() + file + ", nor a shared one");
            return;
        }
        // A row's factor says how far the sound must be raised to sit right in the mix. Our assets
        // are mastered to sit right as they are, so each is first trimmed by as much.
        slot = CustomSound(audio, *folder + file, row.factor > 0 ? 1 / row.factor : 1);
        slot.setCustomVolume(row.factor);
        slot.setLoop(row.loops);
    };
    for (const SoundRow& row : table.musics) fill(musics[row.id], row, "music");
    for (const SoundRow& row : table.sounds) fill(sounds[row.id], row, "sounds");
}

void SoundController::playMusic(int id) {
    if (id != currentMusicIndex) {
        stopCurrentMusic();
        musics[id].playSound(musicVolume);
    }
    // Starts the current track again after a stop, and gives a new one a second try at a channel.
    if (!musics[id].playing()) musics[id].playSound(musicVolume);
    currentMusicIndex = id;
}

void SoundController::stopCurrentMusic() {
    musics[currentMusicIndex].stopSound();
}

void SoundController::setMusicVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    musicVolume = percent / 100.0;
    musics[currentMusicIndex].setVolume(percent);
}

void SoundController::playSound(int id) {
    sounds[id].playSound(soundVolume);
}

void SoundController::stopSound(int id) {
    sounds[id].stopSound();
}

void SoundController::stopAllSoundEffects() {
    for (auto& [id, sound] : sounds) sound.stopSound();
}

void SoundController::setSoundVolume(int percent) {
    percent = std::max(percent, 0);
    soundVolume = percent / 100.0;
    for (auto& [id, sound] : sounds) sound.setVolume(percent);
}

void SoundController::stopAll() {
    stopCurrentMusic();
    stopAllSoundEffects();
}

}  // namespace merrimix
