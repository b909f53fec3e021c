// The script runner: the real game on a memory host, driven by an input script.
#include "app/runner/runner.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner/fault_report.h"
#include "app/runner/gif_capture.h"
#include "app/runner/input_script.h"
#include "app/runner/page_picture.h"
#include "app/runner/pictures.h"
#include "app/runner/state_dump.h"
#include "fault/message_text.h"
#include "fault/runtime_fault.h"
#include "files/confined_open.h"
#include "files/replace_file.h"
#include "platform/memory/memory_host.h"
#include "records/game.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace vyrex {

namespace {

// A line that cannot go on: its exit status and what to say on standard error.
struct Stop {
    int status;
    std::string message;
};

class HeadlessRun {
public:
    HeadlessRun(MemoryHost& platform, const HeadlessOptions& options, std::ostream& err)
        : timedemo_(options.timedemo),
          namesStayInFolder_(options.namesStayInFolder),
          missingFileAdvice_(options.missingFileAdvice),
          onGame_(options.onGame),
          reach_(options.namesStayInFolder ? Reach::WorkingFolder : Reach::Anywhere),
          platform_(platform),
          game_(std::make_unique<Game>(machine_)) {
        platform_.onWaitForKey = [this] { WriteWelcomeScreens(); };
        if (options.faults) ReportFaults(*game_, err);
        if (onGame_) onGame_(game_.get());
    }
    ~HeadlessRun() {
        if (onGame_) onGame_(nullptr);
    }
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // One script line, numbered from 1; throws Stop.
    void Run(int number, const std::string& text);
    // The host was asked to stop (a window closed): no line runs any more.
    bool stopped() { return machine_.QuitRequested(); }
    // A capture still open is finished as a gif end line would finish it; throws Stop.
    void FinishCapture();
    void ReportTimedemo(std::ostream& out) const;

private:
    std::string AtLine(const std::string& reason) const {
        return "line " + std::to_string(lineNumber_) + ": " + reason;
    }
    void Check(const ScriptLine& line);
    void Execute(const ScriptLine& line);
    void EnsureStarted();
    std::string StartUpFailure(const RuntimeFault& fault) const;
    void RunFrames(uint64_t count);
    void SetClock(double seconds);
    void Write(const std::string& file, const std::function<std::string()>& bytes) const;
    void WriteWelcomeScreens();
    void StartCapture(const std::string& file);
    void CaptureShownPage(double seconds);
    // Runs a step of the capture; a fault gives the capture up and stops the run.
    void Capturing(const std::function<void()>& step);

