// A memory platform that notes every call the game makes on it, for tests of the order of steps.
#include "support/recording_platform.h"

#include <filesystem>

#include "support/test_support.h"

// Lists the calls made on a MemoryPlatform and still carries them out, so a test can compare their
// order. The overrides run Note first and the base second. Within Note, onCall comes before the
// list grows, so a hook that throws leaves the call out of the list and stops it from reaching the
// base.
void RecordingPlatform::Note(const std::string& call) {
    if (onCall) onCall(call);
    calls.push_back(call);
}

void RecordingPlatform::ShowWelcome(const std::vector<std::string>& lines) {
    Note("ShowWelcome");
    MemoryPlatform::ShowWelcome(lines);
}

void RecordingPlatform::WaitForKey() {
    Note("WaitForKey");
    MemoryPlatform::WaitForKey();
}

void RecordingPlatform::LeaveGraphics() {
    Note("LeaveGraphics");
    MemoryPlatform::LeaveGraphics();
}

void RecordingPlatform::SetMode(uint16_t mode) {
    Note("SetMode");
    MemoryPlatform::SetMode(mode);
}

void RecordingPlatform::SetDisplayStart(uint16_t column, uint16_t line) {
    // The column is passed on but not noted, so tests compare the line alone.
    Note("SetDisplayStart " + std::to_string(line));
    MemoryPlatform::SetDisplayStart(column, line);
}

void RecordingPlatform::Present(const FrameView& frame) {
    Note("Present");
    MemoryPlatform::Present(frame);
}

void RecordingPlatform::HookKeyboard(KeyboardTable* table) {
    // A null table is how unhooking arrives here, so one method yields two names in the list.
    Note(table ? "HookKeyboard" : "UnhookKeyboard");
    MemoryPlatform::HookKeyboard(table);
}

std::string RecordingPlatform::ReadKeyBuffer() {
    Note("ReadKeyBuffer");
    return MemoryPlatform::ReadKeyBuffer();
}

double RecordingPlatform::Seconds() {
    Note("Seconds");
    return MemoryPlatform::Seconds();
}

void CopyStartupWorld() {
    // Existing copies are overwritten, so calling this again in the same folder restores the
    // fixtures.
    for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"})
        std::filesystem::copy_file(FixturePath(std::string("shell/world/") + name), name,
                                   std::filesystem::copy_options::overwrite_existing);
}
