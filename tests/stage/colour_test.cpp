#include <gtest/gtest.h>

#include "stage/geometry.h"

namespace merrimix {
namespace {

TEST(Colours, ReadFromAndWrittenAsHexadecimal) {
    const std::pair<const char*, const char*> cases[] = {
        {"#000000", "#000000"},   {"#ffffff", "#ffffff"}, {"#0aF580", "#0af580"},
        {"#e07a52cc", "#e07a52"}, {"#fa0", "#ffaa00"},    {"#1234", "#112233"},
    };
    for (const auto& [written, hex] : cases) {
        const auto colour = Colour::parse(written);
        ASSERT_TRUE(colour) << written;
        EXPECT_EQ(colour->hex(), hex) << written;
    }
    for (const char* wrong : {"", "#", "#12", "#12345", "#ggg", "123456"})
        EXPECT_FALSE(Colour::parse(wrong)) << wrong;
}

}  // namespace
}  // namespace merrimix