    bool timedemo_;
    bool namesStayInFolder_;
    std::function<std::string(const std::string&)> missingFileAdvice_;
    std::function<void(Game*)> onGame_;
    Reach reach_;  // where the script's output names may lead
    MemoryHost& platform_;
    Machine machine_{platform_};
    std::unique_ptr<Game> game_;
    int lineNumber_ = 0;
    bool started_ = false;
    bool framesReached_ = false;
    std::vector<std::pair<int, std::string>> welcomeFiles_;  // line number and file
    std::string welcomeFailure_;
    double tick_ = kDefaultTick;
    double clockBase_ = 0;  // the clock at the last clock or tick line
    uint64_t ticksSinceBase_ = 0;
    uint64_t framesRun_ = 0;
    std::chrono::steady_clock::duration frameTime_{};
    std::unique_ptr<GifCapture> capture_;
    int presentsCaptured_ = 0;  // the platform's count of shown pages when the capture last looked
};

void HeadlessRun::Run(int number, const std::string& text) {
    lineNumber_ = number;
    std::optional<ScriptLine> line;
    try {
        line = ParseScriptLine(text);
    } catch (const MalformedLine& malformed) {
        throw Stop{kExitMalformedScript, AtLine(malformed.what())};
    }
    if (!line) return;
    Check(*line);
    const bool writesState = line->command == ScriptCommand::Dump || line->command == ScriptCommand::Shot ||
                             line->command == ScriptCommand::Gif || line->command == ScriptCommand::GifEnd;
    // After Escape the game is over: only the last state can still be written.
    if (game_->ended && !writesState) return;
    Execute(*line);
}

void HeadlessRun::Check(const ScriptLine& line) {
    if (line.command == ScriptCommand::Clock && line.seconds < machine_.Seconds()) {
        char reading[64];
        std::snprintf(reading, sizeof reading, "%.17g", machine_.Seconds());
        throw Stop{kExitMalformedScript, AtLine("clock below the current reading " + std::string(reading))};
    }
    if (line.command == ScriptCommand::Welcome && framesReached_)
        throw Stop{kExitMalformedScript, AtLine("welcome after the first frames")};
    // Mended: a recording shared by another player could otherwise overwrite any file of this one's.
    const bool namesFile = line.command == ScriptCommand::Dump || line.command == ScriptCommand::Shot ||
                           line.command == ScriptCommand::Welcome || line.command == ScriptCommand::Gif;
    if (namesStayInFolder_ && namesFile && !StaysInWorkingFolder(line.text))
        throw Stop{kExitMalformedScript, AtLine(EscapedText(Quoted(line.text)) + " reaches outside the game's folder")};
}

void HeadlessRun::Execute(const ScriptLine& line) {
    switch (line.command) {
        case ScriptCommand::Frames:
            framesReached_ = true;
            EnsureStarted();
            RunFrames(line.count);
            break;
        // Decided: down and up start nothing; before start-up no key handler is there to take them.
        case ScriptCommand::Down: platform_.KeyDown(line.scanCode); break;
        case ScriptCommand::Up: platform_.KeyUp(line.scanCode); break;
        case ScriptCommand::Type:
            for (const char c : line.text) platform_.TypeCharacter(c);
            break;
        case ScriptCommand::Key:
            if (line.extendedKey) platform_.TypeExtendedKey(line.scanCode);
            else platform_.TypeCharacter(line.character);
            break;
        case ScriptCommand::Clock: SetClock(line.seconds); break;
        case ScriptCommand::Tick:
            SetClock(machine_.Seconds());
            tick_ = line.seconds;
            break;
        case ScriptCommand::Mouse: platform_.MouseEvent(line.x, line.y, line.buttons); break;
        case ScriptCommand::Dump:
            EnsureStarted();
            Write(line.text, [this] { return StateDump(*game_); });
            break;
        case ScriptCommand::Shot:
            EnsureStarted();
            Write(line.text, [this, png = NamesPng(line.text)] {
                return png ? VisiblePagePng(game_->video) : VisiblePageBmp(game_->video);
            });
            break;
        case ScriptCommand::Gif:
            FinishCapture();
            StartCapture(line.text);
            break;
        case ScriptCommand::GifEnd: FinishCapture(); break;
        case ScriptCommand::Welcome:
            welcomeFiles_.emplace_back(lineNumber_, line.text);
            // Decided: the game has already waited for its key: the screen it showed then is written now.
            if (started_) {
                WriteWelcomeScreens();
                if (!welcomeFailure_.empty()) throw Stop{kExitFailed, welcomeFailure_};
            }
            break;
    }
}

void HeadlessRun::EnsureStarted() {
    if (started_) return;
    started_ = true;
    try {
        StartUp(*game_);
    } catch (const RuntimeFault& fault) {
        if (!welcomeFailure_.empty()) throw Stop{kExitFailed, welcomeFailure_};
        throw Stop{kExitFailed, StartUpFailure(fault)};
    }
    if (!welcomeFailure_.empty()) throw Stop{kExitFailed, welcomeFailure_};
}

// The game's message and its detail on a line each, as the game gave them; the detail may quote
// a data file's bytes, which are escaped here, at the terminal's edge.
std::string HeadlessRun::StartUpFailure(const RuntimeFault& fault) const {
    std::string message = EscapedText(fault.what());
    if (!fault.detail.empty()) message += "\n" + EscapedText(fault.detail);
    // Start-up reads no file but its data files, so a file not found is one of them.
    if (missingFileAdvice_ && fault.what() == std::string_view("File not found"))
        message += "\n" + EscapedText(missingFileAdvice_(fault.detail));
    return message;
}

void HeadlessRun::RunFrames(uint64_t count) {
    for (uint64_t i = 0; i < count && !game_->ended && !stopped(); ++i) {
        const double frameClock = machine_.Seconds();
        const auto begin = std::chrono::steady_clock::now();
        RunGuardedFrame(*game_);
        ++framesRun_;
        // Counted from the last setting rather than summed, so long runs keep their time exact.
        ++ticksSinceBase_;
        platform_.SetClock(clockBase_ + static_cast<double>(ticksSinceBase_) * tick_);
        // The timedemo times the game; a capture's writing is the runner's, like a shot's.
        frameTime_ += std::chrono::steady_clock::now() - begin;
        if (capture_) CaptureShownPage(frameClock);
    }
}

void HeadlessRun::SetClock(double seconds) {
    clockBase_ = seconds;
    ticksSinceBase_ = 0;
    platform_.SetClock(seconds);
}

// Decided: a file that cannot be written stops the run at its line with status 1.
void HeadlessRun::Write(const std::string& file, const std::function<std::string()>& bytes) const {
    try {
        ReplaceFile(file, bytes(), reach_);
    } catch (const RuntimeFault& fault) {
        throw Stop{kExitFailed, AtLine(EscapedText(fault.Reason()))};
    }
}

void HeadlessRun::WriteWelcomeScreens() {
    const std::string picture = WelcomeScreenBmp(machine_.welcomeScreen());
    for (const auto& [number, file] : welcomeFiles_) {
        try {
            ReplaceFile(file, picture, reach_);
        } catch (const RuntimeFault& fault) {
            // Inside the game's key wait: reported once start-up is back in the runner's hands.
            if (welcomeFailure_.empty())
                welcomeFailure_ = "line " + std::to_string(number) + ": " + EscapedText(fault.Reason());
        }
    }
    welcomeFiles_.clear();
}

// Decided: the page on show when the capture starts is its first picture, as a shot would take it.
void HeadlessRun::StartCapture(const std::string& file) {
    const double now = machine_.Seconds();
    Capturing([&] {
        capture_ = std::make_unique<GifCapture>(file, now, Placing::Replace, reach_);
        capture_->Show(VisiblePage(game_->video), now);
    });
    presentsCaptured_ = platform_.presentCalls;
}

// Only a frame that flipped the page shows a new one.
void HeadlessRun::CaptureShownPage(double seconds) {
    if (platform_.presentCalls == presentsCaptured_) return;
    presentsCaptured_ = platform_.presentCalls;
    Capturing([&] { capture_->Show(VisiblePage(game_->video), seconds); });
}

void HeadlessRun::FinishCapture() {
    if (!capture_) return;
    Capturing([&] { capture_->Finish(machine_.Seconds()); });
    capture_.reset();
}

// Decided: a capture that cannot be written stops the run as any other file does, and is given up whole.
void HeadlessRun::Capturing(const std::function<void()>& step) {
    try {
        step();
    } catch (const RuntimeFault& fault) {
        capture_.reset();
        throw Stop{kExitFailed, AtLine(EscapedText(fault.Reason()))};
    }
}

void HeadlessRun::ReportTimedemo(std::ostream& out) const {
    if (!timedemo_) return;
    const double seconds = std::chrono::duration<double>(frameTime_).count();
    const double fps = seconds > 0 ? static_cast<double>(framesRun_) / seconds : 0.0;
    char line[128];
    std::snprintf(line, sizeof line, "%llu frames, %.3f s, %.1f fps", static_cast<unsigned long long>(framesRun_),
                  seconds, fps);
    out << line << '\n';
}

// Every line, then what the run owes at its end; the exit status.
int RunLines(HeadlessRun& run, std::istream& script, std::ostream& out, std::ostream& err) {
    std::string text;
    int number = 0;
    try {
        while (!run.stopped() && ReadScriptLine(script, text)) {
            ++number;
            run.Run(number, text);
        }
        run.FinishCapture();
    } catch (const Stop& stop) {
        err << stop.message << '\n';
        // Decided: what was captured up to the stop is kept, never left half-written.
        try {
            run.FinishCapture();
        } catch (const Stop& also) {
            err << also.message << '\n';
        }
        return stop.status;
    }
    run.ReportTimedemo(out);
    return kExitDone;
}

}  // namespace

int RunScriptOn(std::istream& script, MemoryHost& host, const HeadlessOptions& options, std::ostream& out,
                std::ostream& err, const std::function<void()>& afterScript) {
    HeadlessRun run(host, options, err);
    const int status = RunLines(run, script, out, err);
    if (afterScript) afterScript();
    return status;
}

int RunHeadless(std::istream& script, const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    MemoryHost host;
    return RunScriptOn(script, host, options, out, err);
}

}  // namespace vyrex
