#include "stage/library/quick_yaml.h"

#include <string>

#include "stage/library/value_builder.h"

namespace merrimix {
namespace {

/// Thrown where the text goes beyond what the quick reader knows.
struct Beyond {};

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\0';
}
bool isFlowIndicator(char c) {
    return c == ',' || c == '[' || c == ']' || c == '{' || c == '}';
}

/// Null, as a plain word.
bool isNull(std::string_view word) {
    return word == "~" || word == "null" || word == "Null" || word == "NULL";
}

class QuickReader {
public:
    QuickReader(std::string_view text, ValueBuilder& builder) : text_(text), builder_(builder) {}

    void document() {
        skipToContent();
        if (atEnd()) throw Beyond{};  // no document: the full reader says what that means
        if (startsBlockCollection())
            blockCollection(column(), YAML::NullAnchor, mark());
        else
            inlineNode(YAML::NullAnchor, mark());
        skipToContent();
        if (!atEnd()) throw Beyond{};
    }

private:
    std::string_view text_;
    ValueBuilder& builder_;
    std::size_t at_ = 0;
    int line_ = 0;
    std::size_t lineStart_ = 0;
    std::map<std::string, YAML::anchor_t, std::less<>> anchors_;
    YAML::anchor_t lastAnchor_ = YAML::NullAnchor;

    bool atEnd() const { return at_ >= text_.size(); }
    char peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
    int column() const { return static_cast<int>(at_ - lineStart_); }
    YAML::Mark mark() const {
        YAML::Mark mark;
        mark.pos = static_cast<int>(at_);
        mark.line = line_;
        mark.column = column();
        return mark;
    }
    /// A comment starts with "#" at the start of a line or after a space.
    bool atComment() const { return peek() == '#' && (at_ == lineStart_ || text_[at_ - 1] == ' '); }
    bool atLineEnd() const { return atEnd() || peek() == '\n' || atComment(); }
    bool atSequenceEntry() const { return peek() == '-' && isBlank(peek(1)); }

    void newLine() {
        ++at_;
        ++line_;
        lineStart_ = at_;
    }
    void skipSpaces() {
        while (peek() == ' ') ++at_;
    }
    void skipComment() {
        if (atComment())
            while (!atEnd() && peek() != '\n') ++at_;
    }
    /// Past spaces, comments and line ends, to the next thing written, or the end.
    void skipToContent() {
        for (;;) {
            skipSpaces();
            skipComment();
            if (peek() != '\n') return;
            newLine();
        }
    }
    /// What may follow a node that ends a line: spaces and a comment.
    void endOfLine() {
        skipSpaces();
        skipComment();
        if (!atEnd() && peek() != '\n') throw Beyond{};
    }

    /// A key of a block map starts here: a plain word, on this line, that ends in ": " or ":".
    bool startsKey() const {
        if (!startsPlain(peek(), peek(1))) return false;
        for (std::size_t i = at_; i < text_.size() && text_[i] != '\n'; ++i) {
            if (text_[i] == '#' && text_[i - 1] == ' ') return false;
            if (text_[i] == ':' && isBlank(i + 1 < text_.size() ? text_[i + 1] : '\0')) return true;
        }
        return false;
    }
    bool startsBlockCollection() const { return atSequenceEntry() || startsKey(); }
    /// A plain word may start with any but these, and "-" only where a space does not follow.
    static bool startsPlain(char c, char next) {
        if (c == '-') return !isBlank(next);
        return !isBlank(c) && std::string_view("?:,[]{}#&*!|>'\"%@`").find(c) == std::string_view::npos;
    }

    YAML::anchor_t anchor() {
        ++at_;
        const std::size_t start = at_;
        while (!isBlank(peek()) && !isFlowIndicator(peek())) ++at_;
        if (at_ == start) throw Beyond{};
        return anchors_[std::string(text_.substr(start, at_ - start))] = ++lastAnchor_;
    }
    void alias() {
        const YAML::Mark at = mark();
        ++at_;
        const std::size_t start = at_;
        while (!isBlank(peek()) && !isFlowIndicator(peek())) ++at_;
        const auto found = anchors_.find(text_.substr(start, at_ - start));
        if (found == anchors_.end()) throw Beyond{};
        builder_.OnAlias(at, found->second);
    }

