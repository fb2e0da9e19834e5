#!/usr/bin/env python3
"""Damages the bundled projects and runs each damaged copy through the unattended program.

    kplmt_sweep.py [--all] <kplmt_analyse> <work folder> <project> [<project> ...]

Damage, made the same on every run (a fixed seed):
  - truncation at several points (binary and XML projects);
  - bit flips (binary projects, which carry their check record), and random bytes under a check record that
    matches them (what a faulty writer would leave);
  - deleted attributes (XML projects: an attribute of each kind of record, one at a time);
  - extreme numbers (XML projects: a numeric attribute of each kind of record set to 1e300, -1e300, 1e15 or -1e15).
Without --all a fixed sample of the deletions and extreme numbers is made (the test run); with --all every
attribute kind with every extreme value.

A project whose concrete design runs is compared by its results and its concrete design (`--concrete`).

Each damaged copy must be refused with a message (exit code not 0, a "kplmt:" line on standard error), or be
analysed with results identical to those of the undamaged project, or be analysed with a warning ("kplmt: warning:")
of its own, one the undamaged project does not give, saying what changed. A copy that analyses to other results
without a word, or a run that ends in a signal or without a message, fails the sweep. Prints one line per failure
and a summary; exit 1 on any.
"""
import os
import random
import re
import subprocess
import sys
import zlib

EXTREEM = ["1e300", "-1e300", "1e15", "-1e15"]
# Attributes that name, describe or date the project: their loss or change is no other model.
TEKST = {"Description", "Project", "File", "Dimensions", "Date", "Time", "ProjectNr", "ElementDescription",
         "TemplateFileName", "Program", "ProgramVersion", "Reference", "PileSize", "DriveInLevel", "CutOffLevel",
         "Block", "ID"}


def run(prog, project, uit, beton):
    """The results text of a project, with its concrete design after it when `beton`."""
    ontwerp = uit + ".concrete"
    for f in (uit, ontwerp):
        if os.path.exists(f):
            os.remove(f)
    try:
        p = subprocess.run([prog, "--text=" + uit] + (["--concrete=" + ontwerp] if beton else []) + [project],
                           capture_output=True, text=True, errors="replace", timeout=120)
    except subprocess.TimeoutExpired:
        return None, "", ""
    tekst = ""
    if os.path.exists(uit):
        with open(uit, encoding="utf-8", errors="replace") as f:
            # the project's path is not part of the results
            tekst = re.sub(r'^project ".*"$', "project", f.read(), flags=re.M)
    if beton and os.path.exists(ontwerp):
        with open(ontwerp, encoding="utf-8", errors="replace") as f:
            tekst += f.read()
    return p.returncode, p.stderr, tekst


GETAL = re.compile(r"[-+]?\d+\.\d+e[-+]\d+")


def gelijk(a, b):
    """The same results: the same text, the numbers equal to 1e-6 of their size (rounding in the last digits,
    such as a rotation of 2e-23 against 2e-22 where the model's rotations are 1e-3, is no other model)."""
    if a == b:
        return True
    schaal = max([abs(float(v)) for v in GETAL.findall(a + b)] + [1e-300])

    def extremen(t):
        # The governing set of an extreme that two sets reach alike is a tie: rounding may choose either. An
        # extreme that is zero but for rounding (a deflection of 2e-18 m where the model's numbers reach 276) is
        # reached all along the beam: its position is no result either.
        regels = []
        for r in t.split("\n"):
            w = r.split()
            if len(w) == 9 and w[0] == "extreme":
                for i in (3, 6):
                    w[i + 2] = "#"
                    if abs(float(w[i])) <= 1e-12 * schaal:
                        w[i], w[i + 1] = "0.000000e+00", "#"
                r = " ".join(w)
            regels.append(r)
        return "\n".join(regels)

    a, b = extremen(a), extremen(b)
    if GETAL.sub("#", a) != GETAL.sub("#", b):
        return False
    x = [float(v) for v in GETAL.findall(a)]
    y = [float(v) for v in GETAL.findall(b)]
    return all(abs(p - q) <= 1e-6 * max(abs(p), abs(q)) + 1e-12 * schaal for p, q in zip(x, y))


def waarschuwingen(fout, pad):
    """The warning lines of a run, the project's path and name replaced, so that two copies compare."""
    stam = os.path.splitext(os.path.basename(pad))[0]
    return {r.replace(pad, "P").replace(stam, "P") for r in fout.splitlines() if "kplmt: warning:" in r}


def beoordeel(prog, pad, basis, basisWaarschuwingen, werk, beton):
    uit = os.path.join(werk, "sweep.results.txt")
    code, fout, tekst = run(prog, pad, uit, beton)
    if code is None:
        return "time-out"
    if code < 0:
        return "ended by signal %d" % -code
    if code != 0:
        return None if "kplmt:" in fout else "refused without a message (exit %d)" % code
    if gelijk(tekst, basis):
        return None
    # A warning of its own: one that the undamaged project gives too says nothing of the damage.
    if waarschuwingen(fout, pad) - basisWaarschuwingen:
        return None
    return "analysed as another model without a warning"


