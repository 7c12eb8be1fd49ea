// Damaged files, modules and records, and no sound device: each is told in words that name what is
// wrong, and the app goes on, with the damaged game where it can be played and with the others.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/mixer_audio.h"
#include "platform/user_data.h"
#include "tests/platform/scratch_folder.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The program's own files, but for those that a case changes or takes away.
class DamagedFiles : public Files {
public:
    // Maps a path to the text that stands in for its file, or to nullopt for a file taken away. A
    // path with no entry falls through to the disk.
    std::map<std::string, std::optional<std::string>> changed;

    std::optional<std::string> read(const std::string& path) const override {
        const auto found = changed.find(path);
        return found != changed.end() ? found->second : real_.read(path);
    }
    bool exists(const std::string& path) const override {
        const auto found = changed.find(path);
        return found != changed.end() ? found->second.has_value() : real_.exists(path);
    }
    // Starts from the real folder's names and drops those that exists() denies, so a file taken
    // away leaves the listing too. A path that only the map holds can be read but is not listed.
    std::vector<std::string> list(const std::string& folder) const override {
        std::vector<std::string> names = real_.list(folder);
        std::erase_if(names, [&](const std::string& name) { return !exists(folder + "/" + name); });
        return names;
    }
    // Reads past the map, so that a case can derive its damage from the intact text. A mistyped
    // path throws here instead of quietly damaging nothing.
    std::string real(const std::string& path) const { return real_.read(path).value(); }

private:
    DiskFiles real_;
};

std::string firstHalf(const std::string& text) {
    return text.substr(0, text.size() / 2);
}

/// The first half of a file of lines, cut inside a line even where the middle falls where one ends: a file
/// cut there would read as one that merely lacks its later lines.
std::string cutInALine(const std::string& text) {
    // With "abcd\nefgh\n" the cut starts at 5, just after a line's end, and steps back to 3, which
    // leaves "abc". The bound of 1 keeps cut - 1 in range, for an empty text too.
    std::size_t cut = text.size() / 2;
    while (cut > 1 && (text[cut - 1] == '\n' || text[cut] == '\n')) --cut;
    return text.substr(0, cut);
}

// Takes out the first line that starts so, together with its newline: "a\nbc\nd" without "b" is
// "a\nd". The search needs a newline before the line, so the text's very first line is never
// taken. A last line with no newline goes up to the end, and a text without a match comes back
// unchanged.
std::string without(std::string text, const std::string& lineStart) {
    const auto at = text.find("\n" + lineStart);
    return at == text.npos ? text : text.erase(at + 1, text.find('\n', at + 1) - at);
}

/// Where a case does its damage.
struct Scene {
    DamagedFiles files;
    ScratchFolder modules;  // the built modules, one of them damaged, where a case uses it
    fs::path records;       // the folder of the app's records
    std::string audioDriver = "dummy";

    /// The modules' folder where a case copies any, laid out as the build's: its libraries beside it.
    fs::path modulesFolder() const { return modules.path / "modules"; }
    // Without bytes the built module is copied as it is. Bytes given take its place, but the
    // digest beside them is still the built module's. Each name can be copied once only in a
    // scene, as copy_file throws where its target exists.
    void copyModule(const std::string& name, std::optional<std::string> bytes = {}) {
        const fs::path built = programFolder() / "modules" / (name + ".so");
        // The link to lib marks a folder already laid out; making it again for a second module
        // would throw.
        if (!fs::exists(modules.path / "lib")) {
            fs::create_directories(modulesFolder());
            fs::create_directory_symlink(programFolder() / "lib", modules.path / "lib");
        }
        std::ofstream(modulesFolder() / (name + ".so"), std::ios::binary)
            << (bytes ? *bytes : readFile(built).value());
        fs::copy_file(built.string() + ".digest", modulesFolder() / (name + ".so.digest"));
    }
    // Chimeborn is copied whole each time: the test opens it afterwards from this same folder, and
    // its presence there is what makes the test hand the folder to the driver. With nullopt,
    // Tinselby is simply absent.
    void damageModule(std::optional<std::string> bytes) {
        copyModule("Chimeborn");
        if (bytes) copyModule("Tinselby", bytes);
    }
    void writeRecord(const std::string& text) const {
        fs::create_directories(records);
        std::ofstream(records / "gamedata11.record", std::ios::binary) << text;
    }
};

