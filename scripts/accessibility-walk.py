#!/usr/bin/python3
"""What a screen reader finds in Quorble's windows, through the real AT-SPI bus.

Usage: scripts/accessibility-walk.sh [path/to/quorble]   (runs this under a virtual screen and its own
session bus; needs gir1.2-atspi-2.0 and python3-gi, which scripts/setup.sh test installs)

Starts the program with accessibility on, walks the main window on each tab and step and the About
dialog, and prints every node a user can focus or act on that has no name, and every link with its
actions. Exits 1 when something is unnamed or a link has no action to press it with.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

CONTROL_ROLES = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.COMBO_BOX, Atspi.Role.ENTRY,
    Atspi.Role.TEXT, Atspi.Role.LINK, Atspi.Role.LIST, Atspi.Role.TABLE, Atspi.Role.PAGE_TAB,
    Atspi.Role.RADIO_BUTTON, Atspi.Role.SPIN_BUTTON, Atspi.Role.SLIDER, Atspi.Role.TOGGLE_BUTTON,
}


def actions_of(node):
    try:
        return [node.get_action_name(i) for i in range(node.get_n_actions())]
    except Exception:
        return []


def walk(node, path, found, depth=0):
    if node is None or depth > 60:
        return
    try:
        role = node.get_role()
        name = node.get_name() or ""
        states = node.get_state_set()
    except Exception:
        return
    here = f"{path} > {node.get_role_name()}" if path else node.get_role_name()
    actions = actions_of(node)
    operable = states.contains(Atspi.StateType.FOCUSABLE) or actions or role in CONTROL_ROLES
    if operable and not name.strip():
        found["unnamed"].append(here)
    if role == Atspi.Role.LINK:
        found["links"].append(f"{name!r} actions={actions}")
        if not any(a.lower() == "press" for a in actions):
            found["unpressable"].append(name)
    label = name if name else node.get_role_name()
    for i in range(node.get_child_count()):
        walk(node.get_child_at_index(i), f"{path} > {label}" if path else label, found, depth + 1)


def find_app(name, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and (app.get_name() or "").lower() == name:
                return app
        time.sleep(0.5)
    return None


def find(node, predicate, depth=0):
    if node is None or depth > 60:
        return None
    if predicate(node):
        return node
    for i in range(node.get_child_count()):
        hit = find(node.get_child_at_index(i), predicate, depth + 1)
        if hit is not None:
            return hit
    return None


def press(node, wanted=("press", "click", "activate")):
    for i in range(node.get_n_actions()):
        if node.get_action_name(i).lower() in wanted:
            try:
                node.do_action(i)
            except gi.repository.GLib.Error:
                # A button that opens a modal dialog answers only when the dialog closes.
                pass
            return True
    return False


def report(title, root):
    found = {"unnamed": [], "links": [], "unpressable": []}
    walk(root, "", found)
    print(f"== {title}")
    for line in found["unnamed"]:
        print(f"   no name: {line}")
    for line in found["links"]:
        print(f"   link: {line}")
    if not found["unnamed"]:
        print("   every focusable or actionable node has a name")
    return not found["unnamed"] and not found["unpressable"]


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/quorble")
    folder = os.path.dirname(program)
    # The program keeps its files beside itself: leave the folder as it was.
    left_behind = [os.path.join(folder, f) for f in ("quorble.ini", "searchesdata.spbd")]
    existed = {f for f in left_behind if os.path.exists(f)}
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               HOME=tempfile.mkdtemp(prefix="quorble-a11y-"))
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1)
    app_process = subprocess.Popen([program], env=env)
    ok = True
    try:
        app = find_app("quorble")
        if app is None:
            print("quorble did not appear on the accessibility bus", file=sys.stderr)
            return 2
        time.sleep(2)
        window = app.get_child_at_index(0)
        ok &= report("main window, Welcome", window)
        for caption in ("Code Generator", "Step 1 - Main Settings", "Step 2 - Sound Settings",
                        "Step 3 - Visitor Options"):
            tab = find(window, lambda n, c=caption: n.get_role() == Atspi.Role.PAGE_TAB and n.get_name() == c)
            if tab is None or not press(tab, ("press", "click", "activate", "switch")):
                print(f"== {caption}: tab not found or not pressable")
                ok = False
                continue
            time.sleep(0.5)
            ok &= report(f"main window, {caption}", window)
        about = find(window, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == "Software information")
        if about is not None and press(about):
            time.sleep(1.5)
            for i in range(app.get_child_count()):
                w = app.get_child_at_index(i)
                if w is not None and w.get_name() == "About Quorble":
                    ok &= report("About dialog", w)
    finally:
        app_process.terminate()
        app_process.wait(10)
        bus.terminate()
        for f in left_behind:
            if f not in existed and os.path.exists(f):
                os.remove(f)
        shutil.rmtree(env["HOME"], ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
