#!/usr/bin/python3
"""Drives the real program on a virtual X screen and times grid-editor actions
as the user sees them: from the input event to the moment the screen stops
changing. Started by bench/editor_latency.sh, which makes the model, starts
Xvfb with its framebuffer in a file and passes both here.

Input goes in through the XTEST extension (the events a real keyboard and
mouse give, as xdotool sends them); the clock starts right before the event
that completes the action is sent. The screen is read from Xvfb's
memory-mapped framebuffer, so a grab is a copy of the screen's memory and
does not queue behind the program's own requests to the X server.
"""

import argparse
import mmap
import os
import statistics
import struct
import subprocess
import sys
import time

from Xlib import X, XK, display as xdisplay
from Xlib.ext import xfixes, xtest

MAIN_TITLE_SUFFIX = "Quarvex4.0"
EDITOR_TITLE = "New Grid Editor"
GO_TO_CELL_TITLE = "Go to Cell"
# Zoom positions: the one the editor first opens at, and the smallest cells,
# where zooming in from the whole grid of a large model leads.
ZOOM_START = 10
ZOOM_SMALLEST = 0
# The colours of the codes 'A', 'B' and 'C' of the generated model.
RED = (255, 0, 0)
ORANGE = (255, 102, 0)
YELLOW = (255, 255, 0)
QUESTION_TITLE = "Quarvex4.0 Preprocessor"


def now_ms():
    return time.monotonic() * 1000.0


