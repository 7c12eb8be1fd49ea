#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "platform/disk_files.h"
#include "platform/render/bitmap.h"
#include "platform/render/drawn_cache.h"
#include "platform/render/renderer.h"
#include "stage/library/drawings.h"
#include "tests/heap_in_use.h"
#include "tests/platform/scratch_folder.h"

namespace merrimix {
namespace {

/// Curves, a gradient and a stroke that cross every band, and a thin line that lies along one seam.
DrawingPtr hills(const Rect& box = {0, 0, 300, 200}) {
    const std::string body = R"svg(
        <defs><linearGradient id="sky" x1="0" y1="0" x2="0.3" y2="1">
          <stop offset="0" stop-color="#3a7bd5"/><stop offset="1" stop-color="#f7d26a"/></linearGradient></defs>
        <rect x="0" y="0" width="300" height="200" fill="url(#sky)"/>
        <path d="M-10 150 C 60 40 140 220 310 70 L 310 210 L -10 210 Z" fill="#4c9a2a" stroke="#2d5e18"
              stroke-width="3.3"/>
        <circle cx="220" cy="60" r="37.7" fill="#fff6c2" fill-opacity="0.8"/>
        <line x1="0" y1="100.2" x2="300" y2="99.7" stroke="#222" stroke-width="0.6"/>)svg";
    const Rect page{box.x - Drawing::kMargin, box.y - Drawing::kMargin, box.width + 2 * Drawing::kMargin,
                    box.height + 2 * Drawing::kMargin};
    return std::make_shared<const Drawing>(Drawing{"hills", box, Drawings::document(page, body)});
}

TEST(Rasterising, ADrawingCutIntoBandsOfRowsComesOutAsItDoesWhole) {
    const DrawingPtr drawing = hills();
    for (const double scale : {1.0, 1.6, 2.3784}) {
        std::string fault;
        const Bitmap whole = rasterise(*drawing, scale, fault);
        ASSERT_EQ(fault, "");
        for (const int bands : {2, 3, 7}) {
            Bitmap cut = canvasFor(*drawing, scale);
            for (int band = 0; band < bands; ++band)
                ASSERT_TRUE(rasteriseRows(*drawing, cut, cut.height * band / bands,
                                          cut.height * (band + 1) / bands, fault));
            bleed(cut);
            ASSERT_EQ(cut.width, whole.width);
            ASSERT_EQ(cut.height, whole.height);
            // Float rounding moves an edge by a hair, so single pixels may differ a little; a seam, or a
            // band out of place, would differ a lot along whole rows.
            int worst = 0;
            double sum = 0;
            for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
                const Colour a = whole.pixels[i], b = cut.pixels[i];
                for (const auto channel : {&Colour::r, &Colour::g, &Colour::b}) {
                    const int difference = std::abs(a.*channel * a.a - b.*channel * b.a) / 255;
                    worst = std::max(worst, difference);
                    sum += difference;
                }
                worst = std::max(worst, std::abs(a.a - b.a));
                sum += std::abs(a.a - b.a);
            }
            EXPECT_LE(worst, 16) << "at scale " << scale << " in " << bands << " bands";
            EXPECT_LT(sum / static_cast<double>(4 * whole.pixels.size()), 0.01)
                << "at scale " << scale << " in " << bands << " bands";
        }
    }
}

TEST(Rendering, RasterisesNothingThatLiesUnderABackdrop) {
    const Owned<SDL_Surface> image(SDL_CreateRGBSurfaceWithFormat(0, 1280, 768, 32, SDL_PIXELFORMAT_RGB888));
    const auto bitmapBytesFor = [&](const Picture& picture) {
        const Owned<SDL_Renderer> output(SDL_CreateSoftwareRenderer(image.get()));
        const DiskFiles files;
        Renderer renderer(*output, files);
        renderer.draw(picture);
        return renderer.sprites().bytes();
    };
    const Stroke scenery{hills({0, 0, 800, 480})}, board{Fill{kStageRect, {20, 90, 40, 255}}};
    const Stroke sign{hills({100, 100, 120, 80})};
    const std::size_t signAlone = bitmapBytesFor({board, sign});
    ASSERT_GT(signAlone, 0);
    EXPECT_EQ(bitmapBytesFor({scenery, sign, board, sign}), signAlone);
    EXPECT_GT(bitmapBytesFor({board, scenery, sign}), signAlone);  // the scenery is a backdrop too
}

/// Draws on an image of its own, as the window does.
struct Canvas {
    /// `lent` off, the renderer is not given the canvas's pixels, and SDL draws every copy.
    explicit Canvas(Renderer::Method method = Renderer::Method::Automatic, int width = 1280, int height = 768,
                    bool lent = true)
        : image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          output(SDL_CreateSoftwareRenderer(image.get())),
          renderer(*output, files, method,
                   lent ? std::function<SDL_Surface*()>([this] { return image.get(); }) : nullptr) {}

    Owned<SDL_Surface> image;
    Owned<SDL_Renderer> output;
    DiskFiles files;
    Renderer renderer;

    Uint32& pixel(int x, int y) { return static_cast<Uint32*>(image->pixels)[y * image->pitch / 4 + x]; }
    bool operator==(Canvas& other) {
        for (int y = 0; y < image->h; ++y)
            for (int x = 0; x < image->w; ++x)
                if (pixel(x, y) != other.pixel(x, y)) return false;
        return true;
    }

    /// How far its colour channels lie from another canvas's of the same size: on average, at worst,
    /// and how many lie more than `far` apart.
    struct Differences {
        double mean = 0;
        int worst = 0;
        long far = 0;
    };
    Differences differencesFrom(Canvas& other, int far = 255) {
        Differences differences;
        double sum = 0;
        for (int y = 0; y < image->h; ++y)
            for (int x = 0; x < image->w; ++x)
                for (const int shift : {0, 8, 16}) {
                    const int difference = std::abs(static_cast<int>((pixel(x, y) >> shift) & 255) -
                                                    static_cast<int>((other.pixel(x, y) >> shift) & 255));
                    differences.worst = std::max(differences.worst, difference);
                    differences.far += difference > far;
                    sum += difference;
                }
        differences.mean = sum / (3.0 * image->w * image->h);
        return differences;
    }
};

/// Whether no two of the parts that a frame drew again overlap, so that no pixel was drawn twice.
testing::AssertionResult apart(const std::vector<Rect>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            if (parts[i].overlaps(parts[j]))
                return testing::AssertionFailure() << "parts " << i << " and " << j << " both drawn";
    return testing::AssertionSuccess();
}

/// Of this process, as the kernel lists them.
std::ptrdiff_t threadsRunning() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                         std::filesystem::directory_iterator{});
}

// A process that forks, as the rehearsals do, waits until it runs on one thread alone.
TEST(Rendering, LeavesNoThreadRunningOnceTheRendererGoes) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "every drawing is rasterised on one thread";
    const std::ptrdiff_t before = threadsRunning();
    {
        Canvas canvas;
        canvas.renderer.draw({Stroke{hills({0, 0, 800, 480})}});
        ASSERT_GT(threadsRunning(), before) << "the backdrop was not shared out among threads";
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (threadsRunning() > before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(threadsRunning(), before);
}

TEST(Rendering, AFillLaidOverWhatWasDrawnMakesNoPixelsOfItsOwnAndComesOutAsAWholeFrameWould) {
    // As a pause dims the level under it: the fill is drawn as a rectangle, and the stage's worth of
    // pixels that it would have as a sprite is never drawn.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const Stroke panel{hills({0, 0, 300, 200}), Matrix::moved({200, 100})};
    const Stroke dim{Fill{{100, 50, 500, 300}, {0, 0, 0, 128}}};
    const Picture before{board, panel}, after{board, panel, dim};
    Canvas again, whole;
    again.renderer.draw(before);
    const std::size_t bytes = again.renderer.sprites().bytes();
    again.renderer.draw(after, kStageRect, &before);
    whole.renderer.draw(after);
    EXPECT_EQ(again.renderer.sprites().bytes(), bytes);
    EXPECT_TRUE(again == whole);
}

TEST(Rendering, DrawsAgainOnlyWhereThePictureChangedAndComesOutAsAWholeFrameWould) {
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    Stroke panel{hills({0, 0, 300, 200}), Matrix::moved({200, 100}) * Matrix::scaled(1.13)};
    Stroke button{hills({0, 0, 60, 40}), Matrix::moved({300, 200})};
    const Stroke sign{hills({0, 0, 60, 40}), Matrix::moved({700, 400}) * Matrix::scaled(-1, 1)};
    const Picture before{board, panel, button, sign};
    Stroke pulsed = button;
    pulsed.matrix = pulsed.matrix * Matrix::scaled(1.05);
    Stroke moved = button;
    moved.matrix = Matrix::moved({330, 260}) * Matrix::turned(10);
    Stroke faded = button;
    faded.alpha = 0.5;

    Stroke shifted = sign;
    shifted.matrix = Matrix::moved({6, 3}) * sign.matrix;

    const Picture cases[] = {{board, panel, pulsed, sign},  // a pulse on a stretched panel
                             {board, panel, moved, sign},   // turned, and partly off the panel
                             {board, panel, faded, sign},   // the same shape, fainter
                             {board, panel, sign},          // gone
                             {board, panel, button, pulsed, sign},
                             {board, panel, pulsed, shifted}};  // two changes far apart
    for (const Picture& after : cases) {
        Canvas again, whole;
        again.renderer.draw(before);
        constexpr Uint32 kMark = 0xff00ff;
        // Far from every change, and between the last two.
        for (const auto& [x, y] : {std::pair{1279, 767}, std::pair{950, 450}}) again.pixel(x, y) = kMark;
        again.renderer.draw(after, kStageRect, &before);
        whole.renderer.draw(after);
        for (const auto& [x, y] : {std::pair{1279, 767}, std::pair{950, 450}}) {
            EXPECT_EQ(again.pixel(x, y), kMark)
                << "drawn again at " << x << "," << y << " in " << &after - cases;
            again.pixel(x, y) = whole.pixel(x, y);
        }
        EXPECT_TRUE(again == whole) << "in " << &after - cases;
    }

    // A change on a stretched shape that the output's edge cuts: what is drawn again grows to the edge.
    const Stroke overEdge{hills({0, 0, 300, 200}), Matrix::moved({650, 380}) * Matrix::scaled(1.13)};
    const Stroke onIt{hills({0, 0, 60, 40}), Matrix::moved({700, 420})};
    const Picture plain{board, overEdge}, changed{board, overEdge, onIt};
    Canvas again, whole;
    again.renderer.draw(plain);
    again.renderer.draw(changed, kStageRect, &plain);
    whole.renderer.draw(changed);
    EXPECT_TRUE(again == whole);
}

/// A box of one colour, 100 points a side unless told.
DrawingPtr patch(const char* colour, double width = 100, double height = 100) {
    const std::string body = R"svg(<rect x="0" y="0" width=")svg" + std::to_string(width) +
                             R"svg(" height=")svg" + std::to_string(height) + R"svg(" fill=")svg" + colour +
                             R"svg("/>)svg";
    const Rect page{-Drawing::kMargin, -Drawing::kMargin, width + 2 * Drawing::kMargin,
                    height + 2 * Drawing::kMargin};
    return std::make_shared<const Drawing>(
        Drawing{colour, {0, 0, width, height}, Drawings::document(page, body)});
}

/// Draws, as the window does, on a window's own pixels, which it can be resized under. The window is
/// SDL's bare one in memory, whatever display there is, so that no graphics library is loaded to make it.
struct Window {
    static bool headless() { return setenv("SDL_VIDEODRIVER", "dummy", 1) == 0; }

