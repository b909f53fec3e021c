// A small JSON writer for the state dump: the separators, numbers and strings done once.
#include "app/runner/json_writer.h"

#include <cmath>
#include <cstdio>

namespace vyrex {

// Builds JSON text by appending straight to one string. Names and values first pass through
// BeginValue, which places the commas from a stack with one flag per open container and from
// whether a name was just written. The caller keeps opens and closes paired and gives a Name
// before each member's value.
JsonWriter& JsonWriter::Name(std::string_view name) {
    BeginValue();
    AppendQuoted(name);
    out_ += ':';
    afterName_ = true;
    return *this;
}

void JsonWriter::BeginValue() {
    // The name already took the comma, so in {"a":1,"b":2} it lands before "b" and not before 2.
    if (afterName_) {
        afterName_ = false;
        return;
    }
    // Outside any container the stack is empty and no comma is due.
    if (!firstInContainer_.empty()) {
        if (!firstInContainer_.back()) out_ += ',';
        firstInContainer_.back() = false;
    }
}

void JsonWriter::Number(double value, const char* format) {
    BeginValue();
    // JSON has no number for these, and printf would write them as bare words.
    if (std::isnan(value)) {
        out_ += "\"nan\"";
    } else if (std::isinf(value)) {
        out_ += value > 0 ? "\"inf\"" : "\"-inf\"";
    } else {
        char digits[40];
        std::snprintf(digits, sizeof digits, format, value);
        out_ += digits;
    }
}

void JsonWriter::Single(float value) { Number(static_cast<double>(value), "%.9g"); }

void JsonWriter::Double(double value) { Number(value, "%.17g"); }

void JsonWriter::Integer(int64_t value) {
    BeginValue();
    out_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
    BeginValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::String(std::string_view bytes) {
    BeginValue();
    AppendQuoted(bytes);
}

void JsonWriter::AppendQuoted(std::string_view bytes) {
    out_ += '"';
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            default:
                if (code < 0x20 || code >= 0x80) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", code);
                    out_ += escape;
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

void JsonWriter::OpenObject() {
    BeginValue();
    out_ += '{';
    // Pushed after BeginValue, so the comma before the brace is judged by the enclosing container.
    firstInContainer_.push_back(true);
}

void JsonWriter::CloseObject() {
    out_ += '}';
    firstInContainer_.pop_back();
}

void JsonWriter::OpenArray() {
    BeginValue();
    out_ += '[';
    firstInContainer_.push_back(true);
}

void JsonWriter::CloseArray() {
    out_ += ']';
    firstInContainer_.pop_back();
}

}  // namespace vyrex
