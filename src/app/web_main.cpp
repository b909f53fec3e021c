// vyrex for the browser: the game on the web page's canvas, in the play folder, flight after flight.
#include <emscripten.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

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

void WatchRecording(WebHost& host, const std::string& path) {
    const std::string end = PlayInPage(host, path);
    if (!host.asked()) host.OfferAgain(end);
}

}  // namespace

int main(int argc, char** argv) {
    const bool testMode = argc > 1 && std::strcmp(argv[1], "--test") == 0;
    // Mended: nothing else writes in the page's folder and nothing is written yet, so every temporary
    // file there is a write cut short by a tab closed before the folder was saved again.
    RemoveEveryTemporaryFile(".");
    WebHost host(testMode);
    ExposeToTests(host);
    // The page's events come only while the game waits, by then on a machine built on the host.
    ListenToTheCanvas(host);
    while (true) {
        // Decided: Record begins a fresh flight, since a recording replays from start-up; Play ends the flight on show.
        const std::optional<PageRequest> asked = host.TakeRequest();
        if (asked && asked->kind == PageRequest::Kind::Play) WatchRecording(host, asked->path);
        else FlyOnce(host, asked.has_value());
    }
}
