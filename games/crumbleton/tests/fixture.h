#pragma once

#include <gmock/gmock.h>

#include <string>

#include "games/crumbleton/crumbleton.h"
#include "play/level.h"
#include "tools/rehearse/walker.h"

namespace merrimix::crumbleton {

constexpr int kLadyScore = 450;

class CrumbletonGame : public testing::Test {
protected:
    // The module's classes are known here only by their bases.
    CrumbletonStatics& statics() { return driver.statics<CrumbletonStatics>(); }
    Level& task() { return dynamic_cast<Level&>(*driver.findSymbol("Crumbleton")); }
    std::string score() { return driver.get("scoreTxt").text(); }
    bool carrying() { return driver.carried() != nullptr; }
    bool hatWorn() {
        const Clip* hat = driver.find("hithat");
        return hat && hat->currentFrame() != 1;
    }
    /// From the menu to the map, past Quindle's greeting.
    void openMap() {
        driver.open("Crumbleton");
        driver.tap("BtnPlay");
        driver.tap("btnStart");
        driver.tick(80);
    }
    /// Builds the lady and waits for her level-up box to take presses.
    void buildTheLady() {
        Walker walker(driver, "Crumbleton");
        walker.solveUntil([&] { return statics().isBread; }, 60);
        ASSERT_TRUE(driver.tickUntil([&] { return boxReady(); }, 200));
    }
    bool boxReady() {
        const Clip* box = driver.find("levelUp");
        return box && box->at("end") && statics().clickLevelup;
    }

    Driver driver;
};

}  // namespace merrimix::crumbleton
