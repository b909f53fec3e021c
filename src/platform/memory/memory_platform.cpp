// The memory platform: video memory only, input fed by the caller, a clock the caller sets.
#include "platform/memory/memory_platform.h"

#include "display/mouse.h"
#include "flight/keyboard.h"
#include "flight/keyboard_table.h"
#include "platform/offered_mode.h"
#include "platform/memory/welcome_screen.h"

void MemoryPlatform::ShowWelcome(const std::vector<std::string>& lines) {
    welcomeLines = lines;
    welcomeScreen = DrawWelcomeScreen(lines);
    inTextMode = true;
}

void MemoryPlatform::WaitForKey() {
    if (onWaitForKey) onWaitForKey();
    // A script that typed nothing answers the wait with a Space.
    if (!buffer_.empty()) buffer_.pop_front();
}

void MemoryPlatform::LeaveGraphics() { inTextMode = true; }

void MemoryPlatform::QueryController(std::array<uint8_t, 512>& vbeInfo) {
    if (!vesaPresent) return;
    vbeInfo[0] = 'V';
    vbeInfo[1] = 'E';
    vbeInfo[2] = 'S';
    vbeInfo[3] = 'A';
}

void MemoryPlatform::QueryMode(uint16_t mode, ModeInfoBlock& info) {
    if (!offersMode || mode != kOfferedMode) return;
    DescribeOfferedMode(info);
}

void MemoryPlatform::SetMode(uint16_t mode) {
    currentMode_ = mode;
    inTextMode = false;
}

void MemoryPlatform::SetDisplayStart(uint16_t, uint16_t line) {
    ++displayStartCalls;
    displayStartLine = line;
}

void MemoryPlatform::Present(const FrameView& frame) {
    ++presentCalls;
    lastFrame = frame;
}

std::string MemoryPlatform::ReadKeyBuffer() {
    if (buffer_.empty()) return {};
    std::string key = std::move(buffer_.front());
    buffer_.pop_front();
    return key;
}

void MemoryPlatform::HookMouse(VideoState* record, uint16_t xRange, uint16_t yRange) {
    mouse_ = record;
    mouseXRange = xRange;
    mouseYRange = yRange;
}

void MemoryPlatform::KeyDown(uint8_t scanCode) {
    if (keyboard_) KeyboardInterruptHandler(*keyboard_, scanCode & 0x7F);
}

void MemoryPlatform::KeyUp(uint8_t scanCode) {
    if (keyboard_) KeyboardInterruptHandler(*keyboard_, static_cast<uint8_t>(scanCode | 0x80));
}

void MemoryPlatform::TypeCharacter(char c) {
    // While the key handler is installed the old keyboard buffer received nothing.
    if (!keyboard_) buffer_.push_back(std::string(1, c));
}

void MemoryPlatform::TypeExtendedKey(uint8_t scanCode) {
    if (!keyboard_) buffer_.push_back(std::string{'\0', static_cast<char>(scanCode)});
}

void MemoryPlatform::MouseEvent(int16_t x, int16_t y, int16_t buttons) {
    if (mouse_) MouseEventHandler(*mouse_, x, y, buttons);
}