    Window() {
        if (!video) return;
        window.reset(SDL_CreateWindow("test", 0, 0, 1280, 768, SDL_WINDOW_RESIZABLE));
        if (window) output.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (output)
            renderer.emplace(*output, files, Renderer::Method::Automatic,
                             [this] { return SDL_GetWindowSurface(window.get()); });
    }

    bool inMemory = headless();
    SdlUse video{SDL_INIT_VIDEO};
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> output;
    DiskFiles files;
    std::optional<Renderer> renderer;
};

TEST(Rendering, DrawsAPartThatCrossesOthersOnlyWhereTheyLeaveItAndComesOutAsAWholeFrameWould) {
    // Two figures far apart that sway, and a rope between them that moves: the rope's part crosses
    // both of theirs, which draw what lies under it already. Across both figures, the rope's part
    // draws all that is drawn there; from within one to within the other, it leaves either figure a
    // part that begins where it did. Either way each figure comes out as the whole frame draws it,
    // wherever a part's left edge cuts it, as the rope's part from within the first figure does from
    // the eleventh frame on.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr figure = hills({0, 0, 120, 200});
    struct Case {
        double from, length;
        bool apart;  ///< no pixel is drawn twice
    };
    for (const Case& rope : {Case{150, 620, true}, Case{260, 390, false}}) {
        const DrawingPtr line = hills({0, 0, rope.length, 30});
        const auto frame = [&](int n) {
            return Picture{board,
                           {figure, Matrix::moved({200, 200}) * Matrix::turned(2.0 * n)},
                           {figure, Matrix::moved({560, 200}) * Matrix::turned(-2.0 * n)},
                           {line, Matrix::moved({rope.from, 300 + 2.0 * n})}};
        };
        Canvas again;
        again.renderer.draw(frame(0));
        for (int n = 1; n <= 40; ++n) {
            const Picture before = frame(n - 1), after = frame(n);
            again.renderer.draw(after, kStageRect, &before);
            Canvas whole;
            whole.renderer.draw(after);
            ASSERT_TRUE(again.renderer.drawnArea());
            const std::vector<Rect>& parts = *again.renderer.drawnArea();
            EXPECT_GE(parts.size(), 3U);
            // While the figures are turned only a little, the rope's part lies across both of theirs.
            if (rope.apart && n <= 10) {
                EXPECT_TRUE(apart(parts)) << "frame " << n;
            }
            EXPECT_TRUE(again == whole) << "the rope from " << rope.from << ", frame " << n;
        }
    }
}

// A halo that the picture says lies wholly under what is drawn over it is not drawn, and where it
// alone moves, nothing is drawn again.
TEST(Rendering, DrawsNoHaloThatThePictureSaysIsHidden) {
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr shape = hills({0, 0, 120, 80});
    const auto frame = [&](double turn) {
        Stroke halo{shape, Matrix::moved({300, 200}) * Matrix::turned(turn)};
        halo.halo = {{255, 220, 90, 255}, 6};
        halo.haloHidden = true;
        return Picture{board, halo, {shape, Matrix::moved({300, 200})}};
    };
    const Picture before = frame(5), after = frame(9);
    Canvas shown, without;
    shown.renderer.draw(before);
    without.renderer.draw({before[0], before[2]});
    EXPECT_TRUE(shown == without);
    shown.renderer.draw(after, kStageRect, &before);
    ASSERT_TRUE(shown.renderer.drawnArea());
    EXPECT_TRUE(shown.renderer.drawnArea()->empty());
}

TEST(Rendering, DrawsNoPixelTwiceWhereAChangeJoinsTheOthers) {
    // Two shapes far apart that move, and then a third over both, which joins the first: the part
    // that they make lies over the second's, which is then drawn with it.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr small = hills({0, 0, 40, 30}), large = hills({0, 0, 300, 120});
    const auto frame = [&](double shift) {
        return Picture{board,
                       {small, Matrix::moved({100 + shift, 100})},
                       {small, Matrix::moved({300 + shift, 120})},
                       {large, Matrix::moved({90 + shift, 90})}};
    };
    const Picture before = frame(0), after = frame(2);
    Canvas again, whole;
    again.renderer.draw(before);
    again.renderer.draw(after, kStageRect, &before);
    whole.renderer.draw(after);
    ASSERT_TRUE(again.renderer.drawnArea());
    const std::vector<Rect>& parts = *again.renderer.drawnArea();
    EXPECT_TRUE(apart(parts));
    EXPECT_TRUE(again == whole);
}

TEST(Rendering, DrawsNoPixelTwiceWhereAChangeHangsOutOfAnEarlierPartLeftWhole) {
    // A group that sways, and a hand that bobs as it points at the group from below: the hand's part
    // lies over the foot of the group's, which is not cut around it, as that would leave a piece
    // that begins right of the hand. The group's part draws what they share, and the hand's part only
    // what hangs below it.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr group = hills({0, 0, 300, 150}), hand = hills({0, 0, 30, 50});
    const auto frame = [&](int n) {
        return Picture{board,
                       {group, Matrix::moved({100, 100}) * Matrix::turned(0.5 * n)},
                       {hand, Matrix::moved({230, 240 + 2.0 * n})}};
    };
    Canvas again;
    again.renderer.draw(frame(0));
    for (int n = 1; n <= 6; ++n) {
        const Picture before = frame(n - 1), after = frame(n);
        again.renderer.draw(after, kStageRect, &before);
        Canvas whole;
        whole.renderer.draw(after);
        ASSERT_TRUE(again.renderer.drawnArea());
        const std::vector<Rect>& parts = *again.renderer.drawnArea();
        EXPECT_EQ(parts.size(), 2U) << "frame " << n;
        EXPECT_TRUE(apart(parts)) << "frame " << n;
        EXPECT_TRUE(again == whole) << "frame " << n;
    }
}

TEST(Rendering, DrawsAgainOnlyWhatCameOrWentAmongTheRestAndComesOutAsAWholeFrameWould) {
    // Flakes that fall behind a figure, one of which comes or goes, or two at once, and something
    // small that moves over all; the figure far from them all stands as it was, and is not drawn again.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr flake = hills({0, 0, 12, 12});
    const Stroke figure{hills({0, 0, 120, 160}), Matrix::moved({600, 250})};
    const auto frame = [&](int n, std::initializer_list<int> flakes) {
        Picture picture{board};
        for (const int at : flakes) picture.push_back({flake, Matrix::moved({60.0 * at, 20 + 3.0 * n})});
        picture.push_back(figure);
        picture.push_back({flake, Matrix::moved({700 - 2.0 * n, 450})});  // a hand that points, over all
        return picture;
    };
    const std::pair<Picture, Picture> cases[] = {
        {frame(0, {1, 2, 3}), frame(1, {1, 2, 3, 4})},  // one comes in after the others
        {frame(0, {1, 2, 3}), frame(1, {0, 1, 2, 3})},  // and before them
        {frame(0, {1, 2, 3, 4}), frame(1, {1, 3, 4})},  // one goes
        {frame(0, {1, 2}), frame(1, {1, 2, 3, 4})},     // two come
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [before, after] = cases[i];
        Canvas again, whole;
        again.renderer.draw(before);
        constexpr Uint32 kMark = 0xff00ff;
        again.pixel(1050, 500) = kMark;  // within the figure, far from every flake
        again.renderer.draw(after, kStageRect, &before);
        whole.renderer.draw(after);
        EXPECT_EQ(again.pixel(1050, 500), kMark) << "the figure drawn again in " << i;
        again.pixel(1050, 500) = whole.pixel(1050, 500);
        EXPECT_TRUE(again == whole) << "in " << i;
    }
}

TEST(Rendering, LeavesWhatAnOpaqueShapeHidesAsItWasAndComesOutAsAWholeFrameWould) {
    // A friend who sways behind the panel of a box, a face that sways over its edge, and something
    // that comes and goes behind it: behind an opaque panel that stays, nothing is drawn again, and
    // behind one that is faded, or that moves, all of it is. A sign far off stands over them too.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr friendly = hills({0, 0, 120, 200}), face = hills({0, 0, 60, 40}),
                     box = patch("#3050c0", 40, 40), sheet = patch("#f0e0c0", 300, 200),
                     sign = patch("#a04040", 100, 60);
    struct Case {
        const char* panel;
        double alpha, slides;  ///< points a frame
        bool hides;
    };
    for (const Case& shown :
         {Case{"plain", 1, 0, true}, Case{"faded", 0.9, 0, false}, Case{"sliding", 1, 1, false}}) {
        const auto frame = [&](int n) {
            Picture picture{board, {friendly, Matrix::moved({380, 220}) * Matrix::turned(2.0 * n)}};
            if (n % 3 == 0) picture.push_back({box, Matrix::moved({300, 240})});
            picture.push_back({sign, Matrix::moved({20, 20})});
            Stroke panel{sheet, Matrix::moved({250 + shown.slides * n, 150})};
            panel.alpha = shown.alpha;
            picture.push_back(panel);
            picture.push_back({face, Matrix::moved({430, 150}) * Matrix::turned(-3.0 * n)});
            return picture;
        };
        Canvas again;
        again.renderer.draw(frame(0));
        constexpr Uint32 kMark = 0xff00ff;
        const int x = 640, y = 480;  // behind the panel, where the friend sways, far from the face
        for (int n = 1; n <= 12; ++n) {
            again.pixel(x, y) = kMark;
            const Picture before = frame(n - 1);
            again.renderer.draw(frame(n), kStageRect, &before);
            Canvas whole;
            whole.renderer.draw(frame(n));
            EXPECT_EQ(again.pixel(x, y) == kMark, shown.hides) << shown.panel << ", frame " << n;
            again.pixel(x, y) = whole.pixel(x, y);
            EXPECT_TRUE(again == whole) << shown.panel << ", frame " << n;
        }
    }
}

