/*
 * Holds the quick YAML reader to the full one: parseQuickly() must give the same values, on the
 * same lines, as parseFully(), or give nothing and leave the text to it. described() turns a whole
 * value into text so that the two can be compared, and quickly() does so for the quick reader or
 * says that it gave up. The last test leaves the readers aside and checks when two values are
 * spelled alike.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "stage/library/value_builder.h"

namespace merrimix {
namespace {

/// Everything that a value holds, its lines too, so that two can be told apart.
std::string described(const Value& value) {
    std::string text = value.where() + " ";
    // Words are put in quotes, so that the word ~ cannot be taken for a value that is nothing,
    // which is written bare.
    if (value.isWord()) return text + "\"" + value.text() + "\"";
    if (!value) return text + "~";
    const bool isList = value.isList();
    text += isList ? "[" : "{";
    for (const Value& item : isList ? value.items() : value.entries())
        text += (isList ? "" : item.key() + ": ") + described(item) + ", ";
    return text + (isList ? "]" : "}");
}

std::string quickly(const std::string& yaml) {
    const auto value = parseQuickly(yaml, "a.yaml", 3);
    return value ? described(*value) : "left to the full reader";
}

TEST(QuickYaml, ReadsEveryLibraryFileAsTheFullReaderDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ASSETS)) {
        if (entry.path().extension() != ".yaml") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        std::size_t quick = 0, full = 0;
        const auto value = parseQuickly(text.str(), "a.yaml", 1, Value::kMostNodes, &quick);
        // Giving up is allowed elsewhere, but not for a library file, which must be read the quick
        // way.
        ASSERT_TRUE(value) << entry.path();
        EXPECT_EQ(described(*value), described(parseFully(text.str(), "a.yaml", 1, Value::kMostNodes, &full)))
            << entry.path();
        // Both readers must count the same number of values, or a limit would stop one of them and
        // not the other.
        EXPECT_EQ(quick, full) << entry.path();
        ++files;
    }
    // Without this a folder with no libraries in it would pass, as the loop would compare nothing.
    EXPECT_GT(files, 50);  // the games' libraries are built
}

TEST(QuickYaml, GivesWhatTheFullReaderGivesOrLeavesItToIt) {
    const char* read[] = {
        "a: b\n",
        "# a comment\na: {b: [1, -2, 3.5], c: \"#ff0000\", 'd': 'it''s'}  # and one after\n",
        "a:\n  - x\n  - {y: 1}\n  -  - p\n     - q\n  - name: n\n    at: [1, 2]\n\n  # between\n  - z\nb: "
        "c#d e\n",
        "a: &one {b: [1, 2]}\nc: *one\nd: [*one, *one]\ne: &two\n  f: g\nh: *two\n",
        "a: {b: ~, c: null, d: \"null\", e: Null}\nf: NULL\n",
        "a: [{b: 1,\n     c: 2},\n    {d: 3}]  # a list over lines\ne: [\n]\nf: {}\n",
        "a: some words, with commas [and] {brackets}\nb: 'a: b'\nc: a:b\nd: {e: f:g}\n",
        "a:\n    b:\n        c: [x]\n    d: e\nf: g\n",
        "a:\n  {b: c,\n   d: e}\nf: &g\n  [h]\ni:\n  word\n",
        "- a\n- b: c\n  d: e\n",
        "[a, b]\n",
        "word\n",
    };
    for (const char* yaml : read) {
        EXPECT_NE(quickly(yaml), "left to the full reader") << yaml;
        EXPECT_EQ(quickly(yaml), described(parseFully(yaml, "a.yaml", 3))) << yaml;
    }
    // Some of these are sound YAML, such as tags, escapes and text in blocks. The quick reader
    // need not read them, but it must give nothing rather than a value that may differ.
    const char* leftAlone[] = {
        "a:\tb\n",     "a: \"b\\nc\"\n", "a: |\n  b\n", "a: >\n  b\n", "a: !tag b\n", "? a\n: b\n",
        "a:\nb: c\n",   // nothing for a
        "a: b\n  c\n",  // a word over two lines
        "a:\n- b\n",    // a list at its key's indent
        "a: {b}\n",    "a: [b: c]\n",    "a: [b, ]\n",  "\"a\": b\n",  "---\na: b\n", "",
        "a: b\r\n",
    };
    for (const char* yaml : leftAlone) EXPECT_EQ(quickly(yaml), "left to the full reader") << yaml;
}

TEST(QuickYaml, LeavesATextAtFaultToTheFullReaderWhichTellsWhatIsWrong) {
    const char* faults[] = {
        "a: {b: c]\n",   "a: [b, c\n",    "a: b\na: c\n", "a: {b: 1, b: 2}\n",
        "a: *nowhere\n", "a: b\n c: d\n", "a: b: c\n",    "a: [&x [1, 2], *x, *x, *x]\n",
    };
    for (const char* yaml : faults) {
        // The limit of 9 values is for the last text. It writes few enough, but each *x counts as
        // the list it stands for, three values with its two words, so four such lists come to 12.
        EXPECT_FALSE(parseQuickly(yaml, "a.yaml", 3, 9)) << yaml;
        std::string quick, full;
        try {
            Value::parse(yaml, "a.yaml", 3, 9);
        } catch (const LibraryError& error) {
            quick = error.what();
        }
        try {
            parseFully(yaml, "a.yaml", 3, 9);
        } catch (const LibraryError& error) {
            full = error.what();
        }
        EXPECT_EQ(quick, full) << yaml;
        // If neither reader threw, both messages would be empty and equal, so this makes sure that
        // there was a fault.
        EXPECT_NE(quick, "") << yaml;
    }
}

// What is worked out from a value is kept under its spelling, so two values spell alike only where
// they are written alike, wherever they stand and however they are laid out.
TEST(ValueSpelling, IsTheSameOnlyForValuesWrittenAlike) {
    const auto spelled = [](const std::string& yaml, int line = 1) {
        return Value::parse("v: " + yaml, "a.yaml", line)["v"].spelled();
    };
    // The same value in braces and in indented lines, from another file and another line, must be
    // spelled alike.
    EXPECT_EQ(spelled("{a: 1, b: [x, y]}"),
              Value::parse("v:\n  a: 1\n  b:\n    - x\n    - y\n", "b.yaml", 40)["v"].spelled());
    EXPECT_EQ(spelled("[a, {b: c}]", 1), spelled("[a, {b: c}]", 99));
    // Each pair would run together if the spelling left something out: the kind of a value, the
    // order of keys, the depth of a list, or where a word ends. Thus 'a', 'bc' and 'ab', 'c' both
    // join to abc.
    const std::pair<std::string, std::string> differ[] = {
        {"[a, b]", "{a: b}"},
        {"{a: [b]}", "{a: b}"},
        {"['a', 'bc']", "['ab', 'c']"},
        {"~", "''"},
        {"{a: b, c: d}", "{c: d, a: b}"},
        {"[a]", "a"},
        {"[[a], b]", "[[a, b]]"},
        {"{a: b}", "{ab: ''}"},
    };
    for (const auto& [one, other] : differ)
        EXPECT_NE(spelled(one), spelled(other)) << one << " and " << other;
}

}  // namespace
}  // namespace merrimix