struct Case {
    const char* what;
    // Runs before the audio, the storage and the driver are made, so it may change whatever they
    // start from.
    std::function<void(Scene&)> damage;
    const char* game;
    // Part of at least one message; others may be told beside it.
    const char* told;
    bool plays;  ///< whether the damaged game still opens, else the menu says the load failed
};

const std::string kTinselbyMusic = "tinselby/music/welcome.ogg";

const Case kCases[] = {
    {"a library file that is no YAML",
     [](Scene& at) { at.files.changed["tinselby/library/hud.yaml"] = "\x89PNG\r\n\x1a\n"; }, "Tinselby",
     "tinselby/library/hud.yaml:1: expected a name and a colon", true},
    {"a library file cut short",
     [](Scene& at) {
         const std::string file = "tinselby/library/screens.yaml";
         // Where the half falls depends on the file, so the expected words stop before the line
         // number.
         at.files.changed[file] = firstHalf(at.files.real(file));
     },
     "Tinselby", "tinselby/library/screens.yaml:", true},
    {"a drawing missing from its pack",
     [](Scene& at) {
         const std::string pack = "tinselby/drawings.pack";
         // The tab ends the name, so that a longer name with the same beginning is not taken for
         // it.
         at.files.changed[pack] = without(at.files.real(pack), "noto-snowman-without-snow\t");
     },
     "Tinselby", "expected the name of a drawing, but found \"noto-snowman-without-snow\"", true},
    {"no drawings", [](Scene& at) { at.files.changed["tinselby/drawings.pack"] = std::nullopt; }, "Tinselby",
     "there is no tinselby/drawings.pack", false},
    {"drawings cut short",
     [](Scene& at) {
         const std::string pack = "tinselby/drawings.pack";
         at.files.changed[pack] = cutInALine(at.files.real(pack));
     },
     "Tinselby", "tinselby/drawings.pack:", false},
    {"a sound missing", [](Scene& at) { at.files.changed[kTinselbyMusic] = std::nullopt; }, "Tinselby",
     "there is no tinselby/music/welcome.ogg", true},
    {"a sound cut short",
     [](Scene& at) { at.files.changed[kTinselbyMusic] = firstHalf(at.files.real(kTinselbyMusic)); },
     "Tinselby", "The sound tinselby/music/welcome.ogg is missing or damaged", true},
    {"a sound that is no sound", [](Scene& at) { at.files.changed[kTinselbyMusic] = "OggS, or so it says"; },
     "Tinselby", "The sound tinselby/music/welcome.ogg is missing or damaged", true},
    {"no sound device", [](Scene& at) { at.audioDriver = "no-such-driver"; }, "Tinselby",
     "No sound device, so the app plays in silence", true},
    {"no module", [](Scene& at) { at.damageModule(std::nullopt); }, "Tinselby",
     "Cannot load the specified file", false},
    {"a module cut short",
     [](Scene& at) { at.damageModule(firstHalf(readFile(programFolder() / "modules/Tinselby.so").value())); },
     "Tinselby", "Cannot load the specified file", false},
    {"another game's module under its name",
     [](Scene& at) { at.damageModule(readFile(programFolder() / "modules/Chimeborn.so").value()); },
     "Tinselby", "Cannot load the specified file", false},
    {"a record that is no record", [](Scene& at) { at.writeRecord("\x89PNG\r\n\x1a\n"); }, "Maizefield",
     "The record gamedata11 cannot be read", true},
    {"a record cut short", [](Scene& at) { at.writeRecord("set \"levelArray\" \"0,2800,3000,0,0,0,0\"\n"); },
     "Maizefield", "The record gamedata11 cannot be read", true},
    {"saved scores that are no seven numbers",
     [](Scene& at) { at.writeRecord("set \"levelArray\" \"0,2800,lots\"\nend\n"); }, "Maizefield",
     "The record gamedata11 holds no list of seven scores", true},
};