TEST(Rendering, DrawsWhatTurnedOpaqueShapesHideOnlyAroundThemAndComesOutAsAWholeFrameWould) {
    // Glowing parts of friends that sway, under and over opaque sheets that sway too or stand, some
    // shown only within a view, at random turns, sizes and places: drawn over the last frame, what
    // the sheets hide of the shapes under them is left out, and each frame is as a whole one.
    std::mt19937 random(25);
    const auto uniform = [&](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr limb = hills({0, 0, 60, 90}), head = hills({0, 0, 110, 100});
    const DrawingPtr sheets[] = {patch("#f0e0c0", 160, 120), patch("#3050c0", 90, 140),
                                 patch("#c06030", 220, 70)};
    int inParts = 0;
    for (int scene = 0; scene < 6; ++scene) {
        struct Placed {
            Stroke stroke;
            Point at;
            double turn, sways;  ///< degrees, and degrees a frame
        };
        std::vector<Placed> placed;
        for (int k = 0; k < 14; ++k) {
            const bool sheet = k % 3 == 2;
            Stroke stroke{sheet ? sheets[k % 3] : k % 2 ? limb : head};
            if (!sheet && k % 4 == 0) stroke.halo = {{255, 220, 90, 255}, 6};
            if (k % 5 == 4)
                stroke.view = {uniform(100, 300), uniform(50, 200), uniform(200, 400), uniform(150, 300)};
            const double sways = sheet && k % 2 ? 0 : uniform(-3, 3);
            placed.push_back({stroke, {uniform(150, 650), uniform(100, 380)}, uniform(-180, 180), sways});
        }
        const double scale = uniform(0.7, 1.4);
        const auto frame = [&](int n) {
            Picture picture{board};
            for (const Placed& it : placed) {
                Stroke stroke = it.stroke;
                stroke.matrix = Matrix::moved(it.at) * Matrix::turned(it.turn + it.sways * n) *
                                Matrix::scaled(scale) * Matrix::moved({-50, -50});
                picture.push_back(stroke);
            }
            return picture;
        };
        Canvas again;
        again.renderer.draw(frame(0));
        for (int n = 1; n <= 6; ++n) {
            const Picture before = frame(n - 1), now = frame(n);
            again.renderer.draw(now, kStageRect, &before);
            inParts += again.renderer.drawnArea().has_value();
            Canvas whole;
            whole.renderer.draw(now);
            EXPECT_TRUE(again == whole) << "scene " << scene << ", frame " << n;
        }
    }
    EXPECT_GT(inParts, 30);  // of the 36 frames, drawn only where they changed
}

TEST(Rendering, DrawsAgainAroundEachOfManySmallChangesFarApart) {
    // Snow that falls all over a room: each flake is drawn again where it was and where it is, and
    // not the room between them.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr flake = hills({0, 0, 12, 12});
    const auto frame = [&](int n) {
        Picture picture{board};
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 6; ++column)
                picture.push_back(
                    {flake, Matrix::moved({40 + 130.0 * column + 20 * row, 30 + 110.0 * row + 3 * n})});
        return picture;
    };
    const Picture before = frame(0), after = frame(1);
    Canvas again, whole;
    again.renderer.draw(before);
    again.renderer.draw(after, kStageRect, &before);
    whole.renderer.draw(after);
    ASSERT_TRUE(again.renderer.drawnArea());
    double drawn = 0;
    for (const Rect& part : *again.renderer.drawnArea()) drawn += part.width * part.height;
    EXPECT_LT(drawn, 24 * 40 * 40) << "each flake's part is some 24 pixels by 29";
    EXPECT_TRUE(again == whole);
}

