// The window program's settings file, vyrex.ini: read and checked at start, put in place whole at exit.
#include "app/window/settings_file.h"

#include <ini.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "app/window/setting_values.h"
#include "app/window/settings_fields.h"
#include "files/replace_file.h"
#include "fault/message_text.h"
#include "fault/runtime_fault.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// The file's lines for inih, counted so that a problem can say where it is.
struct Source {
    std::string_view rest;
    int line = 0;
    int tooLong = 0;  // the first line longer than inih takes, or 0
};

char* ReadLine(char* buffer, int size, void* stream) {
    auto& source = *static_cast<Source*>(stream);
    if (source.rest.empty() || source.tooLong) return nullptr;
    ++source.line;
    const size_t newline = source.rest.find('\n');
    const size_t length = newline == std::string_view::npos ? source.rest.size() : newline + 1;
    if (length >= static_cast<size_t>(size)) {
        source.tooLong = source.line;
        return nullptr;
    }
    source.rest.copy(buffer, length);
    buffer[length] = '\0';
    source.rest.remove_prefix(length);
    return buffer;
}

struct Parse {
    Source source;
    SettingsFields fields;
    int problemLine = 0;
    std::string problem;
};

int OnValue(void* user, const char* section, const char* name, const char* value) {
    auto& parse = *static_cast<Parse*>(user);
    const std::string problem = parse.fields.Take(section, name, value);
    if (problem.empty()) return 1;
    if (parse.problemLine == 0) {
        parse.problemLine = parse.source.line;
        parse.problem = problem;
    }
    return 0;
}

// The first problem of the file, by line; "" when there is none.
std::string FirstProblem(const Parse& parse, int errorLine) {
    const auto at = [](int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; };
    if (errorLine > 0 && errorLine != parse.problemLine) return at(errorLine, "not a [section] or a 'name = value' line");
    if (errorLine > 0) return at(errorLine, parse.problem);
    if (parse.source.tooLong) return at(parse.source.tooLong, "too long");
    return parse.fields.Check();
}

// Mended: the problem quotes what the file says, and its control characters went to the
// player's terminal as they were; they are shown as escapes.
SettingsRead Broken(const std::string& path, const std::string& problem) {
    return {SettingsRead::Status::Broken, WindowSettings{}, EscapedText(path + ": " + problem)};
}

}  // namespace

SettingsRead ReadSettings(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        if (ec && ec != std::errc::no_such_file_or_directory) return Broken(path, ec.message());
        return {};
    }
    if (fs::is_directory(path, ec)) return Broken(path, "a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Broken(path, "cannot be read");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Broken(path, "cannot be read");
    Parse parse;
    parse.source.rest = text;
    const int errorLine = ini_parse_stream(ReadLine, &parse.source, OnValue, &parse);
    const std::string problem = FirstProblem(parse, errorLine);
    if (!problem.empty()) return Broken(path, problem);
    return {SettingsRead::Status::Read, parse.fields.settings(), ""};
}

std::string SettingsText(const WindowSettings& s) {
    std::ostringstream text;
    text << "# Vyrex Flight 3d: the window's settings, written when the game ends.\n"
            "# Keys are named as SDL names them: A, Left, Keypad 4, Left Shift, F10, `.\n"
            "[window]\n";
    if (s.width > 0 && s.height > 0) text << "width = " << s.width << "\nheight = " << s.height << "\n";
    if (s.position) text << "x = " << s.position->x << "\ny = " << s.position->y << "\n";
    text << "display = " << s.display << "\n"
         << "fullscreen = " << (s.fullscreen ? "true" : "false") << "\n"
         << "scaling = " << ScalingName(s.scaling) << "\n"
         << "fps = " << s.fps << "\n"
         << "vsync = " << (s.vsync ? "true" : "false") << "\n\n"
         << "[gamepad]\n"
         << "dead_zone = " << s.deadZone << "\n\n"
         << "[keys]\n";
    for (size_t i = 0; i < kFlightKeys.size(); ++i) {
        // A key not moved is shown as a comment, so the player sees the name to change.
        if (s.keys[i].empty()) {
            text << "; " << kFlightKeys[i].setting << " = " << kFlightKeys[i].defaultKey << "\n";
            continue;
        }
        // A ; after a blank would start a comment, so the semicolon key follows the = at once.
        text << kFlightKeys[i].setting << (s.keys[i][0] == ';' ? " =" : " = ") << s.keys[i] << "\n";
    }
    return text.str();
}

void WriteSettings(const std::string& path, const WindowSettings& settings) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) throw RuntimeFault("Cannot write " + path, ec.message());
    ReplaceFile(path, SettingsText(settings));
}

// Decided: a broken file stays as it is until the player changes a setting.
bool ShouldWrite(const SettingsRead& read, const WindowSettings& atExit) {
    return read.status == SettingsRead::Status::Missing || !(atExit == read.settings);
}

}  // namespace vyrex
