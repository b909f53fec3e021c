// The seam to the machine: what the old PC gave the game, and nothing more.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/video_state.h"

struct KeyboardTable;

// A picture the platform is asked to show: one page of video memory through the colour table.
struct FrameView {
    const uint8_t* pixels = nullptr;  // first byte of the page's first line
    int width = 0, height = 0;
    int bytesPerScanLine = 0;
    const ColourTable* colours = nullptr;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Text screen of the welcome: 640 x 480, shown until the key wait ends.
    virtual void ShowWelcome(const std::vector<std::string>& lines) = 0;
    // Blocking wait for one key; the key is taken out of the keyboard buffer.
    virtual void WaitForKey() = 0;
    // Text mode: the program's messages after it left the graphics mode.
    virtual void LeaveGraphics() = 0;
    // Why the display could not be had, for the second line of a start-up failure; "" if unknown.
    virtual std::string FailureReason() { return {}; }

    // Video BIOS. The controller query may write its signature into the first bytes of
    // vbeInfo; a mode query fills what it knows of the mode and leaves the rest untouched.
    virtual void QueryController(std::array<uint8_t, 512>& vbeInfo) = 0;
    virtual void QueryMode(uint16_t mode, ModeInfoBlock& info) = 0;
    virtual uint16_t CurrentMode() = 0;
    virtual void SetMode(uint16_t mode) = 0;
    virtual void SetDisplayStart(uint16_t column, uint16_t line) = 0;
    // The monitor: called once per page flip with the page that is now shown.
    virtual void Present(const FrameView& frame) = 0;

    // Keyboard: while a table is hooked, make and break codes of set 1 go to it through
    // KeyboardInterruptHandler and the keyboard buffer receives nothing; nullptr unhooks.
    virtual void HookKeyboard(KeyboardTable* table) = 0;
    // One non-blocking read of the keyboard buffer: "", one character, or "\0" + scan code.
    virtual std::string ReadKeyBuffer() = 0;

    // Mouse: while hooked, events reach MouseEventHandler with positions in 0..range.
    virtual void HookMouse(VideoState* record, uint16_t xRange, uint16_t yRange) = 0;
    virtual void UnhookMouse() = 0;

    // Monotonic seconds since the program started.
    virtual double Seconds() = 0;

    // The window was closed: the game ends as through Escape.
    virtual bool QuitRequested() { return false; }
};
