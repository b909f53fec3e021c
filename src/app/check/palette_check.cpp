// vyrex-check's reading of a palette file, pal256.pal, as the game loads it.
#include "app/check/palette_check.h"

#include <array>
#include <cmath>
#include <map>

#include "app/check/data_items.h"
#include "app/check/source_lines.h"
#include "display/video_state.h"
#include "fault/message_text.h"
#include "world/palette_file.h"

namespace vyrex {

namespace {

constexpr size_t kEntryItems = 4;
constexpr std::array<const char*, kEntryItems> kItemNames{"index", "red", "green", "blue"};
constexpr std::array<const char*, kEntryItems> kOrdinals{"1st", "2nd", "3rd", "4th"};

std::string Shown(const ItemPlace& item) { return Quoted(item.text, ""); }

std::string Components(const std::array<uint8_t, 3>& c) {
    std::string text = "(";
    for (size_t k = 0; k < c.size(); ++k) text.append(k == 0 ? "" : ", ").append(std::to_string(c[k]));
    return text + ")";
}

void ExplainFault(Finding& fault, const ReadItems& items) {
    const size_t read = items.places.size();
    if (items.pastEnd) {
        AddNote(fault, fault.place, "a palette ends with the entry whose index is 255");
        return;
    }
    const size_t item = read - 1;
    AddNote(fault, fault.place,
            std::string("it is the ") + kItemNames[item % kEntryItems] + " of entry " +
                std::to_string(item / kEntryItems + 1) + ", the " + kOrdinals[item % kEntryItems] +
                " of its 4 numbers");
}

void CheckRounding(Findings& findings, const ItemPlace* entry) {
    for (size_t k = 0; k < kEntryItems; ++k) {
        const double value = ItemSingle(entry[k]);
        const double rounded = std::nearbyint(value);
        if (value == rounded) continue;
        std::string message = std::string(kItemNames[k]) + " " + Shown(entry[k]) + " is rounded to " +
                              std::to_string(static_cast<int>(rounded));
        if (k == 0 && rounded == 255) message += ", though only an index of exactly 255 ends the palette";
        findings.Warning(PlaceOf(entry[k]), message);
    }
}

// An entry the game sets itself after reading the file (the page's black, the text's white)
// shows other components than the file gave it last.
void CheckOverridden(Findings& findings, const ItemPlace& entry, int index, const std::array<uint8_t, 3>& given,
                     const std::array<uint8_t, 3>& shown) {
    if (given == shown) return;
    findings.Warning(PlaceOf(entry), "entry " + std::to_string(index) + " shows " + Components(shown) + ", not the " +
                                         Components(given) +
                                         " given here: the game sets it itself after reading the palette");
}

}  // namespace

Findings CheckPaletteFile(const std::string& path) {
    Findings findings;
    VideoState video;
    const ReadItems items = ReadThroughLoader(
        path, findings, [&](NumberFile& file) { ReadPalette(video, file); },
        [&](NumberFile& file, const std::vector<ItemPlace>& places) {
            if (const std::optional<ItemPlace> next = NextItem(file))
                findings.Warning(PlaceOf(*next), "never read: the palette ends at the entry of index 255 on line " +
                                                     std::to_string(places[places.size() - kEntryItems].line));
        });
    if (!items.opened) return findings;
    if (!items.whole) ExplainFault(findings.found.back(), items);
    const size_t sound = items.places.size() - (items.whole || items.pastEnd ? 0 : 1);
    const size_t entries = items.whole ? items.places.size() / kEntryItems : sound / kEntryItems;
    std::map<int, const ItemPlace*> first;
    // The entry that holds for each index, and what it gives.
    std::map<int, std::pair<const ItemPlace*, std::array<uint8_t, 3>>> last;
    for (size_t e = 0; e < entries; ++e) {
        const ItemPlace* entry = &items.places[e * kEntryItems];
        CheckRounding(findings, entry);
        const int index = static_cast<int>(std::nearbyint(double(ItemSingle(entry[0]))));
        std::array<uint8_t, 3> components{};
        for (size_t k = 1; k < kEntryItems; ++k)
            components[k - 1] = static_cast<uint8_t>(std::nearbyint(double(ItemSingle(entry[k]))));
        if (const auto earlier = first.find(index); earlier != first.end()) {
            Finding& again = findings.Warning(PlaceOf(entry[0]),
                                              "entry " + std::to_string(index) + " is given again: this one holds");
            AddNote(again, PlaceOf(*earlier->second), "entry " + std::to_string(index) + " was first given here");
        } else {
            first[index] = entry;
        }
        last[index] = {entry, components};
    }
    if (items.whole) {
        for (const auto& [index, given] : last)
            CheckOverridden(findings, *given.first, index, given.second, video.colourTable[static_cast<size_t>(index)]);
    }
    ShowLinesOfFile(path, findings);
    return findings;
}

}  // namespace vyrex
