#!/usr/bin/python3
"""Reads the program's windows as a screen reader does, through AT-SPI, for accessibility.sh.

    accessibility.py composition PID
    accessibility.py dialog PID TITLE TEXT BUTTON...
    accessibility.py press PID TITLE BUTTON
    accessibility.py closed PID TITLE
    accessibility.py expect PID TITLE ROLE|NAME|PROPERTY;... ...
    accessibility.py hint PID TEXT
    accessibility.py where PID TITLE ROLE NAME
    accessibility.py tree PID

expect waits until each control of the window TITLE (or the window itself) named by its
role and name (the caption without "&", "" for one without, or "~" and a regular expression
that the whole name must match) holds every property listed: a state (checked, enabled,
focused, showing...), or with "!" before it not, or "description=TEXT", "text=TEXT" (what
the control shows: a memo's, a picker's or a label's text) or "value=N" (a slider's
position); "~" in place of "=" takes a regular expression that the whole value must match.
hint waits until the hint showing on the screen reads TEXT, or with "" until none shows.
where prints "x y width height" of a control on the screen. tree prints what the program
shows, as a screen reader reads it.

Each command asks the accessibility registry again and again until what it checks holds or
the hang guard (E2E_WAIT seconds) runs out: the program registers its objects and reports
its changes some time after the screen shows them. On a failure it prints what it found
wrong and the whole tree it saw, and exits 1.
"""

import os
import re
import sys
import time

import pyatspi

WAIT = float(os.environ.get("E2E_WAIT", "30"))
COMPOSITION = "Quorvel PRO"
APPLICATION = "quorvel"
SHOWN_STATES = ("checked", "focused", "showing", "enabled")


class NotYet(Exception):
    """What was looked for is not (or not yet) as it should be."""


