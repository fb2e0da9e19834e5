#!/usr/bin/env python3
"""Compiles the suite tables (data/<library>_suites.tsv) into the program.

Usage: generate_suites.py WRAPPERS_TSV OUT_CPP HANDWRITTEN_DIR DEVIATIONS_TSV SUITE_TSV [...]

Every row must name a function of the wrapper table and only the log names its wrapper takes (its
inputs, its expected values and "tol"), each of them; a row calling "@<procedure>" must name a
procedure of the same table or one registered by hand (RegisterProcedure("<name>", ...) in a source
under HANDWRITTEN_DIR); a row may also name a case written by hand (RegisterCaseProcedure("<name>", ...)). Anything else stops the build with the table's line, so a case is never
skipped at run time for a misspelt name. The deviation table is compiled in as its text; its rows
must name a library of the tables (a function without a wrapper is checked by the vector tests only).
"""
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_wrappers  # noqa: E402


def adapter_keys(row):
    """The log names a wrapper takes, and those a row may leave out (unnamed inputs, the tolerance)."""
    keys, optional = [], {"tol"}
    for ct, n, v, role in row.params():
        if role in ("in", "intext"):
            keys.append(row.log_in(v) if v.name else n)
            if not v.name:
                optional.add(n)
        elif role == "tol":
            keys.append("tol")
        else:
            keys.append("test_" + v.name)
    return keys, optional


def split_values(text):
    out = []
    for m in re.finditer(r'(\w+)=("[^"]*"|\S*)', text):
        out.append(m.group(1))
    return out


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def norm_mask(text, where):
    if text == "*":
        return "0xFFFFu"
    mask = 0
    for n in text.split(","):
        if not n.isdigit() or int(n) > 15:
            raise SystemExit("%s: bad norm list %r" % (where, text))
        mask |= 1 << int(n)
    return "0x%Xu" % mask


def main():
    wrappers_tsv, out_cpp, handwritten_dir, deviations_tsv = sys.argv[1:5]
    tables = sys.argv[5:]
    rows = {r.name: r for r in generate_wrappers.read_rows(wrappers_tsv)}
    keys = {name: adapter_keys(r) for name, r in rows.items()}
    handwritten, cases = set(), set()
    for src in glob.glob(os.path.join(handwritten_dir, "*.cpp")):
        code = open(src, encoding="utf-8").read()
        handwritten |= set(re.findall(r'RegisterProcedure\("(\w+)"', code))
        cases |= set(re.findall(r'RegisterCaseProcedure\("(\w+)"', code))

    errors = []
    entries = []
    for table in tables:
        library = os.path.basename(table).split("_suites")[0].upper()
        lines = open(table, encoding="utf-8").read().split("\n")
        procs = set()
        parsed = []
        for i, line in enumerate(lines, 1):
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            where = "%s:%d" % (table, i)
            if len(cells) != 6:
                errors.append("%s: %d cells, 6 expected" % (where, len(cells)))
                continue
            procs.add(cells[0])
            parsed.append((where, cells))
        for where, (proc, norms, cond, function, key, values) in parsed:
            mask = norm_mask(norms, where)
            if function.startswith("@"):
                if function[1:] not in procs and function[1:] not in handwritten:
                    errors.append("%s: unknown procedure %s" % (where, function[1:]))
            elif function in cases:
                pass  # a hand-written case takes the values it names
            elif function not in rows:
                errors.append("%s: unknown function %s" % (where, function))
            else:
                want, optional = keys[function]
                given = split_values(values)
                unknown = [g for g in given if g not in want]
                missing = [w for w in want if w not in given and w not in optional]
                if unknown:
                    errors.append("%s: %s takes no input %s" % (where, function, ", ".join(unknown)))
                if missing:
                    errors.append("%s: %s misses %s" % (where, function, ", ".join(missing)))
            entries.append("    {%s, %s, %s, %s, %s, %s, %s}," % (
                c_string(library), c_string(proc), mask, c_string(cond), c_string(function), c_string(key),
                c_string(values)))
    libraries = {os.path.basename(t).split("_suites")[0].upper() for t in tables}
    deviation_text = open(deviations_tsv, encoding="utf-8").read()
    for i, line in enumerate(deviation_text.split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        where = "%s:%d" % (deviations_tsv, i)
        if len(cells) != 5:
            errors.append("%s: %d cells, 5 expected" % (where, len(cells)))
        elif cells[0] not in libraries:
            errors.append("%s: unknown library %s" % (where, cells[0]))
    if errors:
        for e in errors[:50]:
            sys.stderr.write(e + "\n")
        sys.stderr.write("suite tables: %d errors\n" % len(errors))
        sys.exit(1)

    text = ["// Generated from the suite tables (data/*_suites.tsv): do not edit.",
            '#include "KpUnitTestSuiteRows.h"', "", "namespace kpunittest {", "",
            "static const SuiteRowData kRows[] = {"] + entries + ["};", "",
            "const SuiteRowData* GeneratedSuiteRows(int* count)", "{",
            "    *count = static_cast<int>(sizeof kRows / sizeof kRows[0]);", "    return kRows;", "}", "",
            "const char* GeneratedDeviationText()", "{", "    return " + c_string(deviation_text).replace("\n", "\\n").replace("\t", "\\t") + ";",
            "}", "", "}  // namespace kpunittest", ""]
    out = "\n".join(text)
    if not os.path.exists(out_cpp) or open(out_cpp, encoding="utf-8").read() != out:
        os.makedirs(os.path.dirname(out_cpp), exist_ok=True)
        with open(out_cpp, "w", encoding="utf-8") as f:
            f.write(out)
    print("suite tables: %d rows" % len(entries))


if __name__ == "__main__":
    main()