// GoogleTest finds this by the type's namespace and shows a failing row by its words, not its
// bytes.
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.what;
}

class BadInput : public testing::TestWithParam<Case> {};

TEST_P(BadInput, IsToldAndTheAppGoesOn) {
    const Case& row = GetParam();
    Scene scene;
    // Set before the damage, since writeRecord() needs it. The folder itself is made only by a
    // case that writes a record.
    scene.records = scene.modules.path / "records";
    row.damage(scene);
    // SDL reads this when audio starts, so it must come before MixerAudio. The 1 overwrites what
    // an earlier case has set.
    setenv("SDL_AUDIODRIVER", scene.audioDriver.c_str(), 1);
    MixerAudio audio(scene.files);
    FileStorage storage(scene.records);
    // The driver is handed pointers to the files, audio and storage, so it is declared after them
    // and destroyed first.
    Driver driver(1, {.files = &scene.files,
                      .audio = &audio,
                      .storage = &storage,
                      .modules = fs::exists(scene.modulesFolder() / "Chimeborn.so")
                                     ? std::optional(scene.modulesFolder())
                                     : std::nullopt});
    ErrorTrap told;
    const auto open = [&](const std::string& game) {
        driver.app().openGame(game);
        driver.tick(3 * 25);
        return driver.app().hub().game() != nullptr;
    };

    EXPECT_EQ(open(row.game), row.plays);
    const std::vector<std::string> said = told.take();
    EXPECT_THAT(said, testing::Contains(HasSubstr(row.told))) << testing::PrintToString(said);
    if (row.plays) {
        EXPECT_EQ(driver.state(), Game::State::Welcome);
        driver.signal(Signal::Back);
        driver.tick(25);
    } else {
        EXPECT_EQ(driver.get("gtext").text(), "load failed");
    }

    // Stops here if a game is still open, as open() would then count it as Chimeborn.
    ASSERT_FALSE(driver.app().hub().game());
    EXPECT_TRUE(open("Chimeborn"));
    EXPECT_EQ(driver.state(), Game::State::Welcome);
    // The damaged game's messages were taken above, so one found here came from leaving it or from
    // Chimeborn.
    EXPECT_THAT(told.take(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInput, testing::ValuesIn(kCases), [](const auto& row) {
    std::string name;
    // Test names allow no spaces, so "no module" becomes "nomodule"; rows must differ in their
    // letters and digits.
    for (const char* c = row.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

// A record that cannot be written is told when a won level is to be kept, and the game goes on.
TEST(BadInput, ARecordThatCannotBeWrittenIsToldAndTheGameGoesOn) {
    ScratchFolder scratch;
    // A plain file in the folder's place stops the write even for a user whom permissions would
    // not.
    scratch.write("records", "a file where the folder should be");
    FileStorage storage(scratch.path / "records" / "merrimix");
    Driver driver(1, {.storage = &storage});
    ErrorTrap told;
    driver.open("Maizefield", 1);
    Walker(driver, "Maizefield").walkLevel();
    // Exactly one message, naming the full path.
    EXPECT_THAT(told.take(), testing::ElementsAre(
                                 HasSubstr("The record gamedata11 cannot be written to " +
                                           (scratch.path / "records/merrimix/gamedata11.record").string())));
    driver.tick(5 * 25);
    EXPECT_TRUE(driver.app().hub().game());
}

}  // namespace
}  // namespace merrimix
