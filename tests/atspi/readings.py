#!/usr/bin/env python3
"""Reads the running program's readings as a screen reader does, over AT-SPI, and checks what a
listener is told when Tab focuses another reading and when the slide steps. Run by run.sh inside
its own X and D-Bus."""
import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


heard = []  # what the program announced, in order


def on_showing(event):
    """Keeps what a notification, shown anew, says: how the program speaks wherever the focus is."""
    if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
        heard.append(event.source.get_name())


def application(name, seconds=20):
    desktop = Atspi.get_desktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name and app.get_child_count() > 0:
                return app
        time.sleep(0.2)
    return None


def main():
    app = application("kestrin")
    if app is None:
        print("FAIL: the program never appeared on the accessibility bus")
        return 1
    nodes = list(walk(app))
    tables = [n for n in nodes if n.get_role() == Atspi.Role.TABLE]
    check(len(tables) == 1, "one readout table, found %d" % len(tables))
    table = tables[0]
    check(table.get_name() == "Readings", "the table is named Readings: %r" % table.get_name())
    cells = [table.get_child_at_index(i) for i in range(table.get_child_count())]
    check(len(cells) == 16 and all(c.get_role() == Atspi.Role.TABLE_CELL for c in cells),
          "the table holds its 16 cells and nothing else: %s" % [c.get_role_name() for c in cells])
    names = [c.get_name() for c in cells]
    for expected in ("D, hairline, 3.16228", "K, hairline, 31.6228", "A, hairline, 10.0000",
                     "D, left index, 1.00000", "CI, hairline, 3.16228"):
        check(expected in names, "a cell says %r; the cells say %s" % (expected, names))
    check(all("Value" not in c.get_interfaces() for c in cells), "no cell gives a bare number")

    bars = {n.get_name(): n for n in nodes if n.get_role() == Atspi.Role.SCROLL_BAR}
    check(set(bars) == {"Slide", "Cursor"}, "the bars are named Slide and Cursor: %s" % list(bars))
    cursor = bars.get("Cursor")
    if cursor is not None:
        check(cursor.get_description() == "D, hairline, 3.16228",
              "the cursor bar says the focused reading: %r" % cursor.get_description())
        check("Value" not in cursor.get_interfaces(), "the cursor bar gives no position in units")
    focused = [n for n in nodes if n.get_state_set().contains(Atspi.StateType.FOCUSED)]
    check([n.get_name() for n in focused] == ["Cursor"],
          "one focused object, the cursor bar: %s" % [(n.get_role_name(), n.get_name()) for n in focused])

    # Tab focuses the next reading; a listener hears it once, as text.
    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")
    GLib.timeout_add(500, lambda: subprocess.call(["xdotool", "key", "Tab"]) and False)
    GLib.timeout_add(3000, lambda: Atspi.event_quit() or False)
    Atspi.event_main()
    check(heard == ["A, hairline, 10.0000"], "Tab is told once as text: %s" % heard)

    # S takes the slide bar and Right steps it: A under the hairline stays as it was, and the step
    # is heard through a slide reading it changed (CF, from 9.99999 to 10.0000 at home).
    heard.clear()
    GLib.timeout_add(500, lambda: subprocess.call(["xdotool", "key", "s"]) and False)
    GLib.timeout_add(1000, lambda: subprocess.call(["xdotool", "key", "Right"]) and False)
    GLib.timeout_add(3500, lambda: Atspi.event_quit() or False)
    Atspi.event_main()
    check(len(heard) == 1 and heard[0].startswith("CF, hairline, "), "a slide step is heard: %s" % heard)

    if failures:
        return 1
    print("the readings read right over AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
