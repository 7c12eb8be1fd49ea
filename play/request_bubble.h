#pragma once

#include <string>

#include "stage/clip.h"
#include "stage/library/value.h"
#include "stage/script.h"

namespace merrimix {

/// Where a bubble's request is kept.
enum class Kept {
    /// Apart from the picture: the request may be open before its bubble, or with none at all.
    Apart,
    /// In the picture that it shows, and nowhere else, so what the child sees is what the level tests.
    /// A hidden bubble keeps its picture, and with it the request, but can be answered only once it
    /// shows again.
    InPicture,
};

/// How a bubble goes: where its request is kept, how many ticks a request waits for a shut bubble,
/// and the label on which an open bubble comes to rest.
struct BubbleWays {
    Kept kept = Kept::Apart;
    int delay = 0;
    std::string restLabel = "canAct";
};

/// The bubble of a request kept in its picture, which rests on `end`.
inline BubbleWays inPicture() {
    return {.kept = Kept::InPicture, .restLabel = "end"};
}

/// A character's request and the bubble that shows it. The bubble's clip is shut on frame 1 and plays
/// from frame 2 to its rest label; its child `hint` has a label for each request code.
class RequestBubble {
public:
    /// The people in its pictures keep their eyes open, as they are seen in the scene.
    /// A bubble turned round where it is placed still shows its picture as drawn.
    RequestBubble(Clip& clip, BubbleWays ways);

    Clip& clip;

    /// The open request, or "".
    const std::string& nextAction() const { return ways_.kept == Kept::InPicture ? label() : nextAction_; }
    /// That request is open and can be answered: its bubble rests, or it needs none.
    bool asks(std::string_view code) const;
    bool resting() const { return clip.visible && clip.at(ways_.restLabel); }

    /// Opens a request. Its bubble follows after the delay, which counts only while the bubble is shut.
    void ask(std::string code);
    /// Opens a request and its bubble at once.
    void askNow(std::string code);
    /// Opens a request without a bubble, as when only the hint hand shows the way.
    void expect(std::string code);
    /// Shows a picture at once: a thought or a saying, which nothing answers.
    void think(const std::string& picture);
    /// Shuts the bubble but leaves the request open, as when the character is lifted.
    void takeDown();
    /// Ends the request and shuts the bubble.
    void close();
    /// Hides the bubble as it stands, picture and all.
    void hide() { clip.hide(); }

    /// The picture, whether the bubble shows or not.
    const std::string& label() const;
    bool shows(std::string_view code) const { return label() == code; }
    bool visible() const { return clip.visible; }
    /// Open or opening: a bubble taken down or closed stays visible, shut on frame 1, with its picture.
    bool opened() const { return clip.visible && clip.currentFrame() != 1; }
    /// Puts the bubble's tail towards the other side, or back; the picture reads as before.
    void mirror(bool mirrored);
    /// Puts the bubble where its scene places the unseen node `place`, as `{name: place, at: [x, y]}`,
    /// with its tail towards the other side where that node is flipped.
    void standAt(const std::string& place);

    /// True on the tick that opens the bubble.
    bool tick();

private:
    void open(const std::string& picture);

    BubbleWays ways_;
    std::string nextAction_;
    bool needsBubble_ = true;
    bool showBubble_ = false;
    int bubbleCnt_ = 0;
};

/// The script of a bubble's clip: shut on frame 1, and at rest on `restFrame`, where `rests` runs.
void bubbleScript(ClipScript& script, int restFrame, Action rests = {});

/// Of the pictures in `bubble` that `rows` name, shows the first whose row holds and hides the others,
/// and answers with its name, or "" where none shows. A row `[picture, {instance: frame}]` holds while
/// any of its instances in `scene` stands on its frame, a number or a label or a list of them, and a
/// row that names none always holds; a picture that the bubble's frame does not place is passed over.
/// The rows are the scene's library data, as `Scene.next: [[nextMint, {house.mint: 1}], [nextTop]]`.
std::string showFirst(Clip& bubble, const Value& rows, const Clip& scene);

/// Shows a build in a bubble as it stands in the scene, with the place of the part asked for: each part
/// of `build` that a row names on its frame 3 where its instance in `scene` stands on the row's frames, the
/// first of the others that may be asked for on frame 2, and the rest on frame 1. A row is
/// `[part, {instance: frames}]`, or with a third word, the label of `bubble`, or a list of them, while which
/// alone it may be asked for. Answers with the number of the row asked for, from 1, or 0 for none.
int showBuild(const Clip& bubble, Clip& build, const Value& rows, const Clip& scene);

/// Sends each part of `bubble` that a row `[part, instance]` names to the frame on which that instance
/// of `scene` stands, so that the bubble draws it as it is; a part that the bubble does not place is
/// passed over.
void showFramesOf(Clip& bubble, const Value& rows, const Clip& scene);

}  // namespace merrimix
