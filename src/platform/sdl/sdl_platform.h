// The SDL2 platform: a real window, real keys and mouse, a clock, and an optional session recording.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/session_recorder.h"
#include "platform/sdl/window_settings.h"

class FramePacer;
class SdlWindow;
union SDL_Event;
struct SDL_KeyboardEvent;

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(const WindowSettings& settings = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void ShowWelcome(const std::vector<std::string>& lines) override;
    void WaitForKey() override;
    void LeaveGraphics() override;
    std::string FailureReason() override { return failure_; }
    void QueryController(std::array<uint8_t, 512>& vbeInfo) override;
    void QueryMode(uint16_t mode, ModeInfoBlock& info) override;
    uint16_t CurrentMode() override { return currentMode_; }
    void SetMode(uint16_t mode) override;
    void SetDisplayStart(uint16_t, uint16_t) override {}
    void Present(const FrameView& frame) override;
    void HookKeyboard(KeyboardTable* table) override { keyboard_ = table; }
    std::string ReadKeyBuffer() override;
    void HookMouse(VideoState* record, uint16_t xRange, uint16_t yRange) override;
    void UnhookMouse() override { mouse_ = nullptr; }
    double Seconds() override { return clock_.Reading(); }
    bool QuitRequested() override { return quit_; }

    // What the title shows and the recording counts, read from the game that runs on us.
    struct GameCounters {
        std::function<uint64_t()> framesBegun;
        std::function<int32_t()> linesDrawn;
    };
    void WatchGame(GameCounters counters) { counters_ = std::move(counters); }
    void Record(std::unique_ptr<SessionRecorder> recorder) { recorder_ = std::move(recorder); }
    // The frames of the last flip and after it: the game ended, the recording is complete.
    void EndSession();

    bool videoUp() const { return videoUp_; }
    // The last picture shown, 0xAARRGGBB, and its size: what went through the colour table.
    const std::vector<uint32_t>& shownPixels() const { return shown_; }
    int shownWidth() const { return shownW_; }
    int shownHeight() const { return shownH_; }
    const SdlWindow* window() const { return window_.get(); }

private:
    // Events between frames take effect at once; keys typed at the flip reach the buffer after
    // this frame's read of it, as though they came between this frame and the next.
    enum class Moment { Wait, Flip };
    void Pump(Moment moment);
    void HandleEvent(const SDL_Event& e, Moment moment);
    void HandleKeyDown(const SDL_KeyboardEvent& key, Moment moment);
    void HandleKeyUp(const SDL_KeyboardEvent& key);
    void HandleText(const char* text, Moment moment);
    void HandleMouse(double pointX, double pointY);
    void SendToKeyTable(const std::vector<uint8_t>& bytes);
    void PutInBuffer(const std::string& entry, Moment moment);
    void ShowPicture(const std::vector<uint32_t>& pixels, int width, int height);
    void TakeClockReading();
    void CountFrameForTitle();

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<FramePacer> pacer_;
    FrameClock clock_;
    bool videoUp_ = false;
    std::string failure_;
    uint16_t currentMode_ = 0x03;
    bool quit_ = false;
    bool keyPressed_ = false;

    KeyboardTable* keyboard_ = nullptr;
    std::deque<std::string> buffer_;
    std::deque<std::string> arriving_;
    VideoState* mouse_ = nullptr;
    uint16_t mouseXRange_ = 0, mouseYRange_ = 0;
    uint32_t mouseButtons_ = 0;

    std::vector<uint32_t> shown_;
    int shownW_ = 0, shownH_ = 0;
    GameCounters counters_;
    std::unique_ptr<SessionRecorder> recorder_;
    uint64_t titleTicks_ = 0;
    int titleFrames_ = 0;
};
