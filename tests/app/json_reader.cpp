// A small JSON reader for the tests of the state dump: parses one document into a tree.
#include "json_reader.h"

#include <cctype>
#include <stdexcept>

namespace vyrex {

namespace {

// Turns one JSON text into a tree of JsonValue by recursive descent. ParseJson builds a Reader and
// calls Document, which reads one value and accepts only white space after it. Value picks its
// branch from the next character and calls itself for what objects and arrays hold. The methods
// share the cursor i_, which only moves forward, and Fail reports where it stands. Numbers stay as
// written and are converted when number() is called.
class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    JsonValue Document() {
        JsonValue value = Value();
        Skip();
        if (i_ != s_.size()) Fail("text after the document");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(what + " at offset " + std::to_string(i_));
    }
    void Skip() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    bool Eat(char c) {
        Skip();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    void Expect(char c) {
        if (!Eat(c)) Fail(std::string("expected '") + c + "'");
    }

    JsonValue Value() {
        Skip();
        if (i_ >= s_.size()) Fail("unexpected end");
        JsonValue v;
        const char c = s_[i_];
        if (c == '{') {
            v.kind = JsonValue::Kind::Object;
            ++i_;
            // An empty object has to be caught here, because the loop below demands a name first.
            // That same demand refuses a trailing comma: in {"a":1,} String meets the brace and
            // fails.
            if (Eat('}')) return v;
            do {
                // String expects the cursor right on the quote and skips no white space itself.
                Skip();
                const std::string name = String();
                Expect(':');
                // A map's emplace keeps the first entry and returns false for a repeated name,
                // which is refused here.
                if (!v.members.emplace(name, Value()).second) Fail("duplicate member " + name);
            } while (Eat(','));
            Expect('}');
        } else if (c == '[') {
            v.kind = JsonValue::Kind::Array;
            ++i_;
            if (Eat(']')) return v;
            do v.items.push_back(Value());
            while (Eat(','));
            Expect(']');
        } else if (c == '"') {
            v.kind = JsonValue::Kind::String;
            v.text = String();
        } else if (s_.compare(i_, 4, "true") == 0 || s_.compare(i_, 5, "false") == 0) {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = s_[i_] == 't';
            i_ += v.boolean ? 4 : 5;
        } else if (s_.compare(i_, 4, "null") == 0) {
            // The kind needs no setting, since a fresh JsonValue is already Null.
            i_ += 4;
        } else {
            v.kind = JsonValue::Kind::Number;
            const size_t start = i_;
            while (i_ < s_.size() && std::string_view("+-.eE0123456789").find(s_[i_]) != std::string_view::npos) ++i_;
            if (i_ == start) Fail("unexpected character");
            v.text = s_.substr(start, i_ - start);
        }
        return v;
    }

    std::string String() {
        if (i_ >= s_.size() || s_[i_] != '"') Fail("expected a string");
        ++i_;
        std::string out;
        while (true) {
            if (i_ >= s_.size()) Fail("unterminated string");
            const char c = s_[i_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80)
                Fail("raw byte in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = s_.at(i_++);
            // The two strings run in parallel: n is at index 5 of the first, and index 5 of the
            // second is the newline.
            const std::string simple = "\"\\/bfnrt", meaning = "\"\\/\b\f\n\r\t";
            if (simple.find(e) != std::string::npos) {
                out += meaning[simple.find(e)];
                continue;
            }
            if (e != 'u') Fail("bad escape");
            const unsigned code = std::stoul(s_.substr(i_, 4), nullptr, 16);
            if (code > 0xFF) Fail("a character beyond one byte");
            out += static_cast<char>(code);
            i_ += 4;
        }
    }

    // A reference, so the text must outlive the Reader; in ParseJson the Reader is gone before the
    // call returns.
    const std::string& s_;
    size_t i_ = 0;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& name) const {
    const auto found = members.find(name);
    if (found == members.end()) throw std::runtime_error("no member " + name);
    return found->second;
}

JsonValue ParseJson(const std::string& document) { return Reader(document).Document(); }

}  // namespace vyrex
