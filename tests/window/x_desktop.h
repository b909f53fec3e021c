// A desktop of the test's own, Xvfb with openbox: the game's real window covered, minimised, restored and looked at.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/private_x_server.h"

struct _XDisplay;

namespace vyrex {

class XDesktop {
public:
    // Starts Xvfb with a screen of width x height and openbox on it, and waits, five seconds at
    // most, until openbox announces itself; missing() says what did not come up.
    XDesktop(int width, int height);
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // Why there is no desktop: a program not installed or not up; "" when it is there.
    const std::string& missing() const { return missing_; }
    const std::string& display() const { return server_.display(); }

    // The X id of the window whose title begins so, as a window manager lists it; 0 for none.
    unsigned long WindowTitled(const std::string& start);
    // A window of the test's own over the whole screen, above every other, and gone again.
    void Cover();
    void Uncover();
    // As a player does it by the window's buttons and the task bar: through the window manager.
    void Minimise(unsigned long window);
    void Restore(unsigned long window);
    // What the screen shows where the window's inside lies, 0x00RRGGBB, row after row; empty while
    // the window is not on the screen wholly.
    std::vector<uint32_t> Grab(unsigned long window, int& width, int& height);

private:
    bool AwaitWindowManager();

    PrivateXServer server_;
    pid_t manager_ = -1;
    _XDisplay* x_ = nullptr;
    unsigned long cover_ = 0;
    std::string missing_;
};

}  // namespace vyrex
