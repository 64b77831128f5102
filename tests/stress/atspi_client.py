#!/usr/bin/python3
"""An accessibility client for the launcher, as a screen reader uses it over AT-SPI.

  atspi_client.py drive CYCLES   opens Moment Simple from the menu by pressing buttons through
                                 AT-SPI, reads the calculator's whole tree, leaves it by Close
                                 Program, Previous Menu or Main Menu in turn; prints one line per
                                 cycle and a summary.
  atspi_client.py poll           walks the launcher's whole tree without pause until it is killed
                                 or the launcher is gone, reading every node as a screen reader
                                 does; prints a summary.

Exit status: 0 when every cycle ran, 2 when the launcher vanished, 3 when it stopped answering.
"""

import sys
import time

import pyatspi

APP_NAME = "corvalen"
WAYS_OUT = ["  Close Program", "  Previous Menu", "  Main Menu"]


def launcher(timeout=90.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()  # the list of applications is cached; one may have come since
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.2)
    return None


def read_node(node):
    """Everything a screen reader asks of a node when it reaches it."""
    node.name
    node.getRole()
    node.getState().getStates()
    node.description
    try:
        text = node.queryText()
        text.getText(0, min(text.characterCount, 200))
    except NotImplementedError:
        pass
    try:
        node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        pass


def walk(node, seen, depth=0):
    """Reads a node and every node below it; returns how many were read."""
    if node is None or depth > 60:
        return 0
    read_node(node)
    count = 1
    for i in range(node.childCount):
        count += walk(node.getChildAtIndex(i), seen, depth + 1)
    return count


def find(node, predicate, depth=0):
    if node is None or depth > 60:
        return None
    if predicate(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def wait_for(app, predicate, timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        found = find(app, predicate)
        if found is not None:
            return found
        time.sleep(0.05)
    return None


def button_named(name):
    return lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name and showing(n)


def card_button(title):
    """The button of the menu card titled `title`."""
    def matches(n):
        if n.name != title or n.getRole() == pyatspi.ROLE_LABEL or not showing(n):
            return False
        return any(n.getChildAtIndex(i) is not None and
                   n.getChildAtIndex(i).getRole() == pyatspi.ROLE_PUSH_BUTTON
                   for i in range(n.childCount))
    return matches


def open_card(app, title):
    card = wait_for(app, card_button(title))
    if card is None:
        raise TimeoutError("no card " + title)
    for i in range(card.childCount):
        child = card.getChildAtIndex(i)
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            press(child)
            return
    raise TimeoutError("card without button " + title)


def drive(cycles):
    app = launcher()
    if app is None:
        print("drive: launcher not found")
        return 2
    started = time.time()
    nodes_read = 0
    for cycle in range(cycles):
        try:
            # The way out of the last cycle decides the page now shown.
            if find(app, card_button("Moment Simple")) is None:
                if find(app, card_button("02-Mn-Simple")) is None:
                    open_card(app, "Beam")
                open_card(app, "02-Mn-Simple")
            open_card(app, "Moment Simple")
            way = WAYS_OUT[cycle % len(WAYS_OUT)]
            bar_button = wait_for(app, button_named(way))
            if bar_button is None:
                raise TimeoutError("calculator did not open")
            calculator = bar_button
            while calculator.getRole() != pyatspi.ROLE_FRAME and calculator.parent is not None:
                calculator = calculator.parent
            for _ in range(3):
                nodes_read += walk(calculator, set())
            press(bar_button)
            if wait_for(app, card_button("Moment Simple" if way != "  Main Menu" else "Beam")) is None:
                raise TimeoutError("menu did not come back")
        except TimeoutError as failure:
            print("drive: cycle %d: %s" % (cycle + 1, failure))
            return 3
        except Exception as failure:  # the launcher went away under the client
            if launcher(timeout=2.0) is None:
                print("drive: cycle %d: launcher gone (%s)" % (cycle + 1, failure))
                return 2
            print("drive: cycle %d: %s (retrying)" % (cycle + 1, failure))
            continue
        print("drive: cycle %d done (%s)" % (cycle + 1, way.strip()), flush=True)
    print("drive: %d cycles, %d nodes read, %.0f s" % (cycles, nodes_read, time.time() - started))
    return 0


def poll():
    app = launcher()
    if app is None:
        print("poll: launcher not found")
        return 2
    walks = nodes = errors = 0
    started = time.time()
    while True:
        try:
            nodes += walk(app, set())
            walks += 1
        except KeyboardInterrupt:
            break
        except Exception:
            # Nodes vanish while they are read (windows and pages are destroyed): a screen reader
            # meets the same and goes on.
            errors += 1
            if launcher(timeout=2.0) is None:
                print("poll: launcher gone after %d walks" % walks, flush=True)
                return 2
    print("poll: %d walks, %d nodes read, %d reads met a vanished node, %.0f s"
          % (walks, nodes, errors, time.time() - started), flush=True)
    return 0


if __name__ == "__main__":
    import signal
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(KeyboardInterrupt()))
    if len(sys.argv) >= 2 and sys.argv[1] == "drive":
        sys.exit(drive(int(sys.argv[2]) if len(sys.argv) > 2 else 300))
    if len(sys.argv) >= 2 and sys.argv[1] == "poll":
        sys.exit(poll())
    print(__doc__)
    sys.exit(64)
