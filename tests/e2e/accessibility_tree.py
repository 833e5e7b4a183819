#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the real program's accessibility tree over AT-SPI, as a screen
reader does, and drives it with the keyboard (xdotool).

Checks that every control a pupil uses in the menu and the quiz is there with
its name and role, that the keys move the focus as they should, and that a
quiz question answered with a key is reported (the arrow, where the focus
comes back, says how it went).

usage: accessibility_tree.py <lumora binary> <program folder> <display>
Run inside a D-Bus session (dbus-run-session); exits 0 on success, 1 on a
failure, 77 when the AT-SPI bindings are missing.
"""
import os
import subprocess
import sys
import time

from atspi_tree import end, find_app, press, pump, pyatspi, showing, wait_until, walk

binary, progdir, display = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []
heard = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def focused(app):
    """The control with the keyboard focus: the innermost focused node (the
    window that holds it says it is focused too)."""
    found = None
    for node in walk(app):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED) and showing(node):
                found = node
        except Exception:
            pass
    return found


def wait_for(what, test, seconds=10):
    result = wait_until(test, seconds)
    if not result:
        fail(what)
    return result


def key(*names):
    for name in names:
        press(env, name, 0.3)


def hold(name, seconds):
    """Holds a key down, as a pupil leaning on it: X repeats it meanwhile."""
    subprocess.run(["xdotool", "keydown", name], env=env, check=False)
    time.sleep(seconds)
    subprocess.run(["xdotool", "keyup", name], env=env, check=False)
    pump(0.5)


def role_name(node):
    try:
        return node.getRoleName()
    except Exception:
        return "?"


env = dict(os.environ, DISPLAY=":" + display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
program = subprocess.Popen([binary], cwd=progdir, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    def on_event(event):
        try:
            heard.append((event.type, event.source.name if event.source else "", str(event.any_data)))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description", "object:state-changed:focused")

    app = wait_for("the program does not appear on the accessibility bus", find_app, 20)
    if app is None:
        sys.exit(1)
    pump(1.0)

    # Every control of the menu, with its name and role.
    menu = ["Sprawdź, ile wiesz", "Rekordy w świecie przyrody", "Rozpoznaj to zwierzę", "Puzzle",
            "Zwierzęta na kontynentach", "Wielcy przyrodnicy", "O programie", "Pomoc", "Minimalizuj", "Zamknij"]
    buttons = {n.name for n in walk(app) if role_name(n) == "push button"}
    for name in menu:
        if name not in buttons:
            fail(f"the menu button \"{name}\" is not in the tree as a push button (buttons: {sorted(buttons)})")

    # The keyboard starts on the first round button, where the first arrow
    # only shows it; Down then moves down the column.
    start = wait_for("nothing has the focus at start", lambda: focused(app))
    if start is not None and start.name != "Sprawdź, ile wiesz":
        fail(f"the focus starts on \"{start.name}\", not on \"Sprawdź, ile wiesz\"")
    key("Down")
    node = focused(app)
    if node is None or node.name != "Sprawdź, ile wiesz":
        fail(f"the first Down moves the unseen focus to \"{node.name if node else None}\"")
    key("Down", "Down", "Down")
    node = focused(app)
    if node is None or node.name != "Puzzle":
        fail(f"three times Down leads to \"{node.name if node else None}\", not \"Puzzle\"")
    key("Up", "Up", "Up")

    # Return opens the quiz; the keyboard goes on to its arrow.
    key("Return")
    arrow = wait_for("the quiz's arrow does not take the focus",
                     lambda: (lambda f: f if f is not None and f.name == "Następne pytanie" else None)(focused(app)))
    if arrow is not None and role_name(arrow) != "push button":
        fail(f"the arrow is a \"{role_name(arrow)}\", not a push button")
    # Held on the arrow, Return starts one question and answers nothing:
    # the repeats of a held key never act.
    hold("Return", 1.5)
    answer = wait_for("a question does not put the focus on the first answer",
                      lambda: (lambda f: f if f is not None and f.name and f.name != "Następne pytanie" else None)(focused(app)))
    answers = [n for n in walk(app) if role_name(n) == "push button" and showing(n)
               and n.name not in menu and n.name != "Następne pytanie"]
    if len(answers) != 3:
        fail(f"the question shows {len(answers)} answer buttons: {[a.name for a in answers]}")
    texts = {n.name for n in walk(app) if role_name(n) in ("label", "static") and showing(n)}
    if "Pytanie numer: 1" not in texts:
        fail(f"the question number is not read out (labels: {sorted(texts)})")
    if not any(t.isdigit() for t in texts):
        fail("the clock's seconds are not read out")

    heard.clear()
    key("1")
    verdict = wait_for("the answer given with key 1 is not reported on the arrow",
                       lambda: (lambda f: f if f is not None and f.name == "Następne pytanie"
                                and (f.description.startswith("Dobrze") or f.description.startswith("Źle")) else None)(focused(app)))
    if verdict is not None:
        print(f"answered with key 1: \"{verdict.description}\"")
    pump(0.5)
    if not any(t.startswith("object:property-change:accessible-description") and "Następne" in n for t, n, _ in heard):
        fail(f"no description change of the arrow was announced (heard: {heard[:10]})")
    score = [n.name for n in walk(app) if n.name and n.name.startswith("Poprawnych: ")]
    if not score:
        fail("the score is not in the tree")

    # Escape goes back to the menu, on the quiz's button.
    key("Escape")
    node = focused(app)
    if node is None or node.name != "Sprawdź, ile wiesz":
        fail(f"Escape leads to \"{node.name if node else None}\", not back to \"Sprawdź, ile wiesz\"")
    if program.poll() is not None:
        fail("the program has ended")
finally:
    end(program)

if failures:
    sys.exit(1)
print("PASS: the menu and the quiz are named, the keys move the focus and an answer by key is reported")
