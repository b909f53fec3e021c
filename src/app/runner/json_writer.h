// A small JSON writer for the state dump: the separators, numbers and strings done once.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyrex {

class JsonWriter {
public:
    // The name of the next member of the open object.
    JsonWriter& Name(std::string_view name);
    // Enough digits to read back the same single; infinities and NaN as the strings "inf", "-inf", "nan".
    void Single(float value);
    // Enough digits to read back the same double; infinities and NaN as for singles.
    void Double(double value);
    void Integer(int64_t value);
    void Bool(bool value);
    // Each byte as the character of the same code.
    void String(std::string_view bytes);
    void OpenObject();
    void CloseObject();
    void OpenArray();
    void CloseArray();
    const std::string& text() const { return out_; }

private:
    void BeginValue();
    void AppendQuoted(std::string_view bytes);
    void Number(double value, const char* format);

    std::string out_;
    std::vector<bool> firstInContainer_;
    bool afterName_ = false;
};

}  // namespace vyrex
