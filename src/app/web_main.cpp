// vyrex for the browser: the game on the web page's canvas, in the play folder, flight after flight.
#include <emscripten.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/page_levels.h"
#include "app/page_player.h"
#include "app/page_recording.h"
#include "app/runner/state_dump.h"

#include "fault/runtime_fault.h"
#include "files/temp_files.h"
#include "platform/machine.h"
#include "platform/web/browser/browser_events.h"
#include "platform/web/browser/test_hooks.h"
#include "platform/web/browser/web_host.h"
#include "records/game.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

using namespace vyrex;

namespace {

// One run of the game, start-up to Escape, as the old program ran from the DOS prompt; what the
// page says at its end.
std::string Flight(Game& g) {
    try {
        StartUp(g);
    } catch (const RuntimeFault& fault) {
        std::cerr << fault.what() << "\n";
        if (!fault.detail.empty()) std::cerr << fault.detail << "\n";
        return "The game could not start:\n" + std::string(fault.what()) +
               (fault.detail.empty() ? "" : "\n" + fault.detail);
    }
    MainLoop(g);
    return "The flight is over.";
}

EM_JS(void, TellRecording, (const char* name), { Module.vyrexRecording.recording(UTF8ToString(name)); });
EM_JS(void, TellRecordingFailed, (), { Module.vyrexRecording.failed(); });

// Decided: a flight on a fresh machine, then the page's offer of another, while the machine still takes keys.
// A flight ended for what the page was asked makes no offer: what was asked comes next.
void FlyOnce(WebHost& host, bool recorded) {
    Machine machine(host);
    auto game = std::make_unique<Game>(machine);
    Game& g = *game;
    host.WatchGame({[&g] { return g.framesBegun; }, [&g] { return g.linesDrawn; }, [&g] { return StateDump(g); }});
    // The recording begins before start-up, as vyrex --record's does, so it replays from the welcome on.
    if (recorded) {
        const std::string name = RecordFlight(machine, g);
        if (name.empty()) TellRecordingFailed();
        else TellRecording(name.c_str());
    }
    const std::string end = Flight(g);
    machine.EndInputLog();
    if (recorded) TellRecording("");
    if (!host.asked()) host.OfferAgain(end);
    host.WatchGame({});
}

// The page's levels (level_upload.js) reach the host the flights run on.
WebHost* pageHost = nullptr;

void WatchRecording(WebHost& host, const std::string& path) {
    const std::string end = PlayInPage(host, path);
    if (!host.asked()) host.OfferAgain(end);
}

// What the last call of vyrex_make_level or vyrex_fly_level answered, read by vyrex_level_answer.
std::string levelAnswer;

}  // namespace

extern "C" {

// Makes a level of the folder or .3dl at from: its name, or "!" and the errors.
EMSCRIPTEN_KEEPALIVE void vyrex_make_level(const char* from) {
    std::string errors;
    const std::string name = MakePageLevel(from, errors);
    levelAnswer = name.empty() ? "!" + errors : name;
}

// The flights from now on fly the level named, "" being the play folder's own: "1", or "" for no such level.
EMSCRIPTEN_KEEPALIVE void vyrex_fly_level(const char* name) {
    const std::string folder = PageLevelFolder(name);
    const bool known = !folder.empty() && pageHost;
    if (known) pageHost->Ask({PageRequest::Kind::Level, folder});
    levelAnswer = known ? "1" : "";
}

// The answer is read apart from the call: while the game waits at a flip, the page's ccall takes any
// call for one that waits too and hands back a promise in place of what it returned.
EMSCRIPTEN_KEEPALIVE const char* vyrex_level_answer() { return levelAnswer.c_str(); }
}

int main(int argc, char** argv) {
    const bool testMode = argc > 1 && std::strcmp(argv[1], "--test") == 0;
    // Mended: nothing else writes in the page's folder and nothing is written yet, so every temporary
    // file there is a write cut short by a tab closed before the folder was saved again.
    RemoveEveryTemporaryFile(".");
    WebHost host(testMode);
    pageHost = &host;
    ExposeToTests(host);
    // The page's events come only while the game waits, by then on a machine built on the host.
    ListenToTheCanvas(host);
    while (true) {
        // Decided: Record begins a fresh flight, since a recording replays from start-up; Play ends the flight on show.
        const std::optional<PageRequest> asked = host.TakeRequest();
        if (asked && asked->kind == PageRequest::Kind::Play) {
            WatchRecording(host, asked->path);
            continue;
        }
        // Decided: a level is flown as the game starts anywhere, in its folder; the flights after it stay there.
        const bool level = asked && asked->kind == PageRequest::Kind::Level;
        if (level && ::chdir(asked->path.c_str()) != 0) std::cerr << "cannot fly in " << asked->path << "\n";
        FlyOnce(host, asked.has_value() && !level);
    }
}
