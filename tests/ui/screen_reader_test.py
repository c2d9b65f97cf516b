"""The running window as a screen reader finds it through AT-SPI: every value
read with its text and a name that says what it is, entry fields that say
what to type, the pickers' names, "NGR ERROR" while shown, the reason of a
refused paste, the About box, the map and what it marks; and typing,
clicking and the keyboard through the accessibility registry.

Usage (in an X session, inside a D-Bus session of its own):
  dbus-run-session -- python3 screen_reader_test.py ZORIDIVOD CONVERTER_SCRIPT
"""
import os
import re
import subprocess
import sys
import time
import unittest
import warnings

# pyatspi 2.46 still calls the Atspi functions it has deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)

import pyatspi  # noqa: E402

PROGRAM, CONVERTER_SCRIPT = sys.argv[1:3]

CONTROL_MASK = 1 << 2
ALT_MASK = 1 << 3
KEY_END = 0xFF57
KEY_BACKSPACE = 0xFF08
KEY_Q = 0x71
KEY_A = 0x61
KEY_C = 0x63
KEY_V = 0x76
KEY_M = 0x6D
KEY_RETURN = 0xFF0D
KEY_ESCAPE = 0xFF1B


def read_catalogue():
    """Name, kind, description and hint of every field, from the catalogue."""
    text = subprocess.run([CONVERTER_SCRIPT, "--catalogue"], text=True, capture_output=True,
                          check=True).stdout
    fields = {}
    for line in text.splitlines():
        name, kind, description, hint = line.split("\t")
        fields[name] = {"kind": kind, "description": description, "hint": hint}
    return fields


FIELDS = read_catalogue()
OUTPUT_KINDS = ("ReadOnly", "Open", "ValueLabel")


def model_texts(script):
    """Every field's text as the window model gives it after `script`."""
    dump = subprocess.run([CONVERTER_SCRIPT, "-"], input=script + "dump\n", text=True,
                          capture_output=True, check=True).stdout
    texts = {}
    for line in dump.splitlines():
        m = re.match(r'(\w+) "((?:[^"\\]|\\.)*)"', line)
        if m:
            texts[m.group(1)] = m.group(2).replace('\\"', '"').replace("\\\\", "\\")
    return texts


def wait_for(condition, seconds=10.0, what="condition"):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def keys(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)


def key(keysym, modifiers=0):
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_UNLOCKMODIFIERS)


