// A machine that notes every call the game makes on it, for tests of the order of steps.
#include "support/recording_machine.h"

#include <filesystem>

#include "support/test_paths.h"

namespace vyrex {

// Notes a call by name, then hands it with its arguments to the Machine base, so tests can check
// the order of steps while the machine still does its work. Every override here goes through Note
// before the base runs, so onCall sees the state from before the call. If onCall throws, the call
// is neither listed nor carried out.
void RecordingMachine::Note(const std::string& call) {
    if (onCall) onCall(call);
    calls.push_back(call);
}

void RecordingMachine::ShowWelcome(const std::vector<std::string>& lines) {
    Note("ShowWelcome");
    Machine::ShowWelcome(lines);
}

void RecordingMachine::WaitForKey() {
    Note("WaitForKey");
    Machine::WaitForKey();
}

void RecordingMachine::LeaveGraphics() {
    Note("LeaveGraphics");
    Machine::LeaveGraphics();
}

void RecordingMachine::SetMode(uint16_t mode) {
    Note("SetMode");
    Machine::SetMode(mode);
}

void RecordingMachine::SetDisplayStart(uint16_t column, uint16_t line) {
    Note("SetDisplayStart " + std::to_string(line));
    Machine::SetDisplayStart(column, line);
}

void RecordingMachine::Present(const FrameView& frame) {
    Note("Present");
    Machine::Present(frame);
}

void RecordingMachine::HookKeyboard(KeyboardPort::ByteHandler handler) {
    Note("HookKeyboard");
    Machine::HookKeyboard(std::move(handler));
}

void RecordingMachine::UnhookKeyboard() {
    Note("UnhookKeyboard");
    Machine::UnhookKeyboard();
}

std::string RecordingMachine::ReadKeyBuffer() {
    Note("ReadKeyBuffer");
    return Machine::ReadKeyBuffer();
}

double RecordingMachine::Seconds() {
    Note("Seconds");
    return Machine::Seconds();
}

void CopyStartupWorld() {
    // The bare name as destination lands in the working folder, so a caller changes folder first,
    // as SharedPlayFolder does for outside/ and play/.
    for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"})
        std::filesystem::copy_file(FixturePath(std::string("shell/world/") + name), name,
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace vyrex
