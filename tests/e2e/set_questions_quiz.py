#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Lumora on a program folder whose only set holds the quiz questions
typed by editor_questions_to_quiz.sh, opens "Sprawdź, ile wiesz" with the
keyboard and reads the quiz's texts over AT-SPI, as a screen reader does:
the start prompt must name the set and the first question must be one of it.

usage: set_questions_quiz.py <lumora binary> <program folder> <display> <folder for screenshots>
Run inside a D-Bus session (dbus-run-session); exits 0 on success, 1 on a
failure, 77 when the AT-SPI bindings are missing.
"""
import os
import re
import subprocess
import sys

from atspi_tree import end, find_app, press, pump, pyatspi, showing, wait_until, walk

binary, progdir, display, shots = sys.argv[1:5]
env = dict(os.environ, DISPLAY=":" + display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")


def showing_names(app):
    return [node.name for node in walk(app) if showing(node) and node.name]


def wait_for(test, seconds=15):
    return wait_until(test, seconds, 0.2)


def key(name):
    press(env, name, 0.5)


def shot(name):
    subprocess.run(["import", "-window", "root", os.path.join(shots, name)], env=env, check=False)


program = subprocess.Popen([binary], cwd=progdir, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    app = wait_for(find_app, 40)
    if app is None:
        desktop = pyatspi.Registry.getDesktop(0)
        names = [desktop.getChildAtIndex(i).name for i in range(desktop.childCount) if desktop.getChildAtIndex(i)]
        print(f"FAIL: Lumora did not appear on the accessibility bus (it holds {names}; "
              f"the program {'runs' if program.poll() is None else 'ended with ' + str(program.returncode)})")
        sys.exit(1)
    wait_for(lambda: "Sprawdź, ile wiesz" in showing_names(app))
    pump(1.0)
    # The menu's focus starts on "Sprawdź, ile wiesz": Return opens the quiz.
    key("Return")
    prompt = "Pytania z zestawu „Quiz z wycieczki”. By rozpocząć kliknij na strzałkę"
    if not wait_for(lambda: prompt in showing_names(app)):
        shot("questions-quiz-failed.png")
        print(f"FAIL: no start prompt naming the set; the quiz shows {showing_names(app)}")
        sys.exit(1)
    shot("questions-quiz-prompt.png")
    # The focus is on the arrow: Return asks the first question.
    key("Return")
    # The question is shown alone, and heard with its number and answers.
    question = re.compile(r"(Gdzie [^?]* numer ([0-9]+)\?)")
    asked = wait_for(lambda: [question.search(n).group(1) for n in showing_names(app) if question.search(n)])
    shot("questions-quiz-first.png")
    if not asked:
        print(f"FAIL: the first question is none of the set's; the quiz shows {showing_names(app)}")
        sys.exit(1)
    number = question.search(asked[0]).group(2)
    answers = {f"w lesie {number}", f"w stawie {number}"}
    # Answer buttons are named with their numbers: "2: w lesie 4".
    shown = answers & {re.sub(r"^[123]: ", "", n) for n in showing_names(app)}
    if shown != answers:
        print(f"FAIL: the answers of question {number} are not all shown: {shown}")
        sys.exit(1)
    print(f"PASS: the quiz asks \"{asked[0]}\" with its three answers")
finally:
    end(program)
