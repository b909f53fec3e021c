// A manual page's roff source, read as its sections and their tagged paragraphs (.TP).
#include "manual_page.h"

#include <regex>
#include <sstream>

namespace vyrex {

namespace {

// ".BI \-\-record " FILE"" gives "--record": the macro, quotes and escapes dropped.
std::string FirstWord(std::string line) {
    // Only a macro in capitals at the very start is cut; a tag line without one keeps its first
    // word.
    line = std::regex_replace(line, std::regex(R"(^\.[A-Z]+\s*)"), "");
    line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
    line = std::regex_replace(line, std::regex("\""), "");
    std::istringstream words(line);
    std::string word;
    words >> word;
    return word;
}

}  // namespace

std::map<std::string, std::vector<TaggedParagraph>> ReadManualPage(const std::string& roff) {
    std::map<std::string, std::vector<TaggedParagraph>> sections;
    std::vector<std::string> lines;
    std::istringstream in(roff);
    // The lines are gathered first because a .TP looks up to two lines ahead.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string section;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(".SH ", 0) == 0) {
            section = std::regex_replace(lines[i].substr(4), std::regex("\""), "");
            // The bare lookup creates the entry, so a heading with no .TP under it still appears,
            // with an empty list.
            sections[section];
        } else if (lines[i] == ".TP" && i + 1 < lines.size()) {
            // A .TP before the first heading lands under the empty name, and a tag on the last
            // line gets an empty body.
            sections[section].push_back({FirstWord(lines[i + 1]), i + 2 < lines.size() ? lines[i + 2] : ""});
        }
    }
    return sections;
}

std::vector<std::string> LongOptions(const std::string& text) {
    std::vector<std::string> options;
    // The first group keeps dashes inside a word from matching, as in "a--b"; the second is the
    // option itself, which stops at "=", so "--record=FILE" gives "--record".
    const std::regex option(R"((^|[^-\w])(--[a-z][a-z0-9-]*))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        options.push_back((*it)[2]);
    return options;
}

}  // namespace vyrex
