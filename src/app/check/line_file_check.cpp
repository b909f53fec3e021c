// vyrex-check's reading of the .3dl line files, the level and the ship model, as the game loads them.
#include "app/check/line_file_check.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>

#include "app/check/data_items.h"
#include "app/check/palette_beside.h"
#include "app/check/scratch_game.h"
#include "app/check/source_lines.h"
#include "fault/message_text.h"
#include "records/line_record.h"
#include "world/generated_geometry.h"
#include "world/line_files.h"
#include "world/transform.h"

namespace vyrex {

namespace {

// Runs a level or ship model through the game's own line readers into a scratch game, then
// compares each loaded record with the text it was read from. Two parallel views are kept: the
// loaded values decide whether something is wrong, and the item places supply the line and the
// text as written. They match by position, eight items to a record, so record i starts at item 8 *
// i. A read that fails first has its fault explained; the records completed before it are still
// checked. The model kind selects the reader, the bounds and the wording.
enum class Model { Level, Ship };

constexpr int kRecordItems = 8;
constexpr int kColourItem = 6;
// The names of a record's numbers in the file's order: each point is (x, z, y).
constexpr std::array<const char*, kRecordItems> kItemNames{"x1", "z1", "y1", "x2", "z2", "y2", "colour", "spare"};
// Serves as the palette's last entry and as the mask for a colour's low byte, which works because
// 255 has all eight bits set.
constexpr int kLastColour = 255;
// Decided: a level reaches as high above and as far below the ground as its grid is wide.
constexpr double kLevelHeightReach = 2.0 * kGridHalfWidth;

std::string Shown(const ItemPlace& item) { return Quoted(item.text, ""); }

// Takes a position counted from 0, so 6 gives "7th"; n must lie in 0 to 7, as the table is indexed
// unchecked.
std::string Ordinal(int n) {
    static constexpr std::array<const char*, kRecordItems> kOrdinals{"1st", "2nd", "3rd", "4th",
                                                                     "5th", "6th", "7th", "8th"};
    return kOrdinals[static_cast<size_t>(n)];
}

// Rounds to two decimals and trims the zeros std::to_string pads with: 12.5 comes as "12.500000"
// and leaves as "12.5". The decimal point stops the trimming, so 1000 becomes "1000." and then
// "1000", keeping its own zeros.
std::string Number(double value) {
    std::string text = std::to_string(std::round(value * 100) / 100);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Which number of which record a refused item was, or how far the file got when it ended early.
void ExplainFault(Finding& fault, const ReadItems& items, Model model) {
    const size_t read = items.places.size();
    if (items.pastEnd) {
        // With 19 numbers read, 19 % 8 = 3 and 19 / 8 + 1 = 3: the file ends inside record 3,
        // after 3 of its numbers.
        const size_t inRecord = read % kRecordItems;
        if (inRecord != 0) {
            AddNote(fault, fault.place,
                    "the file ends inside record " + std::to_string(read / kRecordItems + 1) + ", after " +
                        std::to_string(inRecord) + " of its 8 numbers");
        } else if (model == Model::Level) {
            AddNote(fault, fault.place, "a level ends with its end record, a record whose first number is 0.2");
        } else {
            AddNote(fault, fault.place, "the ship model holds no record");
        }
        return;
    }
    // The refused item is the last one recorded. As the 15th it has index 14: field 6, the colour,
    // of record 14 / 8 + 1 = 2.
    const size_t item = read - 1;
    const int field = static_cast<int>(item % kRecordItems);
    AddNote(fault, fault.place,
            "it is the " + std::string(kItemNames[static_cast<size_t>(field)]) + " of record " +
                std::to_string(item / kRecordItems + 1) + ", the " + Ordinal(field) + " of its 8 numbers");
}

// Compares the loaded values exactly, so only ends that coincide after loading count; the message
// quotes the first three items, which are x1, z1, y1.
void CheckZeroLength(Findings& findings, const LineRecord& r, const ItemPlace* items) {
    if (r.x1 != r.x2 || r.y1 != r.y2 || r.z1 != r.z2) return;
    findings.Warning(PlaceOf(items[0]), "a line of zero length: both ends lie at (" + Shown(items[0]) + ", " +
                                            Shown(items[1]) + ", " + Shown(items[2]) + ")");
}

void CheckColour(Findings& findings, const LineRecord& r, const ItemPlace& item, const PaletteBeside& palette) {
    const double given = ItemValue(item);
    if (given != std::nearbyint(given))
        findings.Warning(PlaceOf(item), "colour " + Shown(item) + " is rounded to " + std::to_string(r.colour));
    // The display keeps the low byte of a colour in its mode of 256 colours.
    const int shown = r.colour & kLastColour;
    // The palette test below uses the masked colour, not the given one: 300 is drawn as 300 - 256
    // = 44, so entry 44 decides whether the line shows.
    if (r.colour < 0 || r.colour > kLastColour) {
        findings.Warning(PlaceOf(item), "colour " + std::to_string(r.colour) +
                                            " lies outside the palette's 0 to 255: it is drawn in colour " +
                                            std::to_string(shown));
    }
    if (const std::optional<std::string> why = palette.WhyBlack(shown))
        findings.Warning(PlaceOf(item), "the line never shows: colour " + std::to_string(shown) + " is " + *why);
}

// The first coordinate of the record past the bounds, in the file's order, or nothing.
std::optional<int> FarCoordinate(const LineRecord& r, Model model) {
    const std::array<float, 6> inFileOrder{r.x1, r.z1, r.y1, r.x2, r.z2, r.y2};
    for (int k = 0; k < 6; ++k) {
        const double c = inFileOrder[static_cast<size_t>(k)];
        // Positions 1 and 4 are the heights z1 and z2, measured from the ground rather than from
        // zero.
        const bool height = k % 3 == 1;
        // The comparisons are negated so that a NaN, which fails every comparison, counts as far.
        // A ship coordinate exactly at its limit is far, while a level coordinate exactly at its
        // bound is not.
        const bool far = model == Model::Ship ? !(std::fabs(c) < kShipFarLimit)
                         : height             ? !(std::fabs(c - kGroundHeight) <= kLevelHeightReach)
                                              : !(std::fabs(c) <= kGridHalfWidth);
        if (far) return k;
    }
    return std::nullopt;
}

// Gives at most one warning a record, for its first far coordinate. Level limits are divided by
// kLevelScale in the text, since the loaded values are scaled while the quoted item is in the
// file's own units.
void CheckBounds(Findings& findings, const LineRecord& r, const ItemPlace* items, Model model) {
    const std::optional<int> k = FarCoordinate(r, model);
    if (!k) return;
    const ItemPlace& item = items[*k];
    const std::string name = kItemNames[static_cast<size_t>(*k)];
    if (model == Model::Ship) {
        findings.Warning(PlaceOf(item), "this line lies far outside the ship model: " + name + " " + Shown(item) +
                                            " is " + Number(kShipFarLimit) +
                                            " or more from its middle, where the ship's camera draws nothing");
    } else if (*k % 3 == 1) {
        findings.Warning(PlaceOf(item), "this line lies far outside the level: " + name + " " + Shown(item) +
                                            " is more than " + Number(kLevelHeightReach / kLevelScale) +
                                            " above or below the ground at " + Number(kGroundHeight / kLevelScale) +
                                            " (the level is scaled by 3)");
    } else {
        findings.Warning(PlaceOf(item), "this line lies far outside the level: " + name + " " + Shown(item) +
                                            " is past the ground grid's edge at " +
                                            Number(kGridHalfWidth / kLevelScale) + " (the level is scaled by 3)");
    }
}

// After the end record's line nothing is read: a number there was likely meant as a line.
void CheckAfterEnd(Findings& findings, NumberFile& file, const ItemPlace& endRecord, Model model) {
    for (std::optional<ItemPlace> next = NextItem(file); next; next = NextItem(file)) {
        // Numbers sharing the end record's line are passed over; the first one on a later line
        // gets the single warning.
        if (next->line == endRecord.line) continue;
        findings.Warning(PlaceOf(*next), std::string("never read: the ") +
                                             (model == Model::Level ? "level" : "ship model") +
                                             " ends at its end record on line " + std::to_string(endRecord.line));
        return;
    }
}

Findings CheckLineFile(const std::string& path, Model model) {
    Findings findings;
    ScratchGame scratch;
    GameState& s = scratch.game.state;
    int count = 0;
    const ReadItems items = ReadThroughLoader(
        path, findings,
        [&](NumberFile& file) { count = model == Model::Level ? ReadLevelLines(s, file) : ReadShipLines(s, file); },
        [&](NumberFile& file, const std::vector<ItemPlace>& places) {
            // A ship model that simply stops has no end record to look past.
            if (places.size() % kRecordItems == 1) CheckAfterEnd(findings, file, places.back(), model);
        });
    if (!items.opened) return findings;
    // Must come before the record checks: it takes the last finding as the read's fault, and their
    // warnings are appended after it.
    if (!items.whole) ExplainFault(findings.found.back(), items, model);
    // Past the end every item read belongs to a record; a refused item spoils its own.
    const size_t sound = items.places.size() - (items.whole || items.pastEnd ? 0 : 1);
    // The loader's count is used only after a whole read. If the 16th item is refused, 15 are
    // sound and 15 / 8 = 1 record is checked; counting the refused one would wrongly make it 2.
    const int records = items.whole ? count : static_cast<int>(sound / kRecordItems);
    const PaletteBeside palette = ReadPaletteBeside(path);
    for (int i = 0; i < records; ++i) {
        const LineRecord& r = model == Model::Level ? s.levellines[size_t(i)] : s.shiplines[size_t(i)];
        const ItemPlace* record = &items.places[size_t(i) * kRecordItems];
        CheckZeroLength(findings, r, record);
        CheckColour(findings, r, record[kColourItem], palette);
        CheckBounds(findings, r, record, model);
    }
    // Comes after all the checks, so that it is handed every finding, warnings included.
    ShowLinesOfFile(path, findings);
    return findings;
}

}  // namespace

Findings CheckLevelFile(const std::string& path) { return CheckLineFile(path, Model::Level); }
Findings CheckShipFile(const std::string& path) { return CheckLineFile(path, Model::Ship); }

}  // namespace vyrex