TEST(Rendering, DrawsATurnedShapeAgainOnlyAroundItsInk) {
    // Two spots side by side in the middle of a drawing that is clear all round them, swaying, as a
    // puppet's hands do.
    const Rect box{0, 0, 200, 200};
    const Rect page{-Drawing::kMargin, -Drawing::kMargin, box.width + 2 * Drawing::kMargin,
                    box.height + 2 * Drawing::kMargin};
    const DrawingPtr spot = std::make_shared<const Drawing>(Drawing{
        "spot", box,
        Drawings::document(
            page,
            R"(<circle cx="100" cy="100" r="10" fill="#c02060"/><circle cx="70" cy="100" r="6" fill="#2060c0"/>)")});
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const auto swayed = [&](double degrees) {
        return Picture{
            board, {spot, Matrix::moved({400, 240}) * Matrix::turned(degrees) * Matrix::moved({-90, -100})}};
    };
    Canvas canvas, whole;
    const Picture before = swayed(10), now = swayed(14);
    canvas.renderer.draw(before);
    canvas.renderer.draw(now, kStageRect, &before);
    ASSERT_TRUE(canvas.renderer.drawnArea());
    double drawn = 0;
    for (const Rect& part : *canvas.renderer.drawnArea()) drawn += part.width * part.height;
    EXPECT_LT(drawn, 100 * 100) << "the spots are some 80 pixels across, where the whole drawing's are 320";
    whole.renderer.draw(now);
    EXPECT_TRUE(canvas == whole);
}

TEST(Rendering, FrameAfterFrameDrawsOnlyWhatChangedAndComesOutAsAWholeFrameEachTime) {
    // Over the frames: a shape that moves over others, one that sways, one that fades, a text that
    // changes, one that comes and goes among the rest, one that pulses on a stretched panel, a
    // half-clear fill that slides; and in the middle the window is resized.
    Window window;
    ASSERT_TRUE(window.renderer) << SDL_GetError();
    std::optional<Canvas> whole;  // drawn whole each time, afresh at each size
    const Stroke backdrop{patch("#88c0e0", 800, 480)}, scenery{hills()};
    const Stroke panel{hills(), Matrix::moved({200, 100}) * Matrix::scaled(1.13)};
    const DrawingPtr small = hills({0, 0, 60, 40}), wide = hills({0, 0, 80, 50}),
                     card = hills({0, 0, 120, 80});
    const DrawingPtr box = patch("#c02060", 50, 50);
    const auto frame = [&](int n) {
        Picture picture{backdrop,
                        scenery,
                        panel,
                        {small, Matrix::moved({150 + 9.0 * n, 180})},
                        {wide, Matrix::moved({520, 300}) * Matrix::turned(3.0 * (n % 7) - 9)}};
        if (n >= 10 && n < 20) picture.push_back({box, Matrix::moved({330, 210})});
        Stroke fading{card, Matrix::moved({600, 60})};
        fading.alpha = 0.3 + 0.02 * n;
        picture.push_back(fading);
        picture.push_back(
            {Text{"Score " + std::to_string(n / 4 * 7), 30, {200, 40, 40, 255}}, Matrix::moved({100, 420})});
        picture.push_back({small, Matrix::moved({260, 140}) * Matrix::scaled(1 + 0.01 * (n % 5))});
        picture.push_back({Fill{{0, 0, 90, 60}, {250, 250, 250, 120}}, Matrix::moved({40 + 5.0 * n, 300})});
        return picture;
    };
    Picture before;
    int inParts = 0;
    for (int n = 0; n < 40; ++n) {
        const bool resized = n == 25, still = n == 31;
        if (resized) SDL_SetWindowSize(window.window.get(), 1000, 600);
        // After the resize, the same picture at another size; later, a frame the same as the last.
        const Picture now = frame(resized || still ? n - 1 : n);
        window.renderer->draw(now, kStageRect, n > 0 ? &before : nullptr);
        inParts += window.renderer->drawnArea().has_value();
        if (still) {
            EXPECT_TRUE(window.renderer->drawnArea() && window.renderer->drawnArea()->empty());
        }
        SDL_RenderFlush(window.output.get());  // as the window does before it shows the frame
        SDL_Surface& drawn = *SDL_GetWindowSurface(window.window.get());
        ASSERT_EQ(drawn.format->format, SDL_PIXELFORMAT_RGB888);
        if (n == 0 || resized) whole.emplace(Renderer::Method::Automatic, drawn.w, drawn.h);
        whole->renderer.draw(now);
        long differ = 0;
        for (int y = 0; y < drawn.h; ++y)
            for (int x = 0; x < drawn.w; ++x)
                differ += (static_cast<const Uint32*>(drawn.pixels)[y * drawn.pitch / 4 + x] & 0xFFFFFF) !=
                          (whole->pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(differ, 0) << "pixels at frame " << n;
        before = now;
    }
    EXPECT_GT(inParts, 30);  // frames drawn only where they changed
}

TEST(Rendering, TurnedShapesTintedFrameAfterFrameComeOutAsTheyDoTheFirstTime) {
    // As the glows round the parts of a group that sways, one of them faded, and a part that fades:
    // from the second frame with the same tint on, a sprite's pixels are kept tinted, or a halo's
    // alphas alone.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr part = hills({0, 0, 120, 80}), sign = hills({0, 0, 60, 40});
    Canvas kept;
    for (int n = 0; n < 4; ++n) {
        Stroke glow{part, Matrix::moved({300, 200}) * Matrix::turned(17 + n)}, twin = glow;
        glow.halo = twin.halo = {{255, 220, 90, 255}, 6};
        twin.matrix = Matrix::moved({420, 260}) * Matrix::turned(-40);
        Stroke faded{sign, Matrix::moved({150, 380}) * Matrix::turned(12 - n)};
        faded.halo = {{90, 200, 255, 255}, 5};
        faded.alpha = 0.6;
        Stroke fading{sign, Matrix::moved({560, 150}) * Matrix::turned(-33)};
        fading.tint = {200, 120, 255, 255};
        fading.alpha = n < 2 ? 0.8 : 0.5 - 0.1 * n;
        const Picture picture{board, glow, twin, {part, glow.matrix}, fading, faded};
        kept.renderer.draw(picture);
        Canvas fresh;
        fresh.renderer.draw(picture);
        EXPECT_TRUE(kept == fresh) << "frame " << n;
    }
}

TEST(Rendering, ComesOutInEachDrawingsOwnColours) {
    // Made together, as a new scene's are, on several threads at once.
    const Stroke board{Fill{kStageRect, {255, 255, 255, 255}}};
    const Picture picture{board,
                          {patch("#ff0000"), Matrix::moved({100, 100})},
                          {patch("#00ff00"), Matrix::moved({300, 100})},
                          {patch("#0000ff"), Matrix::moved({500, 100})},
                          {patch("#c08040"), Matrix::moved({700, 100}) * Matrix::turned(10)}};
    Canvas canvas;
    canvas.renderer.draw(picture);
    // The middle of each patch, in the window's pixels.
    EXPECT_EQ(canvas.pixel(240, 240) & 0xFFFFFF, 0xFF0000U);
    EXPECT_EQ(canvas.pixel(560, 240) & 0xFFFFFF, 0x00FF00U);
    EXPECT_EQ(canvas.pixel(880, 240) & 0xFFFFFF, 0x0000FFU);
    EXPECT_EQ(canvas.pixel(1190, 250) & 0xFFFFFF, 0xC08040U);
}

TEST(Rendering, DrawsWhatAnEarlierRunKeptOnTheDiskAsItWasKept) {
    const ScratchFolder scratch;
    // Each patch is kept as the other's pixels, so that the picture shows what was read.
    const DrawingPtr red = patch("#ff0000"), blue = patch("#0000ff");
    const DrawingPtr land = patch("#40a040", 800, 480);
    const Stroke scenery{land}, under{hills({0, 0, 120, 80}), Matrix::moved({40, 40})};
    {
        DrawnCache cache(scratch.path);
        cache.keep(*red, rasterise(*blue, 1.6));
        cache.keep(*blue, rasterise(*red, 1.6));
        cache.keep(*land, rasterise(*land, 1.6));
    }
    const Picture picture{scenery, {red, Matrix::moved({100, 100})}, {blue, Matrix::moved({300, 100})}};
    DrawnCache cache(scratch.path);  // as on the next run
    Canvas kept, rasterised, covered;
    kept.renderer.sprites().keepOnDisk(cache);
    kept.renderer.draw(picture);
    EXPECT_EQ(kept.pixel(240, 240) & 0xFFFFFF, 0x0000FFU);
    EXPECT_EQ(kept.pixel(560, 240) & 0xFFFFFF, 0xFF0000U);
    rasterised.renderer.draw(picture);
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{900, 600}, std::pair{1279, 767}})
        EXPECT_EQ(kept.pixel(x, y), rasterised.pixel(x, y)) << "the scenery at " << x << "," << y;
    // Read from the disk, the scenery still hides what lies under it.
    covered.renderer.sprites().keepOnDisk(cache);
    covered.renderer.draw({under, scenery, picture[1], picture[2]});
    EXPECT_EQ(covered.renderer.sprites().bytes(), kept.renderer.sprites().bytes());
}

TEST(Rendering, WhatIsMadeAheadOnTheDiskIsWhatAFrameWouldHaveMadeAndKept) {
    // Across the whole window, so that it is rasterised in several bands.
    const Stroke scenery{hills(), Matrix::scaled(800.0 / 300)};
    const Stroke sign{hills({0, 0, 300, 200}), Matrix::moved({200, 100}) * Matrix::scaled(1.13)};
    const Picture picture{scenery, sign};
    const DrawingPtr drawn[] = {std::get<DrawingPtr>(scenery.what), std::get<DrawingPtr>(sign.what)};

    const ScratchFolder aheadFolder, frameFolder;
    DrawnCache ahead(aheadFolder.path), byFrame(frameFolder.path);
    Canvas making;
    making.renderer.sprites().keepOnDisk(ahead);
    making.renderer.draw({Stroke{Fill{kStageRect, {20, 90, 40, 255}}}});  // another scene shows
    ASSERT_TRUE(making.renderer.sprites().keepAhead(picture, Haste::AtLeisure));
    Canvas drawing;
    drawing.renderer.sprites().keepOnDisk(byFrame);
    drawing.renderer.draw(picture);
    byFrame.flush();
    const double scales[] = {drawing.renderer.sprites().madeFor(scenery)->scale,
                             drawing.renderer.sprites().madeFor(sign)->scale};
    for (int i = 0; i < 2; ++i) {
        std::optional<Bitmap> made;
        for (int wait = 0; wait < 500 && !made; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ahead.flush();
            made = ahead.find(*drawn[i], scales[i]);
        }
        ASSERT_TRUE(made) << "drawing " << i << " was not made ahead";
        const std::optional<Bitmap> kept = byFrame.find(*drawn[i], scales[i]);
        ASSERT_TRUE(kept) << "drawing " << i << " was not kept by the frame";
        EXPECT_TRUE(made->pixels == kept->pixels) << "drawing " << i;
    }
    Canvas reading;
    reading.renderer.sprites().keepOnDisk(ahead);
    reading.renderer.draw(picture);
    EXPECT_TRUE(reading == drawing);
}

TEST(Rendering, AFrameKeptOnTheDiskIsTakenOnlyForTheSamePictureAndDrawnOverAsIfDrawnHere) {
    const ScratchFolder scratch;
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const Stroke panel{hills({0, 0, 300, 200}), Matrix::moved({200, 100}) * Matrix::scaled(1.13)};
    const Stroke sign{hills({0, 0, 60, 40}), Matrix::moved({700, 400})};
    const Stroke title{Text{"Play", 40, {200, 40, 40, 255}}, Matrix::moved({400, 420})};
    const Picture first{board, panel, sign, title};
    {
        Canvas earlier;  // as on the run before
        earlier.renderer.draw(first);
        DrawnCache(scratch.path).keepFrame(earlier.renderer.fingerprint(first), *earlier.image);
    }
    DrawnCache cache(scratch.path);
    // The same picture made anew, as the next run makes it, has the same fingerprint.
    const Picture again{board, {hills({0, 0, 300, 200}), panel.matrix}, sign, title};
    Canvas kept;
    ASSERT_TRUE(cache.findFrame(kept.renderer.fingerprint(again), *kept.image));
    // What the next frame changes is drawn over it.
    Stroke moved = sign;
    moved.matrix = Matrix::moved({650, 380}) * Matrix::turned(10);
    const Picture next{board, panel, moved, title};
    kept.renderer.draw(next, kStageRect, &again);
    Canvas whole;
    whole.renderer.draw(next);
    EXPECT_TRUE(kept == whole);

    // Anything that would draw otherwise has another fingerprint.
    Stroke faded = panel, tinted = panel, haloed = sign, renamed = title;
    faded.alpha = 0.99;
    tinted.tint = {255, 255, 254, 255};
    haloed.halo = {kWhite, 2};
    renamed.what = Text{"Plays", 40, {200, 40, 40, 255}};
    const Stroke redrawn{hills({0, 0, 300, 201}), panel.matrix};
    const Picture others[] = {{board, faded, sign, title},   {board, tinted, sign, title},
                              {board, panel, haloed, title}, {board, panel, sign, renamed},
                              {board, redrawn, sign, title}, {board, panel, moved, title},
                              {board, panel, sign},          {panel, board, sign, title}};
    const std::uint64_t print = kept.renderer.fingerprint(first);
    for (const Picture& other : others)
        EXPECT_NE(kept.renderer.fingerprint(other), print) << "picture " << &other - others;
    EXPECT_NE(kept.renderer.fingerprint(first, {0, 0, 400, 240}), print) << "another area";
    const Owned<SDL_Surface> smaller(SDL_CreateRGBSurfaceWithFormat(0, 640, 384, 32, SDL_PIXELFORMAT_RGB888));
    EXPECT_FALSE(cache.findFrame(print, *smaller)) << "a frame of another size";
}

TEST(Rendering, KeepsWhatStandsUnderWhatMovesAndComesOutAsAWholeFrameWould) {
    // The first strokes stand while a shape on top sways, as on the title; then one of them fades,
    // and last the backdrop gives way to another.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const Stroke scenery{hills({0, 0, 800, 480})};
    const Stroke panel{hills({0, 0, 300, 200}), Matrix::moved({200, 100}) * Matrix::scaled(1.13)};
    const Stroke sign{hills({0, 0, 60, 40}), Matrix::moved({700, 400}) * Matrix::scaled(-1, 1)};
    Stroke faded = panel;
    faded.alpha = 0.6;
    const auto swaying = [](int frame) {
        return Stroke{hills({0, 0, 60, 40}),
                      Matrix::moved({300 + 3.0 * frame, 200}) * Matrix::turned(4.0 * (frame % 5) - 8)};
    };
    Canvas again;
    Picture before;
    for (int frame = 0; frame < 60; ++frame) {
        const Picture now = frame < 30   ? Picture{scenery, panel, sign, swaying(frame)}
                            : frame < 50 ? Picture{scenery, faded, sign, swaying(frame)}
                                         : Picture{board, panel, sign, swaying(frame)};
        again.renderer.draw(now, kStageRect, frame > 0 ? &before : nullptr);
        if (frame == 29 || frame == 30 || frame == 49 || frame == 59) {
            Canvas whole;
            whole.renderer.draw(now);
            EXPECT_TRUE(again == whole) << "at frame " << frame;
        }
        before = now;
    }
}

TEST(Rendering, KeepsAWashOverTheWholeRoomUnderWhatMovesAndComesOutAsAWholeFrameWould) {
    // A room tinted by one half-clear fill over all of it, as at night, and a shape that sways over
    // both: the wash alone stands, and is laid once into what each part drawn again starts from,
    // which shows as the one frame drawn whole to make it.
    const Stroke room{patch("#e0b070", 800, 480)};
    const Stroke wash{Fill{kStageRect, {40, 20, 90, 85}}};
    const auto swaying = [](int frame) {
        return Stroke{hills({0, 0, 60, 40}),
                      Matrix::moved({300 + 3.0 * frame, 200}) * Matrix::turned(4.0 * (frame % 5) - 8)};
    };
    Canvas again;
    Picture before;
    int whole = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const Picture now{room, wash, swaying(frame)};
        again.renderer.draw(now, kStageRect, frame > 0 ? &before : nullptr);
        whole += frame > 0 && !again.renderer.drawnArea();
        if (frame == 9 || frame == 29) {
            Canvas drawn;
            drawn.renderer.draw(now);
            EXPECT_TRUE(again == drawn) << "at frame " << frame;
        }
        before = now;
    }
    EXPECT_EQ(whole, 1) << "frames drawn whole";
}

TEST(Rendering, KeepsWhatStandsWhereAFewSmallDrawingsAreMadeAndComesOutAsAWholeFrameWould) {
    // As a friend's mood changes, a new mouth and its glow are made while the room stands under her
    // sway: what stands is not drawn whole again for them. But a sign that stands, which came in after
    // a larger one and was drawn from that one's sprite, is drawn from a new one of a size nearer its
    // own as soon as there is one: a whole frame would draw it so.
    const DrawingPtr sign = hills({0, 0, 60, 40});
    const Stroke room{patch("#e0b070", 800, 480)};
    const Stroke large{sign, Matrix::moved({40, 40}) * Matrix::scaled(1.4)};
    const Stroke nearer{sign, Matrix::moved({600, 60})};
    const Stroke wash{Fill{kStageRect, {40, 20, 90, 85}}};
    const auto swaying = [](int frame) {
        return Stroke{hills({0, 0, 60, 40}),
                      Matrix::moved({300 + 3.0 * frame, 200}) * Matrix::turned(4.0 * (frame % 5) - 8)};
    };
    const Stroke mouth{patch("#a02030", 12, 6), Matrix::moved({320, 260})};
    const struct {
        const char* what;
        Stroke made;
        int whole;  ///< frames drawn whole after the first
    } cases[] = {
        {"drawings of their own", Stroke{patch("#f0d0d0", 20, 20), Matrix::moved({340, 250})}, 1},
        {"a size of one that stands", Stroke{sign, Matrix::moved({400, 300}) * Matrix::scaled(0.9)}, 2},
    };
    for (const auto& [what, made, wholeFrames] : cases) {
        // Which sprite a stroke is drawn from depends on those made before it, so the frames are held
        // against those of a renderer that draws each of them whole.
        Canvas again, drawn;
        Picture before;
        int whole = 0;
        for (int frame = 0; frame < 45; ++frame) {
            Picture now{room, large};
            if (frame >= 5) now.push_back(nearer);
            now.insert(now.end(), {wash, swaying(frame)});
            if (frame >= 40) now.insert(now.end(), {made, mouth});
            again.renderer.draw(now, kStageRect, frame > 0 ? &before : nullptr);
            drawn.renderer.draw(now);
            whole += frame > 0 && !again.renderer.drawnArea();
            if (frame == 39 || frame == 40 || frame == 44) {
                EXPECT_TRUE(again == drawn) << what << ", at frame " << frame;
            }
            before = std::move(now);
        }
        EXPECT_EQ(whole, wholeFrames) << what << ": frames drawn whole";
    }
}

TEST(Rendering, CopiesAndOwnTurningComeOutAsGeometryDoes) {
    // Moved, stretched, mirrored, turned, stretched and turned, skewed, faded and tinted, and fills.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    std::vector<Stroke> strokes{board};
    const auto add = [&](const Matrix& matrix, double alpha = 1, Colour tint = kWhite) {
        Stroke stroke{hills(), matrix * Matrix::scaled(0.5)};
        stroke.alpha = alpha;
        stroke.tint = tint;
        strokes.push_back(stroke);
    };
    add(Matrix::moved({10, 10}));
    add(Matrix::moved({200.4, 20.7}) * Matrix::scaled(1.13));
    add(Matrix::moved({560, 30}) * Matrix::scaled(-0.8, 1));
    add(Matrix::moved({700, 60}) * Matrix::turned(10));
    add(Matrix::moved({950, 40}) * Matrix::turned(-33) * Matrix::scaled(0.7, 1.2));
    add(Matrix::moved({100, 300}) * Matrix::turned(90));
    add(Matrix::moved({300, 320}) * Matrix{1, 0, 0.4, 1, 0, 0});
    add(Matrix::moved({520, 300}) * Matrix::turned(20), 0.5);
    add(Matrix::moved({760, 320}) * Matrix::turned(-15), 1, {255, 120, 40, 255});
    add(Matrix::moved({980, 520}) * Matrix::turned(180) * Matrix::scaled(0.5));
    strokes.push_back(
        {Fill{{0, 0, 200, 60}, {250, 230, 40, 200}}, Matrix::moved({200, 560}) * Matrix::turned(25)});
    strokes.push_back({Fill{{0, 0, 160, 40}, {40, 40, 240, 255}}, Matrix::moved({560.5, 640.5})});
    const Picture picture(strokes.begin(), strokes.end());

    Canvas cheap(Renderer::Method::Cheapest), geometry(Renderer::Method::Geometry);
    cheap.renderer.draw(picture);
    geometry.renderer.draw(picture);
    // Edges may fall a pixel apart where the two round differently; a shape out of place, turned the
    // wrong way, blended or tinted wrongly would differ over whole areas.
    const auto differences = cheap.differencesFrom(geometry, 40);
    EXPECT_LT(differences.mean, 0.6);
    EXPECT_LT(differences.far, 3 * 1280 * 768 / 200);
}

TEST(Rendering, CopiesMovedGrowingAndShrinkingComeOutAsSdlsOwn) {
    // Frame after frame, as a button pulses and a balloon drifts: copies at their own size and at a
    // size that changes each frame, plain, faded and tinted, over one another, one of them cut by the
    // edge of its view; on a
    // plain board, and on a drawn backdrop, which is laid without blending, as a whole frame and
    // then again only where the picture changed.
    const Rect page{-Drawing::kMargin, -Drawing::kMargin, 800 + 2 * Drawing::kMargin,
                    480 + 2 * Drawing::kMargin};
    const DrawingPtr sky = std::make_shared<const Drawing>(
        Drawing{"sky", kStageRect,
                Drawings::document(page, R"svg(<defs><linearGradient id="dusk" x1="0" y1="0" x2="1" y2="1">
            <stop offset="0" stop-color="#3a7bd5"/><stop offset="1" stop-color="#f7d26a"/></linearGradient></defs>
            <rect x="-2" y="-2" width="804" height="484" fill="url(#dusk)"/>)svg")});
    Canvas ours(Renderer::Method::Cheapest), sdl(Renderer::Method::Cheapest, 1280, 768, false);
    Picture before;
    for (int frame = 0; frame < 12; ++frame) {
        const double pulse = 1 + 0.06 * std::sin(frame * 0.7);
        std::vector<Stroke> strokes{frame < 6 ? Stroke{Fill{kStageRect, {20, 90, 40, 255}}} : Stroke{sky}};
        strokes.push_back({hills(), Matrix::moved({40 + frame * 0.37, 30.6}) * Matrix::scaled(0.5)});
        strokes.push_back({hills(), Matrix::moved({300, 200}) * Matrix::scaled(0.6 * pulse)});
        strokes.push_back({hills(), Matrix::moved({360.5, 260.25}) * Matrix::scaled(0.45 * pulse, 0.5)});
        Stroke cut{hills(), Matrix::moved({600, 100}) * Matrix::scaled(0.7 * pulse)};
        cut.view = {620, 0, 180, 480};
        strokes.push_back(cut);
        Stroke faded{hills(), Matrix::moved({330, 230}) * Matrix::scaled(0.4 * pulse)};
        faded.alpha = 0.55;
        strokes.push_back(faded);
        Stroke tinted{hills(), Matrix::moved({100, 300}) * Matrix::scaled(0.3 * pulse, 0.35)};
        tinted.tint = {255, 200, 120, 230};
        strokes.push_back(tinted);
        const Picture picture(strokes.begin(), strokes.end());
        ours.renderer.draw(picture, kStageRect, frame > 6 ? &before : nullptr);
        sdl.renderer.draw(picture);
        SDL_RenderFlush(sdl.output.get());
        SDL_RenderFlush(ours.output.get());
        EXPECT_TRUE(ours == sdl) << "at frame " << frame;
        before = picture;
    }
}

TEST(Rendering, CopiesMirroredComeOutAsSdlsOwn) {
    // Friends who face the other way: mirrored across, upside down and both, at their own size frame
    // after frame, one cut by the edge of its view and one tinted, over a half-clear wash. One
    // drawing is mirrored both ways in each frame, and its mirrored pixels are kept with it.
    Canvas ours(Renderer::Method::Cheapest), sdl(Renderer::Method::Cheapest, 1280, 768, false);
    const DrawingPtr small = hills({0, 0, 61, 43});
    for (int frame = 0; frame < 4; ++frame) {
        std::vector<Stroke> strokes{{Fill{kStageRect, {20, 90, 40, 255}}},
                                    {Fill{kStageRect, {200, 30, 90, 100}}}};
        strokes.push_back({small, Matrix::moved({400.3 + frame, 30.6}) * Matrix::scaled(-1, 1)});
        strokes.push_back({small, Matrix::moved({100, 300.2}) * Matrix::scaled(frame % 2 ? -1 : 1, -1)});
        strokes.push_back({hills(), Matrix::moved({700, 400}) * Matrix::scaled(-0.8, -0.8)});
        Stroke cut{hills(), Matrix::moved({650, 100}) * Matrix::scaled(-0.7, 0.7)};
        cut.view = {520, 0, 100, 480};
        strokes.push_back(cut);
        Stroke shaded{hills(), Matrix::moved({500, 250}) * Matrix::scaled(-0.5, 0.5)};
        shaded.tint = {150, 160, 255, 255};
        shaded.alpha = 0.7;
        strokes.push_back(shaded);
        const Picture picture(strokes.begin(), strokes.end());
        ours.renderer.draw(picture);
        sdl.renderer.draw(picture);
        SDL_RenderFlush(sdl.output.get());
        SDL_RenderFlush(ours.output.get());
        EXPECT_TRUE(ours == sdl) << "at frame " << frame;
    }
}

TEST(Rendering, GivesBackTheRoomOfALargeDrawingMirroredOnceFramesNoLongerMirrorItAndDrawsAsBefore) {
    // A scene's large friend who faces the other way is mirrored into room of the renderer's, too
    // large to be kept with its sprite; the scenes after it face it the right way.
    const DrawingPtr large = hills({0, 0, 400, 300});
    const Picture mirrored{Stroke{Fill{kStageRect, {20, 90, 40, 255}}},
                           Stroke{large, Matrix::moved({700, 40}) * Matrix::scaled(-1, 1)}};
    const Picture facing{Stroke{Fill{kStageRect, {20, 90, 40, 255}}},
                         Stroke{large, Matrix::moved({300, 40})}};
    Canvas canvas(Renderer::Method::Cheapest);
    canvas.renderer.draw(mirrored);
    canvas.renderer.draw(facing);
    const std::size_t held = heapInUse();
    for (int frame = 0; frame < 30; ++frame) canvas.renderer.draw(facing);
    const std::size_t room = 640 * 480 * 4;  // the mirrored pixels, at the canvas's scale
    EXPECT_LT(heapInUse() + room * 9 / 10, held);

    canvas.renderer.draw(mirrored);
    Canvas fresh(Renderer::Method::Cheapest);
    fresh.renderer.draw(mirrored);
    EXPECT_TRUE(canvas == fresh);
}

TEST(Rendering, KeepsTheDrawingsThatABackdropHidesWhileTheyStayInThePicture) {
    // As a close-up lies over the room it shows part of, and goes again.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}}, closeUp{Fill{kStageRect, {250, 240, 220, 255}}};
    const Stroke sign{hills({0, 0, 300, 200}), Matrix::moved({200, 100})};
    Canvas canvas;
    canvas.renderer.draw({board, sign});
    ASSERT_NE(canvas.renderer.sprites().madeFor(sign), nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        canvas.renderer.draw({board, sign, closeUp});
        canvas.renderer.sprites().dropUnused();
    }
    EXPECT_NE(canvas.renderer.sprites().madeFor(sign), nullptr) << "it will show again";
    canvas.renderer.draw({board, closeUp});
    canvas.renderer.sprites().dropUnused();
    EXPECT_EQ(canvas.renderer.sprites().madeFor(sign), nullptr) << "gone from the picture";
}

TEST(Rendering, LetsEachDrawingGoAsLongAfterItsLastFrameAsAnyOther) {
    // One goes out of the picture while the other stays for some hundreds of frames more.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const Stroke sign{hills({0, 0, 300, 200}), Matrix::moved({200, 100})};
    const Stroke post{hills({0, 0, 120, 80}), Matrix::moved({500, 300})};
    Canvas canvas;
    canvas.renderer.draw({board, sign, post});
    constexpr int kLater = 300;
    for (int frame = 0; frame < kLater; ++frame) canvas.renderer.draw({board, post});
    const auto framesUntilGone = [&](const Stroke& stroke) {
        int frames = 0;
        while (canvas.renderer.sprites().madeFor(stroke) && frames < 100000) {
            canvas.renderer.draw({board});
            ++frames;
        }
        return frames;
    };
    EXPECT_GT(framesUntilGone(sign), 0);
    ASSERT_NE(canvas.renderer.sprites().madeFor(post), nullptr) << "in the picture until later";
    EXPECT_EQ(framesUntilGone(post), kLater) << "each goes as long after its last frame";
}

TEST(Rendering, LetsTheStalestDrawingsGoOnceOneThatStandsGrowsPastTheShareOfMemory) {
    // Five large ones drawn once, and one that stays, held together under the share; that one is then
    // copied at a size of its own, resized once, and the count it grows by sends the five away.
    Canvas canvas;
    std::vector<Stroke> stale;
    for (const double x : {0, 1, 2, 3, 4})
        stale.push_back(Stroke{hills({0, 0, 780, 460}), Matrix::moved({x, 0})});
    const Stroke stays{hills({0, 0, 780, 460}), Matrix::moved({10, 10})};
    canvas.renderer.draw(stale);
    for (int frame = 0; frame < 10; ++frame) canvas.renderer.draw({stays});
    ASSERT_NE(canvas.renderer.sprites().madeFor(stale.front()), nullptr) << "within the share";
    const Stroke smaller{stays.what, Matrix::moved({10, 10}) * Matrix::scaled(0.95, 0.95)};
    for (int frame = 0; frame < 4; ++frame) canvas.renderer.draw({smaller});
    EXPECT_EQ(canvas.renderer.sprites().madeFor(stale.front()), nullptr) << "past the share";
    EXPECT_NE(canvas.renderer.sprites().madeFor(smaller), nullptr);
}

TEST(Rendering, DrawsADrawingThatComesBackAsAFreshRendererWouldOnceWhatItWasDrawnWithHasGone) {
    // A stroke takes the sprite that the stroke in its place took the frame before, where none has
    // been made or has gone since: here its own went, in a frame without it.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const Stroke sign{hills({0, 0, 300, 200}), Matrix::moved({200, 100}) * Matrix::turned(4)};
    Canvas canvas, fresh;
    canvas.renderer.draw({board, sign});
    canvas.renderer.draw({board, sign});  // found as it was made
    canvas.renderer.draw({board});
    canvas.renderer.sprites().dropUnused();
    ASSERT_EQ(canvas.renderer.sprites().madeFor(sign), nullptr);
    canvas.renderer.draw({board, sign});
    fresh.renderer.draw({board, sign});
    EXPECT_TRUE(canvas == fresh);
}

TEST(Rendering, LetsGoOfWhatTheLastSceneAloneShowedAndDrawsItAsBeforeWhenItShowsAgain) {
    const ScratchFolder scratch;
    DrawnCache cache(scratch.path);
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    // Shown larger first, the sign's sprite serves when it shows at its own size again.
    const DrawingPtr sign = hills({0, 0, 300, 200});
    const Stroke grown{sign, Matrix::moved({200, 100}) * Matrix::scaled(1.3)},
        plain{sign, Matrix::moved({200, 100})};
    const Stroke panel{hills({0, 0, 200, 120}), Matrix::moved({700, 300})};
    const Stroke scenery{hills({0, 0, 800, 480})};
    const Picture first{scenery, grown}, second{board, {hills({0, 0, 800, 480})}}, third{board, plain};

    Canvas canvas, kept;  // the second keeps everything
    canvas.renderer.sprites().keepOnDisk(cache);
    canvas.renderer.draw(first);
    kept.renderer.draw(first);
    while (!canvas.renderer.prepareAhead({board, panel})) {
    }
    cache.flush();
    canvas.renderer.draw(second, kStageRect, &first);  // which asks whether the scenery hid all
    kept.renderer.draw(second, kStageRect, &first);

    Canvas fresh;
    fresh.renderer.sprites().keepOnDisk(cache);
    fresh.renderer.draw(second);
    for (Canvas* each : {&canvas, &fresh}) each->renderer.prepareAhead({board, panel});
    EXPECT_EQ(canvas.renderer.sprites().bytes(), fresh.renderer.sprites().bytes())
        << "only the new scene is held, and what is foreseen stands on the disk";
    ASSERT_NE(canvas.renderer.sprites().madeFor(panel), nullptr);

    canvas.renderer.draw(third);
    kept.renderer.draw(third);
    EXPECT_TRUE(canvas == kept) << "the sign is drawn from the sprite it had, as it was";

    // Within a scene, something new that is rasterised leaves what showed a moment ago be.
    cache.flush();
    canvas.renderer.draw({board, {hills({0, 0, 400, 300}), Matrix::moved({100, 50})}});
    ASSERT_NE(canvas.renderer.sprites().madeFor(plain), nullptr);
    EXPECT_NE(canvas.renderer.sprites().madeFor(plain)->texture, nullptr);
}

TEST(Rendering, GivesBackTheOwnPixelsOfALargeDrawingCopiedResizedAndDrawsItAsBeforeWhenItChanges) {
    // As a friend who stands at a size between two of the sprite's, and then grows, turns round or
    // sways, or goes with the scene and comes back.
    const ScratchFolder scratch;
    DrawnCache cache(scratch.path);
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}}, room{Fill{kStageRect, {250, 240, 220, 255}}};
    const DrawingPtr sign = hills({0, 0, 300, 200});
    const auto at = [&](double x, const Matrix& matrix) {
        return Stroke{sign, Matrix::moved({x, 100}) * matrix};
    };
    const Matrix stands = Matrix::scaled(1.13);

    Canvas canvas, kept;  // the second keeps everything
    canvas.renderer.sprites().keepOnDisk(cache);
    const auto both = [&](const Picture& picture) {
        canvas.renderer.draw(picture);
        kept.renderer.draw(picture);
        return canvas == kept;
    };
    for (int frame = 0; frame < 3; ++frame) {  // moved a pixel a frame, so that it is drawn again
        EXPECT_TRUE(both({board, at(200 + frame, stands)}));
        cache.flush();
    }
    const Sprite* sprite = canvas.renderer.sprites().madeFor(at(0, stands));
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->resized, nullptr);
    EXPECT_EQ(sprite->texture, nullptr) << "copied as it was resized, its own pixels stay on the disk";
    EXPECT_LT(canvas.renderer.sprites().bytes() + 250 * 1024, kept.renderer.sprites().bytes());
    EXPECT_TRUE(both({board, at(180, stands)}));
    EXPECT_EQ(sprite->texture, nullptr);

    const struct {
        const char* what;
        Matrix matrix;
    } changes[] = {{"grown", Matrix::scaled(1.2)},
                   {"mirrored", Matrix::scaled(-1.13, 1.13)},
                   {"turned", Matrix::turned(7) * stands}};
    for (const auto& change : changes) {
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_TRUE(both({board, at(200 + frame, stands)})) << change.what;
            cache.flush();
        }
        EXPECT_TRUE(both({board, at(420, change.matrix)})) << change.what;
        EXPECT_TRUE(both({board, at(200, stands)})) << change.what;
    }
    // Gone with the scene, and back.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(both({board, at(200 + frame, stands)}));
        cache.flush();
    }
    EXPECT_TRUE(both({room}));
    EXPECT_TRUE(canvas.renderer.sprites().madeFor(at(0, stands))->letGo);
    EXPECT_TRUE(both({board, at(200, stands)}));
    EXPECT_TRUE(both({board, at(201, stands)}));
}

