// Without a graphics card, a frame is drawn again only where it changed; in the games' own levels, as
// flakes fade in at the window's edge and friends in a thought bubble are cut by its edge, what that
// leaves on the window is what drawing the whole frame would.

#include <gmock/gmock.h>

#include "platform/disk_files.h"
#include "platform/render/renderer.h"
#include "tools/rehearse/driver.h"

namespace merrimix {
namespace {

/// A renderer on pixels of its own, as the window's without a graphics card.
struct Window {
    explicit Window(const Files& files)
        : image(SDL_CreateRGBSurfaceWithFormat(0, 1280, 768, 32, SDL_PIXELFORMAT_RGB888)),
          output(SDL_CreateSoftwareRenderer(image.get())),
          renderer(*output, files, Renderer::Method::Automatic, [this] { return image.get(); }) {}

    Owned<SDL_Surface> image;
    Owned<SDL_Renderer> output;
    Renderer renderer;

    /// How many pixels differ from those of `other`, whose image is of the same size.
    long differences(const Window& other) const {
        SDL_RenderFlush(output.get());
        SDL_RenderFlush(other.output.get());
        long count = 0;
        for (int y = 0; y < image->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const char*>(image->pixels) + y * image->pitch);
            const auto* theirs = reinterpret_cast<const Uint32*>(
                static_cast<const char*>(other.image->pixels) + y * other.image->pitch);
            for (int x = 0; x < image->w; ++x) count += (row[x] & 0xFFFFFF) != (theirs[x] & 0xFFFFFF);
        }
        return count;
    }
};

TEST(DrawnAgain, ALevelsFramesDrawnOnlyWhereTheyChangedComeOutAsWholeFrames) {
    struct Level {
        const char* game;
        int number, settle, frames;
    };
    for (const Level& level : {Level{"Tinselby", 2, 60, 90}, Level{"Snowvale", 10, 60, 90},
                               Level{"Batwicker", 4, 60, 55}, Level{"Snowvale", 4, 60, 60}}) {
        DiskFiles files;
        Driver driver(1, {.files = &files});
        driver.open(level.game, level.number);
        driver.tick(level.settle);
        Window again(files), whole(files);
        Picture before = driver.stage().picture();
        again.renderer.draw(before);
        whole.renderer.draw(before);
        for (int frame = 0; frame < level.frames; ++frame) {
            driver.tick();
            Picture now = driver.stage().picture();
            again.renderer.draw(now, kStageRect, &before);
            whole.renderer.draw(now);
            const long differing = again.differences(whole);
            ASSERT_EQ(differing, 0) << level.game << " " << level.number << ", frame " << frame;
            before = std::move(now);
        }
    }
}

}  // namespace
}  // namespace merrimix