class Screen:
    """The Xvfb framebuffer file (XWD layout: header, colour map, pixels)."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        fields = struct.unpack(">25I", self.map[:100])
        header_size, ncolors = fields[0], fields[19]
        self.width, self.height = fields[4], fields[5]
        self.line = fields[12]
        self.offset = header_size + ncolors * 12
        self.size = self.line * self.height

    def grab(self):
        return self.map[self.offset:self.offset + self.size]

    def save(self, path):
        # The file is an XWD image already. (GetImage on the root window,
        # as xwd does, leaves windows of another depth black.)
        with open(path, "wb") as out:
            out.write(self.map[:])

    def pixel(self, image, x, y):
        """(red, green, blue) of a pixel of a grab (32 bits, blue first)."""
        o = int(y) * self.line + int(x) * 4
        return image[o + 2], image[o + 1], image[o]

    def changed_box(self, before, after):
        """Rows and byte columns spanned by the pixels that differ."""
        line = self.line
        rows = [r for r in range(self.height) if before[r * line:(r + 1) * line] != after[r * line:(r + 1) * line]]
        if not rows or len(rows) > 40:
            return rows, None
        first, last = line, 0
        for r in rows:
            a = before[r * line:(r + 1) * line]
            b = after[r * line:(r + 1) * line]
            lo = 0
            while a[lo] == b[lo]:
                lo += 1
            hi = line - 1
            while a[hi] == b[hi]:
                hi -= 1
            first, last = min(first, lo), max(last, hi)
        return rows, (first // 4, last // 4)

    def caret_only(self, before, after):
        # A text caret blinking in a focused field is a line one or two
        # pixels wide; it changes the screen twice a second by itself and is
        # no part of any action's result.
        rows, columns = self.changed_box(before, after)
        return columns is not None and columns[1] - columns[0] <= 2


def save_cursor(path, width, height, pixels):
    """A cursor image (ARGB words) as a PPM on white, to be looked at."""
    with open(path, "wb") as out:
        out.write(b"P6 %d %d 255\n" % (width, height))
        for p in pixels:
            a = (p >> 24) & 255
            rgb = [(p >> shift) & 255 for shift in (16, 8, 0)]
            # Premultiplied by alpha: add the white behind it.
            out.write(bytes(min(255, c + 255 - a) for c in rgb))


class Session:
    def __init__(self, args):
        self.args = args
        self.display = xdisplay.Display(args.display)
        self.root = self.display.screen().root
        self.screen = Screen(args.framebuffer)
        self.net_name = self.display.intern_atom("_NET_WM_NAME")
        self.utf8 = self.display.intern_atom("UTF8_STRING")
        self.grab_intervals = []
        self.baseline = None
        self.cursors = {}
        self.cursor_images = {}
        self.cursor_notes = []
        self.cursor_seen = []
        self.cursor_kept = 0
        self.cursor_event = None
        # A key held while the screen settles must not repeat.
        self.display.change_keyboard_control(auto_repeat_mode=X.AutoRepeatModeOff)
        self.display.sync()

    # --- windows -------------------------------------------------------

    def title(self, window):
        try:
            prop = window.get_full_property(self.net_name, self.utf8)
            if prop is not None:
                value = prop.value
                return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
            return window.get_wm_name() or ""
        except Exception:
            return ""

    def windows(self):
        """The program's windows on the screen, without its popups. A popup
        (a menu, a file name's completion list, a tip) bypasses the window
        manager (override-redirect) and has no title of its own, so the X
        property names the program: "Quarvex4.0", as a message box is named.
        The completion list of the Open dialog stays up a moment after the
        dialog closes and was taken for the box that reports the file read,
        which then was never answered."""
        found = []
        for child in self.root.query_tree().children:
            try:
                attributes = child.get_attributes()
                if attributes.map_state == X.IsViewable and not attributes.override_redirect:
                    found.append(child)
            except Exception:
                pass
        return found

    def popups(self):
        """The program's popups on the screen (menus, completion lists)."""
        found = []
        for child in self.root.query_tree().children:
            try:
                attributes = child.get_attributes()
                if attributes.map_state == X.IsViewable and attributes.override_redirect:
                    found.append(child)
            except Exception:
                pass
        return found

    def find(self, match, timeout=60.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for window in self.windows():
                if match(self.title(window)):
                    return window
            time.sleep(0.05)
        raise RuntimeError("no window appeared that matches the expected title")

    def gone(self, match, timeout=60.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if not any(match(self.title(w)) for w in self.windows()):
                return
            time.sleep(0.05)
        raise RuntimeError("a window did not close")

    def geometry(self, window):
        g = window.get_geometry()
        return g.x, g.y, g.width, g.height

    def focus(self, window):
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.display.sync()

    # --- input -----------------------------------------------------------

    def keycode(self, name):
        keysym = XK.string_to_keysym(name)
        if keysym == 0 and len(name) == 1:
            keysym = ord(name)
        code = self.display.keysym_to_keycode(keysym)
        if code == 0:
            raise RuntimeError("no key for " + name)
        return code

    def key_events(self, combo):
        """xdotool-style 'ctrl+shift+Tab' as a list of (type, keycode)."""
        names = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}
        parts = combo.split("+")
        main = parts[-1]
        modifiers = [self.keycode(names[p]) for p in parts[:-1]]
        if len(main) == 1 and main.isupper():
            modifiers.append(self.keycode("Shift_L"))
        code = self.keycode(main)
        return ([(X.KeyPress, m) for m in modifiers] + [(X.KeyPress, code)], [(X.KeyRelease, code)] +
                [(X.KeyRelease, m) for m in reversed(modifiers)])

    def send(self, events):
        for kind, detail in events:
            xtest.fake_input(self.display, kind, detail)
        self.display.sync()

    def stamp(self):
        """The screen before the timed event, then the time it is sent: a
        quick answer may be on the screen before the first grab after it."""
        self.baseline = self.screen.grab()
        self.cursor_shapes()  # the ones before the timed event
        self.cursor_notes = []
        return now_ms()

    def key(self, combo, timed=False):
        """Presses and releases a key; timed, returns the time of the press."""
        press, release = self.key_events(combo)
        self.send(press[:-1])
        start = self.stamp() if timed else now_ms()
        self.send(press[-1:])
        self.send(release)
        return start

    def keys(self, *combos, pause=0.05):
        for combo in combos:
            self.key(combo)
            time.sleep(pause)

    def move(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=int(x), y=int(y))
        self.display.sync()

    def button(self, pressed, number=1):
        """Button 1 is the left, 2 the middle; 4 and 5 turn the wheel."""
        xtest.fake_input(self.display, X.ButtonPress if pressed else X.ButtonRelease, number)
        self.display.sync()

    # --- cursor ----------------------------------------------------------

    def watch_cursor(self):
        """Asks the server for a note of every change of the pointer's
        shape (XFixes), so that a wait cursor shown during an action is seen
        however short it is: the program keeps it while it works, and the
        shape is read as soon as the note arrives."""
        self.display.xfixes_query_version()
        # Matched by its code: the events come as a class of python-xlib's
        # own copy of the extension module, not of the one imported here.
        self.cursor_event = self.display.query_extension("XFIXES").first_event + xfixes.XFixesCursorNotify
        self.display.xfixes_select_cursor_input(self.root, xfixes.XFixesDisplayCursorNotifyMask)
        self.display.sync()
        self.cursor_shapes()

    def cursor_shapes(self):
        """Numbers of the shapes the pointer took since the last call. The
        server names each cursor by a serial number, which the note carries;
        each serial seen in the run gets a number in order of appearance,
        and its image is kept for --shots when it is still the one shown as
        the note is read (a shape held for less than a grab interval may
        have gone by then)."""
        seen = []
        while self.display.pending_events():
            event = self.display.next_event()
            if event.type != self.cursor_event:
                continue
            serial = event.cursor_serial
            if serial not in self.cursors:
                self.cursors[serial] = len(self.cursors) + 1
            if serial not in self.cursor_images:
                image = self.display.xfixes_get_cursor_image(self.root)
                if image.cursor_serial == serial:
                    self.cursor_images[serial] = (image.width, image.height, image.cursor_image)
            seen.append(self.cursors[serial])
            self.cursor_notes.append((event.timestamp, serial))
        return seen

    def cursor_held(self):
        """The longest time (ms, server clock) the pointer kept a shape it
        changed to since the last call, up to its next change: a shape set
        and put back within one event of the program's shows for about
        0 ms, a wait cursor that reached the screen for as long as the
        work took."""
        notes, self.cursor_notes = self.cursor_notes, []
        return max((b[0] - a[0] for a, b in zip(notes, notes[1:])), default=0)

    # --- settling --------------------------------------------------------

    def settle(self, start, ready=None, timeout=30.0, quiet=None):
        """Milliseconds from start to the last change of the screen, once it
        has stayed the same for the quiet time and ready() holds."""
        quiet = max(quiet or 0, self.args.quiet)
        if self.baseline is None:
            self.cursor_shapes()  # the ones before the timed event
            self.cursor_notes = []
        previous = self.baseline if self.baseline is not None else self.screen.grab()
        self.baseline = None
        last_change = None
        # A new window is on the screen (ready) before it shows anything: its
        # first paint follows. The quiet time counts from when ready held.
        ready_at = None if ready else start
        last_grab = now_ms()
        end = start + timeout * 1000.0
        while True:
            current = self.screen.grab()
            t = now_ms()
            self.grab_intervals.append(t - last_grab)
            last_grab = t
            if current != previous:
                if not self.screen.caret_only(previous, current):
                    last_change = t
                previous = current
            if ready_at is None and ready():
                ready_at = t
            if last_change is not None and ready_at is not None and t - max(last_change, ready_at) >= quiet:
                self.cursor_seen = self.cursor_shapes()
                self.cursor_kept = self.cursor_held()
                return last_change - start
            if t > end:
                self.cursor_seen = self.cursor_shapes()
                self.cursor_kept = self.cursor_held()
                return None if last_change is None else last_change - start
            time.sleep(0.0005)

    def idle(self):
        """Waits for the screen to settle after an untimed step."""
        self.settle(now_ms(), timeout=self.args.quiet / 1000.0 * 4)


class Editor:
    """The grid editor's controls as the keyboard and mouse reach them.

    The band's fields and buttons are reached through the window's Tab
    chain, counted backwards from the grid (which has the focus after the
    grid is clicked): replace field, find field, set, seam, step, the Find /
    Replace button, Material Summary, Apply Yield Zone. Extend CHAIN when the
    window gains focusable controls."""

    CHAIN = ["replace", "find", "set", "seam", "step", "findReplace", "summary", "yieldZone"]

    def __init__(self, session, window):
        self.s = session
        self.window = window
        self.legend = None
        self.overview = None

    def locate_docks(self):
        """Finds the legend's rows and the overview on the screen. The
        docks sit at the window's right edge, each as wide as its content:
        the legend's code column is found by the colours of its first two
        rows (the codes 'A' and 'B' of the generated model), the overview
        as the coloured block in the lower right corner of the window.
        False when they are not there (closed, or a program without them)."""
        x, y, w, h = self.s.geometry(self.window)
        right = min(x + w, self.s.screen.width) - 1
        bottom = min(y + h, self.s.screen.height) - 1
        image = self.s.screen.grab()
        pixel = lambda px, py: self.s.screen.pixel(image, px, py)
        self.legend = None
        for column in range(right - 200, max(x, right - 400), -1):
            reds = [py for py in range(y + h // 4, bottom) if pixel(column, py) == RED]
            oranges = [py for py in range(y + h // 4, bottom) if pixel(column, py) == ORANGE]
            if reds and oranges and 0 < oranges[0] - reds[0] < 40:
                # A row is as high as from the first red to the first orange.
                self.legend = (column, reds[0], oranges[0] - reds[0])
                break
        if self.legend is None:
            return False
        # The overview's lowest coloured row, above the editor's status line.
        row = bottom - 20
        span = []
        while row > y + h // 2 and not span:
            span = [px for px in range(right - 400, right) if pixel(px, row) in (RED, ORANGE, YELLOW)]
            if not span:
                row -= 4
        if not span:
            self.legend = None
            return False
        background = pixel(span[0] - 3, row)
        middle = (span[0] + span[-1]) // 2
        top = row
        while top > y and pixel(middle, top - 1) != background:
            top -= 1
        self.overview = (span[0], top, span[-1] - span[0] + 1, row - top + 1)
        return True

    def legend_row_point(self, row):
        column, first, height = self.legend
        return column, first + height * row + height // 2

    def overview_point(self, fx, fy):
        left, top, width, height = self.overview
        return left + width * fx, top + height * fy

    def grid_point(self, fx, fy):
        x, y, w, h = self.s.geometry(self.window)
        # The window may be larger than a small screen: only its part on the
        # screen can be clicked.
        w = min(w, self.s.screen.width - x)
        h = min(h, self.s.screen.height - y)
        if self.overview:
            # The docks take the right of the window, beside the grid.
            w = self.overview[0] - x - 30
        # The grid fills the window below the band and the tool strip, above
        # the status line; these fractions stay in it.
        return x + w * fx, y + h * (0.55 + 0.36 * fy)

    def focus_grid(self):
        self.s.move(*self.grid_point(0.95, 0.98))
        self.s.focus(self.window)
        # A click on a cell with the select tool moves the current cell there;
        # Ctrl+Home brings it back to the top left.
        self.s.button(True)
        self.s.button(False)
        time.sleep(0.05)
        self.s.key("ctrl+Home")
        self.s.idle()

    def reach(self, control):
        self.focus_grid()
        for _ in range(self.CHAIN.index(control) + 1):
            self.s.key("shift+Tab")
            time.sleep(0.03)
        self.s.idle()

    def zoom_back(self):
        """From the smallest cells (where Ctrl+= leads from the whole grid)
        back to the zoom a run starts at."""
        self.s.keys(*["ctrl+equal"] * (ZOOM_START - ZOOM_SMALLEST))
        self.s.idle()

    def choose_code(self, row):
        click(self.s, self.legend_row_point(row))
        self.s.idle()

    def menu(self, index, downs):
        """Opens menu `index` of the menu bar from the keyboard, its first
        item lit, and goes `downs` items down; returns before the item is
        chosen."""
        self.s.focus(self.window)
        self.s.key("Alt_L")  # Alt alone puts the keyboard in the menu bar
        time.sleep(0.1)
        for _ in range(index):
            self.s.key("Right")
        self.s.key("Down")
        time.sleep(0.1)
        for _ in range(downs):
            self.s.key("Down")
        self.s.idle()


def timed_key(combo, ready=None):
    def run(s, editor):
        return s.settle(s.key(combo, timed=True), ready)
    return run


def timed_space(s, editor):
    """A focused push button clicks when Space is let go."""
    press, release = s.key_events("space")
    s.send(press)
    time.sleep(0.03)
    start = s.stamp()
    s.send(release)
    return s.settle(start)


def drag(s, editor, points, pace=0.016, from_last_move=False, number=1):
    """Presses the button at the first point, moves through the others at
    the pace of a mouse (60 moves a second) and lets go at the last one.
    Timed from the release, or from the last move for a brush or a pan,
    whose release shows nothing new."""
    s.move(*points[0])
    time.sleep(0.05)
    s.button(True, number)
    for p in points[1:-1]:
        time.sleep(pace)
        s.move(*p)
    time.sleep(pace)
    if from_last_move:
        start = s.stamp()
    s.move(*points[-1])
    time.sleep(pace)
    if not from_last_move:
        start = s.stamp()
    s.button(False, number)
    return s.settle(start)


def click(s, point, timed_press=True):
    """A left click; timed from the press (the overview moves on it) or
    from the release (a table row is clicked on it)."""
    s.move(*point)
    time.sleep(0.05)
    start = s.stamp() if timed_press else None
    s.button(True)
    time.sleep(0.03)
    if not timed_press:
        start = s.stamp()
    s.button(False)
    return s.settle(start)


def pan(s, editor):
    a = editor.grid_point(0.7, 0.7)
    b = editor.grid_point(0.3, 0.2)
    points = [(a[0] + (b[0] - a[0]) * i / 20, a[1] + (b[1] - a[1]) * i / 20) for i in range(21)]
    return drag(s, editor, points, from_last_move=True, number=2)


def wheel_zoom(button):
    """One notch of the wheel with Ctrl held over the grid: 4 zooms in, 5
    out, anchored at the pointer."""
    def run(s, editor):
        s.move(*editor.grid_point(0.4, 0.4))
        time.sleep(0.05)
        ctrl = s.keycode("Control_L")
        s.send([(X.KeyPress, ctrl)])
        start = s.stamp()
        s.button(True, button)
        s.button(False, button)
        s.send([(X.KeyRelease, ctrl)])
        return s.settle(start)
    return run


def go_to_cell(s, editor):
    s.key("ctrl+g")
    s.find(lambda t: t == GO_TO_CELL_TITLE, timeout=10)
    s.idle()
    # The column field has the focus with its text selected; Tab selects
    # the row field's.
    s.keys("1", "5", "0", "0", "Tab", "1", "2", "0", "0")
    s.idle()
    start = s.key("Return", timed=True)
    return s.settle(start, lambda: not any(s.title(w) == GO_TO_CELL_TITLE for w in s.windows()))


def legend_row(row):
    def run(s, editor):
        return click(s, editor.legend_row_point(row), timed_press=False)
    return run


def overview_click(s, editor):
    return click(s, editor.overview_point(0.75, 0.75))


def overview_drag(s, editor):
    a = editor.overview_point(0.25, 0.25)
    b = editor.overview_point(0.6, 0.5)
    points = [(a[0] + (b[0] - a[0]) * i / 20, a[1] + (b[1] - a[1]) * i / 20) for i in range(21)]
    return drag(s, editor, points, from_last_move=True)


def stroke(s, editor):
    a = editor.grid_point(0.2, 0.3)
    b = editor.grid_point(0.7, 0.6)
    points = [(a[0] + (b[0] - a[0]) * i / 30, a[1] + (b[1] - a[1]) * i / 30) for i in range(31)]
    return drag(s, editor, points, from_last_move=True)


def rectangle(s, editor):
    a = editor.grid_point(0.1, 0.1)
    b = editor.grid_point(0.8, 0.9)
    return drag(s, editor, [a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), b])


def flood_fill(s, editor):
    s.move(*editor.grid_point(0.5, 0.5))
    time.sleep(0.05)
    start = s.stamp()
    s.button(True)
    s.button(False)
    return s.settle(start)


def copy_with_probe(s, editor):
    # Copying changes nothing on the screen. Ctrl+] right after it (a larger
    # brush: the "Brush:" label changes) is handled only once the copy is
    # done, so the label shows when the copy has finished.
    start = s.key("ctrl+c", timed=True)
    s.key("ctrl+bracketright")
    took = s.settle(start)
    seen, kept = s.cursor_seen, s.cursor_kept
    s.key("ctrl+bracketleft")
    s.idle()
    # The pointer's shapes are those of the copy, not of putting the brush back.
    s.cursor_seen, s.cursor_kept = seen, kept
    return took


def type_in(control, text):
    def run(s, editor):
        editor.reach(control)
        return s.settle(s.key(text, timed=True))
    return run


def menu_item(index, downs, quiet=None):
    """A menu item chosen with Return. The menu closes at once; an item that
    works a while before its result shows needs a longer quiet time."""
    def run(s, editor):
        editor.menu(index, downs)
        return s.settle(s.key("Return", timed=True), quiet=quiet)
    return run


def setup(*steps):
    """Untimed steps before an action: key combos, or ("reach", control)."""
    def run(s, editor):
        for step in steps:
            if isinstance(step, tuple):
                getattr(editor, step[0])(*step[1:])
            elif callable(step):
                step(s, editor)
            else:
                s.key(step)
                time.sleep(0.05)
        s.idle()
    return run


def yield_zone(s, editor):
    editor.reach("yieldZone")
    s.key("space")
    # The question names the zones; Yes is its default button.
    s.find(lambda t: t == QUESTION_TITLE, timeout=10)
    s.idle()
    return s.settle(s.key("Return", timed=True))


def find_replace(s, editor):
    editor.reach("replace")
    s.key("C")  # the field's text is selected on Tab: C replaces it
    s.key("ctrl+a")  # the whole seam, whichever control has the focus
    s.idle()
    for _ in range(Editor.CHAIN.index("findReplace") - Editor.CHAIN.index("replace")):
        s.key("shift+Tab")
        time.sleep(0.03)
    s.idle()
    return timed_space(s, editor)


# The actions in the order one run goes through them: (name, before, timed,
# after). "before" and "after" are untimed steps that set up the action and
# put the editor back for the next one. The seam is the generated pattern
# at the start; "type over" makes it all 'B', the paint code is 'A'.
ACTIONS = [
    ("select all", setup(("focus_grid",)), timed_key("ctrl+a"), None),
    ("copy (whole seam)", None, copy_with_probe, None),
    ("type over whole seam", None, timed_key("B"), None),
    ("undo", None, timed_key("ctrl+z"), None),
    ("redo", None, timed_key("ctrl+y"), None),
    ("brush stroke", setup(("focus_grid",), "ctrl+2"), stroke, setup("ctrl+z")),
    ("rectangle fill", setup("ctrl+3"), rectangle, setup("ctrl+z")),
    ("flood fill (whole seam)", setup("ctrl+5"), flood_fill, setup("ctrl+z", "ctrl+1")),
    ("paste (whole seam)", setup(("focus_grid",), "ctrl+a"), timed_key("ctrl+v"), None),
    ("find/replace A->C", None, find_replace, setup(("focus_grid",), "ctrl+z")),
    ("yield zones", None, yield_zone, setup(("focus_grid",), "ctrl+z")),
    # Writing the files shows nothing until "Modified:" turns to "No".
    ("Save Grid", None, menu_item(0, 4, quiet=2000), None),
    ("seam switch", None, type_in("seam", "2"), None),
    ("step switch", None, type_in("step", "2"), None),
]

# The views of the whole plan, timed when the legend and overview docks are
# open (a program from before the views has neither). The editor opens at
# the zoom it was left at, so every run ends these at the zoom it began with
# (ZOOM_START).
VIEW_ACTIONS = [
    ("zoom in (Ctrl+=)", setup(("focus_grid",)), timed_key("ctrl+equal"), None),
    ("zoom out (Ctrl+-)", None, timed_key("ctrl+minus"), None),
    ("zoom in (Ctrl+wheel)", None, wheel_zoom(4), None),
    ("zoom out (Ctrl+wheel)", None, wheel_zoom(5), None),
    ("Whole Grid (Ctrl+0)", setup(("focus_grid",)), timed_key("ctrl+0"), None),
    ("back from Whole Grid (Ctrl+=)", None, timed_key("ctrl+equal"), setup(("zoom_back",))),
    ("Go to Cell", setup(("focus_grid",)), go_to_cell, None),
    ("pan (middle drag)", None, pan, None),
    ("legend row click", None, legend_row(1), setup(("choose_code", 0))),
    ("overview click", None, overview_click, None),
    ("overview drag", None, overview_drag, setup(("focus_grid",))),
]


def open_model(s, main):
    s.focus(main)
    s.key("ctrl+o")
    dialog = s.find(lambda t: t == "Open", timeout=20)
    # The file name field completes the path from the folders' listings,
    # which the dialog reads in the background, in a list that pops up
    # under the field. A Return while the list is up goes to the list:
    # with a late listing its chosen entry is a folder of the path, and the
    # dialog opens that folder, empties the field and stays. So the list is
    # closed (Escape, which with a list up closes only the list) before the
    # Return, and the path is typed again when the dialog stayed.
    for attempt in range(4):
        s.focus(dialog)
        s.key("ctrl+a")
        for ch in s.args.model:
            s.key({"/": "slash", ".": "period", "_": "underscore", "-": "minus"}.get(ch, ch))
        s.settle(now_ms(), quiet=1000)
        if s.popups():
            s.key("Escape")
            s.idle()
        s.key("Return")
        try:
            s.gone(lambda t: t == "Open", timeout=10)
            break
        except RuntimeError:
            if attempt == 3:
                raise
    # Reading the model ends with a message box, titled with the program's
    # name; by then the main window's title names the file.
    name = os.path.basename(s.args.model)
    s.find(lambda t: name in t and t.endswith(MAIN_TITLE_SUFFIX), timeout=600)
    box = lambda t: t.startswith(MAIN_TITLE_SUFFIX) and " - " not in t
    s.focus(s.find(box, timeout=600))
    s.idle()
    s.key("Return")
    s.gone(box, timeout=30)
    s.idle()


def open_editor(s, main):
    s.focus(main)
    s.key("alt+g")
    time.sleep(0.3)
    s.idle()
    start = s.key("Return", timed=True)
    ready = lambda: any(s.title(w) == EDITOR_TITLE for w in s.windows())
    took = s.settle(start, ready, timeout=120)
    return took, s.find(lambda t: t == EDITOR_TITLE)


def close_editor(s, editor):
    editor.menu(0, 6)  # Grid > Exit
    s.key("Return")
    try:
        s.gone(lambda t: t == EDITOR_TITLE, timeout=10)
    except RuntimeError:
        s.key("n")  # a save question: the changes are dropped
        s.gone(lambda t: t == EDITOR_TITLE, timeout=30)
    s.idle()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--display", required=True)
    parser.add_argument("--framebuffer", required=True)
    parser.add_argument("--model", required=True)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--home", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--quiet", type=float, default=250.0)
    parser.add_argument("--shots", default="")
    args = parser.parse_args()

    env = dict(os.environ, DISPLAY=args.display, HOME=args.home, XDG_CONFIG_HOME=args.home + "/config")
    program = subprocess.Popen([args.binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        s = Session(args)
        main_window = s.find(lambda t: t.endswith(MAIN_TITLE_SUFFIX))
        s.idle()
        open_model(s, main_window)
        main_window = s.find(lambda t: t.endswith(MAIN_TITLE_SUFFIX))

        names = ["open editor"] + [a[0] for a in ACTIONS + VIEW_ACTIONS]
        times = {n: [] for n in names}
        shapes = {n: set() for n in names}
        kept = {n: 0 for n in names}
        s.watch_cursor()
        for run in range(args.runs):
            took, window = open_editor(s, main_window)
            times["open editor"].append(took)
            shapes["open editor"].update(s.cursor_seen)
            kept["open editor"] = max(kept["open editor"], s.cursor_kept)
            editor = Editor(s, window)
            s.idle()
            docks = editor.locate_docks()
            for name, before, timed, after in ACTIONS + (VIEW_ACTIONS if docks else []):
                if before:
                    before(s, editor)
                took = timed(s, editor)
                times[name].append(took)
                shapes[name].update(s.cursor_seen)
                kept[name] = max(kept[name], s.cursor_kept)
                if args.shots:
                    s.screen.save("%s/run%d_%s.xwd" % (args.shots, run + 1, name.split()[0].replace("/", "")))
                if after:
                    after(s, editor)
            close_editor(s, editor)
            print("run %d of %d done" % (run + 1, args.runs), file=sys.stderr, flush=True)

        grabs = sorted(s.grab_intervals)
        print("Screen %dx%d; grab every %.1f ms (median; 90th percentile %.1f ms); settled = unchanged for %.0f ms"
              % (s.screen.width, s.screen.height, statistics.median(grabs), grabs[int(len(grabs) * 0.9)], args.quiet))
        print()
        print("| action | median ms | max ms | runs | pointer shapes | shape held ms |")
        print("|---|---:|---:|---:|---|---:|")
        for n in names:
            seen = ", ".join(str(c) for c in sorted(shapes[n]))
            seen = "%s | %s" % (seen, kept[n] if shapes[n] else "")
            valid = [t for t in times[n] if t is not None]
            if not times[n]:
                print("| %s | not timed: no legend and overview docks | | 0 | | |" % n)
                continue
            if not valid:
                print("| %s | no change seen | | %d | %s |" % (n, len(times[n]), seen))
                continue
            print("| %s | %.0f | %.0f | %d | %s |" % (n, statistics.median(valid), max(valid), len(valid), seen))
        print()
        print("Pointer shapes: the ones the pointer took between an action's event and the screen settling, "
              "numbered in order of first appearance" + (" (images in %s/cursorN.ppm)" % args.shots if args.shots else ""))
        if args.shots:
            for serial, (width, height, pixels) in s.cursor_images.items():
                save_cursor("%s/cursor%d.ppm" % (args.shots, s.cursors[serial]), width, height, pixels)
    except Exception:
        if args.shots:
            s.screen.save(args.shots + "/failure.xwd")
        raise
    finally:
        program.terminate()
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    main()
