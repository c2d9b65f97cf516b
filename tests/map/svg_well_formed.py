"""The SVG map of a batch parses as XML whatever bytes its titles hold, and
reads back with every dot where its point is and every title as its text,
with the replacements the writer promises.

Usage: python3 svg_well_formed.py SVG_SAMPLE
"""
import random
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

SAMPLE = sys.argv.pop(1)
SVG = "{http://www.w3.org/2000/svg}"


def expected_title(data):
    """The text a title must read back as: each well-formed UTF-8 character
    kept, each other byte U+FFFD; controls but tab, LF and CR as their
    pictures, DEL as U+2421, U+FFFE and U+FFFF as U+FFFD."""
    out = []
    i = 0
    while i < len(data):
        lead = data[i]
        size = 1 if lead < 0x80 else 2 if 0xC2 <= lead <= 0xDF else \
            3 if 0xE0 <= lead <= 0xEF else 4 if 0xF0 <= lead <= 0xF4 else 0
        try:
            char = data[i:i + size].decode("utf-8") if size else None
        except UnicodeDecodeError:
            char = None
        if char is None or len(data[i:i + size]) < size:
            out.append("\ufffd")
            i += 1
            continue
        i += size
        code = ord(char)
        if code < 0x20 and char not in "\t\n\r":
            char = chr(0x2400 + code)
        elif code == 0x7F:
            char = "\u2421"
        elif code in (0xFFFE, 0xFFFF):
            char = "\ufffd"
        out.append(char)
    return "".join(out)


HOSTILE = [
    b"51.5074, -0.1278",
    b"</title></circle><script>alert(1)</script>",
    b"]]><!-- & &amp; &#0; \"quoted\" 'single'",
    bytes(range(0, 0x20)) + b"\x7f",
    b"tab\there\r\nnext line",
    b"\xff\xfe\x80\xc0\xaf\xe2\x82\xed\xa0\x80\xf4\x90\x80\x80",
    "51°30′26″N é € \U0001F600 \u0085".encode(),
    "\ufffe\uffff".encode("utf-8", "surrogatepass"),
    b"",
]


def run(rows):
    lines = "".join("-\n" if row is None else "%r %r %s\n" % (row[0], row[1], row[2].hex())
                    for row in rows)
    result = subprocess.run([SAMPLE], input=lines.encode(), capture_output=True, check=True)
    return ET.fromstring(result.stdout)


class WellFormed(unittest.TestCase):
    def test_hostile_titles_read_back(self):
        rows = [(530034.0 + k, 180403.25, title) for k, title in enumerate(HOSTILE)]
        svg = run(rows + [None, (-5.0, 10.0, b"west of the grid")])
        self.assertEqual(svg.get("viewBox"), "0 0 700000 1300000")
        dots = svg.findall(".//%scircle" % SVG)
        self.assertEqual(len(dots), len(rows))
        for dot, (east, north, title) in zip(dots, rows):
            self.assertEqual(float(dot.get("cx")), east)
            self.assertEqual(dot.get("cy"), "1119596.75")
            self.assertEqual(dot.find(SVG + "title").text or "", expected_title(title))
        legend = [t.text for t in svg.iter(SVG + "text")][-2:]
        self.assertEqual(legend, ["%d rows drawn" % len(rows),
                                  "2 rows outside the National Grid, not drawn"])

    def test_random_bytes(self):
        generator = random.Random(17)
        rows = []
        for k in range(300):
            title = bytes(generator.randrange(256) for _ in range(generator.randrange(40)))
            rows.append((generator.randrange(700000) + 0.5, float(generator.randrange(1300000)),
                         title))
        svg = run(rows)
        for dot, (east, north, title) in zip(svg.findall(".//%scircle" % SVG), rows):
            self.assertEqual(float(dot.get("cx")), east)
            self.assertEqual(float(dot.get("cy")), 1300000 - north)
            self.assertEqual(dot.find(SVG + "title").text or "", expected_title(title))


if __name__ == "__main__":
    unittest.main()
