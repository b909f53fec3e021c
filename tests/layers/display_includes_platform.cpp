// A display file's own includes: the display, the platform below it and the game's one fault.
#include "display/primitives.h"
#include "fault/runtime_fault.h"
#include "platform/machine.h"
