// The help text of vyrex-headless: its options and every input-script command, one line each.
#include "app/runner/headless_usage.h"

namespace vyrex {

// Gives one fixed help text, built from string literals the compiler joins into a single literal.
// The view points at that literal, which lives as long as the program, so a caller may keep it
// without a copy.
std::string_view HeadlessUsage() {
    // Each output line ends only where a \n is written, not where a literal ends: the key entry
    // runs over two literals, and the blank after "space" keeps it apart from "backquote". The
    // wording has to follow ParseScriptLine, which takes these commands apart. There a FILE is one
    // word, so a name with a blank in it is refused as a surplus argument, and "gif end" finishes
    // a capture instead of naming a file.
    return "Usage: vyrex-headless [--timedemo] [--faults] SCRIPT\n"
           "Run Vyrex Flight 3d without a window, in the current folder (where its data files are),\n"
           "driven by an input script. SCRIPT is a file, or - for standard input.\n"
           "\n"
           "  --timedemo  run as fast as possible and print \"N frames, S s, F fps\" last\n"
           "  --faults    write each run-time fault to standard error as \"fault: frame N: REASON\"\n"
           "  --help      show this help and exit (-h the same)\n"
           "  --version   show the version and exit\n"
           "\n"
           "Script lines, one command a line; blank lines and lines starting with # are skipped:\n"
           "  frames N      run N frames\n"
           "  down HH       the keyboard sends the make code of set-1 scan code HH (hex, 01 to 7F)\n"
           "  up HH         the keyboard sends the break code of scan code HH\n"
           "  type TEXT     TEXT, everything after the one blank, enters the keyboard buffer\n"
           "  key NAME      one key enters the keyboard buffer, NAME one of enter esc bksp tab space "
           "backquote up down left right pgup pgdn home end ins del f1 to f10\n"
           "  clock S       the clock reads S seconds from now on (not below its reading)\n"
           "  tick S        the clock advances by S seconds after every frame (1/60 at first)\n"
           "  mouse X Y B   a mouse event at (X, Y) with button bits B\n"
           "  dump FILE     write the state as JSON to FILE\n"
           "  shot FILE     write the visible page as an 800 x 600 8-bit BMP to FILE (PNG for FILE.png)\n"
           "  welcome FILE  before the first frames: write the welcome screen as a BMP to FILE\n"
           "  gif FILE      capture every page shown from now on into FILE as an animated GIF\n"
           "  gif end       finish the capture (one still open at the end of the script is finished)\n"
           "\n"
           "Exit status: 0 the script ran to its end; 1 start-up failed or an output file could\n"
           "not be written; 2 the script is malformed or cannot be opened.\n";
}

}  // namespace vyrex
