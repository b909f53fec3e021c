// What a host does for the machine it runs: the monitor, the key wait's pumping, the way back to text.
//
// How to use it: a host is what the old PC's screen, keyboard and clock were. Derive from Host,
// build the Machine on it, the Game on the machine, and run the game:
//
//     MyHost host;                       // Show, Blank, Flip, WaitForKey, LeaveGraphics
//     Machine machine(host);             // the host's machine() is this one from now on
//     auto game = std::make_unique<Game>(machine);
//     StartUp(*game);
//     MainLoop(*game);
//
// In Flip (and WaitForKey) the host posts what the player did: machine().PostKey(set-1 bytes,
// buffer entry), machine().PostMouse(x, y, buttons), machine().SetClock(seconds). The memory
// host (platform/memory/) is the smallest example, the SDL host (platform/sdl/) the full one.
#pragma once
#include <string>

#include "platform/video_hardware.h"

namespace vyrex {

class Machine;

// The physical side of the PC: a window, a page in a browser, or memory only. It shows what the
// machine hands it and posts its keys, mouse and clock readings to the machine built on it.
class Host {
public:
    virtual ~Host() = default;

    // A still picture, such as the welcome text screen, on show until the next.
    virtual void Show(const FrameView& picture) = 0;
    // A mode was set: the screen is black at this size until the first flip.
    virtual void Blank(int width, int height) = 0;
    // The page flip: the monitor shows the page. A host may pace the flips here, post the input
    // that came meanwhile and take a new clock reading.
    virtual void Flip(const FrameView& page) = 0;
    // Returns once a key was pressed, having posted it; at once when no key can come.
    virtual void WaitForKey() = 0;
    // Text mode: the program's messages follow.
    virtual void LeaveGraphics() = 0;

    // Whether there is a screen to show the game on; without one the video BIOS has no VESA.
    virtual bool HasDisplay() const { return true; }
    // Why the display could not be had, for the second line of a start-up failure; "" if unknown.
    virtual std::string FailureReason() const { return {}; }
    // The player asked the host to end (a closed window): the game ends as through Escape.
    virtual bool QuitRequested() const { return false; }

protected:
    // The machine built on this host, where its input and clock readings go. Only while there is
    // one: a machine lets go of its host when it ends, and what a host may be called for outside
    // the machine's own calls (a browser's events, a clock read after the game) asks first.
    Machine& machine() const { return *machine_; }
    bool hasMachine() const { return machine_ != nullptr; }

private:
    friend class Machine;
    Machine* machine_ = nullptr;
};

}  // namespace vyrex
