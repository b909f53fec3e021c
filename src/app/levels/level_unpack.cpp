// A zip of a level unpacked into a new folder: hostile input, so only plain files of plain names get out.
#include "app/levels/level_unpack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "fault/message_text.h"
#include "fault/runtime_fault.h"
#include "files/descriptor.h"

namespace vyrex {

namespace {

// Discarding closes the archive without writing anything back to it, which is enough for one
// opened with ZIP_RDONLY.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The index is the entry's place in the archive, not in the vector: StripTopFolder drops entries
// and shortens parts, and the index still leads to the right data and full name afterwards.
struct Entry {
    zip_uint64_t index = 0;
    std::vector<std::string> parts;
    bool folder = false;
};

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
    throw std::runtime_error("the entry " + Quoted(name) + " " + why);
}

// Splits the name at its slashes: "gate/art/" gives "gate" and "art". A list that is returned
// holds at least one part, which StripTopFolder and WriteEntry need for front() and back().
std::vector<std::string> PlainParts(const std::string& name) {
    if (name.empty()) Refuse(name, "has no name");
    if (name.front() == '/') Refuse(name, "names a place outside the level (it starts with /)");
    if (name.find('\\') != std::string::npos) Refuse(name, "holds a backslash, which other systems read as a folder");
    std::vector<std::string> parts;
    size_t from = 0;
    // One slash at the end marks a folder and is left out of the split: "gate/" has 5 characters,
    // so end is 4 and the only part is "gate".
    const size_t end = name.back() == '/' ? name.size() - 1 : name.size();
    // The case from == end must still run: in "a//" end is 2, and the second round starts at 2,
    // finds an empty part and refuses the name.
    while (from <= end) {
        const size_t slash = std::min(name.find('/', from), end);
        const std::string part = name.substr(from, slash - from);
        if (part == "..") Refuse(name, "names a place outside the level (it holds ..)");
        if (part.empty() || part == ".") Refuse(name, "holds an empty or \".\" part");
        if (part.find('\0') != std::string::npos) Refuse(name, "holds a NUL byte");
        parts.push_back(part);
        from = slash + 1;
    }
    return parts;
}

// Only a plain file or a folder: a link, a device, a pipe or a socket is refused.
void RefuseSpecial(zip_t* archive, const Entry& entry, const std::string& name) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, entry.index, 0, &system, &attributes) != 0) return;
    if (system != ZIP_OPSYS_UNIX) return;
    // A Unix system keeps the file mode in the upper 16 bits: attributes 0xA1FF0000 give mode
    // 0xA1FF, whose type bits 0xA000 are S_IFLNK.
    const mode_t mode = attributes >> 16;
    const mode_t type = mode & S_IFMT;
    if (type == S_IFLNK) Refuse(name, "is a link");
    // Type 0 means the archive recorded no file type, so the entry passes as a plain one.
    if (type != 0 && type != S_IFREG && type != S_IFDIR) Refuse(name, "is a device, a pipe or a socket");
}

// Decided: one hostile entry refuses the whole archive, before anything of it is written.
std::vector<Entry> ReadEntries(zip_t* archive, const UnpackLimits& limits) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.entries)
        throw std::runtime_error("it holds more than " + std::to_string(limits.entries) + " entries");
    std::vector<Entry> entries;
    std::set<std::vector<std::string>> seen;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        const char* raw = zip_get_name(archive, i, 0);
        const std::string name = raw ? raw : "";
        Entry entry{i, PlainParts(name), !name.empty() && name.back() == '/'};
        RefuseSpecial(archive, entry, name);
        zip_stat_t stat;
        if (zip_stat_index(archive, i, 0, &stat) != 0) Refuse(name, "cannot be read");
        // libzip marks in valid which fields it filled in, so the method is looked at only when
        // its bit is set.
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            Refuse(name, "is encrypted");
        // Parts are compared rather than raw names, so "gate" and "gate/" count as the same entry.
        if (!seen.insert(entry.parts).second) Refuse(name, "is given twice");
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Everything in one top folder, and no level.3dl beside it: its parts are left out.
std::string StripTopFolder(std::vector<Entry>& entries) {
    if (entries.empty()) return "";
    const std::string top = entries.front().parts.front();
    // All entries are looked at before one is changed, so a return of "" leaves the list as it
    // was.
    for (const Entry& entry : entries) {
        if (entry.parts.front() != top) return "";
        if (entry.parts.size() == 1 && !entry.folder) return "";
    }
    std::vector<Entry> inside;
    for (Entry& entry : entries) {
        // This is the top folder's own entry: without its one part nothing would be left to name,
        // and the root already stands for it.
        if (entry.parts.size() == 1) continue;
        entry.parts.erase(entry.parts.begin());
        inside.push_back(std::move(entry));
    }
    entries = std::move(inside);
    return top;
}

