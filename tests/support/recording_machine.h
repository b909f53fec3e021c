// A machine that notes every call the game makes on it, for tests of the order of steps.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace vyrex {

class RecordingMachine : public Machine {
public:
    using Machine::Machine;

    // Each call's name, in the order made; onCall sees it first and may look at the game or throw.
    std::vector<std::string> calls;
    std::function<void(const std::string& call)> onCall;
    // Answers QuitRequested; never a quit when unset.
    std::function<bool()> quitRequested;

    void ShowWelcome(const std::vector<std::string>& lines) override;
    void WaitForKey() override;
    void LeaveGraphics() override;
    void SetMode(uint16_t mode) override;
    void SetDisplayStart(uint16_t column, uint16_t line) override;
    void Present(const FrameView& frame) override;
    void HookKeyboard(KeyboardPort::ByteHandler handler) override;
    void UnhookKeyboard() override;
    std::string ReadKeyBuffer() override;
    double Seconds() override;
    bool QuitRequested() override { return quitRequested && quitRequested(); }

private:
    void Note(const std::string& call);
};

// Copies the smallest world the game starts with (palette, level, ship) into the working folder.
void CopyStartupWorld();

}  // namespace vyrex
