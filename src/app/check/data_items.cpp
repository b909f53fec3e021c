// A data file read item by item through the game's own loader, the place of every item kept.
#include "app/check/data_items.h"

#include <algorithm>

#include "fault/runtime_fault.h"
#include "records/read_decimal.h"

namespace vyrex {

namespace {

bool SamePlace(const ItemPlace& a, const ItemPlace& b) { return a.line == b.line && a.column == b.column; }

// Where a file that ended too soon is shown to end: just after its last item.
Place EndPlace(const std::vector<ItemPlace>& places) {
    if (places.empty()) return {1, 1, 1};
    const ItemPlace& last = places.back();
    return {last.line, last.column + static_cast<int64_t>(last.text.size()), 1};
}

}  // namespace

InFolderOf::InFolderOf(const std::string& path) : previous_(std::filesystem::current_path()) {
    const std::filesystem::path file(path);
    name_ = file.filename().string();
    if (file.has_parent_path()) std::filesystem::current_path(file.parent_path());
}

InFolderOf::~InFolderOf() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
}

ReadItems ReadThroughLoader(const std::string& path, Findings& findings, const std::function<void(NumberFile&)>& read,
                            const ReadMore& more) {
    ReadItems items;
    std::optional<NumberFile> file;
    try {
        const InFolderOf folder(path);
        file.emplace(folder.name());
    } catch (const RuntimeFault& fault) {
        findings.Error({}, fault.Reason());
        return items;
    }
    items.opened = true;
    file->KeepPlaces(items.places);
    try {
        read(*file);
        items.whole = true;
    } catch (const RuntimeFault& fault) {
        // A refused item is the last one kept; past the end, the place is where the file stops.
        items.pastEnd = items.places.empty() || !SamePlace(items.places.back(), file->LastPlace());
        findings.Error(items.pastEnd ? EndPlace(items.places) : PlaceOf(file->LastPlace()), fault.Reason());
        return items;
    }
    if (more) more(*file, items.places);
    return items;
}

Place PlaceOf(const ItemPlace& item) { return {item.line, item.column, std::max<size_t>(item.text.size(), 1)}; }

std::optional<ItemPlace> NextItem(NumberFile& file) {
    if (file.AtEnd()) return std::nullopt;
    try {
        file.ReadSingle();
    } catch (const RuntimeFault&) {
        // Refused as a number or not, it is the next item all the same.
    }
    return file.LastPlace();
}

namespace {

// The loaders' own reading of an item: a plus sign skipped, the decimal read correctly rounded.
template <typename Number>
Number ParsedItem(const ItemPlace& item) {
    Number value = 0;
    const char* first = item.text.data();
    if (!item.text.empty() && *first == '+') ++first;
    ReadDecimal(first, item.text.data() + item.text.size(), value);
    return value;
}

}  // namespace

double ItemValue(const ItemPlace& item) { return ParsedItem<double>(item); }
float ItemSingle(const ItemPlace& item) { return ParsedItem<float>(item); }

}  // namespace vyrex
