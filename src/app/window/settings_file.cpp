// The window program's settings file, vyrex.ini: where it is, read line by line at start, written back at exit keeping what the player wrote.
#include "app/window/settings_file.h"

#include <ini.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <utility>

#include "app/window/setting_values.h"
#include "fault/message_text.h"
#include "fault/runtime_fault.h"
#include "files/replace_file.h"
#include "files/temp_files.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Far more than any settings file holds; a larger file is not read line by line into memory.
constexpr std::uintmax_t kMaxSettingsBytes = 1 << 20;

std::vector<SettingsLine> SplitLines(std::string_view text) {
    std::vector<SettingsLine> lines;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        SettingsLine line;
        line.text = std::string(text.substr(0, newline));
        line.end = newline == std::string_view::npos ? "" : "\n";
        if (!line.end.empty() && !line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.end = "\r\n";
        }
        lines.push_back(std::move(line));
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    }
    return lines;
}

// The line as the parser takes it in: up to a NUL, without a byte-order mark at the file's start.
std::string_view TakenIn(const SettingsLine& line, size_t index) {
    std::string_view text(line.text.c_str());
    if (index == 0 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

// What the parser looks at: the line taken in, less its leading blanks.
std::string_view Seen(const SettingsLine& line, size_t index) {
    const std::string_view seen = TakenIn(line, index);
    const size_t start = seen.find_first_not_of(" \t\f\v\r");
    return start == std::string_view::npos ? std::string_view() : seen.substr(start);
}

bool IsBlankOrComment(std::string_view seen) { return seen.empty() || seen[0] == ';' || seen[0] == '#'; }

// The name of a [section] line, as inih reads it: up to the ], unless a ; after a blank comes first.
std::optional<std::string> SectionName(std::string_view seen) {
    if (seen.empty() || seen[0] != '[') return std::nullopt;
    for (size_t i = 1; i < seen.size(); ++i) {
        if (seen[i] == ']') return std::string(seen.substr(1, i - 1));
        if (seen[i] == ';' && std::isspace(static_cast<unsigned char>(seen[i - 1]))) break;
    }
    return std::nullopt;
}

// The file's lines handed to inih one at a time, counted so that what it reads is known by line.
struct Parse {
    std::vector<SettingsLine>& lines;
    SettingsFields fields;
    std::vector<RefusedLine> refused;
    size_t next = 0;
};

char* ReadLine(char* buffer, int size, void* stream) {
    auto& parse = *static_cast<Parse*>(stream);
    if (parse.next >= parse.lines.size()) return nullptr;
    SettingsLine& line = parse.lines[parse.next++];
    const size_t length = line.text.size() + 1;
    if (length >= static_cast<size_t>(size)) {
        // Mended: one line too long for the parser ended the reading, and the whole file was
        // refused; it alone is left out now, and a long comment is no mistake at all.
        line.tooLong = !IsBlankOrComment(Seen(line, parse.next - 1));
        if (line.tooLong) parse.refused.push_back({static_cast<int>(parse.next), "too long"});
        buffer[0] = '\0';
        return buffer;
    }
    line.text.copy(buffer, line.text.size());
    buffer[line.text.size()] = '\n';
    buffer[length] = '\0';
    return buffer;
}

int OnValue(void* user, const char* section, const char* name, const char* value) {
    auto& parse = *static_cast<Parse*>(user);
    SettingsLine& line = parse.lines[parse.next - 1];
    line.named = true;
    line.section = section;
    line.name = name;
    line.value = value;
    const int number = static_cast<int>(parse.next);
    const std::string problem = parse.fields.Take(section, name, value, number);
    if (!problem.empty()) parse.refused.push_back({number, problem});
    return 1;
}

// The lines inih took no value from: comments, [section] lines, and lines that are neither,
// which are left out; each line learns the section it lies in.
void PlaceUnnamedLines(Parse& parse) {
    std::string section;
    for (size_t i = 0; i < parse.lines.size(); ++i) {
        SettingsLine& line = parse.lines[i];
        if (line.named) {
            section = line.section;
            continue;
        }
        // A line too long for the parser is no section to it either.
        if (line.tooLong) {
            line.section = section;
            continue;
        }
        const std::string_view seen = Seen(line, i);
        const auto name = SectionName(seen);
        if (name) section = *name;
        line.header = name.has_value();
        if (!IsBlankOrComment(seen) && !name)
            parse.refused.push_back({static_cast<int>(i + 1), "not a [section] or a 'name = value' line"});
        line.section = section;
    }
}

SettingsRead Unreadable(const std::string& path, const std::string& why) {
    SettingsRead read;
    read.status = SettingsRead::Status::Unreadable;
    read.problems.push_back(EscapedText(path + ": " + why));
    return read;
}

// Where a value's comment begins on the line, blanks before it included; "" for none.
std::string InlineComment(const std::string& text) {
    const size_t equals = text.find_first_of("=:");
    if (equals == std::string::npos) return {};
    for (size_t i = equals + 1; i < text.size(); ++i) {
        if (text[i] != ';' || !std::isspace(static_cast<unsigned char>(text[i - 1]))) continue;
        size_t start = i;
        while (start > equals + 1 && std::isspace(static_cast<unsigned char>(text[start - 1]))) --start;
        return text.substr(start);
    }
    return {};
}

// What a setting's line becomes; none when the setting is no longer written.
std::optional<std::string> Rewritten(const SettingsLine& line, const SettingField& field, const WindowSettings& s) {
    const auto wanted = SettingText(field, s);
    const CheckedValue had = CheckValue(field, line.value);
    if (wanted && had.problem.empty() && had.text == *wanted) return line.text;
    if (wanted) return SettingLine(field, *wanted) + InlineComment(line.text);
    if (field.kind == SettingField::Kind::Key) return "; " + SettingLine(field, kFlightKeys[field.key].defaultKey);
    return std::nullopt;
}

// The lines of a section as a new file has them.
std::string SectionText(std::string_view section, const WindowSettings& s) {
    std::string text;
    for (const SettingField& field : kSettingFields) {
        if (field.section != section) continue;
        if (const auto value = SettingText(field, s)) {
            text += SettingLine(field, *value) + "\n";
        } else if (field.kind == SettingField::Kind::Key) {
            // A key not moved is shown as a comment, so the player sees the name to change.
            text += "; " + SettingLine(field, kFlightKeys[field.key].defaultKey) + "\n";
        }
    }
    return text;
}

constexpr std::string_view kSections[] = {"window", "gamepad", "overlays", "keys"};

// Whether inih reads anything of the line: a setting, a section or a mistake.
bool Significant(const SettingsLine& line, size_t index) {
    return line.named || line.header || (!line.tooLong && !IsBlankOrComment(Seen(line, index)));
}

// Whether inih would take the line for a value continued from a name = value line before it.
bool Indented(const SettingsLine& line, size_t index) {
    const std::string_view text = TakenIn(line, index);
    return !text.empty() && std::isspace(static_cast<unsigned char>(text[0]));
}

// Where the settings a section lacks go: after the last of its lines that inih reads, unless the
// next line it reads is indented, which lines put before it would turn into a value continued
// from them; then, as for a section the file lacks, at the end under a header of their own.
std::map<std::string, size_t> InsertionPoints(const std::vector<SettingsLine>& lines) {
    std::map<std::string, size_t> at;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Significant(lines[i], i)) at[lines[i].section] = i;
    }
    for (auto it = at.begin(); it != at.end();) {
        size_t next = it->second + 1;
        while (next < lines.size() && !Significant(lines[next], next)) ++next;
        it = next < lines.size() && Indented(lines[next], next) ? at.erase(it) : std::next(it);
    }
    return at;
}

}  // namespace

