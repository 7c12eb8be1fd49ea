#pragma once

#include <gmock/gmock.h>

#include <string>

namespace merrimix {

/// For a test: matches `RecordingAudio::sounding()` while a sound whose path holds `part` is heard.
inline auto sounding(const std::string& part) {
    return testing::Contains(testing::Key(testing::HasSubstr(part)));
}

}  // namespace merrimix
