#include <gmock/gmock.h>

#include <set>

#include "flow/game.h"
#include "flow/scene.h"
#include "tools/rehearse/blunders.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

class EveryGame : public testing::TestWithParam<std::string> {
protected:
    const std::string& game = GetParam();

    void expectFullScores(WalkOptions options) {
        std::map<int, int> scores, expected;
        std::map<int, std::vector<int>> branches;
        for (const Walkthrough& level : walkthroughsOf(game)) {
            if (level.level <= 0) continue;  // a map has no score
            expected[level.level] = level.score;
            branches[level.level] = level.branchScores;
        }
        // A level whose story took another branch has that branch's full score.
        options.levelEnded = [&](const LevelResult& result) {
            scores[result.level] = std::ranges::count(branches[result.level], result.score) > 0
                                       ? expected[result.level]
                                       : result.score;
        };
        Driver driver(options.seed);
        Walker(driver, game, options).walk();
        EXPECT_EQ(scores, expected) << "with seed " << options.seed;
    }
};

TEST_P(EveryGame, HasEveryPictureAndSoundThatItNames) {
    Driver driver;
    driver.open(game);
    EXPECT_THAT(driver.app().check(), testing::IsEmpty());
}

TEST_P(EveryGame, IsWonFromTheMenuInTime) {
    expectFullScores({});
}

// A child hears a silent level before anything else: every level of a whole run from the menu has a
// track sounding nearly all the time that it plays, and so has every tutorial card.
TEST_P(EveryGame, PlaysMusicInEveryLevelAndCard) {
    using State = Game::State;
    Driver driver;
    std::map<std::pair<State, int>, std::pair<int, int>> heard;  // of the ticks shown, those with a track
    driver.afterTick = [&](Driver::Duration) {
        auto* game = dynamic_cast<Game*>(driver.app().hub().game());
        if (!game || (game->GameState() != State::Level && game->GameState() != State::Tutorial)) return;
        auto& [ticks, withMusic] = heard[{game->GameState(), game->statics.currentLevel}];
        ++ticks;
        for (const auto& [path, volume] : driver.audio.sounding())
            if (path.find("/music/") != std::string::npos && volume > 0) {
                ++withMusic;
                break;
            }
    };
    Walker(driver, game, {}).walk();
    for (const auto& [where, counts] : heard)
        EXPECT_GT(counts.second, counts.first * 95 / 100)
            << (where.first == State::Level ? "level " : "card ") << where.second << ": music in "
            << counts.second << " of " << counts.first << " ticks";
}

std::set<const Drawing*> drawingsOf(const Picture& picture) {
    std::set<const Drawing*> drawings;
    for (const Stroke& stroke : picture)
        if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) drawings.insert(drawing->get());
    return drawings;
}

// Without a graphics card, a screen whose drawings are rasterised in the frame that shows it holds
// that frame up: every card and the win screen are foreseen before they show.
TEST_P(EveryGame, ForeseesEachCardAndTheWinBeforeTheyShow) {
    using State = Game::State;
    Driver driver;
    std::set<const Drawing*> foreseen;
    State was = State::None;
    int shown = 0;
    driver.afterTick = [&](Driver::Duration) {
        auto* game = dynamic_cast<Game*>(driver.app().hub().game());
        const State now = game ? game->GameState() : State::None;
        if (now != was && (now == State::Tutorial || now == State::Win)) {
            const ScreenMaker& screen =
                now == State::Win ? game->table.screens.youWin : game->table.screens.tutorial;
            if (const Clip* clip = driver.findSymbol(screen.symbol)) {
                Picture picture;
                clip->paint(Painter{picture});
                // A face or a hand in another pose is quickly drawn: what counts is the area left.
                std::vector<std::string> missing;
                double area = 0;
                for (const Drawing* drawing : drawingsOf(picture))
                    if (!foreseen.contains(drawing)) {
                        missing.push_back(drawing->name);
                        area += drawing->viewBox().width * drawing->viewBox().height;
                    }
                EXPECT_LT(area, kStageRect.width * kStageRect.height / 20)
                    << testing::PrintToString(missing) << " of " << screen.symbol << " at level "
                    << game->statics.currentLevel << ", tick " << driver.stage().ticks()
                    << ", was not foreseen";
                ++shown;
            }
        }
        was = now;
        foreseen = drawingsOf(driver.stage().foreseen());
    };
    Walker(driver, game, {}).walk();
    EXPECT_GT(shown, 0);
}

