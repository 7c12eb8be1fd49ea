// The least that the hub can load, as "Acornby". Its text lists the calls that it has had.

#include "stage/module.h"
#include "stage/stage.h"

namespace merrimix {
namespace {

class TinyGame : public HostedGame {
public:
    using HostedGame::HostedGame;

    void setPortal(const std::string& portal) override { heard("setPortal(" + portal + ")"); }
    void Main() override {
        heard("Main");
        // This goes to the GameHost above the game, not to the override below, so the call enters
        // the text only when it is made on the game itself.
        ancestor<GameHost>()->setOutGoingLinks();
    }
    void setOutGoingLinks() override { heard("setOutGoingLinks"); }
    void pauseGame() override { heard("pauseGame"); }
    void clearGraphics() override { heard("clearGraphics"); }
    void resetAll() override { heard("resetAll"); }

private:
    // Appends to the text already shown, which thus serves as the log. On the stage, pauseGame and
    // then resetAll add "pauseGame;resetAll;", while off it the first would add "pauseGame off
    // stage;".
    void heard(const std::string& call) { setText(text() + call + (onStage() ? ";" : " off stage;")); }
};

class TinyModule : public GameModule {
public:
    explicit TinyModule(Stage& stage) : stage_(stage) {}

    std::shared_ptr<HostedGame> create() override { return stage_.make<TinyGame>(); }
    void openLevel(HostedGame&, int) override {}
    std::vector<std::string> check() override { return {}; }

private:
    Stage& stage_;
};

}  // namespace

// C linkage keeps the name unmangled and the visibility exports it, so that it can be looked up by
// name in a shared library. The module keeps a reference to the stage, which must outlive it.
extern "C" [[gnu::visibility("default")]] GameModule* merrimix_Acornby(const AppContext& context) {
    return new TinyModule(context.stage);
}

}  // namespace merrimix
