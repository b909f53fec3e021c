// The page's key, focus and mouse events on the game's canvas, and its touch controls' keys, handed to the web host.
#include "platform/web/browser/browser_events.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/web/browser/web_host.h"

namespace vyrex {

namespace {

constexpr const char* kCanvas = "#screen";

WebHost* listening = nullptr;

WebHost& HostOf(void* userData) { return *static_cast<WebHost*>(userData); }

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void* userData) {
    const DomKey key{e->code, e->key, e->ctrlKey != 0, e->altKey != 0, e->metaKey != 0};
    return HostOf(userData).KeyDown(key) ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnKeyUp(int, const EmscriptenKeyboardEvent* e, void* userData) {
    HostOf(userData).KeyUp(e->code);
    return EM_TRUE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* userData) {
    HostOf(userData).FocusLost();
    return EM_FALSE;
}

EM_BOOL OnMouse(int, const EmscriptenMouseEvent* e, void* userData) {
    double width = 0, height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    HostOf(userData).Mouse(static_cast<double>(e->targetX), static_cast<double>(e->targetY), width, height, e->buttons);
    return EM_FALSE;
}

}  // namespace

void ListenToTheCanvas(WebHost& host) {
    listening = &host;
    emscripten_set_keydown_callback(kCanvas, &host, EM_FALSE, OnKeyDown);
    emscripten_set_keyup_callback(kCanvas, &host, EM_FALSE, OnKeyUp);
    emscripten_set_blur_callback(kCanvas, &host, EM_FALSE, OnBlur);
    emscripten_set_mousemove_callback(kCanvas, &host, EM_FALSE, OnMouse);
    emscripten_set_mousedown_callback(kCanvas, &host, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, &host, EM_FALSE, OnMouse);
}

// The touch controls' calls (touch_controls.js): a key by its KeyboardEvent code and key,
// characters of the soft keyboard, a tap on the picture; and the picture's box resized.
extern "C" {

EMSCRIPTEN_KEEPALIVE void vyrex_control_key(const char* code, const char* key, int pressed) {
    if (listening) listening->ControlKey({code, key}, pressed != 0);
}

EMSCRIPTEN_KEEPALIVE void vyrex_typed(const char* utf8) {
    if (listening) listening->Typed(utf8);
}

EMSCRIPTEN_KEEPALIVE void vyrex_tap() {
    if (listening) listening->Tap();
}

// The picture's box changed size (picture_scaling.js).
EMSCRIPTEN_KEEPALIVE void vyrex_redraw() {
    if (listening) listening->Redraw();
}

// The page's Record and Play controls and its player's bar (recording.js).
EMSCRIPTEN_KEEPALIVE void vyrex_record_start() {
    if (listening) listening->Ask({PageRequest::Kind::Record, ""});
}

EMSCRIPTEN_KEEPALIVE void vyrex_record_stop() {
    if (listening) listening->EndRecording();
}

EMSCRIPTEN_KEEPALIVE void vyrex_play(const char* path) {
    if (listening) listening->Ask({PageRequest::Kind::Play, path});
}

EMSCRIPTEN_KEEPALIVE void vyrex_player_seek(double part) {
    if (listening) listening->SeekPlayback(part);
}

EMSCRIPTEN_KEEPALIVE void vyrex_player_touched() {
    if (listening) listening->SeekPlayback(-1);
}
}

}  // namespace vyrex
