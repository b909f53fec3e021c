#!/usr/bin/python3
# Covers the whole screen of $DISPLAY with a window of its own, above every other, for the window's cost when covered.
# Usage: cover_screen.py [SECONDS]. It prints "covered" once the window is on the screen, and takes
# it away again after SECONDS (60 by default), or at once when it is ended by a signal.

import signal
import sys
import time

from Xlib import X, display


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 60.0
    screen_display = display.Display()
    screen = screen_display.screen()
    # Not the window manager's to place or frame: it lies over the whole screen, as a screen saver's does.
    cover = screen.root.create_window(0, 0, screen.width_in_pixels, screen.height_in_pixels, 0, screen.root_depth,
                                      X.InputOutput, X.CopyFromParent, background_pixel=screen.white_pixel,
                                      override_redirect=True)
    cover.map()
    cover.raise_window()
    screen_display.sync()
    print("covered", flush=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        time.sleep(seconds)
    finally:
        cover.destroy()
        screen_display.sync()


if __name__ == "__main__":
    main()
