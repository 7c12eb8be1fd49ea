/*
 * Keeps sound as bookkeeping: `play` makes a channel with a length in seconds, and `advance` is
 * the clock that uses it up. `plays` holds the full history, while `live_` holds the channels that
 * may still sound and is pruned only by `advance`.
 */
#include "tests/doubles/recording_audio.h"

#include <filesystem>

#include "stage/log.h"

namespace merrimix {
namespace {

constexpr double kDefaultSeconds = 1;

// Reads four bytes, the highest first: 44 AC 00 00 in hex gives 172 * 256 + 68 = 44100.
double littleEndian(const std::string& bytes, std::size_t from) {
    double value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value * 256 + static_cast<unsigned char>(bytes[from + i]);
    return value;
}

/// The sample count of the last page over the rate in the first header.
double oggSeconds(const std::string& bytes) {
    const auto header = bytes.find("\x01vorbis");
    const auto lastPage = bytes.rfind("OggS");
    // A missing header is `npos`, the largest value, so the first test catches it too. As the
    // header lies before the last page, the size test covers both reads below.
    if (header >= lastPage || lastPage == std::string::npos || lastPage + 16 > bytes.size())
        return kDefaultSeconds;
    return littleEndian(bytes, lastPage + 6) / littleEndian(bytes, header + 12);
}

}  // namespace

std::shared_ptr<Channel> RecordingAudio::play(const std::string& path, double volume, bool loop) {
    // Checked before the device, so a missing sound is logged even when there is nothing to play
    // it on.
    if (files && !files->exists(path)) {
        logError("there is no sound " + path);
        return nullptr;
    }
    if (!hasDevice) return nullptr;

    auto started = std::make_shared<Play>();
    started->path = path;
    started->name = std::filesystem::path(path).stem();
    started->volume = volume;
    started->loop = loop;
    started->secondsLeft = lengthOf(path);
    // The new play is not in `live_` yet, so new music stops the old but not itself.
    for (const auto& other : live_)
        if (started->isMusic() && other->isMusic()) other->stop();
    plays.push_back(started);
    live_.push_back(started);
    return started;
}

void RecordingAudio::stopAll() {
    for (const auto& each : live_) each->stop();
}

void RecordingAudio::advance(double seconds) {
    for (const auto& each : live_)
        if (!each->loop) each->secondsLeft -= seconds;
    // A looping sound loses no time, and goes only once `stop` has set its seconds to zero.
    std::erase_if(live_, [](const auto& each) { return !each->live(); });
}

std::vector<std::string> RecordingAudio::audible() const {
    std::vector<std::string> names;
    for (const auto& each : live_)
        if (each->live() && each->volume > 0) names.push_back(each->name);
    return names;
}

std::vector<std::string> RecordingAudio::takeStarted() {
    std::vector<std::string> names;
    for (; taken_ < plays.size(); ++taken_) names.push_back(plays[taken_]->name);
    return names;
}

double RecordingAudio::lengthOf(const std::string& path) {
    if (!files) return kDefaultSeconds;
    if (!lengths_.contains(path)) lengths_[path] = oggSeconds(files->read(path).value_or(""));
    return lengths_[path];
}

}  // namespace merrimix
