#!/usr/bin/env python3
"""Writes a converter-script of random user actions on the window, each
followed by a dump: typing and pasting into every field that takes text
(numbers in and out of range, letters, grid references, whole positions,
junk), picks of both pickers and choices of the transformation. Playing it
with two builds of converter-script and comparing their output shows
whether a change moved any field, colour, GridEast, GridNorth or the NGR
ERROR state.

Usage: make-random-edits.py ACTIONS [--seed N] [--no-ostn15] > FILE.scn
"""
import random
import sys

DEGREE_FIELDS = ["LaDeg", "LaMin", "LaSec", "LoDeg", "LoMin", "LoSec"]
OPEN_FIELDS = ["Lat", "Lon", "Text5", "Text6"]
REFERENCE_FIELDS = ["NGRletin", "NGRein", "NGRnin"]
LETTERS = ["SV", "TQ", "NN", "HP", "SI", "tq", "Nn", "ZZ", "S", "", "OV", "JM", "TG", "HU", "s "]
JUNK = ["", "-", ".", "abc", "1e3", "12e1", "+5", "--1", "0x1", "\u00a01", "1,5", "\u200b7", "99999999"]
POSITIONS = ["51.5074, -0.1278", "51 30 26.6 N 0 7 39 W", "TQ 30034 80403", "nn17",
             "51°30'26.6\"N", "0 7 39 W", "60 -20", "TQ 3003 804", "51.5 30 N 0 7 W"]


def number(r):
    kind = r.random()
    if kind < 0.5:
        return "%.*f" % (r.randint(0, 8), r.uniform(-100, 100))
    if kind < 0.8:
        return str(r.randint(-10, 200))
    return r.choice(JUNK)


def figures(r):
    return "".join(r.choice("0123456789") for _ in range(r.randint(0, 5))) if r.random() < 0.9 \
        else r.choice(JUNK)


def quoted(text):
    out = ""
    for c in text:
        if c in "\"\\":
            out += "\\" + c
        elif ord(c) < 0x20 or ord(c) > 0x7e:
            out += "\\u%04x" % ord(c)
        else:
            out += c
    return '"' + out + '"'


def action(r, ostn15):
    kind = r.random()
    if kind < 0.35:
        return "type %s %s" % (r.choice(DEGREE_FIELDS), quoted(number(r)))
    if kind < 0.5:
        field = r.choice(OPEN_FIELDS)
        return "type %s %s" % (field, quoted(number(r)))
    if kind < 0.62:
        return "type NGRletin %s" % quoted(r.choice(LETTERS))
    if kind < 0.8:
        return "type %s %s" % (r.choice(["NGRein", "NGRnin"]), quoted(figures(r)))
    if kind < 0.9:
        field = r.choice(DEGREE_FIELDS + OPEN_FIELDS + REFERENCE_FIELDS)
        return "paste %s %s" % (field, quoted(r.choice(POSITIONS + JUNK)))
    if kind < 0.97 or not ostn15:
        return "pick %s %d" % (r.choice(["N_S", "E_W"]), r.randint(0, 1))
    return "transform %s" % r.choice(["helmert", "ostn15"])


def main():
    args = sys.argv[1:]
    actions = int(args[0])
    seed = int(args[args.index("--seed") + 1]) if "--seed" in args else 22
    ostn15 = "--no-ostn15" not in args
    r = random.Random(seed)
    out = sys.stdout
    for i in range(actions):
        if i % 5000 == 0:
            out.write("new\n")
        out.write(action(r, ostn15) + "\ndump\n")


main()
