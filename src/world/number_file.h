// Items of a text data file (.3dl, .pal): numbers split by commas, blanks or line ends.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace vyrex {

// Where an item stands in its file, for a checker that points at it: the line and the column
// (in bytes) of its first byte, both counted from 1, and its text.
struct ItemPlace {
    int64_t line = 1;
    int64_t column = 1;
    std::string text;
};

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

    const std::string& Name() const { return name_; }
    // Every item read from here on is added to places with where it stands.
    void KeepPlaces(std::vector<ItemPlace>& places) { places_ = &places; }
    // Where the last item read began, or the end of the file when reading found no item there.
    const ItemPlace& LastPlace() const { return lastPlace_; }

private:
    std::string NextItem();
    void SkipBlanks();
    int Take();

    std::ifstream in_;
    std::string name_;
    std::string lastItem_;
    int itemNumber_ = 0;
    int64_t line_ = 1;
    int64_t column_ = 1;
    ItemPlace lastPlace_;
    std::vector<ItemPlace>* places_ = nullptr;
};

}  // namespace vyrex
