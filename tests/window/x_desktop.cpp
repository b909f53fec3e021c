// A desktop of the test's own, Xvfb with openbox: the game's real window covered, minimised, restored and looked at.
#include "x_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace vyrex {

namespace {

constexpr auto kStartTime = std::chrono::seconds(5);
constexpr auto kPoll = std::chrono::milliseconds(50);

// openbox on the display, its output dropped; -1 when it could not be started.
pid_t StartOpenbox(const std::string& display) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    setenv("DISPLAY", display.c_str(), 1);
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
}

bool TitleBegins(Display* x, Window window, const std::string& start) {
    char* name = nullptr;
    if (XFetchName(x, window, &name) == 0 || !name) return false;
    const bool begins = std::string(name).rfind(start, 0) == 0;
    XFree(name);
    return begins;
}

// The first window below parent, itself included, whose title begins so.
Window FindTitled(Display* x, Window parent, const std::string& start) {
    if (TitleBegins(x, parent, start)) return parent;
    Window root = 0, up = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(x, parent, &root, &up, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) found = FindTitled(x, children[i], start);
    if (children) XFree(children);
    return found;
}

}  // namespace

XDesktop::XDesktop(int width, int height) : server_(width, height) {
    if (server_.display().empty()) {
        missing_ = "Xvfb is not installed or did not come up";
        return;
    }
    x_ = XOpenDisplay(server_.display().c_str());
    if (!x_) {
        missing_ = "Xvfb on " + server_.display() + " lets no client in";
        return;
    }
    manager_ = StartOpenbox(server_.display());
    if (!AwaitWindowManager()) missing_ = "openbox is not installed or did not come up";
}

XDesktop::~XDesktop() {
    if (x_) XCloseDisplay(x_);
    if (manager_ <= 0) return;
    kill(manager_, SIGTERM);
    waitpid(manager_, nullptr, 0);
}

// A window manager of today announces itself on the root window once it manages the screen.
bool XDesktop::AwaitWindowManager() {
    if (manager_ <= 0) return false;
    const auto until = std::chrono::steady_clock::now() + kStartTime;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(manager_, nullptr, WNOHANG) == manager_) {
            manager_ = -1;
            return false;
        }
        const Atom check = XInternAtom(x_, "_NET_SUPPORTING_WM_CHECK", True);
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        const bool announced = check != None &&
                               XGetWindowProperty(x_, DefaultRootWindow(x_), check, 0, 1, False, XA_WINDOW, &type,
                                                  &format, &items, &left, &data) == Success &&
                               type == XA_WINDOW && items == 1;
        if (data) XFree(data);
        if (announced) return true;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

unsigned long XDesktop::WindowTitled(const std::string& start) {
    return x_ ? FindTitled(x_, DefaultRootWindow(x_), start) : 0;
}

// Above the window manager's own stacking, as a screen saver's or a full-screen player's would be.
void XDesktop::Cover() {
    if (!x_ || cover_ != 0) return;
    const int screen = DefaultScreen(x_);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(x_, screen);
    cover_ = XCreateWindow(x_, DefaultRootWindow(x_), 0, 0, static_cast<unsigned>(DisplayWidth(x_, screen)),
                           static_cast<unsigned>(DisplayHeight(x_, screen)), 0, CopyFromParent, InputOutput,
                           CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(x_, cover_);
    XSync(x_, False);
}

void XDesktop::Uncover() {
    if (!x_ || cover_ == 0) return;
    XDestroyWindow(x_, cover_);
    XSync(x_, False);
    cover_ = 0;
}

void XDesktop::Minimise(unsigned long window) {
    if (!x_) return;
    XIconifyWindow(x_, window, DefaultScreen(x_));
    XSync(x_, False);
}

// As a task bar asks: the window manager maps the window again and raises it.
void XDesktop::Restore(unsigned long window) {
    if (!x_) return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(x_, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;  // asked by a pager or a task bar, not by the window itself
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(x_, False);
}

// Read from the root window, which always has pixels where the screen does: a window the manager
// is still moving or animating has none to give at times, and asking it then fails the connection.
std::vector<uint32_t> XDesktop::Grab(unsigned long window, int& width, int& height) {
    width = height = 0;
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    if (!x_ || XGetWindowAttributes(x_, window, &attributes) == 0 || attributes.map_state != IsViewable) return {};
    const Window root = DefaultRootWindow(x_);
    if (!XTranslateCoordinates(x_, window, root, 0, 0, &x, &y, &child)) return {};
    const int screen = DefaultScreen(x_);
    if (x < 0 || y < 0 || x + attributes.width > DisplayWidth(x_, screen) ||
        y + attributes.height > DisplayHeight(x_, screen))
        return {};
    XImage* image = XGetImage(x_, root, x, y, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return {};
    width = attributes.width;
    height = attributes.height;
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(static_cast<uint32_t>(XGetPixel(image, column, row)) & 0xFFFFFFu);
    XDestroyImage(image);
    return pixels;
}

}  // namespace vyrex