// So too where a level turns to another room or a close-up of its own: the backdrop that it turns to
// was foreseen, or still lay in the picture.
TEST_P(EveryGame, ForeseesEachRoomThatALevelTurnsTo) {
    Driver driver;
    std::set<const Drawing*> ready;  // foreseen, or in the picture already
    const Scene* was = nullptr;
    driver.afterTick = [&](Driver::Duration) {
        auto* game = dynamic_cast<Game*>(driver.app().hub().game());
        const Scene* level = game ? game->playing() : nullptr;
        const Picture picture = driver.stage().picture();
        for (const Drawing* drawing : drawingsOf(picture)) {
            const Rect& box = drawing->box;
            const bool backdrop = box.x <= 0 && box.y <= 0 && box.right() >= kStageRect.width &&
                                  box.bottom() >= kStageRect.height;
            if (!level || level != was || !backdrop || ready.contains(drawing)) continue;
            ADD_FAILURE() << drawing->name << " at level " << game->statics.currentLevel << ", tick "
                          << driver.stage().ticks() << ", was not foreseen";
        }
        was = level;
        ready = drawingsOf(driver.stage().foreseen());
        ready.merge(drawingsOf(picture));
    };
    Walker(driver, game, {}).walk();
}

/// The symbol of the level or map that plays, or none.
std::string playingScene(const Game& game) {
    return game.playing() ? game.playing()->symbol().name : "";
}

// Where the welcome or a card waited long enough for the device to be asked to make ready what its Play
// opens, the backdrop of that level or map was among it; and every Play opened the scene that the row of
// what it opens names, of which that was made.
TEST_P(EveryGame, MakesReadyTheBackdropOfWhatEachPlayOpens) {
    using State = Game::State;
    Driver driver;
    driver.device.keeps = true;
    State was = State::None;
    std::string named;  // by the row of what the Play of the welcome or card that shows opens
    int checked = 0;
    driver.afterTick = [&](Driver::Duration) {
        auto* game = dynamic_cast<Game*>(driver.app().hub().game());
        const State now = game ? game->GameState() : State::None;
        if (now == State::Level && was != State::Level) {
            std::set<const Drawing*> ahead;
            for (const Picture& kept : driver.device.kept) ahead.merge(drawingsOf(kept));
            const bool played = was == State::Welcome || was == State::Tutorial;
            if (played) {
                EXPECT_EQ(playingScene(*game), named)
                    << "at level " << game->statics.currentLevel << ", tick " << driver.stage().ticks();
            }
            for (const Drawing* drawing : drawingsOf(driver.stage().picture())) {
                const Rect& box = drawing->box;
                const bool backdrop = box.x <= 0 && box.y <= 0 && box.right() >= kStageRect.width &&
                                      box.bottom() >= kStageRect.height;
                if (!played || ahead.empty() || !backdrop) continue;
                EXPECT_TRUE(ahead.contains(drawing))
                    << drawing->name << " at level " << game->statics.currentLevel << ", tick "
                    << driver.stage().ticks();
                ++checked;
            }
            driver.device.kept.clear();
        }
        was = now;
        const Game::Opening opening = game ? game->playOpens() : Game::Opening{};
        named = opening.row ? opening.row->scene : "";
    };
    Walker(driver, game, {}).walk();
    EXPECT_GT(checked, 0);
}

// Each level, opened as a rehearsal opens it, plays on the scene that its row names, which is what a
// Play makes ready ahead.
TEST_P(EveryGame, PlaysEachLevelOnTheSceneThatItsRowNames) {
    const std::size_t rows = [&] {
        Driver driver;
        driver.open(game);
        return driver.game().table.levels.size();
    }();
    for (int level = 1; level <= static_cast<int>(rows); ++level) {
        Driver driver;
        driver.open(game);
        const LevelRow& row = driver.game().table.levels[level - 1];
        if (!row.make) continue;
        driver.app().openLevel(level);
        EXPECT_EQ(playingScene(driver.game()), row.scene) << "level " << level;
    }
}

TEST_P(EveryGame, IsWonByAClumsyChild) {
    for (const std::uint64_t seed : {1, 2, 3}) expectFullScores({.seed = seed, .clumsy = true});
}

TEST_P(EveryGame, SurvivesAMonkey) {
    EXPECT_NO_THROW(monkey(game, 1, 2000));
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGame, testing::ValuesIn(gamesWithWalkthroughs()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace merrimix
