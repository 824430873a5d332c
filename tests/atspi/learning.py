#!/usr/bin/env python3
"""Show how and practice, asked for by a second start as a user would type them, followed over
AT-SPI as a screen reader follows them. Run by run.sh inside its own X and D-Bus, with the first
copy of the program already up."""
import math
import os
import re
import subprocess
import sys
import time

from readings import application, check, failures, heard, on_showing, walk

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = os.environ["KESTRIN_PROGRAM"]


def readout(app):
    tables = [n for n in walk(app) if n.get_role() == Atspi.Role.TABLE and n.get_name() == "Readings"]
    return tables[0] if tables else None


def cells(table):
    """The cells' names, and the name of the selected (focused) one."""
    names, selected = [], None
    for i in range(table.get_child_count()):
        cell = table.get_child_at_index(i)
        names.append(cell.get_name())
        if cell.get_state_set().contains(Atspi.StateType.SELECTED):
            selected = cell.get_name()
    return names, selected


def pause(seconds):
    """Sleeps while what the program announces is heard."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def wait_for(what, test, seconds=20):
    """Polls until `test` holds twice in a row (the rule has stopped moving); its last value."""
    deadline = time.monotonic() + seconds
    held = 0
    value = None
    while time.monotonic() < deadline:
        value = test()
        held = held + 1 if value else 0
        if held == 2:
            return True
        pause(0.3)
    check(False, "%s within %d s" % (what, seconds))
    return False


def second_start(*options):
    """A second start, as from a terminal: it hands its request over and ends at once."""
    done = subprocess.run([PROGRAM, *options], capture_output=True, text=True, timeout=20)
    said = [line for line in done.stderr.splitlines() if line.startswith("kestrin:")]
    check(done.returncode == 0 and not said,
          "%s ends at once, handed over: %d %s" % (" ".join(options), done.returncode, said))


def named(app, role, name):
    found = [n for n in walk(app) if n.get_role() == role and n.get_name() == name]
    return found[0] if found else None


def text_of(node):
    """What a field holds, or what a label named for its part ("Problem") shows."""
    if "Text" in node.get_interfaces():
        return Atspi.Text.get_text(node, 0, -1)
    return node.get_description()


def exact_answer(problem):
    """The answer to the practice panel's "3.7 × 2.4 = ?" by plain arithmetic."""
    p = problem.removesuffix(" = ?")
    forms = [
        (r"([\d.]+) × ([\d.]+)", lambda a, b: a * b),
        (r"([\d.]+) ÷ ([\d.]+)", lambda a, b: a / b),
        (r"([\d.]+)²", lambda a: a ** 2),
        (r"([\d.]+)³", lambda a: a ** 3),
        (r"√([\d.]+)", math.sqrt),
        (r"∛([\d.]+)", lambda a: a ** (1 / 3)),
        (r"1/([\d.]+)", lambda a: 1 / a),
        (r"sin ([\d.]+)°", lambda a: math.sin(math.radians(a))),
        (r"tan ([\d.]+)°", lambda a: math.tan(math.radians(a))),
        (r"log ([\d.]+)", math.log10),
    ]
    for pattern, compute in forms:
        match = re.fullmatch(pattern, p)
        if match:
            return compute(*map(float, match.groups()))
    check(False, "a problem of a known form: %r" % problem)
    return None


def type_answer(answer_field, typed):
    Atspi.Component.grab_focus(answer_field)
    pause(0.3)
    subprocess.call(["xdotool", "type", "--delay", "30", typed])
    subprocess.call(["xdotool", "key", "Return"])


def main():
    app = application("kestrin")
    if app is None:
        print("FAIL: the program never appeared on the accessibility bus")
        return 1
    table = readout(app)
    home, _ = cells(table)
    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")

    # Show how, asked of the running copy.
    second_start("--show", "2.5*3.2")

    def shown():
        names, selected = cells(table)
        return ("D, left index, 2.50000" in names and "C, hairline, 3.20000" in names
                and selected == "D, hairline, 8.00000")
    if not wait_for("the slide's index over D 2.5, the hairline over C 3.2, D 8.00000 focused", shown):
        print("  the cells say", cells(table))
    step = named(app, Atspi.Role.LABEL, "Step")
    last = step and text_of(step)
    check(bool(last) and last.endswith("8.00") and last in heard,
          "the last step reads the answer, and is heard: %r, heard %s" % (last, heard))
    expression = named(app, Atspi.Role.TEXT, "Expression")
    check(expression is not None and text_of(expression) == "2.5*3.2",
          "the panel holds the expression: %r" % (expression and text_of(expression)))

    # The whole demonstration is one undo point.
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Kestrin$"],
                            capture_output=True, text=True)
    ids = window.stdout.split()
    if ids:
        subprocess.call(["xdotool", "windowfocus", "--sync", ids[0]])
    pause(0.3)
    subprocess.call(["xdotool", "key", "ctrl+z"])
    if not wait_for("Ctrl+Z back where the rule stood", lambda: cells(table)[0] == home):
        print("  the cells say", cells(table)[0], "home was", home)

    # Practice, asked of the running copy: the readout keeps its figures to itself.
    second_start("--practice")
    wait_for("the readout hides its figures while practising",
             lambda: all(n.endswith(", hidden") for n in cells(table)[0]))
    problem = named(app, Atspi.Role.LABEL, "Problem")
    answer_field = named(app, Atspi.Role.TEXT, "Answer")
    verdict = named(app, Atspi.Role.LABEL, "Verdict")
    check(None not in (problem, answer_field, verdict), "the panel's problem, answer and verdict")
    if None in (problem, answer_field, verdict):
        return 1

    for right in (True, False):
        asked = text_of(problem)
        check(asked in heard, "the problem %r is heard: %s" % (asked, heard))
        exact = exact_answer(asked)
        if exact is None:
            break
        # Six figures for a right answer; a misplaced decimal point for a wrong one.
        typed = "%.6g" % (exact if right else exact * 10)
        type_answer(answer_field, typed)
        # A wrong answer's verdict names the miss: here the point.
        expected = "Right: " if right else "Not quite, the figures are right but the decimal point is not: "
        wait_for("%r answered %s is judged %r" % (asked, typed, expected),
                 lambda: text_of(verdict).startswith(expected + asked.removesuffix(" = ?") + " = "))
        check(text_of(verdict) in heard, "the verdict %r is heard: %s" % (text_of(verdict), heard))
        if right:
            subprocess.call(["xdotool", "key", "Return"])  # on to a new problem
            wait_for("a new problem after the verdict", lambda: text_of(verdict) == "")
    tally = named(app, Atspi.Role.LABEL, "Tally")
    check(tally is not None and text_of(tally).startswith("This session: 1/2"),
          "the tally counts one right of two: %r" % (tally and text_of(tally)))

    if failures:
        return 1
    print("Show how and practice reach the running copy and do what they say")
    return 0


if __name__ == "__main__":
    sys.exit(main())
