#!/usr/bin/env python3
"""Writes a mixed input for zoridivod-convert: every form of position it
reads, positions off the grid, lines that fail and lines that are no
position, in a fixed pseudo-random order.

Usage: make-mixed-input.py LINES [--table] [--seed N] > FILE

Without --table each line is one position text (decimal and D/M/S pairs in
their forms, grid references, eastings and northings for --en, and bad
lines). With --table each record is a CSV row "id,lat,lon,position,note":
fields 2 and 3 hold a latitude and longitude (or an easting and northing),
field 4 a whole position, and some fields are quoted with commas, quotes
and line feeds. Comparing two builds' rows over such a file shows whether a
change moved any text.
"""
import random
import sys

SQUARES = ["SV", "SW", "SX", "SY", "SZ", "TV", "SR", "SS", "ST", "SU", "TQ", "TR", "SM", "SN",
           "SO", "SP", "TL", "TM", "SH", "SJ", "SK", "TF", "TG", "SC", "SD", "SE", "TA", "NX",
           "NY", "NZ", "OV", "NR", "NS", "NT", "NL", "NM", "NN", "NO", "NF", "NG", "NH", "NJ",
           "NK", "NA", "NB", "NC", "ND", "HW", "HY", "HZ", "HT", "HU", "HP", "JA", "OA"]
REJECTED = ["SI", "AB", "ZZ", "XY", "OI", "S1", "T ", "NI", "hI"]
BAD = ["", "hello", "51.5", "51.5074, -0.1278 extra", "N 51", "TQ", "TQ 123 45 67",
       "51 30 26.6 N", "0 7 39 W", "1e400, 1", "51.5, 1e400", "--5, 3", "51.5,,-0.1",
       "\u00a0\u00a0", "51.5074,\t-0.1278;", "12 34 56 78 90 12 34", "90.1, 0", "0, 180.5",
       "51 60 0 N 0 0 0 W", "51 30 60 N 0 0 0 W", "SU 1234 567", "SU 12e3 45", "\u200b"]


def fixed(value, decimals):
    return "%.*f" % (decimals, value)


def decimal_pair(r):
    lat = r.uniform(-5.0, 75.0) if r.random() < 0.1 else r.uniform(48.5, 62.0)
    lon = r.uniform(-40.0, 40.0) if r.random() < 0.1 else r.uniform(-10.0, 3.5)
    la = fixed(abs(lat), r.randint(0, 9))
    lo = fixed(abs(lon), r.randint(0, 9))
    lat_text = ("-" if lat < 0 else "") + la
    lon_text = ("-" if lon < 0 else "") + lo
    ns = "S" if lat < 0 else "N"
    ew = "W" if lon < 0 else "E"
    return r.choice([
        lat_text + ", " + lon_text, lat_text + " " + lon_text, lat_text + ";" + lon_text,
        lat_text + "\t" + lon_text, la + ns + " " + lo + ew, ns + la + " " + ew + lo,
        la + "\u00b0 " + ns + ", " + lo + "\u00b0 " + ew, "+" + la + ", " + lon_text,
    ])


def dms_pair(r):
    la_deg = str(r.randint(-2, 70))
    lo_deg = str(r.randint(0, 12))
    west = r.random() < 0.7
    ew = "W" if west else "E"
    if r.random() < 0.75:
        la_min, lo_min = str(r.randint(0, 59)).zfill(r.choice([1, 2])), str(r.randint(0, 59))
        la_sec = fixed(r.uniform(0, 59.999), r.randint(0, 4))
        lo_sec = fixed(r.uniform(0, 59.999), r.randint(0, 4))
        la, lo = (la_deg, la_min, la_sec), (lo_deg, lo_min, lo_sec)
        signs = "%s\u00b0%s'%s\""
    else:
        la = (la_deg, fixed(r.uniform(0, 59.9), r.randint(1, 6)))
        lo = (lo_deg, fixed(r.uniform(0, 59.9), r.randint(1, 6)))
        signs = "%s\u00b0%s'"
    numbers = " ".join
    form = r.randint(0, 4)
    if form == 0:
        return (signs % la) + "N " + (signs % lo) + ew
    if form == 1:
        return numbers(la) + " N " + numbers(lo) + " " + ew
    if form == 2:
        return "N " + numbers(la) + ", " + ew + " " + numbers(lo)
    if form == 3:
        return numbers(la) + " " + ("-" if west else "") + numbers(lo)
    return numbers(la) + " S " + numbers(lo) + " " + ew


def figures(r, count):
    return "".join(str(r.randint(0, 9)) for _ in range(count))


def grid_reference(r):
    letters = r.choice(REJECTED) if r.random() < 0.08 else r.choice(SQUARES)
    if r.random() < 0.3:
        letters = letters.lower() if r.random() < 0.5 else letters[0] + letters[1].lower()
    if r.random() < 0.5:
        return "%s %s %s" % (letters, figures(r, r.randint(1, 5)), figures(r, r.randint(1, 5)))
    half = r.randint(1, 5)
    return letters + r.choice(["", " "]) + figures(r, half) + figures(r, half)


def easting_northing(r):
    e = r.uniform(-1000, 1100000) if r.random() < 0.05 else r.uniform(0, 700000)
    n = r.uniform(-1000, 1600000) if r.random() < 0.05 else r.uniform(0, 1300000)
    decimals = r.choice([0, 0, 0, 1, 2, 3])
    return fixed(e, decimals) + r.choice([" ", ", ", "\t", ";"]) + fixed(n, decimals)


def line(r):
    k = r.random()
    if k < 0.3:
        return decimal_pair(r)
    if k < 0.55:
        return dms_pair(r)
    if k < 0.8:
        return grid_reference(r)
    if k < 0.92:
        return easting_northing(r)
    return r.choice(BAD)


def quoted(text):
    return '"' + text.replace('"', '""') + '"'


def field(text):
    return quoted(text) if any(c in text for c in ',"\n\r') else text


def record(r, i):
    k = r.random()
    if k < 0.45:
        lat = fixed(r.uniform(48.5, 62.0), r.randint(1, 8))
        lon = fixed(r.uniform(-10.0, 3.5), r.randint(1, 8))
    elif k < 0.6:
        lat = fixed(r.uniform(0, 700000), r.randint(0, 2))
        lon = fixed(r.uniform(0, 1300000), r.randint(0, 2))
    else:
        lat, lon = r.choice(BAD[:6]), r.choice(["", "-0.1", "x"])
    note = r.choice(["", "plain", 'say "hi"', "a, b", "two\nlines", "\u00e9t\u00e9"])
    fields = [str(i), lat, lon, line(r), note]
    if r.random() < 0.02:
        fields = fields[:r.randint(1, 3)]  # a short record
    return ",".join(field(f) for f in fields)


def main():
    args = sys.argv[1:]
    table = "--table" in args
    seed = 14
    if "--seed" in args:
        seed = int(args[args.index("--seed") + 1])
    count = int(next(a for a in args if a.isdigit()))
    r = random.Random(seed)
    out = sys.stdout
    out.reconfigure(newline="\n")
    if table:
        out.write("id,lat,lon,position,note\n")
    else:
        out.write("\ufeff")  # a byte-order mark, which the reader drops
    for i in range(count):
        end = "\r\n" if r.random() < 0.05 else "\n"
        out.write((record(r, i) if table else line(r)) + end)


if __name__ == "__main__":
    main()
