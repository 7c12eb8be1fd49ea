/*
 * Turns YAML text into a tree of values and reads them back as words, numbers, points and colours,
 * throwing a `LibraryError` with file and line when the shape is wrong. `parse` tries the quick
 * reader and falls back on yaml-cpp; both feed a `ValueBuilder`. A map is a vector of items that
 * each carry their key, so entries keep their order and a lookup walks through them. A missing key
 * gives an empty value instead of an error, so `node["a"]["b"]` is nothing when `a` is absent.
 */
#include "stage/library/value.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <utility>

#include "stage/library/quick_yaml.h"
#include "stage/library/value_builder.h"

namespace merrimix {

namespace {

// The whole text must be used up: `12px`, an empty text and a number too large for the type all
// give none, and so does `3.0` read as an int.
template <class Number>
std::optional<Number> parsed(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

Value Value::parse(const std::string& yaml, const std::string& file, int firstLine, std::size_t most,
                   std::size_t* made) {
    if (auto value = parseQuickly(yaml, file, firstLine, most, made)) return std::move(*value);
    return parseFully(yaml, file, firstLine, most, made);
}

std::optional<Value> parseQuickly(std::string_view yaml, const std::string& file, int firstLine,
                                  std::size_t most, std::size_t* made) {
    ValueBuilder builder;
    builder.file = std::make_shared<const std::string>(file);
    builder.firstLine = firstLine;
    builder.most = most;
    try {
        if (!readQuickly(yaml, builder)) return std::nullopt;
    } catch (const LibraryError&) {  // the full reader tells it, in its own words
        return std::nullopt;
    }
    // Written only on success, so a caller's count is left alone when the text goes on to the full
    // reader.
    if (made) *made = builder.made;
    return std::move(builder.result);
}

Value parseFully(const std::string& yaml, const std::string& file, int firstLine, std::size_t most,
                 std::size_t* made) {
    ValueBuilder builder;
    builder.file = std::make_shared<const std::string>(file);
    builder.firstLine = firstLine;
    builder.most = most;
    std::istringstream stream(yaml);
    try {
        // Handles one document, so text after a second `---` is not read.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw LibraryError(file + ":" + std::to_string(firstLine + error.mark.line) +
                           ": expected YAML: " + error.msg);
    }
    if (made) *made = builder.made;
    return std::move(builder.result);
}

// The base for values made in code: it takes over file and line, but not the key, which `set`
// gives it later.
Value Value::map() const {
    Value value;
    value.kind_ = Kind::Map;
    value.file_ = file_;
    value.line_ = line_;
    return value;
}

Value Value::word(std::string text) const {
    Value value = map();
    value.kind_ = Kind::Word;
    value.text_ = std::move(text);
    return value;
}

Value Value::list(std::vector<Value> items) const {
    Value value = map();
    value.kind_ = Kind::List;
    value.items_ = std::move(items);
    return value;
}

bool Value::isNumber() const {
    return isWord() && parsed<double>(text_);
}

const std::string& Value::text() const {
    if (!isWord()) fail("a word");
    return text_;
}

double Value::number() const {
    if (!isNumber()) fail("a number");
    return *parsed<double>(text_);
}

int Value::integer() const {
    if (!isWord() || !parsed<int>(text_)) fail("a whole number");
    return *parsed<int>(text_);
}

bool Value::flag() const {
    // Needs no check of the kind, as a list or map has no text and fails here too.
    if (text_ != "true" && text_ != "false") fail("true or false");
    return text_ == "true";
}

Point Value::point() const {
    if (!isList() || items_.size() != 2) fail("two numbers, as in [10, 20]");
    return {items_[0].number(), items_[1].number()};
}

Colour Value::colour() const {
    if (!Colour::parse(text_)) fail("a colour in quotes, as in \"#ff8800\"");
    return *Colour::parse(text_);
}

std::string Value::spelled() const {
    std::string into;
    spell(into);
    return into;
}

// Each text with its length before it, and each list or map with its count, so that no two values
// spell alike.
void Value::spell(std::string& into) const {
    const auto text = [&](const std::string& text) {
        into.append(std::to_string(text.size())).append(":").append(text);
    };
    // The letters must stay in the order of the members of `Kind`. The word `ab` under the key `k`
    // is spelled `w1:k2:ab`.
    into.push_back("nwlm"[static_cast<int>(kind_)]);
    text(key_);
    if (isWord()) text(text_);
    if (isList() || isMap()) {
        into.append(std::to_string(items_.size())).append(";");
        for (const Value& item : items_) item.spell(into);
    }
}

// Lets one value stand for a list of one, so `label: a` reads like `label: [a]`. A map counts as
// one item, and nothing as none.
std::vector<Value> Value::items() const {
    if (isList()) return items_;
    return *this ? std::vector{*this} : std::vector<Value>{};
}

const std::vector<Value>& Value::entries() const {
    // Nothing passes as an empty map, but a word or list fails, and so does looking up a key in
    // one.
    if (*this && !isMap()) fail("keys and values, as in {key: value}");
    return items_;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value nothing;
    for (const Value& entry : entries())
        if (entry.key_ == key) return entry;
    // One shared empty value, so a reference can be returned for a missing key. A reference to a
    // real entry lasts only until its map changes.
    return nothing;
}

// True also for a key written without a value, where `operator[]` gives something that tests
// false.
bool Value::has(std::string_view key) const {
    return std::ranges::find(entries(), key, &Value::key_) != items_.end();
}

// Turns nothing into a map. A key already there keeps its position, and `value` is taken by copy,
// so it may come from this same map.
Value& Value::set(const std::string& key, Value value) {
    if (*this && !isMap()) fail("keys and values, as in {key: value}");
    kind_ = Kind::Map;
    value.key_ = key;
    if (const auto old = std::ranges::find(items_, key, &Value::key_); old != items_.end())
        *old = std::move(value);
    else
        items_.push_back(std::move(value));
    return *this;
}

Value& Value::erase(std::string_view key) {
    std::erase_if(items_, [&](const Value& entry) { return entry.key_ == key; });
    return *this;
}

Value Value::filledFrom(const Value& arguments) const {
    const auto argument = [&](const std::string& word) -> const Value& {
        if (!arguments.has(word.substr(1))) fail("\"" + word.substr(1) + "\" among what the symbol takes");
        return arguments[word.substr(1)];
    };
    // Only a word that starts with `$` is replaced, and by the whole argument, which may be a map
    // or list and keeps its own file and line.
    if (isWord()) return text_.starts_with('$') ? argument(text_) : *this;
    Value copy = map();
    // `map` made this a map, so the kind is put back for lists and nothings.
    copy.kind_ = kind_;
    for (const Value& item : items_) {
        if (isList())
            copy.items_.push_back(item.filledFrom(arguments));
        else if (!item.key_.starts_with('$'))
            copy.set(item.key_, item.filledFrom(arguments));
        else if (const Value& key = argument(item.key_))
            copy.set(key.text(), item.filledFrom(arguments));
    }
    return copy;
}

std::string Value::where() const {
    return file_ ? *file_ + ":" + std::to_string(line_) : "a library";
}

void Value::fail(const std::string& expected) const {
    throw LibraryError(where() + ": expected " + expected +
                       (isWord() ? ", but found \"" + text_ + "\"" : ""));
}

}  // namespace merrimix