def states_of(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def children(acc):
    return [c for c in (acc.getChildAtIndex(i) for i in range(acc.childCount)) if c is not None]


def describe(acc):
    shown = sorted(states_of(acc) & set(SHOWN_STATES))
    line = f"[{acc.getRoleName()}] name={acc.name!r} description={acc.description!r} {{{','.join(shown)}}}"
    text, value = text_of(acc), value_of(acc)
    if text != acc.name:
        line += f" text={text!r}"
    if value is not None:
        line += f" value={value:g}"
    return line


def tree(acc, depth=0, lines=None):
    lines = [] if lines is None else lines
    try:
        lines.append("  " * depth + describe(acc))
        for child in children(acc):
            tree(child, depth + 1, lines)
    except Exception as error:  # an object that went away while it was read
        lines.append("  " * depth + f"(unreadable: {error})")
    return lines


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    apps = children(desktop)
    for app in apps:
        try:
            if app.get_process_id() == pid:
                # A fresh look every time: the library keeps what it read before.
                app.clear_cache()
                return app
        except Exception:
            continue
    seen = []
    for app in apps:
        try:
            seen.append(f"{app.name!r} (process {app.get_process_id()})")
        except Exception:
            seen.append("(unreadable)")
    raise NotYet(f"no accessible application of process {pid} is registered; the registry lists "
                 f"[{', '.join(seen)}]")


def window(app, title):
    found = [w for w in children(app) if w.name == title and "showing" in states_of(w)]
    if len(found) != 1:
        listed = ", ".join(describe(w) for w in children(app))
        raise NotYet(f"{len(found)} showing windows named {title!r} in the program; its windows are [{listed}]")
    return found[0]


def one(root, role, name):
    """The one object of the role and name (with "~" before it, a regular expression that the
    whole name must match): the window itself, or one inside it."""
    def named(acc):
        return re.fullmatch(name[1:], acc.name, re.S) if name.startswith("~") else acc.name == name
    found = [a for a in [root, *descendants(root)] if a.getRoleName() == role and named(a)]
    if len(found) != 1:
        raise NotYet(f"{len(found)} {role}s named {name!r} in {root.name!r}, not one")
    return found[0]


def check_composition(pid):
    app = application(pid)
    problems = []
    if app.name != APPLICATION:
        problems.append(f"the application is named {app.name!r}, not {APPLICATION!r}")
    win = window(app, COMPOSITION)
    if win.getRoleName() not in ("dialog", "frame", "window"):
        problems.append(f"the composition window has the role {win.getRoleName()!r}")
    # role, name (the caption without its "&"), the hint as description, whether checked
    controls = [
        ("check box", "Message Text:", "Display a text message", True),
        ("radio button", "Error Message", "Display Message as an Error", True),
        ("radio button", "Warning Message", "Display Message as a Warning", False),
        ("push button", "OK", "Accept options selected", None),
        ("push button", "Cancel", "Cancel options made and close Ostrelle", None),
        ("push button", "Preview", "Preview Message Dialog", None),
        ("push button", "About", "About Quorvel PRO", None),
        ("push button", "Help...", "Help me", None),
    ]
    for role, name, description, checked in controls:
        try:
            control = one(win, role, name)
        except NotYet as error:
            problems.append(str(error))
            continue
        if control.description != description:
            problems.append(f"the {role} {name!r} has the description {control.description!r}, "
                            f"not its hint {description!r}")
        states = states_of(control)
        if "showing" not in states:
            problems.append(f"the {role} {name!r} is not showing")
        if checked is not None and ("checked" in states) != checked:
            problems.append(f"the {role} {name!r} is {'' if 'checked' in states else 'not '}checked")
    for acc in descendants(win):
        if "&" in acc.name:
            problems.append(f"a {acc.getRoleName()} is named {acc.name!r}, with the accelerator's \"&\"")
    if problems:
        raise NotYet("; ".join(problems))


def check_dialog(pid, title, text, buttons):
    app = application(pid)
    dlg = window(app, title)
    problems = []
    # An alert, so that a screen reader speaks its title, its text (the label inside it) and
    # the focused button as soon as it comes up; with no description, which would be read
    # after the labels.
    if dlg.getRoleName() != "alert":
        problems.append(f"the message dialog has the role {dlg.getRoleName()!r}, not 'alert'")
    if dlg.description:
        problems.append(f"the message dialog has the description {dlg.description!r}; it would be read after its text")
    labels = [a for a in descendants(dlg) if a.getRoleName() in ("label", "static")]
    if [label.name for label in labels].count(text) != 1:
        problems.append(f"not exactly one label of the dialog is named {text!r}, as the text shows; its labels are "
                        f"named [{', '.join(repr(label.name) for label in labels)}]")
    pushes = [a for a in descendants(dlg) if a.getRoleName() == "push button"]
    names = [p.name for p in pushes]
    if names != buttons:
        problems.append(f"the dialog's buttons are {names}, not {buttons}")
    else:
        lefts = [p.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x for p in pushes]
        if lefts != sorted(lefts) or len(set(lefts)) != len(lefts):
            problems.append(f"the buttons {names} stand at x = {lefts} on the screen, not left to right")
    if problems:
        raise NotYet("; ".join(problems))


def press(pid, title, button):
    dlg = window(application(pid), title)
    target = one(dlg, "push button", button)
    action = target.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise NotYet(f"the button {button!r} offers the actions {names}, not \"Press\"")
    if not action.doAction(names.index("Press")):
        raise NotYet(f"the button {button!r} refused its \"Press\" action")


def text_of(acc):
    try:
        text = acc.queryText()
        return text.getText(0, -1)
    except NotImplementedError:
        return acc.name


def value_of(acc):
    try:
        return acc.queryValue().currentValue
    except NotImplementedError:
        return None


def holds(acc, prop):
    """None if the control has the property, else what it has instead."""
    match = re.fullmatch(r"(\w+)([=~])(.*)", prop, re.S)
    if match:
        key, how, wanted = match.groups()
        if key == "description":
            have = acc.description
        elif key == "text":
            have = text_of(acc)
        elif key == "value":
            value = value_of(acc)
            have = None if value is None else f"{value:g}"
        else:
            raise ValueError(f"unknown property {key!r}")
        fits = have == wanted if how == "=" else have is not None and re.fullmatch(wanted, have, re.S)
        return None if fits else f"{key}={have!r}"
    negated = prop.startswith("!")
    state = prop[1:] if negated else prop
    if (state in states_of(acc)) != negated:
        return None
    return f"{'' if negated else 'not '}{state}"


def check_controls(pid, title, controls):
    win = window(application(pid), title)
    problems = []
    for described in controls:
        role, name, props = (described.split("|") + ["", ""])[:3]
        try:
            control = one(win, role, name)
        except NotYet as error:
            problems.append(str(error))
            continue
        wrong = [w for w in (holds(control, p) for p in props.split(";") if p) if w]
        if wrong:
            problems.append(f"the {role} {name!r} is {', '.join(wrong)} (wanted: {props})")
    if problems:
        raise NotYet("; ".join(problems))


def showing_hints(pid):
    """The texts of the hints showing: a hint is a window of its own, a label and no more."""
    app = application(pid)
    return [w.name for w in children(app)
            if w.getRoleName() in ("tool tip", "label") and "showing" in states_of(w)]


def check_hint(pid, text):
    hints = showing_hints(pid)
    if hints != ([text] if text else []):
        raise NotYet(f"the hints showing are {hints}, not {[text] if text else []}")


def check_closed(pid, title):
    app = application(pid)
    left = [describe(w) for w in children(app) if w.name == title]
    if left:
        raise NotYet(f"the program still has the window(s) {left}")
    window(app, COMPOSITION)


def until_done(what, check):
    """Runs check until it passes; on the hang guard, reports its last complaint with the tree."""
    deadline = time.monotonic() + WAIT
    while True:
        try:
            return check()
        except Exception as error:  # NotYet, or an object that vanished between two calls
            complaint = error if isinstance(error, NotYet) else f"{type(error).__name__}: {error}"
            if time.monotonic() >= deadline:
                break
        time.sleep(0.1)
    print(f"accessibility: {what}: {complaint} (still so after {WAIT:g} s)", file=sys.stderr)
    print("accessibility: the tree seen through AT-SPI:", file=sys.stderr)
    try:
        for line in tree(pyatspi.Registry.getDesktop(0)):
            print("    " + line, file=sys.stderr)
    except Exception as error:
        print(f"    (the registry could not be read: {error})", file=sys.stderr)
    sys.exit(1)


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    command, pid, rest = argv[1], int(argv[2]), argv[3:]
    if command == "composition" and not rest:
        until_done("the composition window", lambda: check_composition(pid))
    elif command == "dialog" and len(rest) >= 2:
        until_done(f"the message dialog {rest[0]!r}", lambda: check_dialog(pid, rest[0], rest[1], rest[2:]))
    elif command == "press" and len(rest) == 2:
        # Pressed once only: a second press could land on whatever the first one opened.
        until_done(f"the button {rest[1]!r} of {rest[0]!r}", lambda: one(window(application(pid), rest[0]),
                                                                          "push button", rest[1]))
        try:
            press(pid, rest[0], rest[1])
        except Exception as error:
            print(f"accessibility: pressing {rest[1]!r} in {rest[0]!r}: {error}", file=sys.stderr)
            for line in tree(pyatspi.Registry.getDesktop(0)):
                print("    " + line, file=sys.stderr)
            return 1
    elif command == "expect" and len(rest) >= 2:
        until_done(f"the controls of {rest[0]!r}", lambda: check_controls(pid, rest[0], rest[1:]))
    elif command == "hint" and len(rest) == 1:
        until_done(f"the hint {rest[0]!r}" if rest[0] else "no hint", lambda: check_hint(pid, rest[0]))
    elif command == "where" and len(rest) == 3:
        def extents():
            control = one(window(application(pid), rest[0]), rest[1], rest[2])
            e = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if e.width <= 0 or e.height <= 0:
                raise NotYet(f"the {rest[1]} {rest[2]!r} has no extent on the screen yet")
            return e
        e = until_done(f"the {rest[1]} {rest[2]!r} of {rest[0]!r}", extents)
        print(e.x, e.y, e.width, e.height)
    elif command == "tree" and not rest:
        for line in tree(until_done("the program", lambda: application(pid))):
            print(line)
    elif command == "closed" and len(rest) == 1:
        until_done(f"closing {rest[0]!r}", lambda: check_closed(pid, rest[0]))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