std::optional<std::string> DefaultSettingsPath() {
    fs::path config;
    // A relative XDG_CONFIG_HOME is to be ignored, as the base-directory rules say.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        config = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        config = fs::path(home) / ".config";
    } else {
        return std::nullopt;
    }
    return (config / "vyrex" / "vyrex.ini").string();
}

// Mended: a settings write killed between its last two calls left vyrex.ini.vyrex-tmp-PID for good.
void RemoveKilledSettingsWriters(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    RemoveStaleTemporaryFiles(folder.empty() ? "." : folder.string());
}

SettingsRead ReadSettings(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return {};
    if (ec) return Unreadable(path, ec.message());
    if (fs::is_directory(status)) return Unreadable(path, "a folder, not a file");
    // Decided: only a regular file is read, so a FIFO at the file's name cannot hold the start.
    if (!fs::is_regular_file(status)) return Unreadable(path, "not a regular file");
    // A file of more than a MiB is no settings file of ours, and is not read.
    if (const std::uintmax_t size = fs::file_size(path, ec); !ec && size > kMaxSettingsBytes)
        return Unreadable(path, "larger than 1 MiB, so no settings file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Unreadable(path, "cannot be read (" + SystemMessage(errno) + ")");
    SettingsRead read;
    read.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return Unreadable(path, "cannot be read");
    // Mended: one mistake refused the whole file for the defaults, which the next change wrote
    // over the player's lines; each line that holds is taken, and each one that does not is named.
    read.lines = SplitLines(read.text);
    Parse parse{read.lines, {}, {}, 0};
    ini_parse_stream(ReadLine, &parse, OnValue, &parse);
    PlaceUnnamedLines(parse);
    for (RefusedLine& across : parse.fields.RefuseAcross()) parse.refused.push_back(std::move(across));
    std::stable_sort(parse.refused.begin(), parse.refused.end(),
                     [](const RefusedLine& a, const RefusedLine& b) { return a.line < b.line; });
    // Mended: the problem quotes what the file says, and its control characters went to the
    // player's terminal as they were; they are shown as escapes.
    for (const RefusedLine& r : parse.refused)
        read.problems.push_back(EscapedText(path + ": line " + std::to_string(r.line) + ": " + r.why));
    read.settings = parse.fields.settings();
    read.status = read.problems.empty() ? SettingsRead::Status::Read : SettingsRead::Status::RefusedInPart;
    return read;
}

std::string SettingsText(const WindowSettings& s) {
    std::string text =
        "# Vyrex Flight 3d: the window's settings, written when the game ends.\n"
        "# Keys are named as SDL names them: A, Left, Keypad 4, Left Shift, F10, `.\n"
        "# F11 shows the frame-time graph, Shift+F11 the watch of the console variables named by\n"
        "# watch_vars in [overlays] (such as watch_vars = speed!,theta!,dz!).\n";
    for (const std::string_view section : kSections) {
        const std::string lines = SectionText(section, s);
        // An empty section says nothing: [overlays] is written once a variable is watched.
        if (lines.empty()) continue;
        if (section != kSections[0]) text += "\n";
        text += "[" + std::string(section) + "]\n" + lines;
    }
    return text;
}

// Decided: written back, the file keeps what the player wrote and how they spelt it.
std::string UpdatedText(const SettingsRead& read, const WindowSettings& s) {
    const auto& lines = read.lines;
    bool blank = true;
    for (size_t i = 0; i < lines.size() && blank; ++i) blank = !lines[i].named && Seen(lines[i], i).empty();
    if (blank) return SettingsText(s);
    std::array<bool, kSettingCount> present{};
    std::map<std::string, bool> inFile;
    for (const SettingsLine& line : lines) {
        if (line.named || line.header) inFile[line.section] = true;
        if (const SettingField* field = line.named ? FindSetting(line.section, line.name) : nullptr)
            present[static_cast<size_t>(field - kSettingFields.data())] = true;
    }
    std::map<std::string, std::string> missing;
    for (size_t f = 0; f < kSettingCount; ++f) {
        const SettingField& field = kSettingFields[f];
        const auto value = SettingText(field, s);
        if (!present[f] && value) missing[std::string(field.section)] += SettingLine(field, *value) + "\n";
    }
    const std::map<std::string, size_t> insertAt = InsertionPoints(lines);
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        const SettingsLine& line = lines[i];
        const SettingField* field = line.named ? FindSetting(line.section, line.name) : nullptr;
        const std::optional<std::string> kept = field ? Rewritten(line, *field, s) : line.text;
        if (kept) text.append(*kept).append(line.end.empty() ? "\n" : line.end);
        if (const auto at = insertAt.find(line.section); at != insertAt.end() && at->second == i)
            text += std::exchange(missing[line.section], {});
    }
    for (const std::string_view name : kSections) {
        const std::string section(name);
        const std::string rest = inFile.count(section) ? std::exchange(missing[section], {}) : SectionText(section, s);
        if (!rest.empty()) text += "\n[" + section + "]\n" + rest;
    }
    return text;
}