/// Of this process, in bytes: what it holds now, and the most it has held since `holdingFromNow`.
std::size_t resident(const char* which = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(which)) return std::stoul(line.substr(std::strlen(which))) * 1024;
    return 0;
}
void holdingFromNow() {
    std::ofstream("/proc/self/clear_refs") << "5";  // the most held is what is held now
}

TEST(Rendering, ReadsTheOwnPixelsOfALargeDrawingBackStraightIntoItsTexture) {
    // As a large friend who stands resized, and then turns: her own pixels, given back while she
    // stood, are read back from the disk, and not held twice over meanwhile.
    const ScratchFolder scratch;
    DrawnCache cache(scratch.path);
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr friendly = hills({0, 0, 500, 300});
    const auto at = [&](double x, const Matrix& matrix) {
        return Stroke{friendly, Matrix::moved({x, 100}) * matrix};
    };
    Canvas canvas, fresh;
    canvas.renderer.sprites().keepOnDisk(cache);
    for (int frame = 0; frame < 3; ++frame) {
        canvas.renderer.draw({board, at(200 + frame, Matrix::scaled(1.13))});
        cache.flush();
    }
    const Sprite* sprite = canvas.renderer.sprites().madeFor(at(0, Matrix::scaled(1.13)));
    ASSERT_TRUE(sprite && !sprite->texture) << "its own pixels were not given back";
    const std::size_t own = 800 * 480 * 4;  // at the canvas's scale, and a little less

    // Drawn fresh first, so that the code that draws it is in memory already, and not counted.
    const Picture turned{board, at(250, Matrix::turned(7) * Matrix::scaled(1.13))};
    fresh.renderer.draw(turned);
    holdingFromNow();
    const std::size_t before = resident();
    canvas.renderer.draw(turned);
    EXPECT_LT(resident("VmHWM:"), before + own * 2) << "its pixels were held in a bitmap beside the texture";
    EXPECT_TRUE(canvas == fresh);
}

