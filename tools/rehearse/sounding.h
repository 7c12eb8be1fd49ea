#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tools/rehearse/driver.h"

namespace merrimix {

/// For a test: matches `RecordingAudio::sounding()` while a sound whose path holds `part` is heard.
inline auto sounding(const std::string& part) {
    return testing::Contains(testing::Key(testing::HasSubstr(part)));
}

/// For a test: from now on, counts the ticks on which a sound whose path holds `part` is heard while
/// none of the clips named `who` shows a pose whose label holds `pose`; a voice heard under a face
/// that does not make it. Read the count once the driver has played on.
inline std::shared_ptr<int> countHeardUnseen(Driver& driver, const std::string& part, const std::string& pose,
                                             std::initializer_list<const char*> who) {
    auto unseen = std::make_shared<int>(0);
    driver.afterTick = [&driver, unseen, part, pose,
                        names = std::vector<std::string>(who.begin(), who.end())](Driver::Duration) {
        if (!testing::Value(driver.audio.sounding(), sounding(part))) return;
        for (const std::string& name : names)
            if (const Clip* clip = driver.find(name);
                clip && clip->shown() && clip->currentLabel().find(pose) != std::string::npos)
                return;
        ++*unseen;
    };
    return unseen;
}

}  // namespace merrimix
