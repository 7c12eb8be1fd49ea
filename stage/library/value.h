#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.h"

namespace merrimix {

/// A fault in a library's files. Its text starts with the file and the line.
class LibraryError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A piece of a library file that knows where it was written. Asking it for the wrong kind of thing
/// throws a LibraryError that says what was expected.
class Value {
public:
    enum class Kind { Nothing, Word, List, Map };

    /// The most values that one library file may hold once its aliases are filled in: a few aliases
    /// of aliases could otherwise fill the memory.
    static constexpr std::size_t kMostNodes = 100'000;

    /// Reads YAML text that begins on line `firstLine` of `file`. It may hold at most `most` values,
    /// and `made` learns how many it held.
    static Value parse(const std::string& yaml, const std::string& file, int firstLine = 1,
                       std::size_t most = kMostNodes, std::size_t* made = nullptr);

    /// New values that report this one's place.
    Value word(std::string text) const;
    Value list(std::vector<Value> items) const;
    Value map() const;

    explicit operator bool() const { return kind_ != Kind::Nothing; }
    bool isWord() const { return kind_ == Kind::Word; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }
    bool isNumber() const;

    const std::string& text() const;
    double number() const;
    int integer() const;
    bool flag() const;
    Point point() const;
    Colour colour() const;
    std::string text(const std::string& otherwise) const { return *this ? text() : otherwise; }
    double number(double otherwise) const { return *this ? number() : otherwise; }
    int integer(int otherwise) const { return *this ? integer() : otherwise; }
    bool flag(bool otherwise) const { return *this ? flag() : otherwise; }

    /// A list's items. Nothing counts as none, and a word or a map as one.
    std::vector<Value> items() const;
    /// A map's values in the order written, each with its `key`. Nothing counts as none.
    const std::vector<Value>& entries() const;
    const std::string& key() const { return key_; }
    /// A map's value, or nothing.
    const Value& operator[](std::string_view key) const;
    /// True also for a key that is set to nothing.
    bool has(std::string_view key) const;
    Value& set(const std::string& key, Value value);
    Value& erase(std::string_view key);
    /// A copy in which each word or key "$name" is the value that `arguments` has for "name".
    Value filledFrom(const Value& arguments) const;

    /// The value written out whole, its kinds, keys and words: two values spell the same only where
    /// they are written alike, so it is a key for what is worked out from a value.
    std::string spelled() const;

    std::string where() const;
    [[noreturn]] void fail(const std::string& expected) const;

private:
    void spell(std::string& into) const;

    friend struct ValueBuilder;
    friend class Library;  // takes a parsed file's one value out of it, rather than copying it

    Kind kind_ = Kind::Nothing;
    std::string key_;
    std::string text_;
    std::vector<Value> items_;
    std::shared_ptr<const std::string> file_;
    int line_ = 0;
};

}  // namespace merrimix
