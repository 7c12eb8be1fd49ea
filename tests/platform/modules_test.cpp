#include <gtest/gtest.h>

#include "platform/shared_modules.h"
#include "tests/platform/scratch_folder.h"

namespace merrimix {
namespace {

TEST(SharedModules, CompletesOnlyWhenDeliveredAndThenFindsTheExports) {
    ScratchFolder folder;
    folder.write("Small.so", *readFile(SMALL_MODULE));
    SharedModules modules(folder.path);
    std::optional<LoadResult> result;
    modules.load("Small", [&](LoadResult ended) { result = ended; });
    EXPECT_FALSE(result);
    EXPECT_FALSE(modules.lookUp("smallAnswer"));

    while (!result) modules.deliver();
    ASSERT_EQ(result, LoadResult::Loaded);
    EXPECT_EQ(reinterpret_cast<int (*)()>(modules.lookUp("smallAnswer"))(), 42);
    EXPECT_FALSE(modules.lookUp("otherAnswer"));
}

TEST(SharedModules, RefusesWhatIsNoWholeModuleInItsFolder) {
    ScratchFolder folder;
    const std::string whole = *readFile(SMALL_MODULE);
    folder.write("Small.so", whole);
    folder.write("Empty.so", "");
    folder.write("Text.so", std::string(500, 'x'));
    folder.write("Cut.so", whole.substr(0, 2000));
    const std::pair<std::string, LoadResult> cases[] = {
        {"Missing", LoadResult::InputOutputError},
        {"Empty", LoadResult::InputOutputError},
        {"Text", LoadResult::InputOutputError},
        {"Cut", LoadResult::InputOutputError},
        {"./Small", LoadResult::SecurityError},
        {folder.path / "Small", LoadResult::SecurityError},
        {std::string("Small.so\0", 9), LoadResult::SecurityError},
    };
    SharedModules modules(folder.path);
    for (const auto& [name, expected] : cases) {
        std::optional<LoadResult> result;
        modules.load(name, [&](LoadResult ended) { result = ended; });
        modules.finish();
        EXPECT_EQ(result, expected) << name;
    }
    EXPECT_FALSE(modules.lookUp("smallAnswer"));
}

}  // namespace
}  // namespace merrimix
