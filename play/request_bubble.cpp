/*
 * Keeps a character's request and drives the clip that shows it. ask() and its kin set the request
 * and two flags, tick() opens the bubble once the delay has run, and asks() tells whether an
 * answer counts now. The free functions read rows of library data and set the pictures in a bubble
 * by the frames on which instances in the scene stand.
 */
#include "play/request_bubble.h"

#include <algorithm>
#include <cmath>

namespace merrimix {
namespace {

/// Whether the clip stands on one of the frames, each a number or a label.
bool standsOn(const Clip& clip, const Value& frames) {
    const std::vector<Value> any = frames.items();
    return std::ranges::any_of(any, [&](const Value& frame) {
        return frame.isNumber() ? clip.currentFrame() == frame.integer() : clip.at(frame.text());
    });
}

}  // namespace

RequestBubble::RequestBubble(Clip& clip, BubbleWays ways) : clip(clip), ways_(std::move(ways)) {
    clip.setTrait("eyes", "open");
    Clip* picture = clip.find("hint");
    // The flips of clip and picture cancel out. A picture that is already flipped is left alone,
    // as another flip would mirror it.
    if (clip.scaleX < 0 && picture && picture->scaleX > 0) picture->scaleX = -picture->scaleX;
}

bool RequestBubble::asks(std::string_view code) const {
    if (ways_.kept == Kept::InPicture) return resting() && shows(code);
    // After expect() or takeDown() needsBubble_ is false, so the code alone decides and a shut
    // bubble does not block the answer.
    return nextAction_ == code && (!needsBubble_ || resting());
}

void RequestBubble::ask(std::string code) {
    nextAction_ = std::move(code);
    needsBubble_ = showBubble_ = true;
}

void RequestBubble::askNow(std::string code) {
    ask(std::move(code));
    open(nextAction_);
}

void RequestBubble::expect(std::string code) {
    nextAction_ = std::move(code);
    needsBubble_ = showBubble_ = false;
}

void RequestBubble::think(const std::string& picture) {
    close();
    open(picture);
}

void RequestBubble::takeDown() {
    // expect() takes its argument by value, so the member is copied first and the request comes
    // through unchanged.
    expect(nextAction_);
    clip.gotoAndStop(1);
}

void RequestBubble::close() {
    // Cleared before takeDown(), which keeps whatever request it finds.
    nextAction_.clear();
    takeDown();
}

const std::string& RequestBubble::label() const {
    return clip.child("hint").currentLabel();
}

void RequestBubble::mirror(bool mirrored) {
    clip.scaleX = (mirrored ? -1 : 1) * std::abs(clip.scaleX);
    // The picture itself is not turned round: a mirrored cup is still a cup, a mirrored clock is not.
    Clip& picture = clip.child("hint");
    picture.scaleX = (mirrored ? -1 : 1) * std::abs(picture.scaleX);
}

std::string showFirst(Clip& bubble, const Value& rows, const Clip& scene) {
    std::string shown;
    std::vector<std::pair<Clip*, std::string>> pictures;  // a picture may stand in several rows
    for (const Value& row : rows.items()) {
        const std::vector<Value> parts = row.items();
        Clip* picture = bubble.find(parts.at(0).text());
        if (!picture) continue;
        pictures.emplace_back(picture, parts[0].text());
        const bool holds =
            parts.size() < 2 || std::ranges::any_of(parts[1].entries(), [&](const Value& place) {
                return standsOn(scene.child(place.key()), place);
            });
        if (shown.empty() && holds) shown = parts[0].text();
    }
    // Visibility is set after all rows are read, and by name, so a picture that won by one row is
    // not hidden by another row of its own that fails.
    for (const auto& [picture, name] : pictures) picture->visible = name == shown;
    return shown;
}

int showBuild(const Clip& bubble, Clip& build, const Value& rows, const Clip& scene) {
    int asked = 0, number = 0;
    for (const Value& row : rows.items()) {
        const std::vector<Value> parts = row.items();
        const Value& place = parts.at(1).entries().at(0);
        const bool on = standsOn(scene.child(place.key()), place);
        ++number;
        // With three rows of which the first alone is in place, the parts go to frames 3, 2 and 1
        // and the answer is 2. A row whose third word does not fit the bubble is passed by, so a
        // later one can be asked for.
        const bool askedNow = !on && !asked && (parts.size() < 3 || standsOn(bubble, parts[2]));
        if (askedNow) asked = number;
        build.child(parts[0].text()).gotoAndStop(on ? 3 : askedNow ? 2 : 1);
    }
    return asked;
}

void showFramesOf(Clip& bubble, const Value& rows, const Clip& scene) {
    for (const Value& row : rows.items()) {
        const std::vector<Value> parts = row.items();
        if (Clip* part = bubble.find(parts.at(0).text()))
            part->gotoAndStop(scene.child(parts.at(1).text()).currentFrame());
    }
}

void RequestBubble::standAt(const std::string& place) {
    const Clip& mark = clip.parent()->child(place);
    clip.moveTo({mark.x, mark.y});
    mirror(mark.scaleX < 0);
}

bool RequestBubble::tick() {
    // The order of the tests matters: the count rises only when a bubble is due and the clip is
    // shut. It rises before it is compared, so from 0 a delay of 0 or 1 opens on the first such
    // tick, and 5 on the fifth.
    if (!showBubble_ || clip.currentFrame() != 1 || ++bubbleCnt_ < ways_.delay) return false;
    open(nextAction_);
    return true;
}

void RequestBubble::open(const std::string& picture) {
    showBubble_ = false;
    bubbleCnt_ = 0;
    clip.child("hint").gotoAndStop(picture);
    clip.show().gotoAndPlay(2);
}

void bubbleScript(ClipScript& script, int restFrame, Action rests) {
    script.at(1, cue::stop);
    if (rests)
        script.at(restFrame, cue::stop, std::move(rests));
    else
        script.at(restFrame, cue::stop);
}

}  // namespace merrimix
