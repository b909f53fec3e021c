// A manual page's roff source, read as its sections and their tagged paragraphs (.TP).
#pragma once
#include <map>
#include <string>
#include <vector>

namespace vyrex {

struct TaggedParagraph {
    std::string tag;  // the first word of the tag line, roff escapes undone: "--record", "frames"
    std::string body;  // the first line after the tag line
};

// Every section by its .SH heading, with its .TP paragraphs in order.
std::map<std::string, std::vector<TaggedParagraph>> ReadManualPage(const std::string& roff);

// Every --option word in a text, without an =VALUE part.
std::vector<std::string> LongOptions(const std::string& text);

}  // namespace vyrex