    /// A block map or list whose first key or "-" is at `indent`.
    void blockCollection(int indent, YAML::anchor_t anchor, const YAML::Mark& at) {
        if (atSequenceEntry())
            blockList(indent, anchor, at);
        else
            blockMap(indent, anchor, at);
    }

    void blockMap(int indent, YAML::anchor_t anchor, const YAML::Mark& at) {
        builder_.OnMapStart(at, "?", anchor, YAML::EmitterStyle::Block);
        for (;;) {
            if (!startsKey()) throw Beyond{};
            const YAML::Mark keyAt = mark();
            const std::size_t start = at_;
            while (!(peek() == ':' && isBlank(peek(1)))) ++at_;
            const std::string_view key = trimmed(text_.substr(start, at_ - start));
            if (isNull(key)) throw Beyond{};
            builder_.OnScalar(keyAt, "?", YAML::NullAnchor, std::string(key));
            ++at_;  // the colon
            value(indent, false);
            skipToContent();
            if (atEnd() || column() < indent) break;
            if (column() > indent || atSequenceEntry()) throw Beyond{};
        }
        builder_.OnMapEnd();
    }

    void blockList(int indent, YAML::anchor_t anchor, const YAML::Mark& at) {
        builder_.OnSequenceStart(at, "?", anchor, YAML::EmitterStyle::Block);
        for (;;) {
            ++at_;  // the "-"
            value(indent, true);
            skipToContent();
            if (atEnd() || column() < indent) break;
            if (column() > indent || !atSequenceEntry()) throw Beyond{};
        }
        builder_.OnSequenceEnd();
    }

    /// What follows a block map's key and colon, or a list's "-", whose line starts at `indent`.
    void value(int indent, bool inList) {
        skipSpaces();
        const YAML::Mark at = mark();
        YAML::anchor_t anchored = YAML::NullAnchor;
        if (peek() == '&') {
            anchored = anchor();
            skipSpaces();
        }
        if (atLineEnd()) {
            // On the lines below, or nothing. Nothing is left to the full reader, which marks it
            // where the next thing is written.
            skipToContent();
            if (atEnd() || column() <= indent) throw Beyond{};
            if (startsBlockCollection())
                blockCollection(column(), anchored, anchored ? at : mark());
            else
                inlineNode(anchored, anchored ? at : mark());
            return;
        }
        if (inList && startsBlockCollection()) {
            if (anchored) throw Beyond{};
            blockCollection(column(), YAML::NullAnchor, mark());
            return;
        }
        inlineNode(anchored, at);
    }

    /// A node that ends its line: a flow collection, a quoted or plain word, or an alias.
    void inlineNode(YAML::anchor_t anchored, const YAML::Mark& at) {
        const char c = peek();
        if (c == '*') {
            if (anchored) throw Beyond{};
            alias();
        } else if (c == '[' || c == '{') {
            flowCollection(anchored, at);
        } else if (c == '"' || c == '\'') {
            builder_.OnScalar(at, "!", anchored, quoted());
            skipSpaces();
            if (peek() == ':') throw Beyond{};  // a quoted key
        } else {
            if (!startsPlain(c, peek(1))) throw Beyond{};
            const std::size_t start = at_;
            while (!atEnd() && peek() != '\n' && !(peek() == '#' && text_[at_ - 1] == ' ')) {
                if (peek() == ':' && isBlank(peek(1))) throw Beyond{};  // a key where a value belongs
                ++at_;
            }
            word(trimmed(text_.substr(start, at_ - start)), anchored, at);
        }
        endOfLine();
    }