TEST(Rendering, TakesBackWhatWasResizedForEachSizeThatStrokesSharingASpriteKeepAndDrawsAsBefore) {
    // As flakes of snow of two sizes that share a sprite, frame after frame: each size is resized
    // once, and taken back each time the other gives up the sprite's copy, rather than resized again.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr flake = hills({0, 0, 30, 30});
    const auto at = [&](double x, double scale) {
        return Stroke{flake, Matrix::moved({x, 100}) * Matrix::scaled(scale)};
    };
    const Picture both{board, at(100, 0.9), at(200, 0.9), at(300, 0.8), at(400, 0.8)},
        large{board, at(100, 0.9), at(200, 0.9)};
    Canvas canvas, alone;
    Sprites& sprites = canvas.renderer.sprites();
    canvas.renderer.draw(large);  // made for the larger, which the smaller then shares
    canvas.renderer.draw(both);
    Sprite* const sprite = sprites.madeFor(at(0, 0.9));
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite, sprites.madeFor(at(0, 0.8)));
    ASSERT_NE(sprite->resized, nullptr);
    int kept = 0;
    SDL_SetTextureUserData(sprite->resized.get(), &kept);
    for (int frame = 0; frame < 4; ++frame) {
        canvas.renderer.draw(both);
        EXPECT_EQ(SDL_GetTextureUserData(sprite->resized.get()), &kept) << "frame " << frame;
    }
    // What was given up goes a while after its size is no longer drawn.
    alone.renderer.draw(large);
    alone.renderer.draw(both);
    for (int frame = 0; frame < 30; ++frame) {
        canvas.renderer.draw(large);
        alone.renderer.draw(large);
    }
    EXPECT_EQ(sprites.bytes(), alone.renderer.sprites().bytes());
    EXPECT_TRUE(canvas == alone);
}

TEST(Rendering, KeepsWhatIsStretchedForEachSizeThatStrokesSharingASpriteKeepAndDrawsAsBefore) {
    // Of flakes of snow of three sizes that share a sprite, the one resized copy serves one size at
    // a time, and the others are stretched: what is stretched in a frame is not stretched again in
    // the next, and comes out as it did when it was.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr flake = hills({0, 0, 30, 30});
    const auto at = [&](double x, double scale) {
        return Stroke{flake, Matrix::moved({x, 100}) * Matrix::scaled(scale)};
    };
    const Picture large{board, at(100, 0.9), at(200, 0.9)},
        all{board, at(100, 0.9), at(200, 0.9), at(300, 0.8), at(400, 0.8), at(500, 0.7), at(600, 0.7)};
    Canvas canvas, alone;
    canvas.renderer.draw(large);  // made for the largest, which the smaller then share
    canvas.renderer.draw(all);
    Sprite* const sprite = canvas.renderer.sprites().madeFor(at(0, 0.7));
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite, canvas.renderer.sprites().madeFor(at(0, 0.9)));
    canvas.renderer.draw(all);
    ASSERT_FALSE(sprite->stretched.empty());
    std::vector<const std::uint32_t*> kept;
    for (const Sprite::Stretched& it : sprite->stretched) kept.push_back(it.pixels.data());
    for (int frame = 0; frame < 3; ++frame) {
        canvas.renderer.draw(all);
        for (const Sprite::Stretched& it : sprite->stretched)
            EXPECT_TRUE(std::ranges::find(kept, it.pixels.data()) != kept.end()) << "frame " << frame;
    }
    // Gone a while after the sizes are no longer drawn, and drawn as before.
    alone.renderer.draw(large);
    alone.renderer.draw(all);
    for (int frame = 0; frame < 30; ++frame) {
        canvas.renderer.draw(large);
        alone.renderer.draw(large);
    }
    EXPECT_TRUE(sprite->stretched.empty());
    EXPECT_EQ(canvas.renderer.sprites().bytes(), alone.renderer.sprites().bytes());
    canvas.renderer.draw(all);
    alone.renderer.draw(all);
    EXPECT_TRUE(canvas == alone);
}

TEST(Rendering, FlakesSharingASpriteAtSizesOfTheirOwnComeOutAsAWholeFrameWhereAPartCutsOne) {
    // Flakes of three sizes, two of each, share a sprite and take its one resized copy from each
    // other in turn. A fill comes in under them that reaches over half of one: whatever copy that
    // flake held as the frame began, the part drawn again cuts it as a whole frame draws it.
    // As flakes fade in and out, SDL stretches each that does not hold the resized copy as it blends
    // it: the flakes that the part holds then take the copy from each other otherwise than in a whole
    // frame, which copies them all, and the one that it cuts comes out as a whole frame draws it all
    // the same.
    struct Case {
        const char* flakes;
        double alpha;
        bool wholeDrawnBefore;  ///< the whole frame's renderer drew the frames before too
    };
    for (const Case& c : {Case{"plain", 1, false}, Case{"faded", 0.6, true}}) {
        SCOPED_TRACE(c.flakes);
        const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
        const DrawingPtr flake = hills({0, 0, 30, 30});
        const auto at = [&](double x, double scale) {
            Stroke stroke{flake, Matrix::moved({x, 100}) * Matrix::scaled(scale)};
            stroke.alpha = c.alpha;
            return stroke;
        };
        const Stroke under{Fill{{0, 0, 135, 40}, {200, 40, 40, 255}}, Matrix::moved({50, 95})};
        const Picture before{board,        at(60, 0.9),  at(90, 0.9), at(120, 0.7),
                             at(145, 0.7), at(170, 0.8), at(260, 0.8)};
        Picture after = before;
        after.insert(after.begin() + 1, under);
        for (int frames = 1; frames <= 4; ++frames) {
            Canvas again, whole;
            for (Canvas* canvas : {&again, &whole})
                canvas->renderer.draw({board, at(60, 1)});  // made for the largest, which the rest share
            for (int frame = 0; frame < frames; ++frame) {
                again.renderer.draw(before);
                if (c.wholeDrawnBefore) whole.renderer.draw(before);
            }
            again.renderer.draw(after, kStageRect, &before);
            ASSERT_TRUE(again.renderer.drawnArea() && !again.renderer.drawnArea()->empty());
            whole.renderer.draw(after);
            EXPECT_TRUE(again == whole) << "after " << frames << " frames drawn whole";
        }
    }
}

