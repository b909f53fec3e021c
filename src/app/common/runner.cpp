// The headless runner: the real game on the memory platform, driven by an input script.
#include "app/common/runner.h"

#include <chrono>
#include <cstdio>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/common/input_script.h"
#include "app/common/pictures.h"
#include "app/common/state_dump.h"
#include "platform/memory/memory_platform.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "shell/replace_file.h"
#include "shell/runtime_fault.h"
#include "shell/startup.h"

namespace {

// Plays an input script on a game that runs on the memory platform, one line at a time: each line
// is parsed, checked against the state so far, then carried out. Start-up waits for the first line
// that needs a started game, so keys, clock settings and welcome files given earlier are in place
// by then. What stops a run travels as a thrown Stop to the reading loop, which prints its message
// and returns its status. The runner sets the game's clock from script lines and finished frames;
// the real clock only measures frames for the timedemo report.
constexpr double kDefaultTick = 1.0 / 60.0;

// A line that cannot go on: its exit status and what to say on standard error.
struct Stop {
    // One of the kExit values, which RunHeadless returns unchanged.
    int status;
    std::string message;
};

class HeadlessRun {
public:
    explicit HeadlessRun(bool timedemo) : timedemo_(timedemo), game_(std::make_unique<Game>(machine_)) {
        // The callback keeps this object's address, so the run must not be moved once built.
        platform_.onWaitForKey = [this] { WriteWelcomeScreens(); };
    }

    // One script line, numbered from 1; throws Stop.
    void Run(int number, const std::string& text);
    void ReportTimedemo(std::ostream& out) const;

private:
    std::string AtLine(const std::string& reason) const { return "line " + std::to_string(lineNumber_) + ": " + reason; }
    void Check(const ScriptLine& line);
    void Execute(const ScriptLine& line);
    void EnsureStarted();
    void RunFrames(uint64_t count);
    void SetClock(double seconds);
    void Write(const std::string& file, const std::string& bytes) const;
    void WriteWelcomeScreens();

