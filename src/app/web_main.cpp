// vyrex for the browser: the game on the web page's canvas, in the play folder, flight after flight.
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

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

// Decided: a flight on a fresh machine, then the page's offer of another, while the machine still takes keys.
void FlyOnce(WebHost& host) {
    Machine machine(host);
    auto game = std::make_unique<Game>(machine);
    Game& g = *game;
    host.WatchGame({[&g] { return g.framesBegun; }, [&g] { return g.linesDrawn; }});
    host.OfferAgain(Flight(g));
    host.WatchGame({});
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
    while (true) FlyOnce(host);
}
