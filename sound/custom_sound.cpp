/*
 * Holds at most one channel for its asset: each new start stops the old channel before replacing
 * it, so that no sound is left running out of reach.
 */
#include "sound/custom_sound.h"

#include "stage/services.h"

namespace merrimix {

CustomSound::CustomSound(Audio& audio, std::string path, double trim)
    : audio_(&audio), path_(std::move(path)), trim_(trim) {}

void CustomSound::playSound(double volume) {
    if (!audio_ || (isLooping && playing())) return;
    stopSound();
    channel_ = audio_->play(path_, channelVolume(volume), isLooping);
}

void CustomSound::stopSound() {
    if (channel_) channel_->stop();
    channel_.reset();
}

void CustomSound::setVolume(double percent) {
    // A `percent` of 60 becomes 0.6, since `channelVolume` takes a fraction.
    if (channel_) channel_->setVolume(channelVolume(percent / 100));
}

bool CustomSound::playing() const {
    return channel_ && channel_->live();
}

}  // namespace merrimix