class ScreenReader(unittest.TestCase):
    def setUp(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.process = subprocess.Popen([PROGRAM], env=env)
        self.app = wait_for(self.find_app, 30, "the window in the accessibility tree")
        self.frame = wait_for(lambda: next((c for c in self.app if c is not None and showing(c)),
                                           None), 10, "the window shown")

    def tearDown(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=10)

    def find_app(self):
        if self.process.poll() is not None:
            self.fail("the program ended with status %d before it was in the tree"
                      % self.process.returncode)
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "zoridivod" and app.get_process_id() == self.process.pid:
                return app
        return None

    def field(self, name):
        """The node of a field of the window, found by what it says it is."""
        description = FIELDS[name]["description"]
        found = [n for n in walk(self.frame) if n.name == description]
        self.assertEqual(len(found), 1, "one node named %r" % description)
        return found[0]

    def click(self, node):
        """Clicks into the middle of a field and waits for its focus."""
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1c")
        wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 5, node.name + " focused")

    def type_over(self, name, text):
        """Clicks into the field, deletes its text by keys and types `text`."""
        node = self.field(name)
        self.click(node)
        key(KEY_END)
        for _ in range(len(text_of(node))):
            key(KEY_BACKSPACE)
        keys(text)
        wait_for(lambda: text_of(node) == text, 5, "%s to read %r" % (name, text))

    def expect_outputs(self, model):
        for name, row in FIELDS.items():
            if row["kind"] in OUTPUT_KINDS:
                node = self.field(name)
                self.assertEqual(text_of(node), model[name], name)
                self.assertEqual(node.description, row["hint"], name)

    def test_every_output_is_read_with_its_value_and_what_it_is(self):
        self.assertEqual(text_of(self.field("Label3")), "471764.56")
        self.assertEqual(self.field("Label3").getRoleName(), "label")
        self.expect_outputs(model_texts(""))

    def test_a_typed_position_is_read_back(self):
        self.type_over("Lat", "51.5074")
        self.type_over("Lon", "-0.1278")
        text2 = self.field("Text2")
        wait_for(lambda: text_of(text2) == "51.5068896", 5, "the OSGB36 latitude")
        self.type_over("NGRletin", "TQ")
        self.type_over("NGRein", "30034")
        self.type_over("NGRnin", "80403")
        wait_for(lambda: text_of(self.field("Label17")) == "530034", 5, "the typed easting")
        self.expect_outputs(model_texts('type Lat "51.5074"\ntype Lon "-0.1278"\n'
                                        'type NGRletin "TQ"\ntype NGRein "30034"\n'
                                        'type NGRnin "80403"\n'))

    def test_entry_fields_say_what_to_type_and_the_pickers_are_named(self):
        for name, row in FIELDS.items():
            if row["kind"] == "Entry":
                node = self.field(name)
                self.assertEqual(node.getRoleName(), "text", name)
                self.assertEqual(node.description, row["hint"], name)
                self.assertIn(" to ", node.description, name)
        for name, description, shown in (("N_S", "Latitude hemisphere", "N"),
                                         ("E_W", "Longitude hemisphere", "W")):
            node = self.field(name)
            self.assertEqual(node.name, description)
            self.assertEqual(node.getRoleName(), "combo box")
            self.assertEqual(text_of(node), shown)

    def test_ngr_error_is_in_the_tree_while_shown(self):
        error = self.field("Error1")
        letters = self.field("NGRletin")
        self.assertFalse(showing(error))
        self.assertFalse(letters.description.startswith("NGR ERROR"))
        self.type_over("NGRletin", "TI")
        wait_for(lambda: showing(error), 5, "NGR ERROR shown")
        self.assertEqual(text_of(error), "NGR ERROR")
        self.assertTrue(letters.description.startswith("NGR ERROR: "), letters.description)
        self.assertTrue(letters.description.endswith(FIELDS["NGRletin"]["hint"]))
        self.type_over("NGRletin", "TQ")
        wait_for(lambda: not showing(error), 5, "NGR ERROR hidden")
        self.assertEqual(letters.description, FIELDS["NGRletin"]["hint"])

    def test_a_refused_paste_says_why_in_the_field(self):
        # The text reaches the clipboard from the window itself: typed into
        # Lat, which takes any text, and copied.
        refused = "51 75 0 N 0 7 39 W"
        self.type_over("Lat", refused)
        key(KEY_A, CONTROL_MASK)
        key(KEY_C, CONTROL_MASK)
        into = self.field("NGRein")
        hint = FIELDS["NGRein"]["hint"]
        self.assertEqual(into.description, hint)
        self.click(into)
        key(KEY_A, CONTROL_MASK)
        key(KEY_V, CONTROL_MASK)
        notice = "Not a position: 75 minutes"
        wait_for(lambda: into.description.startswith(notice), 5, "the reason in the description")
        self.assertEqual(into.description, notice + ". " + hint)
        self.assertEqual(text_of(into), "00000")
        # The tooltip that shows it is in the tree too, which a screen reader
        # announces as it appears.
        tip = wait_for(lambda: next((n for n in walk(self.app)
                                     if n.getRoleName() == "tool tip" and showing(n)), None),
                       5, "the tooltip")
        self.assertEqual(tip.name or text_of(tip), notice)
        # The next key in the field ends the notice.
        key(KEY_END)
        wait_for(lambda: into.description == hint, 5, "the field's own description again")

    def test_the_about_box_is_read_and_closed(self):
        key(KEY_A, ALT_MASK)
        box = wait_for(lambda: next((c for c in self.app if c is not None and c.name == "Converter"
                                     and showing(c)), None), 10, "the About box")
        texts = [n.name for n in walk(box)] + [text_of(n) or "" for n in walk(box)]
        self.assertTrue(any("Za-zadovezu Zoridivod" in t and "National Grid references" in t
                            for t in texts), texts)
        ok = next(n for n in walk(box) if n.getRoleName() == "push button" and n.name == "OK")
        action = ok.queryAction()
        action.doAction(next(i for i in range(action.nActions)
                             if action.getName(i) in ("Press", "press", "click")))
        wait_for(lambda: not any(c is not None and c.name == "Converter" and showing(c)
                                 for c in self.app), 10, "the About box closed")

    def test_the_map_is_found_by_name_and_reads_what_it_marks(self):
        self.click(self.field("LaDeg"))
        key(KEY_M, CONTROL_MASK)
        node = wait_for(lambda: next((n for c in self.app if c is not None and c != self.frame
                                      and showing(c) for n in walk(c) if n.name == "Map"), None),
                        10, "the map's window and the map in it")
        wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 5, "the map focused")
        self.assertEqual(node.description,
                         "Forward position: WGS84 50.0000000 -1.0000000; "
                         "Eastings 471764.56 Northings 11571.32; NGR SZ 71764 11571")
        # Typed into the converter window, read from the map.
        self.type_over("NGRletin", "TQ")
        self.type_over("NGRein", "300")
        self.type_over("NGRnin", "804")
        wait_for(lambda: "Reverse position: NGR TQ 300 804, a 100 m square; "
                 "Eastings 530000 Northings 0180400; WGS84 " in node.description,
                 5, "the reverse position read")
        self.type_over("NGRletin", "TI")
        wait_for(lambda: node.description.endswith(". NGR ERROR"), 5, "the note read")
        self.assertNotIn("Reverse position", node.description)
        # Back to the map by the keyboard; Enter enters the reference under
        # its crosshair.
        key(KEY_M, CONTROL_MASK)
        wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 5, "the map focused")
        key(KEY_RETURN)
        wait_for(lambda: text_of(self.field("NGRletin")) != "TI", 5, "a reference entered")
        key(KEY_ESCAPE)
        wait_for(lambda: not showing(node), 5, "the map closed")

    def test_ctrl_q_closes_the_window_and_ends_the_program(self):
        key(KEY_Q, CONTROL_MASK)
        self.assertEqual(self.process.wait(timeout=10), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
