// A small JSON reader for the tests of the state dump: parses one document into a tree.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vyrex {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    std::string text;  // a string's bytes (\u00XX read back as the byte XX), or a number as written
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    const JsonValue& operator[](const std::string& name) const;
    const JsonValue& operator[](size_t index) const { return items.at(index); }
    double number() const { return std::stod(text); }
};

// Throws std::runtime_error on anything that is not one well-formed JSON document.
JsonValue ParseJson(const std::string& document);

}  // namespace vyrex
