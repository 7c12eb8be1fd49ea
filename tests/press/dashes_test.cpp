/*
 * Cuts dashed strokes into separate plain line pieces and checks the path data that comes out.
 * Most tests go through a helper that runs cutDashes on one SVG shape and prints the result; the
 * last one goes through Sheets, to show that an inherited dash pattern is cut as well.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "tools/press/dashes.h"
#include "tools/press/sheets.h"

namespace merrimix {
namespace {

using testing::HasSubstr;
using testing::Not;

// The shape sits in a group and the whole group is printed, because cutting may put a new element
// beside the shape or in its place.
std::string cut(const std::string& shape, std::string_view pattern, std::string_view offset = "") {
    pugi::xml_document document;
    document.load_string(("<g>" + shape + "</g>").c_str());
    cutDashes(document.first_child().first_child(), pattern, offset);
    std::ostringstream text;
    document.first_child().print(text, "", pugi::format_raw);
    return text.str();
}

struct Dashing {
    const char* shape;
    const char* pattern;
    const char* offset;
    const char* path;
};

TEST(Dashes, AreCutAlongTheShapeAsTheirPatternSays) {
    // An offset of 5 starts halfway into the first dash, so it ends at 5 and the next runs from 15
    // to 25. On the polygon a dash of 25 uses 20 on two sides and 5 on the closing diagonal,
    // ending at 10 - 5/√2 = 6.46447. A dash of length 0 becomes a piece 0.01 long.
    const Dashing cases[] = {
        {R"(<path d="M0 0H45"/>)", "10 10", "", "M0 0L10 0M20 0L30 0M40 0L45 0"},
        {R"(<path d="M0 0H45"/>)", "10 10", "5", "M0 0L5 0M15 0L25 0M35 0L45 0"},
        {R"(<path d="M0 0H45"/>)", "10", "", "M0 0L10 0M20 0L30 0M40 0L45 0"},  // repeated to an even count
        {R"(<path d="M0 0h10v10"/>)", "15 100", "", "M0 0L10 0 10 5"},          // round a corner
        {R"(<path d="M0 0H20M0 5H20"/>)", "8 20", "", "M0 0L8 0M0 5L8 5"},      // anew on each subpath
        {R"(<line x1="0" y1="0" x2="0" y2="25"/>)", "10 10", "", "M0 0L0 10M0 20L0 25"},
        {R"(<polygon points="0,0 10,0 10,10"/>)", "25 100", "", "M0 0L10 0 10 10 6.46447 6.46447"},
        {R"(<path d="M0 0H30"/>)", "0 10", "", "M0 0L0.01 0M10 0L10.01 0M20 0L20.01 0"},  // dots
    };
    // The closing quote is part of the expected text, so extra pieces at the end of a path fail
    // too.
    for (const Dashing& row : cases)
        EXPECT_THAT(cut(row.shape, row.pattern, row.offset), HasSubstr(std::string("d=\"") + row.path + '"'))
            << row.shape << " under " << row.pattern;
}

TEST(Dashes, GoAllRoundAClosedShape) {
    const std::string made = cut(R"(<ellipse rx="208" ry="45" fill="none" stroke="#fff"/>)", "10 10");
    EXPECT_THAT(made, Not(HasSubstr("ellipse")));
    EXPECT_THAT(made, Not(HasSubstr("dasharray")));
    EXPECT_THAT(made, HasSubstr(R"(stroke="#fff")"));
    // A dash and a gap take 20, so 43 pairs cover 860 and a 44th dash begins before 871.
    EXPECT_EQ(std::ranges::count(made, 'M'), 44);  // its length is about 871
}

TEST(Dashes, LeaveAFilledShapeItsFillWithoutTheStroke) {
    const std::string made = cut(R"(<rect width="40" height="20" fill="#f00" stroke="#00f"/>)", "10 10");
    EXPECT_THAT(made, HasSubstr(R"(<rect width="40" height="20" fill="#f00" stroke="none"/>)"));
    // The fill needs the unbroken shape, so the dashes go into a path of their own that takes over
    // the stroke colour. The third dash starts at the corner, 40 along, and runs down the side.
    EXPECT_THAT(made, HasSubstr(R"(<path stroke="#00f" fill="none" d="M0 0L10 0M20 0L30 0M40 0L40 10)"));
}

TEST(Dashes, RefuseWhatTheyCannotCut) {
    EXPECT_FALSE(isDashed("none"));
    // A pattern whose lengths add up to nothing would never move along the shape, so it does not
    // count as dashed.
    EXPECT_FALSE(isDashed("0 0"));
    // Neither an arc nor data that lacks its opening command is passed through half cut: both
    // throw.
    EXPECT_THROW(cut(R"(<path d="M0 0A5 5 0 0 1 10 0"/>)", "2 2"), std::runtime_error);
    EXPECT_THROW(cut(R"(<path d="0 0H10"/>)", "2 2"), std::runtime_error);
}

TEST(Dashes, AreInheritedFromAGroupAndReachNoRasteriser) {
    const auto folder = std::filesystem::temp_directory_path() / "merrimix-dashes";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "sheet.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g id="mat" stroke="#000" stroke-dasharray="10 10"><path d="M0 0H45"/><path d="M0 9H25" stroke-dasharray="none"/></g>
</svg>)";
    Sheets sheets("no-stock");
    sheets.addFolder(folder);
    const std::string body = sheets.flatten("mat", "here").body;
    std::filesystem::remove_all(folder);
    EXPECT_THAT(body, Not(HasSubstr("dasharray")));
    EXPECT_THAT(body, HasSubstr(R"(d="M0 0L10 0M20 0L30 0M40 0L45 0")"));
    // The path's own "none" overrides the group's pattern, so its line stays whole, and the
    // attribute itself is dropped.
    EXPECT_THAT(body, HasSubstr(R"(<path d="M0 9H25"/>)"));
}

}  // namespace
}  // namespace merrimix
