#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the set editor with "Wyniki klasy" open on a results folder and
reads the window over AT-SPI: the status line must count both series, and
the register number 12 must be among the pupils.

usage: class_results_editor.py <lumora-zestawy> <results folder> <display> <folder for screenshots> <home>
Run inside a D-Bus session (dbus-run-session); exits 0 on success, 1 on a failure.
"""
import os
import re
import subprocess
import sys

from atspi_tree import end, find_app, pump, pyatspi, wait_until, walk

binary, folder, display, shots, home = sys.argv[1:6]
os.makedirs(home, exist_ok=True)
env = dict(os.environ, DISPLAY=":" + display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home)


def names(app):
    return [node.name for node in walk(app) if node.name]


program = subprocess.Popen([binary, "--wyniki", folder], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    app = wait_until(find_app, 40, 0.2)
    if app is None:
        print("FAIL: the editor did not appear on the accessibility bus")
        sys.exit(1)
    status = "Serii quizu: 2, gier z obrazkami: 0."
    if not wait_until(lambda: status in names(app), 20, 0.3):
        subprocess.run(["import", "-window", "root", os.path.join(shots, "results-editor-failed.png")], env=env, check=False)
        print(f"FAIL: no \"{status}\" in the window; it shows {[n for n in names(app) if 'Serii' in n or 'folder' in n.lower()]}")
        sys.exit(1)
    pump(0.5)
    subprocess.run(["import", "-window", "root", os.path.join(shots, "results-editor.png")], env=env, check=False)
    if "12" not in names(app):
        print("FAIL: the register number 12 is not among the pupils")
        sys.exit(1)
    # Every question of both series is in the table with its count.
    counted = [n for n in names(app) if re.fullmatch(r"[0-9]+ z [12] \([0-9]+%\)", n)]
    if len(counted) < 10:
        print(f"FAIL: the table counts {len(counted)} questions, not the series' ten or more")
        sys.exit(1)
    print("the editor shows both series")
finally:
    end(program)
