// A display file reaching up to the console, which the display's include folder must not let through.
#include "console/interpreter.h"
