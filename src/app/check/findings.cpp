// What checking one file found: errors, warnings and their notes, each at its line and column.
#include "app/check/findings.h"

#include <algorithm>
#include <utility>

namespace vyrex {

// The reference points into found, so a note can be added to it at once, but it must not be kept:
// the next Error or Warning may move the vector's elements.
Finding& Findings::Error(const Place& place, std::string message) {
    return found.emplace_back(Finding{Severity::Error, place, std::move(message), {}});
}

Finding& Findings::Warning(const Place& place, std::string message) {
    return found.emplace_back(Finding{Severity::Warning, place, std::move(message), {}});
}

int Findings::Count(Severity severity) const {
    return static_cast<int>(
        std::count_if(found.begin(), found.end(), [severity](const Finding& f) { return f.severity == severity; }));
}

std::set<int64_t> Findings::LinesWanted() const {
    std::set<int64_t> wanted;
    for (const Finding& f : found) {
        if (f.place.line > 0) wanted.insert(f.place.line);
        for (const Finding& note : f.notes)
            if (note.place.line > 0) wanted.insert(note.place.line);
    }
    return wanted;
}

void AddNote(Finding& finding, const Place& place, std::string message) {
    finding.notes.push_back(Finding{Severity::Note, place, std::move(message), {}});
}

}  // namespace vyrex
