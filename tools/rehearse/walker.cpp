#include "tools/rehearse/walker.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "tools/rehearse/blunders.h"

namespace merrimix {
namespace {

constexpr int kTicksAMove = 35;  // with its taps, an answer of two moves takes three seconds
constexpr int kTicksAScreen = 25;
constexpr int kFirstShotOfAWait = 5;
constexpr int kPatience = 25 * 180;  // ticks of her trying without a change of screen or score
constexpr double kBlunderChance = 0.4;

using State = Game::State;

constexpr std::pair<State, const char*> kWaysOn[] = {
    {State::Pause, "btnPlay"},
    {State::Pause, "BtnPlay"},
    {State::Tutorial, "btnStart"},
    {State::Welcome, "BtnPlay"},
};

}  // namespace

Walker::Walker(Driver& driver, std::string game, WalkOptions options)
    : driver_(driver),
      game_(std::move(game)),
      options_(std::move(options)),
      walkthroughs_(walkthroughsOf(game_)),
      random_(options_.seed),
      lastProgress_(driver.stage().ticks()) {
    if (walkthroughs_.empty()) throw Mishap("there is no walkthrough of " + game_);
    if (options_.clumsy) driver_.stage().holdClocks(true);
    if (!options_.shots.empty()) std::filesystem::create_directories(options_.shots);
    // Its pictures show the screen as a child at a touch screen sees it.
    if (!options_.shots.empty()) driver_.tapper = 1;
}

void Walker::walk() {
    solve(std::numeric_limits<int>::max());
    driver_.tick(2 * kTicksAScreen);
    shoot("won");
}

void Walker::walkLevel() {
    followLevel();
    oneLevel_ = level_;
    solve(std::numeric_limits<int>::max());
}

bool Walker::solveUntil(const std::function<bool()>& shown, int most) {
    for (int answers = 0; !shown() && answers < most; ++answers) solve(1);
    return shown();
}

void Walker::solve(int count) try {
    const int before = answers_;
    followLevel();
    while (answers_ - before < count && !won() && (!oneLevel_ || level_ == oneLevel_) &&
           !(options_.stopAt && options_.stopAt())) {
        step();
        followLevel();
    }
} catch (const Mishap& mishap) {
    const std::string where = whereabouts();
    shoot("stuck");
    throw Mishap(where + ": " + mishap.what());
}

void Walker::step() {
    if (driver_.state() == State::Lose) throw Mishap("the game is lost");
    if (driver_.stage().ticks() - lastProgress_ > kPatience) throw Mishap("the story does not move on");

    if (const std::string button = wayOn(); !button.empty()) {
        driver_.tick(kTicksAScreen);
        if (wayOn() != button) return;
        shoot(button);
        // A game that is not on the menu is opened by its name, as a host that knows it would.
        if (button == game_ && !driver_.find(game_)) return driver_.app().openGame(game_);
        return driver_.tap(button);
    }
    if (!level_) return driver_.tick();

    const Move move = chooseMove();
    if (move.kind == Move::None) return wait();
    driver_.tick(kTicksAMove);
    if (chooseMove() != move) return;  // the screen has changed while she was thinking
    if (options_.clumsy && random_.next() < kBlunderChance) {
        const long before = driver_.stage().ticks();
        blunder(driver_, random_);
        lastProgress_ += driver_.stage().ticks() - before;  // while she dawdles, the story need not move
        return;
    }
    play(move);
}

void Walker::followLevel() {
    const long now = driver_.stage().ticks();
    if (const auto* game = dynamic_cast<const Game*>(driver_.app().hub().game()); game && !namesKnown_) {
        // The hand, the score and the box's Next are the game's, where a walkthrough names none.
        const SceneNames& names = game->table.names;
        for (Walkthrough& walkthrough : walkthroughs_) {
            if (walkthrough.hand.empty()) walkthrough.hand = names.hintHand;
            if (!walkthrough.scoreText) walkthrough.scoreText = std::string(names.scoreText);
            if (walkthrough.boxNext.empty()) walkthrough.boxNext = names.next;
        }
        boxRest_ = names.boxRest;
        namesKnown_ = true;
    }
    if (level_ && !driver_.plays(level_->scene)) {
        if (level_->handsOn) readScoreOfTheNextScene();
        if (options_.levelEnded && level_->level > 0 && driver_.state() != State::Lose)
            options_.levelEnded(result_);
        level_ = nullptr;
        lastProgress_ = now;
    }
    for (const Walkthrough& walkthrough : walkthroughs_) {
        if (level_ || !driver_.plays(walkthrough.scene) || !isCurrent(walkthrough)) continue;
        level_ = &walkthrough;
        result_ = {.level = walkthrough.level};
        levelBegan_ = lastProgress_ = now;
        scoreBefore_ =
            walkthrough.scoreCarriesOn ? std::atoi(driver_.get(*walkthrough.scoreText).text().c_str()) : 0;
        if (options_.levelBegun) options_.levelBegun(walkthrough.level);
    }
    if (!level_) return;

    // A hall or a map that keeps no score shows none.
    const int shown =
        level_->scoreText->empty() ? 0 : std::atoi(driver_.get(*level_->scoreText).text().c_str());
    const int score = shown - scoreBefore_;
    if (score > result_.score) lastProgress_ = now;
    result_.score = score;
    result_.seconds = static_cast<int>((now - levelBegan_) / driver_.stage().frameRate());
}

bool Walker::isCurrent(const Walkthrough& walkthrough) {
    // One scene may serve several levels: the game's current level tells which of them is played.
    const auto sameScene = [&](const Walkthrough& other) {
        return &other != &walkthrough && other.scene == walkthrough.scene;
    };
    if (std::ranges::none_of(walkthroughs_, sameScene)) return true;
    const auto* game = dynamic_cast<const Game*>(driver_.app().hub().game());
    return !game || game->statics.currentLevel == walkthrough.level;
}

void Walker::readScoreOfTheNextScene() {
    for (const Walkthrough& next : walkthroughs_)
        if (driver_.plays(next.scene)) {
            const int shown = std::atoi(driver_.get(*next.scoreText).text().c_str()) - scoreBefore_;
            result_.score = std::max(result_.score, shown);
            return;
        }
}

std::string Walker::wayOn() {
    if (driver_.shows("start2")) return "start2";
    if (!driver_.app().hub().game()) return driver_.shows("mc2") ? "" : game_;
    for (const auto& [state, button] : kWaysOn)
        if (driver_.state() == state && driver_.shows(button)) return button;
    const Clip* box = driver_.find("levelUp");
    if (!box || !box->at(level_ ? boxRest_ : "end") || box->playing()) return "";
    if (!level_) return "btnNext";
    // A button in the box's score box goes by its path there where the scene has one of that name besides.
    const std::string& next = level_->boxNext;
    const auto inBox = [box](const Clip* clip) {
        for (; clip; clip = clip->parent())
            if (clip == box) return true;
        return false;
    };
    const bool another = std::ranges::any_of(
        driver_.clips(), [&](const Clip* clip) { return clip->name == next && !inBox(clip); });
    if (const std::string inScoreBox = "scoreBox." + next; another && box->find(inScoreBox))
        return inScoreBox;
    return next;
}

Walker::Move Walker::chooseMove() {
    const Clip* held = driver_.carried();
    const Clip* hand = driver_.find(level_->hand);
    const Clip* hinted = hand ? hand->pointsAt() : nullptr;
    const Move::Kind kind = held ? Move::Drop : Move::Tap;
    const auto is = [](const std::string& name, const Clip* clip) {
        return name.empty() || (clip && clip->name == name);
    };

    std::map<std::string, std::string> pictures;
    for (const Answer& answer : level_->answers) {
        if (!pictures.contains(answer.bubble))
            pictures[answer.bubble] = driver_.askedIn(answer.bubble, level_->bubbleRest);
        const std::string& target = !answer.rub.empty() ? answer.rub : held ? answer.drop : answer.tap;
        const bool asked = answer.asks.empty() || answer.asks == pictures[answer.bubble];
        // What a stray tap put in her hand is not what the bubble asks for, and the place for that may
        // not be there yet: she does not carry a thing to a place that the level has put away.
        if (const Clip* place = held && answer.rub.empty() ? driver_.find(target) : nullptr;
            place && !driver_.canDropOn(*place))
            continue;
        if (asked && !target.empty() && is(answer.points, hinted) && is(answer.holds, held) &&
            (!answer.when || answer.when(driver_)))
            return {answer.rub.empty() ? kind
                    : answer.pressing  ? Move::Paint
                                       : Move::Rub,
                    target, answer.asks.empty() ? "hint" : answer.asks};
    }
    if (hinted) return {kind, hinted->name, "hint"};
    if (held) return {kind, held->name, "unwanted"};  // she lets go of it where it is
    return {};
}

void Walker::play(const Move& move) {
    shoot(move.reason + (move.kind == Move::Drop ? "-to-" : "-") + move.target);
    idleTicks_ = 0;
    if (options_.tapping && move.kind == Move::Tap) options_.tapping(level_->level, driver_.get(move.target));
    if (options_.dropping && move.kind == Move::Drop)
        options_.dropping(level_->level, driver_.get(move.target));
    if (options_.rubbing && move.kind == Move::Rub) options_.rubbing(level_->level, driver_.get(move.target));
    if (move.kind == Move::Rub || move.kind == Move::Paint)
        driver_.rub(driver_.get(move.target), move.kind == Move::Paint);
    else if (move.kind == Move::Drop)
        driver_.dropOn(driver_.get(move.target));
    else
        driver_.tap(move.target);
    if (!driver_.carried()) ++answers_;
}

void Walker::wait() {
    driver_.tick();
    if (options_.shots.empty()) return;
    if (++idleTicks_ == kFirstShotOfAWait) shoot("meanwhile");
    for (const Clip* clip : driver_.clips()) {
        const Symbol& symbol = clip->symbol();
        const bool halfway = clip->playing() && clip->currentFrame() == symbol.frames / 2 + 1;
        if (halfway && symbol.script && clip->shown() && animationsShot_.insert(symbol.name).second) {
            // A dash in its name would read as a move's, ASKED-TARGET, where nothing is asked.
            std::string title = symbol.name;
            std::ranges::replace(title, '-', '_');
            shoot(title);
        }
    }
}

void Walker::shoot(const std::string& title) {
    if (options_.shots.empty()) return;
    const std::string number = std::to_string(1000 + ++shots_).substr(1);
    driver_.shot(options_.shots + "/" + number + "-" + title + ".png");
}

std::string Walker::whereabouts() {
    std::string where = game_ + " at tick " + std::to_string(driver_.stage().ticks());
    if (!level_) return where;
    where += ", level " + std::to_string(level_->level) + ", score " + std::to_string(result_.score);
    if (const std::string picture = driver_.askedIn("bubble", level_->bubbleRest); !picture.empty())
        where += ", asked " + picture;
    if (const Clip* held = driver_.carried()) where += ", holding " + held->name;
    return where;
}

}  // namespace merrimix
