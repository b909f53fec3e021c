// Items of a text data file (.3dl, .pal): numbers split by commas, blanks or line ends.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>

namespace vyrex {

// Blanks, tabs and line ends around a comma belong to it; a second comma in a row leaves an
// empty item, which is refused like any other item that is not a number.
class NumberFile {
public:
    // Throws RuntimeFault "File not found" with the name as detail, or "Cannot read NAME" with the
    // reason the name was refused (files/confined_open.h).
    explicit NumberFile(const std::string& name);

    // The next item as a single; "Input past end of file" when none is left.
    float ReadSingle();
    // The next item rounded to a whole number, halves to even; refused outside int16.
    int16_t ReadWhole();
    // True when only separators are left.
    bool AtEnd();
    // Ends start-up over the item just read: it lies outside what its field can hold.
    [[noreturn]] void RefuseLastItem(const std::string& allowed) const;
    [[noreturn]] void RefuseNotANumber() const;

private:
    std::string NextItem();
    void SkipBlanks();

    std::ifstream in_;
    std::string name_;
    std::string lastItem_;
    int itemNumber_ = 0;
};

}  // namespace vyrex
