# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI end-to-end scripts share: reaching the program's tree on
the accessibility bus and walking it, as a screen reader does. Importing it
without the AT-SPI bindings ends the script as skipped (exit 77)."""
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as e:
    print(f"SKIP: the AT-SPI bindings are missing ({e}); apt-get install python3-pyatspi")
    sys.exit(77)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while time.time() < end:
        while ctx.iteration(False):
            pass
        time.sleep(0.02)


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find_app():
    """The program's application node, None while it is not on the bus."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name and app.name.lower().startswith("lumora"):
            return app
    return None


def wait_until(test, seconds, step=0.1):
    """test()'s first true result within the seconds given, events let in
    between; None when there is none."""
    end = time.time() + seconds
    while time.time() < end:
        result = test()
        if result:
            return result
        pump(step)
    return None


def press(env, name, pause):
    """One key (xdotool's name) on the display of env, then events for a while."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=env, check=False)
    pump(pause)


def end(program):
    """Ends the program started for the test, killing it after 5 s."""
    program.terminate()
    try:
        program.wait(5)
    except subprocess.TimeoutExpired:
        program.kill()
