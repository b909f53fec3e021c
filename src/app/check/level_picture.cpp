// vyrex-check --picture: a level checked, started, and drawn from above beside its first frame into a PNG.
#include "app/check/level_picture.h"

#include <cstring>
#include <vector>

#include "app/check/check_run.h"
#include "app/check/findings_printer.h"
#include "app/check/level_map.h"
#include "app/check/level_start.h"
#include "app/runner/png_picture.h"
#include "fault/message_text.h"
#include "fault/runtime_fault.h"
#include "files/replace_file.h"

namespace vyrex {

namespace {

// The map on the left, the view on the right, both in the game's palette.
PagePicture SideBySide(const PagePicture& left, const PagePicture& right) {
    PagePicture both;
    both.width = left.width + right.width;
    both.height = left.height;
    both.colours = right.colours;
    both.pixels.resize(size_t(both.width) * size_t(both.height));
    for (size_t y = 0; y < size_t(both.height); ++y) {
        uint8_t* row = both.pixels.data() + y * size_t(both.width);
        std::memcpy(row, left.pixels.data() + y * size_t(left.width), size_t(left.width));
        std::memcpy(row + left.width, right.pixels.data() + y * size_t(right.width), size_t(right.width));
    }
    return both;
}

// A file-wide error, printed and counted as the checks print theirs.
int Refused(std::ostream& out, const std::string& path, const std::string& message) {
    Findings findings;
    findings.Error({}, message);
    PrintFindings(out, path, findings);
    PrintTotals(out, 1, 0);
    return kCheckFoundErrors;
}

}  // namespace

int DrawLevelPicture(const PictureRequest& request, const std::optional<std::filesystem::path>& shipped,
                     std::ostream& out) {
    const LevelFiles files = FindLevelFiles(request.level, shipped);
    std::vector<CheckedFile> own{{files.level.string(), FileKind::Level}};
    // Decided: the palette and the ship beside a level are checked only for what stops start-up;
    // their warnings are their own, which vyrex-check on them tells.
    if (files.paletteBeside) own.push_back({files.palette.string(), FileKind::Palette, true});
    if (files.shipBeside) own.push_back({files.ship.string(), FileKind::Ship, true});
    if (CheckFiles(own, out) != kCheckClean) return kCheckFoundErrors;
    if (files.palette.empty() || files.ship.empty()) {
        return Refused(out, files.level.string(),
                       std::string("no ") + (files.palette.empty() ? "pal256.pal" : "nship.3dl") +
                           " beside it, and the game's shipped data is not found to take one from");
    }
    StartedLevel level;
    try {
        StartLevel(files, level);
    } catch (const RuntimeFault& fault) {
        return Refused(out, files.level.string(), "the level does not start: " + fault.Reason());
    }
    try {
        ReplaceFile(request.picture, PngBytes(SideBySide(LevelMap(level), level.firstFrame)));
    } catch (const RuntimeFault& fault) {
        return Refused(out, request.picture, "cannot be written: " + fault.Reason());
    }
    return kCheckClean;
}

}  // namespace vyrex
