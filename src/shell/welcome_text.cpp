// The welcome and help text shown on the 640 x 480 screen before the game starts.
#include "shell/welcome_text.h"

namespace vyrex {

const std::vector<std::string>& WelcomeText() {
    // Line 28 names "p" for screenshots though the game takes them on F10: the old text, as it was.
    static const std::vector<std::string> lines = {
        "",
        "Welcome to the first version of Vyrex Flight 3d. In this game, made for",
        "Kelvo 4.5, you fly around a 3d vector grid called section alpha. So ",
        "far, only the training mode has been created. It is a single level",
        "which is designed to enable the pilot to get to grips with the air craft",
        "",
        "You may notice something special in the 3d environment. I have",
        "included a mathematically drawn spiral in order to demontrate that",
        "curves are possible in a 3d environment, even one rendered in kelvo",
        "In order to get a decent frame rate, you must have a reasonably decent",
        "computer, ie, at least 500+ megahertz. But you can play this game",
        "however slowly on any machine with a video card that has at least 1 meg",
        "of memory.",
        "",
        "__________  Written by the Vyrex Flight 3d team  __________",
        "",
        "To learn more about Kelvo, look for the Kelvo language's home page on the web.",
        std::string(64, '_'),
        "",
        "CONTROLs",
        "Leftarrow   : steers aircraft to the left",
        "rightarrow  : steers aircraft to the right",
        "uparrow     : makes the aircraft dive",
        "downarrow   : makes the aircraft climb",
        "a           : provides forward thrust",
        "z           : acts as a brake",
        "g           : turns grid on or off",
        "p           : saves a screenshot in bmp format to vyrexN.bmp",
    };
    return lines;
}

}  // namespace vyrex
