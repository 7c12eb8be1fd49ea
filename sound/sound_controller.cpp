/*
 * Fills two maps of sounds by id from the table and sends later requests to them through `slot`.
 * The index of the current track is kept apart from the music gate, so that opening the gate can
 * start a track asked for while it was shut. Levels are held as fractions and read when a sound
 * starts; sounds under way are told of a change separately.
 */
#include "sound/sound_controller.h"

#include <algorithm>

#include "stage/log.h"
#include "stage/services.h"

namespace merrimix {

SoundController::SoundController(Audio& audio, const Files& files, const std::vector<std::string>& folders,
                                 const SoundTable& table)
    : musicVolume(table.firstVolume / 100.0), soundVolume(musicVolume) {
    const auto fill = [&](std::map<int, CustomSound>& table, const SoundRow& row, const std::string& kind) {
        const std::string file = "/" + kind + "/" + row.name + ".ogg";
        const auto folder =
            std::ranges::find_if(folders, [&](const auto& each) { return files.exists(each + file); });
        if (folder == folders.end()) {
            faults_.push_back("there is no " + folders.front() + file + ", nor a shared one");
            // The key is the address of `musics` or `sounds`, the same that `slot` uses, so an id
            // missing from both keeps two reports.
            untold_[&table][row.id] = faults_.back();
            return;
        }
        CustomSound& slot = table[row.id];
        // A row's factor says how far the sound must be raised to sit right in the mix. Our assets
        // are mastered to sit right as they are, so each is first trimmed by as much.
        slot = CustomSound(audio, *folder + file, row.factor > 0 ? 1 / row.factor : 1);
        // Factor and trim cancel out: with a factor of 2 the trim is 0.5, and a volume of 0.6
        // reaches the channel as 0.6 * 2 * 0.5 = 0.6.
        slot.setCustomVolume(row.factor);
        slot.setLoop(row.loops);
    };
    for (const SoundRow& row : table.musics) fill(musics, row, "music");
    for (const SoundRow& row : table.sounds) fill(sounds, row, "sounds");
}

CustomSound* SoundController::slot(std::map<int, CustomSound>& table, int id) {
    const auto found = table.find(id);
    if (found != table.end()) return &found->second;
    // `extract` takes the report out of the map, which is why a second request for the id logs
    // nothing.
    if (const auto missing = untold_[&table].extract(id)) logError(missing.mapped());
    return nullptr;
}

void SoundController::playMusic(int id) {
    if (isMusicOn) {
        if (id != currentMusicIndex) {
            stopMusic();
            if (CustomSound* track = slot(musics, id)) track->playSound(musicVolume);
        }
        // Starts the current track again after a stop, and gives a new one a second try at a channel.
        if (CustomSound* track = slot(musics, id); track && !track->playing()) track->playSound(musicVolume);
    }
    // Comes last because `stopMusic` above still needs the old index, and stands outside the
    // gate's test so that the request is remembered.
    currentMusicIndex = id;
}

void SoundController::stopMusic(int) {
    if (CustomSound* track = slot(musics, currentMusicIndex)) track->stopSound();
}

void SoundController::startCurrentMusic() {
    if (CustomSound* track = slot(musics, currentMusicIndex)) track->playSound(musicVolume);
}

void SoundController::stopAllMusics() {
    // Also reaches tracks that a scene has started through `musics` directly. The current index
    // stays, so `startCurrentMusic` can still start that track again.
    for (auto& [id, track] : musics) track.stopSound();
}

void SoundController::setMusicVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    musicVolume = percent / 100.0;
    if (CustomSound* track = slot(musics, currentMusicIndex)) track->setVolume(percent);
    // `musicVolume` must be set by now, since the start reads it.
    if (!isMusicOn) {
        isMusicOn = true;
        startCurrentMusic();
    }
}

void SoundController::toggleMusic() {
    isMusicOn = !isMusicOn;
    isMusicOn ? startCurrentMusic() : stopCurrentMusic();
}

void SoundController::playSound(int id) {
    // Noted before the gate is tested, so a request that stays silent still counts as the last
    // one.
    currentSoundIndex = id;
    if (CustomSound* effect = slot(sounds, id); effect && isSoundOn) effect->playSound(soundVolume);
}

void SoundController::stopSound(int id) {
    if (CustomSound* effect = slot(sounds, id)) effect->stopSound();
}

void SoundController::stopCurrentSound() {
    stopSound(currentSoundIndex);
}

void SoundController::stopAllSoundEffects() {
    for (auto& [id, sound] : sounds) sound.stopSound();
}

void SoundController::setSoundVolume(int percent) {
    percent = std::max(percent, 0);
    soundVolume = percent / 100.0;
    isSoundOn = true;
    if (currentSoundIndex == kNoSound) return;
    for (auto& [id, sound] : sounds) sound.setVolume(percent);
}

void SoundController::stopAll() {
    stopCurrentMusic();
    stopAllSoundEffects();
}

}  // namespace merrimix