TEST(Rendering, AStrokeThatStandsCutByItsViewIsDrawnAgainWhereAWholeFrameComesToCopyItOtherwise) {
    // Two strokes share a sprite at sizes of their own, and so take its resized copy from each other
    // and are each stretched as they are copied; one stands, cut by the edge of its view, where SDL
    // stretches only what is left of it, and samples it otherwise where the view ends within it.
    // Once the other goes, the one that stands keeps the resized copy, which a whole frame cuts
    // otherwise: though it has not changed, it is drawn again so.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr shape = hills({0, 0, 60, 40});
    Stroke stands{shape, Matrix::moved({500, 200}) * Matrix::scaled(0.7)};
    stands.view = {0, 0, 520, 480};
    Canvas again, whole;
    for (Canvas* canvas : {&again, &whole})
        canvas->renderer.draw({board, Stroke{shape, Matrix::moved({60, 100})}});  // which the two share
    Picture before;
    for (int frame = 0; frame < 8; ++frame) {
        Picture now{board, stands};
        if (frame < 3) now.push_back({shape, Matrix::moved({100 + 3.0 * frame, 300}) * Matrix::scaled(0.9)});
        frame == 0 ? again.renderer.draw(now) : again.renderer.draw(now, kStageRect, &before);
        whole.renderer.draw(now);
        EXPECT_TRUE(again == whole) << "frame " << frame;
        before = std::move(now);
    }
}

TEST(Rendering, GivesBackTheLargeDrawingsThatNoFrameHasUsedForHalfASecondAndDrawsThemAsBeforeWhenTheyShow) {
    // As a close-up of a painted cheek that zooms in, shuts and zooms in again a while later, while a
    // friend sways on: each size it was rasterised at stands on the disk alone once it has shut.
    const ScratchFolder scratch;
    DrawnCache cache(scratch.path);
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr cheek = hills({-200, -125, 400, 250});
    const auto zoomed = [&](double scale) {
        return Stroke{cheek, Matrix::moved({400, 240}) * Matrix::scaled(scale)};
    };
    const DrawingPtr friendly = hills({0, 0, 60, 40});
    const auto swaying = [&](int frame) { return Stroke{friendly, Matrix::moved({100.0 + frame % 3, 380})}; };
    const double zoomIn[] = {0.4, 0.7, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, zoomOut[] = {0.7, 0.4};

    Canvas canvas, kept;  // the second keeps everything
    canvas.renderer.sprites().keepOnDisk(cache);
    const auto both = [&](const Picture& picture) {
        canvas.renderer.draw(picture);
        kept.renderer.draw(picture);
        return canvas == kept;
    };
    int frame = 0;
    const auto zooms = [&](std::span<const double> scales) {
        for (const double scale : scales)
            EXPECT_TRUE(both({board, swaying(frame++), zoomed(scale)})) << scale;
    };
    for (int shown = 0; shown < 2; ++shown) {
        zooms(zoomIn);
        if (shown == 0) {
            cache.flush();
            zooms(zoomIn);
        }
        EXPECT_TRUE(canvas.renderer.sprites().madeFor(zoomed(0.7))->letGo) << "passed over on the way in";
        EXPECT_NE(canvas.renderer.sprites().madeFor(zoomed(1.0))->texture, nullptr);
        zooms(zoomOut);
        cache.flush();
        for (int after = 0; after < 60; ++after) {
            EXPECT_TRUE(both({board, swaying(frame++)}));
            // Read back a moment ago, it goes once it has gone unused for half a second, while the
            // room that it shut over goes on making what comes next.
            if (shown == 1 && after == 17) {
                EXPECT_TRUE(canvas.renderer.sprites().madeFor(zoomed(1.0))->letGo) << "still held";
            }
        }
        for (const double scale : {0.7, 1.0}) {
            const Sprite* sprite = canvas.renderer.sprites().madeFor(zoomed(scale));
            ASSERT_NE(sprite, nullptr) << scale;
            EXPECT_TRUE(sprite->letGo && !sprite->texture && !sprite->resized) << scale << " is still held";
        }
        EXPECT_LT(canvas.renderer.sprites().bytes() + 1'000'000, kept.renderer.sprites().bytes());
        EXPECT_NE(canvas.renderer.sprites().madeFor(swaying(0))->texture, nullptr) << "in sight all along";
    }
    zooms(zoomIn);
    zooms(zoomOut);
    EXPECT_FALSE(canvas.renderer.sprites().madeFor(zoomed(0.7))->letGo) << "read back as it shows";
}

TEST(Rendering, GivesBackTheTintedAndMirroredCopiesOfADrawingThatNoFrameHasDrawnForASecond) {
    // As a sign turned in the light and its twin facing the other way, on a door that shuts for a
    // while as a friend sways on: drawn again, they come out as they did the first time.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr sign = hills({0, 0, 60, 40}), friendly = hills({0, 0, 40, 60});
    Stroke turned{sign, Matrix::moved({300, 200}) * Matrix::turned(20)};
    turned.tint = {250, 200, 120, 255};
    const Stroke facing{sign, Matrix::moved({500, 200}) * Matrix::scaled(-1, 1)};
    int frame = 0;
    const auto swaying = [&] { return Stroke{friendly, Matrix::moved({100.0 + frame++ % 3, 380})}; };
    Canvas canvas;
    for (int n = 0; n < 3; ++n) canvas.renderer.draw({board, swaying(), turned, facing});
    const Sprite& made = *canvas.renderer.sprites().madeFor(turned);
    ASSERT_FALSE(made.tinted.empty());
    ASSERT_FALSE(made.mirrored.empty());
    for (int n = 0; n < 60; ++n) canvas.renderer.draw({board, swaying()});
    EXPECT_EQ(made.tinted.capacity() + made.mirrored.capacity(), 0U);
    EXPECT_NE(made.texture, nullptr) << "its own pixels stand";
    for (int n = 0; n < 2; ++n) {
        const Picture picture{board, swaying(), turned, facing};
        canvas.renderer.draw(picture);
        Canvas fresh;
        fresh.renderer.draw(picture);
        EXPECT_TRUE(canvas == fresh) << "frame " << n;
    }
}

TEST(Rendering, GivesBackTheSmallerDrawingsThatNoFrameHasUsedForAWhileAndCountsAndDrawsThemAsBefore) {
    // As flakes of snow of three sizes that share a sprite, in a room that the child leaves for a
    // while and comes back to, while a friend sways on: the sprite stands on the disk alone, and is
    // counted as though it held all it kept at each size, so that what goes later, and so what is
    // drawn from, is as it would have been; read back, it is drawn as it was, frame after frame.
    const ScratchFolder scratch;
    DrawnCache cache(scratch.path);
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr flake = hills({0, 0, 60, 60});
    const auto at = [&](double x, double scale) {
        return Stroke{flake, Matrix::moved({x, 100}) * Matrix::scaled(scale)};
    };
    const DrawingPtr friendly = hills({0, 0, 60, 40});
    int frame = 0;
    const auto swaying = [&] { return Stroke{friendly, Matrix::moved({100.0 + frame++ % 3, 380})}; };
    // One of the largest turned in the light draws from a copy of its pixels tinted.
    const Stroke turned{
        flake, Matrix::moved({700, 250}) * Matrix::turned(30) * Matrix::scaled(0.9), 1, {250, 200, 120, 255}};
    const auto flakes = [&] {
        return Picture{board,        swaying(),    at(100, 0.9), at(200, 0.9), at(300, 0.8),
                       at(400, 0.8), at(500, 0.7), at(600, 0.7), turned};
    };

    Canvas canvas, kept;  // the second keeps everything
    canvas.renderer.sprites().keepOnDisk(cache);
    const auto spriteOf = [&](Canvas& of) { return of.renderer.sprites().madeFor(at(0, 0.9)); };
    const auto both = [&](const Picture& picture) {
        canvas.renderer.draw(picture);
        kept.renderer.draw(picture);
    };
    both({board, swaying(), at(100, 0.9), at(200, 0.9)});  // made for the largest, which the others share
    for (int shown = 0; shown < 3; ++shown) {
        for (int step = 0; step < 12; ++step) {
            both(flakes());
            EXPECT_TRUE(canvas == kept) << "shown " << shown << ", step " << step;
            ASSERT_NE(spriteOf(canvas), nullptr);
            EXPECT_EQ(spriteOf(canvas)->bytes, spriteOf(kept)->bytes)
                << "shown " << shown << ", step " << step;
        }
        if (shown == 0) {
            ASSERT_NE(spriteOf(canvas)->resized, nullptr);
            ASSERT_FALSE(spriteOf(canvas)->spares.empty() && spriteOf(canvas)->stretched.empty());
            ASSERT_FALSE(spriteOf(canvas)->tinted.empty());
        }
        cache.flush();
        for (int after = 0; after < 160; ++after) {
            both({board, swaying()});
            ASSERT_EQ(spriteOf(canvas)->bytes, spriteOf(kept)->bytes)
                << "shown " << shown << ", after " << after;
        }
        const Sprite& gone = *spriteOf(canvas);
        EXPECT_TRUE(gone.letGo && !gone.texture && !gone.resized) << "shown " << shown << ": still held";
        // Emptied, the copies would still hold their memory.
        EXPECT_EQ(gone.mirrored.capacity() + gone.tinted.capacity(), 0U) << "shown " << shown;
        for (const Sprite::Stretched& size : gone.stretched)
            EXPECT_EQ(size.pixels.capacity(), 0U) << "shown " << shown;
        EXPECT_LT(canvas.renderer.sprites().bytes(), kept.renderer.sprites().bytes());
        EXPECT_NE(canvas.renderer.sprites().madeFor(swaying())->texture, nullptr) << "in sight all along";
    }
}

TEST(Rendering, HoldsWhatIsOnlyForeseenOnTheDiskWhereItIsLargeAndDrawsItAsBeforeWhenItShows) {
    // As a level holds the next card and the box that shows as it ends.
    const ScratchFolder scratch;
    DrawnCache cache(scratch.path);
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const Stroke sign{hills({0, 0, 60, 40}), Matrix::moved({100, 100})};
    const Stroke panel{hills({0, 0, 300, 200}), Matrix::moved({300, 150})};
    const Stroke badge{hills({0, 0, 60, 40}), Matrix::moved({650, 380})};
    const Picture now{board, sign}, next{board, panel, badge};

    Canvas canvas, kept;  // the second keeps everything
    canvas.renderer.sprites().keepOnDisk(cache);
    for (Canvas* each : {&canvas, &kept}) {
        each->renderer.draw(now);
        for (int calls = 0; !each->renderer.prepareAhead(next); ++calls) ASSERT_LT(calls, 50);
    }
    cache.flush();
    EXPECT_TRUE(canvas.renderer.prepareAhead(next)) << "ready, as it stands on the disk";
    ASSERT_NE(canvas.renderer.sprites().madeFor(panel), nullptr);
    EXPECT_EQ(canvas.renderer.sprites().madeFor(panel)->texture, nullptr) << "held on the disk alone";
    EXPECT_LT(canvas.renderer.sprites().bytes() + 200 * 300 * 4, kept.renderer.sprites().bytes());
    ASSERT_NE(canvas.renderer.sprites().madeFor(badge), nullptr);
    EXPECT_NE(canvas.renderer.sprites().madeFor(badge)->texture, nullptr) << "too small to read back";
    const std::size_t ahead = canvas.renderer.sprites().bytes();
    EXPECT_TRUE(canvas.renderer.prepareAhead(next));
    EXPECT_EQ(canvas.renderer.sprites().bytes(), ahead) << "not read back before it shows";

    canvas.renderer.draw(next, kStageRect, &now);
    kept.renderer.draw(next, kStageRect, &now);
    EXPECT_NE(canvas.renderer.sprites().madeFor(panel)->texture, nullptr);
    EXPECT_TRUE(canvas == kept) << "read back as it was rasterised";
}

/// In bytes: the most that this process has held since the last call, and what it holds now.
std::pair<long, long> heldSinceLast() {
    std::ifstream status("/proc/self/status");
    long most = 0, now = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) most = std::stol(line.substr(6)) * 1024;
        if (line.starts_with("VmRSS:")) now = std::stol(line.substr(6)) * 1024;
    }
    std::ofstream("/proc/self/clear_refs") << "5";
    return {most, now};
}

