// Items of a text data file (.3dl, .pal): numbers split by commas, blanks or line ends.
#include "world/number_file.h"

#include <fcntl.h>
#include <cmath>
#include <system_error>
#include <utility>

#include "fault/message_text.h"
#include "fault/runtime_fault.h"
#include "files/confined_open.h"
#include "files/descriptor_stream.h"
#include "records/read_decimal.h"

namespace vyrex {

namespace {

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsSeparator(int c) { return IsBlank(c) || c == ','; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Mended: only a plain decimal is a number (optional sign, digits with at most one point, optional
// exponent); words such as "inf" or "nan", which the number parser would take, are refused.
bool IsDecimal(const std::string& item) {
    size_t i = 0;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
    size_t digits = 0;
    while (i < item.size() && IsDigit(item[i])) ++i, ++digits;
    if (i < item.size() && item[i] == '.') {
        ++i;
        while (i < item.size() && IsDigit(item[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < item.size() && (item[i] == 'e' || item[i] == 'E')) {
        ++i;
        if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < item.size() && IsDigit(item[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == item.size();
}

template <typename Number>
bool ParseDecimal(const std::string& item, Number& value) {
    const char* first = item.data();
    if (*first == '+') ++first;  // the parser takes a minus but no plus
    const auto result = ReadDecimal(first, item.data() + item.size(), value);
    return result.ec == std::errc{};
}

}  // namespace

// Mended: the data files of a shared level may be links: one that leads out of the game's folder
// is not read, nor a FIFO (the game would wait for a writer for ever) or a device (/dev/zero would
// fill the memory); each says why. A file the system cannot open is not found, as always.
NumberFile::NumberFile(const std::string& name) : name_(name) {
    Opened file = OpenFileBeneath(name, O_RDONLY);
    if (!file.ok() && file.error == 0) throw RuntimeFault("Cannot read " + name, file.reason);
    if (!file.ok() || !AttachDescriptor(*in_.rdbuf(), std::move(file.fd), std::ios::in | std::ios::binary))
        throw RuntimeFault("File not found", name);
}

// Every byte is taken here, so the line and column of the next one are always known.
int NumberFile::Take() {
    const int c = in_.get();
    if (c == '\n') {
        ++line_;
        column_ = 1;
    } else {
        ++column_;
    }
    return c;
}

void NumberFile::SkipBlanks() {
    while (IsBlank(in_.peek())) Take();
}

std::string NumberFile::NextItem() {
    SkipBlanks();
    lastPlace_ = ItemPlace{line_, column_, {}};
    if (in_.peek() == std::char_traits<char>::eof()) throw RuntimeFault("Input past end of file", name_);
    ++itemNumber_;
    lastItem_.clear();
    while (in_.peek() != std::char_traits<char>::eof() && !IsSeparator(in_.peek()))
        lastItem_ += static_cast<char>(Take());
    lastPlace_.text = lastItem_;
    if (places_ != nullptr) places_->push_back(lastPlace_);
    // Mended: an empty item (two commas in a row) is refused instead of read as a number not there.
    if (lastItem_.empty()) RefuseNotANumber();
    // The separator after an item goes with it, so that a comma right after is an empty item.
    SkipBlanks();
    if (in_.peek() == ',') Take();
    return lastItem_;
}

float NumberFile::ReadSingle() {
    const std::string item = NextItem();
    if (!IsDecimal(item)) RefuseNotANumber();
    float value = 0;
    if (!ParseDecimal(item, value)) RefuseLastItem("the range of a single");
    return value;
}

int16_t NumberFile::ReadWhole() {
    const std::string item = NextItem();
    if (!IsDecimal(item)) RefuseNotANumber();
    double value = 0;
    if (!ParseDecimal(item, value)) RefuseLastItem("-32768 to 32767");
    const double whole = std::nearbyint(value);
    // Mended: a colour or spare outside int16 is refused instead of losing its top bits.
    if (!(whole >= INT16_MIN && whole <= INT16_MAX)) RefuseLastItem("-32768 to 32767");
    return static_cast<int16_t>(whole);
}

bool NumberFile::AtEnd() {
    SkipBlanks();
    return in_.peek() == std::char_traits<char>::eof();
}

// An item is quoted whole only up to a readable length; one of a hundred megabytes was
// all written to the terminal.
void NumberFile::RefuseLastItem(const std::string& allowed) const {
    throw RuntimeFault("Number out of range", name_ + ", item " + std::to_string(itemNumber_) + ": " +
                                                  Quoted(lastItem_, "") + " is outside " + allowed);
}

void NumberFile::RefuseNotANumber() const {
    const std::string what = lastItem_.empty() ? "empty item" : Quoted(lastItem_);
    throw RuntimeFault("Not a number", name_ + ", item " + std::to_string(itemNumber_) + ": " + what);
}

}  // namespace vyrex
