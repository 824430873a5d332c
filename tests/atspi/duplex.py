#!/usr/bin/env python3
"""Reads the duplex rule (the program started with --rule duplex) over AT-SPI: the readings table
holds every scale of the face in view, named with what it shows; Ctrl+T turns the rule over and
the table then holds the other face's scales; Tab is heard as the next reading. Run by run.sh."""
import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from readings import application, check, failures, walk  # noqa: E402

heard = []


def on_showing(event):
    if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
        heard.append(event.source.get_name())


def cells_of(app):
    tables = [n for n in walk(app) if n.get_role() == Atspi.Role.TABLE]
    check(len(tables) == 1, "one readout table, found %d" % len(tables))
    table = tables[0]
    return [table.get_child_at_index(i).get_name() for i in range(table.get_child_count())]


def wait(seconds):
    GLib.timeout_add(int(seconds * 1000), lambda: Atspi.event_quit() or False)
    Atspi.event_main()


def main():
    app = application("kestrin")
    if app is None:
        print("FAIL: the program never appeared on the accessibility bus")
        return 1
    # Face A: nine stock scales at both indexes, thirteen under the hairline; D at 3.16228.
    names = cells_of(app)
    check(len(names) == 9 + 13 + 9, "face A has 31 cells: %d" % len(names))
    for expected in ("D, hairline, 3.16228", "LL1, hairline, 1.03213", "LL01, hairline, 0.968872",
                     "K, hairline, 31.6228", "P, hairline, 0.948683", "LL1, left index, 1.01005"):
        check(expected in names, "a cell says %r; the cells say %s" % (expected, names))

    subprocess.call(["xdotool", "key", "ctrl+t"])
    wait(1)
    names = cells_of(app)
    check(len(names) == 6 + 10 + 6, "face B has 22 cells: %d" % len(names))
    for expected in ("LL3, hairline, 23.6243", "LL2, hairline, 1.37194", "LL03, hairline, 0.0423292",
                     "LL3, left index, 2.71828", "LL3, right index, 22026.5", "D, hairline, 3.16228"):
        check(expected in names, "a cell says %r; the cells say %s" % (expected, names))

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")
    GLib.timeout_add(500, lambda: subprocess.call(["xdotool", "key", "Tab"]) and False)
    wait(3)
    check(heard == ["LL3, hairline, 23.6243"], "Tab is told once as text: %s" % heard)

    if failures:
        return 1
    print("the duplex rule reads right over AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
