// The PC every host shares: the video BIOS's answers, the keyboard port and buffer, the mouse driver, the clock.
#include "platform/machine.h"

#include "platform/welcome_screen.h"

namespace vyrex {

namespace {

void DescribeOfferedMode(ModeInfoBlock& info) {
    info.WinGranularity = 64;
    info.BytesPerScanLine = 800;
    info.XResolution = 800;
    info.YResolution = 600;
    info.BitsPerPixel = 8;
    info.NumberOfImagePages = 1;
    info.MemoryModel = 4;  // packed pixels
    info.RedMaskSize = info.GreenMaskSize = info.BlueMaskSize = 0;
}

}  // namespace

Machine::Machine(Host& host) : vesaPresent(host.HasDisplay()), offersMode(host.HasDisplay()), host_(host) {
    host.machine_ = this;
}

Machine::~Machine() {
    // A later machine on the same host has taken it over; the host is its now.
    if (host_.machine_ == this) host_.machine_ = nullptr;
}

void Machine::ShowWelcome(const std::vector<std::string>& lines) {
    welcomeLines_ = lines;
    welcomeScreen_ = DrawWelcomeScreen(lines);
    host_.Show({welcomeScreen_.data(), kWelcomeWidth, kWelcomeHeight, kWelcomeWidth, &WelcomeColours()});
}

void Machine::WaitForKey() {
    host_.WaitForKey();
    // A wait that ended without a key (a script that typed nothing, no display) takes nothing.
    keyboard_.TakeOne();
}

void Machine::LeaveGraphics() {
    currentMode_ = kTextMode;
    host_.LeaveGraphics();
}

std::string Machine::FailureReason() { return host_.FailureReason(); }

void Machine::QueryController(std::array<uint8_t, 512>& vbeInfo) {
    if (!vesaPresent) return;
    vbeInfo[0] = 'V';
    vbeInfo[1] = 'E';
    vbeInfo[2] = 'S';
    vbeInfo[3] = 'A';
}

void Machine::QueryMode(uint16_t mode, ModeInfoBlock& info) {
    if (!offersMode || mode != kOfferedMode) return;
    DescribeOfferedMode(info);
}

uint16_t Machine::CurrentMode() { return currentMode_; }

void Machine::SetMode(uint16_t mode) {
    currentMode_ = mode;
    // A mode set clears video memory: the screen goes black until the first flip.
    if (offersMode && mode == kOfferedMode) host_.Blank(800, 600);
}

void Machine::SetDisplayStart(uint16_t column, uint16_t line) {
    displayStartColumn_ = column;
    displayStartLine_ = line;
}

void Machine::Present(const FrameView& frame) {
    if (log_) log_->PageFlip();
    keyboard_.AdmitLate();
    showingPage_ = true;
    host_.Flip(frame);
    showingPage_ = false;
}

void Machine::HookKeyboard(KeyboardPort::ByteHandler handler) { keyboard_.Hook(std::move(handler)); }

void Machine::UnhookKeyboard() { keyboard_.Unhook(); }

std::string Machine::ReadKeyBuffer() { return keyboard_.Read(); }

void Machine::HookMouse(MouseDriver::EventHandler handler, uint16_t xRange, uint16_t yRange) {
    mouse_.Hook(std::move(handler), xRange, yRange);
}

void Machine::UnhookMouse() { mouse_.Unhook(); }

double Machine::Seconds() { return clock_; }

bool Machine::QuitRequested() { return host_.QuitRequested(); }

KeyRoute Machine::PostKey(const std::vector<uint8_t>& bytes, const std::string& entry) {
    const KeyRoute route = keyboard_.Post(bytes, entry, showingPage_);
    if (!log_) return route;
    if (route == KeyRoute::Handler) {
        for (const uint8_t byte : bytes) log_->KeyboardByte(byte);
    } else if (route == KeyRoute::Buffer) {
        log_->BufferEntry(entry);
    }
    return route;
}

std::optional<MouseEvent> Machine::PostMouse(int16_t x, int16_t y, int16_t buttons) {
    const auto event = mouse_.Post(x, y, buttons);
    if (event && log_) log_->Mouse(event->x, event->y, event->buttons);
    return event;
}

void Machine::SetClock(double seconds) {
    clock_ = seconds;
    if (log_) log_->Clock(seconds);
}

void Machine::EndInputLog() {
    if (log_) log_->End();
    log_.reset();
}

}  // namespace vyrex