    void word(std::string_view text, YAML::anchor_t anchored, const YAML::Mark& at) {
        if (isNull(text))
            builder_.OnNull(at, anchored);
        else
            builder_.OnScalar(at, "?", anchored, std::string(text));
    }

    static std::string_view trimmed(std::string_view text) {
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        return text;
    }

    /// A quoted word on one line, with no escapes but a doubled quote in single quotes.
    std::string quoted() {
        const char quote = peek();
        ++at_;
        std::string text;
        for (;;) {
            const char c = peek();
            if (atEnd() || c == '\n' || c == '\\') throw Beyond{};
            ++at_;
            if (c == quote) {
                if (quote == '\'' && peek() == '\'') {
                    ++at_;
                    text += '\'';
                    continue;
                }
                return text;
            }
            text += c;
        }
    }

    /// Inside brackets and braces, line ends are spaces.
    void skipInFlow() {
        for (;;) {
            skipSpaces();
            skipComment();
            if (peek() != '\n') return;
            newLine();
        }
    }

    void flowCollection(YAML::anchor_t anchored, const YAML::Mark& at) {
        const bool isList = peek() == '[';
        const char close = isList ? ']' : '}';
        if (isList)
            builder_.OnSequenceStart(at, "?", anchored, YAML::EmitterStyle::Flow);
        else
            builder_.OnMapStart(at, "?", anchored, YAML::EmitterStyle::Flow);
        ++at_;
        skipInFlow();
        if (peek() == close) {
            ++at_;
        } else {
            for (;;) {
                if (!isList) {
                    flowNode(true);
                    skipInFlow();
                    if (peek() != ':') throw Beyond{};
                    ++at_;
                    skipInFlow();
                    if (peek() == ',' || peek() == '}') throw Beyond{};  // a key with nothing
                }
                flowNode(false);
                skipInFlow();
                if (peek() == close) {
                    ++at_;
                    break;
                }
                if (peek() != ',') throw Beyond{};
                ++at_;
                skipInFlow();
                if (peek() == close) throw Beyond{};  // a comma before the end
            }
        }
        if (isList)
            builder_.OnSequenceEnd();
        else
            builder_.OnMapEnd();
    }

    void flowNode(bool isKey) {
        const YAML::Mark at = mark();
        YAML::anchor_t anchored = YAML::NullAnchor;
        if (peek() == '&') {
            if (isKey) throw Beyond{};
            anchored = anchor();
            skipInFlow();
        }
        const char c = peek();
        if (c == '*') {
            if (anchored || isKey) throw Beyond{};
            alias();
        } else if (c == '[' || c == '{') {
            if (isKey) throw Beyond{};
            flowCollection(anchored, at);
        } else if (c == '"' || c == '\'') {
            builder_.OnScalar(at, "!", anchored, quoted());
        } else {
            if (!startsPlain(c, peek(1))) throw Beyond{};
            const std::size_t start = at_;
            for (;;) {
                const char next = peek();
                if (atEnd() || next == '\n' || isFlowIndicator(next) || next == '?' ||
                    (next == '#' && text_[at_ - 1] == ' ') ||
                    (next == ':' &&
                     (isBlank(peek(1)) || std::string_view(",]}").find(peek(1)) != std::string_view::npos)))
                    break;
                if (next == ':' && (peek(1) == '[' || peek(1) == '{')) throw Beyond{};
                ++at_;
            }
            const std::string_view text = trimmed(text_.substr(start, at_ - start));
            if (isKey && isNull(text)) throw Beyond{};
            word(text, anchored, at);
        }
    }
};

}  // namespace

bool readQuickly(std::string_view yaml, ValueBuilder& builder) {
    // Tabs, carriage returns, escapes and nulls are left to the full reader.
    if (yaml.find_first_of(std::string_view("\t\r\\\0", 4)) != std::string_view::npos) return false;
    try {
        QuickReader(yaml, builder).document();
        return true;
    } catch (const Beyond&) {
        return false;
    }
}

}  // namespace merrimix
