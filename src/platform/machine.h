// The PC every host shares: the video BIOS's answers, the keyboard port and buffer, the mouse driver, the clock.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/input_log.h"
#include "platform/keyboard_port.h"
#include "platform/mouse_driver.h"
#include "platform/video_hardware.h"

namespace vyrex {

inline constexpr uint16_t kTextMode = 0x03;
// The one graphics mode the card offers: 800 x 600, 256 colours, two pages.
inline constexpr uint16_t kOfferedMode = 0x103;

// The game calls the machine as the old program called the BIOS, the drivers and the ports; the
// machine answers as that PC did and leaves to its host only what is physical. The game's calls
// are virtual so that a test can watch them or fit another card.
class Machine {
public:
    // Built on its host, which from then on posts its input here.
    explicit Machine(Host& host);
    // Lets go of its host, which keeps no way to a machine that has gone.
    virtual ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Text screen of the welcome: 640 x 480, shown until the key wait ends.
    virtual void ShowWelcome(const std::vector<std::string>& lines);
    // Blocking wait for one key; the key is taken out of the keyboard buffer.
    virtual void WaitForKey();
    // Text mode: the program's messages after it left the graphics mode.
    virtual void LeaveGraphics();
    // Why the display could not be had, for the second line of a start-up failure; "" if unknown.
    virtual std::string FailureReason();

    // Video BIOS. The controller query may write its signature into the first bytes of
    // vbeInfo; a mode query fills what it knows of the mode and leaves the rest untouched.
    virtual void QueryController(std::array<uint8_t, 512>& vbeInfo);
    virtual void QueryMode(uint16_t mode, ModeInfoBlock& info);
    virtual uint16_t CurrentMode();
    virtual void SetMode(uint16_t mode);
    virtual void SetDisplayStart(uint16_t column, uint16_t line);
    // The monitor: called once per page flip with the page that is now shown.
    virtual void Present(const FrameView& frame);

    // Keyboard: while a handler is hooked it gets the make and break codes of set 1 and the
    // keyboard buffer receives nothing.
    virtual void HookKeyboard(KeyboardPort::ByteHandler handler);
    virtual void UnhookKeyboard();
    // One non-blocking read of the keyboard buffer: "", one character, or "\0" + scan code.
    virtual std::string ReadKeyBuffer();

    // Mouse: while hooked, events reach the handler with positions in 0..range.
    virtual void HookMouse(MouseDriver::EventHandler handler, uint16_t xRange, uint16_t yRange);
    virtual void UnhookMouse();

    // Monotonic seconds since the program started, as the host last read its clock.
    virtual double Seconds();
    // The window was closed: the game ends as through Escape.
    virtual bool QuitRequested();

    // The host's side. A key is its set-1 bytes and its keyboard-buffer entry ("" for none);
    // keys that come while the page is being shown reach the buffer after the frame's read, as
    // though they came between this frame and the next.
    KeyRoute PostKey(const std::vector<uint8_t>& bytes, const std::string& entry);
    std::optional<MouseEvent> PostMouse(int16_t x, int16_t y, int16_t buttons);
    void SetClock(double seconds);

    // From here on the log is told of every input the machine routes to the game, as the game
    // gets it, and of every page flip; whichever host posts it, a recording is the same.
    void LogInput(std::unique_ptr<InputLog> log) { log_ = std::move(log); }
    // The game has ended: the log is told so and let go.
    void EndInputLog();

    // The card, as a host or a test may set it before start-up; a host without a display has neither.
    bool vesaPresent;
    bool offersMode;

    // What the game left on the machine, for the hosts, the runner and tests.
    const std::vector<std::string>& welcomeLines() const { return welcomeLines_; }
    const std::vector<uint8_t>& welcomeScreen() const { return welcomeScreen_; }  // kWelcomeWidth bytes a line
    bool inTextMode() const { return currentMode_ == kTextMode; }
    uint16_t displayStartColumn() const { return displayStartColumn_; }
    uint16_t displayStartLine() const { return displayStartLine_; }
    bool keyboardHooked() const { return keyboard_.hooked(); }
    size_t keysWaiting() const { return keyboard_.waiting(); }
    bool mouseHooked() const { return mouse_.hooked(); }
    uint16_t mouseXRange() const { return mouse_.xRange(); }
    uint16_t mouseYRange() const { return mouse_.yRange(); }

private:
    Host& host_;
    uint16_t currentMode_ = kTextMode;
    uint16_t displayStartColumn_ = 0, displayStartLine_ = 0;
    bool showingPage_ = false;
    KeyboardPort keyboard_;
    MouseDriver mouse_;
    double clock_ = 0;
    std::unique_ptr<InputLog> log_;
    std::vector<std::string> welcomeLines_;
    std::vector<uint8_t> welcomeScreen_;
};

}  // namespace vyrex