// The folder of an entry, made part by part beneath root and never through a link.
Descriptor OpenFolder(int root, const std::vector<std::string>& parts, size_t count, const std::string& name) {
    // The walk starts on a duplicate because root stays the caller's and serves the following
    // entries too.
    Descriptor folder(::dup(root));
    for (size_t i = 0; i < count; ++i) {
        ::mkdirat(folder.get(), parts[i].c_str(), 0755);
        // The result of mkdirat is not looked at, since the folder is often there from an earlier
        // entry. This open decides instead: it fails on a file or a link of that name.
        Descriptor next(::openat(folder.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.valid()) Refuse(name, "cannot be made: " + SystemMessage(errno));
        folder = std::move(next);
    }
    return folder;
}

// Writes one entry beneath root. The total runs on across the calls, and name is the full name
// from the archive, for messages only.
void WriteEntry(zip_t* archive, int root, const Entry& entry, const std::string& name, const UnpackLimits& limits,
                uint64_t& total) {
    if (entry.folder) {
        OpenFolder(root, entry.parts, entry.parts.size(), name);
        return;
    }
    // All parts but the last are folders; a file of one part gives a count of 0 and lands in root
    // itself.
    const Descriptor folder = OpenFolder(root, entry.parts, entry.parts.size() - 1, name);
    // O_EXCL makes the open fail when something of that name is there, so no file is overwritten.
    const Descriptor out(::openat(folder.get(), entry.parts.back().c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!out.valid()) Refuse(name, "cannot be written: " + SystemMessage(errno));
    const std::unique_ptr<zip_file_t, EntryCloser> in(zip_fopen_index(archive, entry.index, 0));
    if (!in) Refuse(name, std::string("cannot be read: ") + zip_error_strerror(zip_get_error(archive)));
    std::array<char, 1 << 16> piece;
    uint64_t bytes = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(in.get(), piece.data(), piece.size());
        if (got < 0) Refuse(name, std::string("cannot be read: ") + zip_error_strerror(zip_file_get_error(in.get())));
        if (got == 0) break;
        bytes += static_cast<uint64_t>(got);
        total += static_cast<uint64_t>(got);
        // Both limits are tested before the piece is written, so bytes beyond them never reach the
        // disk.
        if (bytes > limits.fileBytes) Refuse(name, "unpacks to more than " + std::to_string(limits.fileBytes) + " bytes");
        if (total > limits.totalBytes)
            throw std::runtime_error("it unpacks to more than " + std::to_string(limits.totalBytes) + " bytes");
        if (::write(out.get(), piece.data(), static_cast<size_t>(got)) != got)
            Refuse(name, "cannot be written: " + SystemMessage(errno));
    }
}

}  // namespace

// Checks the whole list first, then strips the top folder, then writes. A failure while writing
// leaves the earlier entries in into, for the caller to clear away; MakeNewLevel does so through
// its scratch folder.
std::string UnpackLevelZip(const std::filesystem::path& path, const std::filesystem::path& into,
                           const UnpackLimits& limits) {
    int code = 0;
    const std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // The text is copied because it belongs to error, which zip_error_fini clears.
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("it is no zip that can be read: " + why);
    }
    std::vector<Entry> entries = ReadEntries(archive.get(), limits);
    const std::string top = StripTopFolder(entries);
    const Descriptor root(::open(into.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root.valid()) throw std::runtime_error("cannot enter " + into.string() + ": " + SystemMessage(errno));
    uint64_t total = 0;
    for (const Entry& entry : entries) {
        // The name is read again because the entry's parts may have lost their top folder.
        const char* raw = zip_get_name(archive.get(), entry.index, 0);
        WriteEntry(archive.get(), root.get(), entry, raw ? raw : "", limits, total);
    }
    return top;
}

}  // namespace vyrex
