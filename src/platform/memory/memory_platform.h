// The memory platform: video memory only, input fed by the caller, a clock the caller sets.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

class MemoryPlatform : public Platform {
public:

    void ShowWelcome(const std::vector<std::string>& lines) override;
    void WaitForKey() override;
    void LeaveGraphics() override;
    void QueryController(std::array<uint8_t, 512>& vbeInfo) override;
    void QueryMode(uint16_t mode, ModeInfoBlock& info) override;
    uint16_t CurrentMode() override { return currentMode_; }
    void SetMode(uint16_t mode) override;
    void SetDisplayStart(uint16_t column, uint16_t line) override;
    void Present(const FrameView& frame) override;
    void HookKeyboard(KeyboardTable* table) override { keyboard_ = table; }
    std::string ReadKeyBuffer() override;
    void HookMouse(VideoState* record, uint16_t xRange, uint16_t yRange) override;
    void UnhookMouse() override { mouse_ = nullptr; }
    double Seconds() override { return clock_; }

    // Input, delivered at once as the interrupt and the keyboard buffer of the old machine would.
    void KeyDown(uint8_t scanCode);
    void KeyUp(uint8_t scanCode);
    void TypeCharacter(char c);               // one character into the keyboard buffer
    void TypeExtendedKey(uint8_t scanCode);   // code 0 and the scan code
    void MouseEvent(int16_t x, int16_t y, int16_t buttons);
    void SetClock(double seconds) { clock_ = seconds; }

    // Machine settings a test may change before start-up.
    bool vesaPresent = true;
    bool offersMode = true;

    // Called when the game starts its wait for a key, with the welcome screen on show.
    std::function<void()> onWaitForKey;

    // What the game did, for the runner and for tests.
    std::vector<std::string> welcomeLines;
    std::vector<uint8_t> welcomeScreen;  // kWelcomeWidth x kWelcomeHeight, one byte a pixel
    bool inTextMode = true;
    int displayStartCalls = 0;
    uint16_t displayStartLine = 0;
    int presentCalls = 0;
    FrameView lastFrame;
    uint16_t mouseXRange = 0, mouseYRange = 0;
    bool keyboardHooked() const { return keyboard_ != nullptr; }
    bool mouseHooked() const { return mouse_ != nullptr; }
    size_t keysWaiting() const { return buffer_.size(); }

private:
    KeyboardTable* keyboard_ = nullptr;
    VideoState* mouse_ = nullptr;
    std::deque<std::string> buffer_;
    uint16_t currentMode_ = 0x03;
    double clock_ = 0;
};