    bool timedemo_;
    // The order of these three members matters: machine_ is built on platform_ and game_ on
    // machine_, and they are destroyed in reverse.
    MemoryPlatform platform_;
    Machine machine_{platform_};
    std::unique_ptr<Game> game_;
    int lineNumber_ = 0;
    bool started_ = false;
    // Kept apart from started_, because dump and shot also start the game, yet a welcome line is
    // still accepted after them.
    bool framesReached_ = false;
    std::vector<std::pair<int, std::string>> welcomeFiles_;  // line number and file
    // The first failed welcome write; empty means none has failed.
    std::string welcomeFailure_;
    double tick_ = kDefaultTick;
    double clockBase_ = 0;  // the clock at the last clock or tick line
    uint64_t ticksSinceBase_ = 0;
    uint64_t framesRun_ = 0;
    std::chrono::steady_clock::duration frameTime_{};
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
    // Checked before the test for an ended game, so a misplaced line still stops the run after the
    // game is over.
    Check(*line);
    const bool writesState = line->command == ScriptCommand::Dump || line->command == ScriptCommand::Shot;
    // After Escape the game is over: only the last state can still be written.
    if (game_->ended && !writesState) return;
    Execute(*line);
}

void HeadlessRun::Check(const ScriptLine& line) {
    // A clock equal to the current reading passes; only going back is refused.
    if (line.command == ScriptCommand::Clock && line.seconds < machine_.Seconds()) {
        char reading[64];
        // Seventeen significant digits identify a double exactly, so the reading shown can be
        // copied into the script.
        std::snprintf(reading, sizeof reading, "%.17g", machine_.Seconds());
        throw Stop{kExitMalformedScript, AtLine("clock below the current reading " + std::string(reading))};
    }
    if (line.command == ScriptCommand::Welcome && framesReached_)
        throw Stop{kExitMalformedScript, AtLine("welcome after the first frames")};
}

void HeadlessRun::Execute(const ScriptLine& line) {
    switch (line.command) {
        case ScriptCommand::Frames:
            framesReached_ = true;
            EnsureStarted();
            RunFrames(line.count);
            break;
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
            // Restarts the count at the current reading before the tick changes; otherwise ticks
            // already counted would be revalued. After 60 ticks of 1/60 from 0 the reading is 1;
            // with a new tick of 0.5 the next frame gives 1.5, not 61 * 0.5 = 30.5.
            SetClock(machine_.Seconds());
            tick_ = line.seconds;
            break;
        case ScriptCommand::Mouse: platform_.MouseEvent(line.x, line.y, line.buttons); break;
        case ScriptCommand::Dump:
            EnsureStarted();
            Write(line.text, StateDump(*game_));
            break;
        case ScriptCommand::Shot:
            EnsureStarted();
            Write(line.text, VisiblePageBmp(game_->video));
            break;
        case ScriptCommand::Welcome:
            welcomeFiles_.emplace_back(lineNumber_, line.text);
            // The game has already waited for its key: the screen it showed then is written now.
            if (started_) {
                WriteWelcomeScreens();
                if (!welcomeFailure_.empty()) throw Stop{kExitFailed, welcomeFailure_};
            }
            break;
    }
}

void HeadlessRun::EnsureStarted() {
    if (started_) return;
    // Set before StartUp runs; a failure below throws Stop, which ends the run, so start-up is
    // never tried twice.
    started_ = true;
    try {
        StartUp(*game_);
    } catch (const RuntimeFault& fault) {
        // A failed welcome write is reported ahead of the start-up fault.
        if (!welcomeFailure_.empty()) throw Stop{kExitFailed, welcomeFailure_};
        const std::string message = fault.what();
        throw Stop{kExitFailed, fault.detail.empty() ? message : message + "\n" + fault.detail};
    }
    // Start-up can also succeed after a welcome write has failed, and that still ends the run.
    if (!welcomeFailure_.empty()) throw Stop{kExitFailed, welcomeFailure_};
}

void HeadlessRun::RunFrames(uint64_t count) {
    const auto begin = std::chrono::steady_clock::now();
    // Frames left over when the game ends are dropped, and framesRun_ counts only those run.
    for (uint64_t i = 0; i < count && !game_->ended; ++i) {
        RunGuardedFrame(*game_);
        ++framesRun_;
        // Counted from the last setting rather than summed, so long runs keep their time exact.
        ++ticksSinceBase_;
        // The clock moves after the frame, so the first frame after a clock line still sees the
        // time that line set.
        platform_.SetClock(clockBase_ + static_cast<double>(ticksSinceBase_) * tick_);
    }
    // Adds up over all frames lines; start-up is left out because it is done before RunFrames is
    // called.
    frameTime_ += std::chrono::steady_clock::now() - begin;
}

void HeadlessRun::SetClock(double seconds) {
    clockBase_ = seconds;
    ticksSinceBase_ = 0;
    platform_.SetClock(seconds);
}

// Turns a failed write into a Stop that names the script line.
void HeadlessRun::Write(const std::string& file, const std::string& bytes) const {
    try {
        ReplaceFile(file, bytes);
    } catch (const RuntimeFault& fault) {
        throw Stop{kExitFailed, AtLine(std::string(fault.what()) + ": " + fault.detail)};
    }
}

void HeadlessRun::WriteWelcomeScreens() {
    const std::string picture = WelcomeScreenBmp(machine_.welcomeScreen());
    for (const auto& [number, file] : welcomeFiles_) {
        try {
            ReplaceFile(file, picture);
        } catch (const RuntimeFault& fault) {
            // Inside the game's key wait: reported once start-up is back in the runner's hands.
            if (welcomeFailure_.empty())
                welcomeFailure_ = "line " + std::to_string(number) + ": " + fault.what() + ": " + fault.detail;
        }
    }
    // Emptied even after a failure, so each file is tried once and a later key wait does not write
    // it again.
    welcomeFiles_.clear();
}

void HeadlessRun::ReportTimedemo(std::ostream& out) const {
    if (!timedemo_) return;
    const double seconds = std::chrono::duration<double>(frameTime_).count();
    // With no measured time the rate is given as 0.0 instead of dividing by zero; 120 frames in 2
    // seconds give 60.0.
    const double fps = seconds > 0 ? static_cast<double>(framesRun_) / seconds : 0.0;
    char line[128];
    std::snprintf(line, sizeof line, "%llu frames, %.3f s, %.1f fps", static_cast<unsigned long long>(framesRun_),
                  seconds, fps);
    out << line << '\n';
}

}  // namespace

int RunHeadless(std::istream& script, bool timedemo, std::ostream& out, std::ostream& err) {
    HeadlessRun run(timedemo);
    std::string text;
    int number = 0;
    try {
        while (std::getline(script, text)) {
            ++number;
            // Drops the CR of a CRLF line end, which getline leaves on the text.
            if (!text.empty() && text.back() == '\r') text.pop_back();
            run.Run(number, text);
        }
    } catch (const Stop& stop) {
        err << stop.message << '\n';
        return stop.status;
    }
    // Reached only when no line stopped the run, so a failed run prints no timing.
    run.ReportTimedemo(out);
    return kExitDone;
}
