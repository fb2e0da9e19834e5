#!/usr/bin/env python3
"""Transcribes the member tables of the checked-call wrappers into data/wrappers.tsv.

Usage: transcribe_wrappers.py REFERENCE.md [...] [--annotations FILE] [--out FILE]

The reference documents list every wrapper as one table row of the uniform grammar
    | `TestedFunction` | inputs | expected values | tolerance | notes |
under a bold heading that names the tested library. The rows are written in document order,
one line each, with the library's registry index; a committed annotation file mends the rows
whose text is irregular (see data/wrapper_annotations.tsv). Nobody edits the TSV by hand.
"""
import argparse
import re
import sys

# Library names in the headings -> (registry index, name of the catalogue).
LIBRARIES = [
    ("KPBET_UI", 17), ("KPZEBLIB", 2), ("Steel_UI", 22), ("KPEXT", 4), ("KPPRF", 0), ("KPUTL", 1),
    ("KPIO", 3), ("KDFRM", 10), ("VRMFC", 11), ("KPLIB", 12), ("KPBEL", 14), ("KPGEW", 15),
    ("KPBET", 16), ("KPHRV", 18), ("KPSTL", 21),
]

ROW = re.compile(r"^\| `([A-Za-z0-9_]+)` \|(.*)\|(.*)\|(.*)\|(.*)\|\s*$")
HEADING = re.compile(r"^\*\*(.+)\*\*\s*$")
PART = re.compile(r"^# Part [0-9.]+: (.*)$")


def library_of(heading):
    text = heading.replace("`", "")
    for name, index in LIBRARIES:
        if re.search(r"\b" + re.escape(name) + r"\b", text):
            return index
    return None


def plain_notes(text):
    """The notes without cross-references into the reference documents' own numbering."""
    text = re.sub(r"\s*\(Part [0-9.]+(?: step [0-9]+)?\)", "", text)
    return re.sub(r",\s*Part [0-9.]+(?: step [0-9]+)?", "", text)


def load_annotations(path):
    notes = {}
    if not path:
        return notes
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, field, value = (line.split("\t") + ["", ""])[:3]
            notes.setdefault(name, []).append((field, value))
    return notes


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("docs", nargs="+")
    ap.add_argument("--annotations")
    ap.add_argument("--out", default="-")
    a = ap.parse_args()
    annotations = load_annotations(a.annotations)
    rows = []
    seen = set()
    for doc in a.docs:
        in_wrappers = False
        lib = None
        with open(doc, encoding="utf-8") as f:
            for line in f:
                m = PART.match(line)
                if m:
                    in_wrappers = m.group(1).startswith("Test-call wrappers")
                    lib = None
                    continue
                if not in_wrappers:
                    continue
                m = HEADING.match(line)
                if m:
                    lib = library_of(m.group(1))
                    continue
                m = ROW.match(line)
                if not m or lib is None:
                    continue
                name = m.group(1)
                if name in seen:
                    sys.exit("twice: " + name)
                seen.add(name)
                fields = {
                    "lib": str(lib), "name": name,
                    "inputs": m.group(2).strip(), "expected": m.group(3).strip(),
                    "tol": m.group(4).strip(), "notes": plain_notes(m.group(5).strip()),
                }
                for field, value in annotations.get(name, []):
                    if field == "lib":
                        fields["lib"] = value
                    elif field == "notes+":
                        fields["notes"] = (fields["notes"] + "; " + value).strip("; ")
                    else:
                        fields[field] = value
                rows.append(fields)
    unused = set(annotations) - seen
    if unused:
        sys.exit("annotations of unknown rows: " + ", ".join(sorted(unused)))
    out = sys.stdout if a.out == "-" else open(a.out, "w", encoding="utf-8")
    out.write("# lib\tname\tinputs\texpected\ttol\tnotes\n")
    for r in rows:
        out.write("\t".join(r[k].replace("\t", " ") for k in ("lib", "name", "inputs", "expected", "tol", "notes")) + "\n")
    print("%d rows" % len(rows), file=sys.stderr)


if __name__ == "__main__":
    main()
