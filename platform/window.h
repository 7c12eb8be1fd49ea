#pragma once

#include "platform/question_box.h"
#include "stage/services.h"

namespace merrimix {

/// The app's window, with the stage stretched to fill it.
class Window : public Device {
public:
    /// What the loop does for the other services.
    struct Chores {
        std::function<void()> beforeTick;
        std::function<void()> collectGarbage;
        /// Told when the window is minimised or hidden (true), and when it is seen again (false).
        std::function<void(bool)> hide = [](bool) {};
    };

    /// Sets what SDL reads from the environment as it starts, once. The environment may not be changed
    /// beside other threads that read it: the app calls this first, before it begins any, and a window
    /// opened without it calls it as it opens.
    static void prepareEnvironment();

    /// `files` has the font. Throws std::runtime_error when there is no display.
    explicit Window(const Files& files);
    ~Window() override;

    /// Feeds, ticks and draws the stage until the window is closed or `quit` is called.
    void run(Stage& stage, const Chores& chores);
    /// Has the next tick come at once, as for work done in the background that is delivered on a
    /// tick. Safe on any thread.
    void tickSoon();
    /// Says that the app cannot start, and why, until the window or its one button is closed.
    void refuseToStart(const std::string& why);

    DeviceInfo info() const override;
    void setCursor(Cursor cursor) override;
    void keepAwake(bool awake) override;
    void holdLandscape() override;
    void collectGarbage() override { garbageDue_ = true; }
    bool openAddress(const std::string& address) override;
    void ask(Question question, std::function<void(bool)> answer) override;
    void quit() override { quitting_ = true; }
    bool keepsAhead() const override;
    void keepAhead(const Picture& picture, Haste haste) override;
    void dropAhead() override;

private:
    struct Parts;
    struct Asked {
        Question question;
        std::function<void(bool)> answer;
    };

    void putQuestion(Stage& stage);

    std::unique_ptr<Parts> parts_;
    std::optional<Asked> question_;  ///< waits until the tick that asked it is over
    bool garbageDue_ = false;
    bool quitting_ = false;
};

}  // namespace merrimix
