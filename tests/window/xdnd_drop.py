#!/usr/bin/python3
# Drops one file onto an X window as a file manager does, by the XDND protocol, for the window tests.
# Usage: xdnd_drop.py WINDOW PATH. WINDOW is the X window id (as xdotool prints it) on $DISPLAY;
# PATH is offered as text/uri-list. Every answer of the window is waited for a few seconds at most;
# a timeout, a refusal or a window that takes no drops ends the tool with status 1 and the reason.

import os
import select
import sys
import time
import urllib.parse

from Xlib import X, Xatom, display, error
from Xlib.protocol import event

# How long each answer of the window is waited for.
WAIT_SECONDS = 5
VERSION = 5
URI_LIST = "text/uri-list"


class DropFailed(Exception):
    pass


class DragSource:
    def __init__(self, target_id, path):
        self.d = display.Display()
        self.root = self.d.screen().root
        self.target = self.d.create_resource_object("window", target_id)
        self.uris = ("file://" + urllib.parse.quote(os.path.abspath(path)) + "\r\n").encode()
        self.atom = {name: self.d.intern_atom(name) for name in (
            "XdndAware", "XdndSelection", "XdndEnter", "XdndPosition", "XdndStatus", "XdndLeave",
            "XdndDrop", "XdndFinished", "XdndActionCopy", "XdndTypeList", "TARGETS", URI_LIST)}
        self.source = self.root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent,
                                              event_mask=X.PropertyChangeMask)
        self.served = False

    def send(self, name, *data):
        message = event.ClientMessage(window=self.target, client_type=self.atom[name],
                                      data=(32, [self.source.id, *data] + [0] * (4 - len(data))))
        self.target.send_event(message, event_mask=0)
        self.d.flush()

    # The next event that wanted() takes, the selection served meanwhile; None once the wait is over.
    def wait_for(self, wanted):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            while self.d.pending_events():
                ev = self.d.next_event()
                if ev.type == X.SelectionRequest:
                    self.serve(ev)
                elif wanted(ev):
                    return ev
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.d], [], [], left)

    def message(self, name):
        return lambda ev: ev.type == X.ClientMessage and ev.client_type == self.atom[name]

    # A server time to own the selection from: clients compare against it, and CurrentTime would race.
    def server_time(self):
        self.source.change_property(Xatom.WM_NAME, Xatom.STRING, 8, b"xdnd drop")
        self.d.flush()
        ev = self.wait_for(lambda ev: ev.type == X.PropertyNotify and ev.window == self.source)
        if ev is None:
            raise DropFailed("the X server told no time for the drag")
        return ev.time

    def serve(self, request):
        prop = request.property or request.target
        if request.selection != self.atom["XdndSelection"]:
            prop = X.NONE
        elif request.target == self.atom[URI_LIST]:
            request.requestor.change_property(prop, self.atom[URI_LIST], 8, self.uris)
            self.served = True
        elif request.target == self.atom["TARGETS"]:
            request.requestor.change_property(prop, Xatom.ATOM, 32, [self.atom[URI_LIST]])
        else:
            prop = X.NONE
        notify = event.SelectionNotify(time=request.time, requestor=request.requestor, selection=request.selection,
                                       target=request.target, property=prop)
        request.requestor.send_event(notify)
        self.d.flush()

    def drop(self):
        aware = self.target.get_full_property(self.atom["XdndAware"], X.AnyPropertyType)
        if aware is None or not aware.value:
            raise DropFailed(f"window {self.target.id:#x} takes no drops (it has no XdndAware)")
        if aware.value[0] < VERSION:
            raise DropFailed(f"window {self.target.id:#x} speaks XDND version {aware.value[0]}, not {VERSION}")
        stamp = self.server_time()
        self.source.set_selection_owner(self.atom["XdndSelection"], stamp)
        if self.d.get_selection_owner(self.atom["XdndSelection"]) != self.source:
            raise DropFailed("another client holds the drag's selection")
        geometry = self.target.get_geometry()
        middle = self.root.translate_coords(self.target, geometry.width // 2, geometry.height // 2)
        self.send("XdndEnter", VERSION << 24, self.atom[URI_LIST])
        self.send("XdndPosition", 0, (middle.x << 16) | middle.y, stamp, self.atom["XdndActionCopy"])
        status = self.wait_for(self.message("XdndStatus"))
        if status is None:
            self.send("XdndLeave", 0)
            raise DropFailed(f"no XdndStatus came back in {WAIT_SECONDS} seconds")
        if not status.data[1][1] & 1:
            self.send("XdndLeave", 0)
            raise DropFailed("the window refuses the drop")
        self.send("XdndDrop", 0, stamp)
        finished = self.wait_for(self.message("XdndFinished"))
        if finished is None:
            raise DropFailed(f"no XdndFinished came back in {WAIT_SECONDS} seconds"
                             + ("" if self.served else ", and nobody asked for the file"))
        if not self.served:
            raise DropFailed("the window finished the drop without asking for the file")
        if not finished.data[1][1] & 1:
            raise DropFailed("the window took the file but reports the drop as not done")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: xdnd_drop.py WINDOW PATH")
    try:
        DragSource(int(sys.argv[1], 0), sys.argv[2]).drop()
    except (DropFailed, error.XError, error.DisplayError) as e:
        sys.exit(f"xdnd_drop: {e}")


if __name__ == "__main__":
    main()