def schrijf(pad, data):
    with open(pad, "wb") as f:
        f.write(data)


def binair(data, rnd, alles):
    """Truncations and bit flips of a binary project."""
    n = len(data)
    for cut in sorted({n - 1, n - 3, n - 15, n - 16, n // 2, 200, 3, 0}):
        if 0 <= cut < n:
            yield "truncated at %d of %d" % (cut, n), data[:cut]
    for _ in range(24 if alles else 10):
        i = rnd.randrange(n)
        b = rnd.randrange(8)
        d = bytearray(data)
        d[i] ^= 1 << b
        yield "bit %d of byte %d flipped" % (b, i), bytes(d)
    # Random bytes under a check record that matches them (a faulty writer): the loader's and the input
    # check's ranges take over; such a copy must still be refused or analyse as before or say what changed.
    if n > 15 and data[-15] == 248 and data[-12:-8] == b"CRC1":
        inhoud = data[:-15]
        for _ in range(8 if alles else 4):
            i = rnd.randrange(len(inhoud) - 4)
            d = bytearray(inhoud)
            d[i:i + 4] = bytes(rnd.randrange(256) for _ in range(4))
            rec = b"CRC1" + len(d).to_bytes(4, "little") + (zlib.crc32(bytes(d)) & 0xFFFFFFFF).to_bytes(4, "little")
            yield "4 random bytes at %d under a matching check record" % i, bytes(d) + bytes([248, 12, 0]) + rec


def xml(data, rnd, alles):
    """Truncations, deleted attributes and extreme numbers of an XML project."""
    n = len(data)
    for cut in sorted({n - 1, n - 30, n // 2, n // 3, 100}):
        if 0 <= cut < n:
            yield "truncated at %d of %d" % (cut, n), data[:cut]
    tekst = data.decode("utf-8")
    # The first occurrence of every attribute of every kind of record.
    soorten = {}
    for el in re.finditer(r"<(\w+)\s([^>]*)>", tekst):
        for m in re.finditer(r'(\w+)="([^"]*)"', el.group(2)):
            sleutel = (el.group(1), m.group(1))
            if m.group(1) not in TEKST and sleutel not in soorten:
                soorten[sleutel] = (el.start(2) + m.start(), el.start(2) + m.end(), el.start(2) + m.start(2),
                                    el.start(2) + m.end(2), m.group(2))
    lijst = sorted(soorten.items(), key=lambda x: x[1][0])
    wissen = lijst if alles else rnd.sample(lijst, min(25, len(lijst)))
    for (el, attr), (a, b, _, _, _) in wissen:
        # the blank before the attribute goes with it
        yield "%s %s deleted" % (el, attr), (tekst[:a - 1] + tekst[b:]).encode()
    getallen = [x for x in lijst if re.fullmatch(r"-?\d+(\.\d+)?([eE][-+]?\d+)?", x[1][4])]
    keuze = [(x, w) for x in getallen for w in EXTREEM] if alles else \
        [(x, rnd.choice(EXTREEM)) for x in rnd.sample(getallen, min(40, len(getallen)))]
    for ((el, attr), (_, _, c, d, _)), w in keuze:
        yield "%s %s=%s" % (el, attr, w), (tekst[:c] + w + tekst[d:]).encode()


def main():
    args = sys.argv[1:]
    alles = bool(args) and args[0] == "--all"
    if alles:
        args = args[1:]
    if len(args) < 3:
        print(__doc__)
        return 2
    prog, werk = args[0], args[1]
    os.makedirs(werk, exist_ok=True)
    rnd = random.Random(79)
    fouten = 0
    totaal = 0
    for project in args[2:]:
        with open(project, "rb") as f:
            data = f.read()
        ext = ".xml" if data.lstrip().startswith(b"<") else ".lmw"
        heel = os.path.join(werk, "heel" + ext)
        schrijf(heel, data)
        # A project with the concrete check is compared by its concrete design too.
        beton = True
        code, fout, basis = run(prog, heel, os.path.join(werk, "heel.results.txt"), beton)
        if code != 0:
            beton = False
            code, fout, basis = run(prog, heel, os.path.join(werk, "heel.results.txt"), beton)
        if code != 0 or not basis:
            print("FAIL %s: the undamaged project does not analyse (exit %s): %s" % (project, code, fout.strip()))
            fouten += 1
            continue
        basisWaarschuwingen = waarschuwingen(fout, heel)
        beschadigingen = xml(data, rnd, alles) if ext == ".xml" else binair(data, rnd, alles)
        pad = os.path.join(werk, "beschadigd" + ext)
        for wat, kopie in beschadigingen:
            totaal += 1
            schrijf(pad, kopie)
            uitslag = beoordeel(prog, pad, basis, basisWaarschuwingen, werk, beton)
            if uitslag:
                fouten += 1
                print("FAIL %s: %s: %s" % (os.path.basename(project), wat, uitslag))
    print("sweep: %d damaged copies, %d failures" % (totaal, fouten))
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
