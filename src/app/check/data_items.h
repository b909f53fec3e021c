// A data file read item by item through the game's own loader, the place of every item kept.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/check/findings.h"
#include "world/number_file.h"

namespace vyrex {

// Decided: a file is opened as the game opens it in the folder it lies in: its name beneath that
// folder, links kept inside it. The working folder is that folder while this lives.
class InFolderOf {
public:
    explicit InFolderOf(const std::string& path);
    ~InFolderOf();
    InFolderOf(const InFolderOf&) = delete;
    InFolderOf& operator=(const InFolderOf&) = delete;
    const std::string& name() const { return name_; }

private:
    std::filesystem::path previous_;
    std::string name_;
};

struct ReadItems {
    std::vector<ItemPlace> places;  // every item the loader read, the one it refused included
    bool opened = false;
    bool whole = false;  // the loader read the file to its end without a fault
    bool pastEnd = false;  // the loader's fault: the file ended where it wanted an item
};

// Opens path as the loaders open their files and hands it to read (one of the game's loaders);
// the fault that ends the reading is an error at the item it stands on, and then read is told
// nothing more. After a whole read, more(file, places) may go on reading the rest.
using ReadMore = std::function<void(NumberFile&, const std::vector<ItemPlace>&)>;
ReadItems ReadThroughLoader(const std::string& path, Findings& findings, const std::function<void(NumberFile&)>& read,
                            const ReadMore& more = nullptr);

// The place of an item, as wide as its text.
Place PlaceOf(const ItemPlace& item);
// The place of the next item after those read, or nothing when only separators are left; an item
// that is no number counts as one.
std::optional<ItemPlace> NextItem(NumberFile& file);
// An item's number, its text read as a double (a colour, which is rounded from it) or as a
// single (a coordinate or a palette value).
double ItemValue(const ItemPlace& item);
float ItemSingle(const ItemPlace& item);

}  // namespace vyrex