// Decided: a file refused in part or not read stays as it is until the player changes a setting,
// and then the player's copy is kept beside it first.
bool ShouldWrite(const SettingsRead& read, const WindowSettings& atExit) {
    return read.status == SettingsRead::Status::Missing || !(atExit == read.settings);
}

std::string WriteSettings(const std::string& path, const SettingsRead& read, const WindowSettings& settings) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) throw RuntimeFault("Cannot write " + path, ec.message());
    using Status = SettingsRead::Status;
    std::string copy;
    if (read.status == Status::RefusedInPart) {
        copy = path + kRefusedCopy;
        ReplaceFile(copy, read.text);
    }
    // What could not be read cannot be copied: it is moved aside whole, whatever it is.
    if (read.status == Status::Unreadable) {
        copy = path + kRefusedCopy;
        if (std::rename(path.c_str(), copy.c_str()) != 0) {
            const int error = errno;
            if (error != ENOENT) throw RuntimeFault("Cannot keep " + path + " as " + copy, SystemMessage(error));
            copy.clear();
        }
    }
    const bool merged = read.status == Status::Read || read.status == Status::RefusedInPart;
    ReplaceFile(path, merged ? UpdatedText(read, settings) : SettingsText(settings));
    return copy;
}

}  // namespace vyrex
