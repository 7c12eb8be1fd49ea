/*
 * Gives levels their shared helpers: acting on several named children, choosing pictures from
 * library rows, and closing a level with its score box. The `cue` functions wrap such steps as
 * actions that clip scripts run later against the level, so they capture their arguments by value.
 */
#include "play/level.h"

#include "flow/game.h"
#include "play/request_bubble.h"
#include "stage/library/library.h"
#include "stage/log.h"

namespace merrimix {

void Level::playAll(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) playEffects(name);
}

void Level::sendAll(std::initializer_list<std::string_view> instances, const Frame& frame) {
    for (const std::string_view instance : instances) child(instance).gotoAndStop(frame);
}

void Level::showAll(std::initializer_list<std::string_view> instances) {
    for (const std::string_view instance : instances) child(instance).show();
}

void Level::hideAll(std::initializer_list<std::string_view> instances) {
    for (const std::string_view instance : instances) child(instance).hide();
}

// Where spots overlap, the order of `names` decides. Null means that no spot under the point
// stands on `frame`, as when the ones there are already filled or not yet ready.
Clip* Level::spotAt(const Clip& in, const std::vector<std::string>& names, Point point, int frame) {
    for (const std::string& name : names) {
        Clip& spot = in.child(name);
        if (spot.contains(point) && spot.currentFrame() == frame) return &spot;
    }
    return nullptr;
}

std::string Level::showFirst(Clip& bubble, const std::string& rows) {
    // The key joins the scene's symbol and the rows: a symbol "Kitchen" with rows "hints" looks up
    // "Kitchen.hints".
    const std::string name = symbol().name + "." + rows;
    const Value& table = game.library.definition(name);
    // A missing table is logged but still passed on, so the free function must cope with an empty
    // value.
    if (!table) logError("no pictures to choose from in " + name);
    // Qualified because the member of the same name hides the free function here.
    return merrimix::showFirst(bubble, table, *this);
}

int Level::showBuild(const Clip& bubble, Clip& build, const std::string& rows) {
    const std::string name = symbol().name + "." + rows;
    const Value& table = game.library.definition(name);
    if (!table) logError("no build to show in " + name);
    return merrimix::showBuild(bubble, build, table, *this);
}

void Level::showFramesOf(Clip& bubble, const std::string& rows) {
    const std::string name = symbol().name + "." + rows;
    const Value& table = game.library.definition(name);
    if (!table) logError("no parts to show in " + name);
    merrimix::showFramesOf(bubble, table, *this);
}

void Level::playLevelUpBox(const BoxScore& score) {
    // The total is kept as one sum, while the box shows its parts: a score of 300 with a bonus of
    // 50 stores 350 and shows 300 and 50.
    statics.totalScore.at(static_cast<std::size_t>(score.slot)) = score.score + score.bonus;
    statics.grade(static_cast<std::size_t>(score.slot), score.grade);
    statics.isLevelUp = true;

    const SceneNames& names = game.table.names;
    Clip& levelUp = child(names.levelUpBox);
    const Clip& scoreBox = levelUp.child(names.scoreBox);
    scoreBox.child(names.levelScore).setText(score.score);
    scoreBox.child(score.bonusText).setText(score.bonus);
    // The texts are set before the box starts to play.
    levelUp.gotoAndPlay(2);
}

// "cup" and 3 give "cup1", "cup2", "cup3"; a count of 0 or less gives an empty list.
std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i));
    return names;
}

namespace cue {

Action effect(std::string name) {
    return call([name](Level& level) { level.playEffects(name); });
}

Action silence(int id) {
    // Goes straight to the sound controller, past `playEffects` and whatever a level decides
    // there.
    return call([id](Level& level) { level.sound.stopSound(id); });
}

Action reveal(std::string instance) {
    return call([instance](Level& level) { level.child(instance).show(); });
}

Action conceal(std::string instance) {
    return call([instance](Level& level) { level.child(instance).hide(); });
}

Action send(std::string instance, Frame frame) {
    return call([instance, frame](Level& level) { level.child(instance).gotoAndStop(frame); });
}

Action keepOnly(std::span<const int> voice, int kept, int alsoKept) {
    // The ids are copied out of the span, since the action may run long after the array behind it
    // is gone. With ids 4, 5, 6 and `kept` 5, it stops 4 and 6; left at -1, both exceptions match
    // no ordinary id.
    return call([ids = std::vector<int>(voice.begin(), voice.end()), kept, alsoKept](Level& level) {
        for (const int id : ids)
            if (id != kept && id != alsoKept) level.sound.stopSound(id);
    });
}

ClipScript& quietPoses(ClipScript& clip, std::span<const int> voice,
                       std::initializer_list<PoseSound> frames) {
    for (const PoseSound& pose : frames) clip.at(pose.frame, keepOnly(voice, pose.kept, pose.alsoKept));
    return clip;
}

ClipScript& quietPoses(ClipScript& clip, std::span<const int> voice, std::initializer_list<Frame> silent,
                       std::initializer_list<PoseSound> frames) {
    for (const Frame& frame : silent) clip.at(frame, keepOnly(voice));
    return quietPoses(clip, voice, frames);
}

}  // namespace cue
}  // namespace merrimix