TEST(Rendering, ReadsALargeForeseenDrawingThatTheDiskKeepsIntoNoBitmapAndHoldsNoneOfItsPixels) {
    // As the next card's backdrop as a level begins, kept on the disk when the card showed: what it
    // tells of itself is read from its file, without a bitmap to rasterise it in beside, and its
    // pixels are not held while the disk writes what the new level keeps.
    const ScratchFolder scratch;
    DrawnCache cache(scratch.path);
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const Stroke sign{hills({0, 0, 60, 40}), Matrix::moved({100, 100})};
    const Stroke backdrop{hills({0, 0, 800, 480})};
    const Picture now{board, sign}, next{backdrop, sign};

    Canvas earlier, canvas, kept;  // the last keeps everything
    for (Canvas* each : {&earlier, &canvas}) each->renderer.sprites().keepOnDisk(cache);
    for (Canvas* each : {&earlier, &kept}) {
        each->renderer.draw(now);
        for (int calls = 0; !each->renderer.prepareAhead(next); ++calls) ASSERT_LT(calls, 50);
    }
    cache.flush();
    canvas.renderer.draw(now);
    const std::size_t drawn = canvas.renderer.sprites().bytes();
    const std::array<std::span<const Stroke>, 1> foreseen{next};
    const double pixels = 1280.0 * 768;
    heldSinceLast();
    const long before = heldSinceLast().second;
    canvas.renderer.sprites().prepareAhead(foreseen, pixels / 5);  // more than one call would rasterise
    EXPECT_LT(heldSinceLast().first - before, 1.5 * pixels * 4) << "its pixels read twice over";
    ASSERT_NE(canvas.renderer.sprites().madeFor(backdrop), nullptr);
    EXPECT_EQ(canvas.renderer.sprites().madeFor(backdrop)->texture, nullptr);
    EXPECT_EQ(canvas.renderer.sprites().bytes(), drawn);

    canvas.renderer.draw(next, kStageRect, &now);
    kept.renderer.draw(next, kStageRect, &now);
    EXPECT_TRUE(canvas == kept) << "read back as it was rasterised";
}

TEST(Rendering, LetsGoOfTheLastSceneWhereTheNewOneWasAllRasterisedAhead) {
    // As a level after its card: the level rasterises nothing when it shows, and the card's
    // drawings are not held beside it.
    const ScratchFolder scratch;
    DrawnCache cache(scratch.path);
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}}, room{Fill{kStageRect, {250, 240, 220, 255}}};
    const Stroke sign{hills({0, 0, 300, 200}), Matrix::moved({200, 100})};
    const Stroke panel{hills({0, 0, 300, 200}), Matrix::moved({600, 300})};
    const Picture card{board, sign}, level{room, panel};

    Canvas canvas, kept;  // the second keeps everything
    canvas.renderer.sprites().keepOnDisk(cache);
    for (Canvas* each : {&canvas, &kept}) {
        each->renderer.draw(card);
        for (int calls = 0; !each->renderer.prepareAhead(level); ++calls) ASSERT_LT(calls, 50);
    }
    cache.flush();
    canvas.renderer.draw(level);
    kept.renderer.draw(level);
    ASSERT_NE(canvas.renderer.sprites().madeFor(sign), nullptr);
    EXPECT_EQ(canvas.renderer.sprites().madeFor(sign)->texture, nullptr) << "let go";
    ASSERT_NE(canvas.renderer.sprites().madeFor(panel), nullptr);
    EXPECT_NE(canvas.renderer.sprites().madeFor(panel)->texture, nullptr) << "it shows";

    canvas.renderer.draw(card);
    kept.renderer.draw(card);
    EXPECT_TRUE(canvas == kept) << "the card is drawn again as it was";
}

TEST(Rendering, LetsGoOfTheLastSceneAsTheNewOneShowsThoughItIsForeseenAgain) {
    // As a level after its card, which shows again for the next level: the card's backdrop is held
    // on the disk alone, not beside the level's as the level is rasterised.
    const ScratchFolder scratch;
    DrawnCache cache(scratch.path);
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}}, room{Fill{kStageRect, {250, 240, 220, 255}}};
    const Stroke sign{hills({0, 0, 300, 200}), Matrix::moved({200, 100})};
    const Stroke panel{hills({0, 0, 300, 200}), Matrix::moved({600, 300}) * Matrix::scaled(1.1)};
    const Picture card{board, sign}, level{room, panel};

    Canvas canvas, kept;  // the second keeps everything
    canvas.renderer.sprites().keepOnDisk(cache);
    for (Canvas* each : {&canvas, &kept}) {
        each->renderer.draw(card);
        each->renderer.prepareAhead(card);
    }
    cache.flush();
    canvas.renderer.draw(level);
    kept.renderer.draw(level);
    ASSERT_NE(canvas.renderer.sprites().madeFor(sign), nullptr);
    EXPECT_EQ(canvas.renderer.sprites().madeFor(sign)->texture, nullptr) << "let go as the level was made";

    canvas.renderer.draw(card);
    kept.renderer.draw(card);
    EXPECT_TRUE(canvas == kept) << "the card is drawn again as it was";
}

TEST(Rendering, RasterisesAheadEachOfTwoPicturesForeseenUpFromItsOwnBackdrop) {
    // As the next level's card, with the room that a level turns to foreseen also: the room's
    // backdrop hides nothing of the card, which shows without it.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}}, room{Fill{kStageRect, {250, 240, 220, 255}}};
    const Stroke sign{hills({0, 0, 300, 200}), Matrix::moved({200, 100})};
    const Stroke hidden{hills({0, 0, 120, 80}), Matrix::moved({500, 300})};
    const Stroke panel{hills({0, 0, 200, 120}), Matrix::moved({600, 300})};
    const Picture card{board, sign}, also{hidden, room, panel};

    Canvas canvas;
    canvas.renderer.draw({board});
    for (int calls = 0; !canvas.renderer.prepareAhead(card, also, true); ++calls) {
        ASSERT_LT(calls, 50);
        canvas.renderer.sprites().dropUnused();
        canvas.renderer.draw({board});
    }
    EXPECT_NE(canvas.renderer.sprites().madeFor(sign), nullptr);
    EXPECT_NE(canvas.renderer.sprites().madeFor(panel), nullptr);
    EXPECT_EQ(canvas.renderer.sprites().madeFor(hidden), nullptr) << "its own picture's backdrop hides it";
    const std::size_t ready = canvas.renderer.sprites().bytes();
    canvas.renderer.draw(card);
    EXPECT_EQ(canvas.renderer.sprites().bytes(), ready) << "the card rasterises nothing new";
}

TEST(Rendering, RasterisesAheadAgainWhatIsForeseenAnew) {
    // The same sign foreseen in frame after frame, then larger and then as a drawing of its own at the
    // same place: each is rasterised ahead as it is foreseen, and found ready while it stays so.
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const DrawingPtr drawing = hills({0, 0, 120, 80});
    const Stroke sign{drawing, Matrix::moved({200, 100})};
    const Stroke larger{drawing, Matrix::moved({200, 100}) * Matrix::scaled(2, 2)};
    const Stroke other{hills({0, 0, 120, 80}), Matrix::moved({200, 100})};
    Canvas canvas;
    for (const Stroke& foreseen : {sign, larger, other}) {
        const Picture next{board, foreseen};
        int calls = 0;
        for (; !canvas.renderer.prepareAhead(next, {}, true); ++calls) {
            ASSERT_LT(calls, 50);
            canvas.renderer.draw({board});
        }
        EXPECT_GT(calls, 0) << "it was rasterised";
        EXPECT_NE(canvas.renderer.sprites().madeFor(foreseen), nullptr);
        canvas.renderer.draw({board});
        EXPECT_TRUE(canvas.renderer.prepareAhead(next, {}, true)) << "ready in the next frame";
    }
}

TEST(Rendering, APictureRasterisedAheadDrawsNothingNewAndAsItWouldHaveWithout) {
    const Stroke board{Fill{kStageRect, {20, 90, 40, 255}}};
    const Stroke scenery{hills({0, 0, 800, 480})};  // more than one call rasterises
    const Stroke sign{hills({0, 0, 60, 40}), Matrix::moved({700, 400}) * Matrix::scaled(-1, 1)};
    const Stroke panel{hills({0, 0, 300, 200}), Matrix::moved({200, 100}) * Matrix::scaled(1.13)};
    const Picture now{board, sign}, next{board, scenery, panel, sign};

    Canvas ahead, plain;
    ahead.renderer.draw(now);
    const std::size_t drawn = ahead.renderer.sprites().bytes();
    ahead.renderer.prepareAhead(next, false);
    EXPECT_EQ(ahead.renderer.sprites().bytes(), drawn) << "rasterised without the time for it";
    int calls = 1;
    for (; !ahead.renderer.prepareAhead(next); ++calls) {
        ASSERT_LT(calls, 50);
        // Garbage may be collected right after, and frames go on meanwhile.
        ahead.renderer.sprites().dropUnused();
        ahead.renderer.draw(now);
    }
    EXPECT_GT(calls, 3);
    const std::size_t ready = ahead.renderer.sprites().bytes();
    ahead.renderer.draw(next);
    EXPECT_EQ(ahead.renderer.sprites().bytes(), ready);

    plain.renderer.draw(next);
    // The scenery was rasterised some rows at a time, so an edge may have moved by a hair; a seam, or
    // rows out of place, would differ a lot along whole rows.
    const auto differences = ahead.differencesFrom(plain);
    EXPECT_LE(differences.worst, 32);
    EXPECT_LT(differences.mean, 0.01);

    // Once nothing is foreseen, a drawing half done is given up, not finished.
    Canvas dropped;
    dropped.renderer.draw(now);
    EXPECT_FALSE(dropped.renderer.prepareAhead({board, scenery}));
    EXPECT_TRUE(dropped.renderer.prepareAhead({}));
}

}  // namespace
}  // namespace merrimix
