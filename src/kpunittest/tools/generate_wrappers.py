#!/usr/bin/env python3
"""Generates the checked-call wrappers TESTPROC_<name> from data/wrappers.tsv.

Usage: generate_wrappers.py TSV OUTDIR HEADER_ROOT [...]

For every row the tested function is looked up in the public headers under the roots. A declared
function gets a wrapper that counts, logs, calls and compares (each argument converted to the
parameter type the function declares); a function that is not declared (or whose parameter list
does not take the row's values) gets a wrapper that writes nothing, counts in the not-built tally
of its library and returns TRUE. Writes:
  kput_wrappers.h          the wrapper declarations
  kput_wrappers_<lib>.cpp  the wrappers of one library
  kput_catalogue.cpp       the function catalogue and the adapters (tested name -> call from named values)
"""
import os
import re
import sys

# ---- the rows ---------------------------------------------------------------------------------

CTYPE = {"double": "double", "float": "float", "BOOL": "BOOL", "bool": "uint8_t", "int": "int32_t",
         "short": "int16_t", "char": "const char*"}


class Value:
    def __init__(self, text, bracketed=False):
        self.bracketed = bracketed
        t = text.strip()
        if t.startswith("const "):
            t = t[6:].strip()
        words = t.split()
        if len(words) == 1:                      # "[int]": a type without a name
            typ, name = words[0], ""
        else:
            typ, name = " ".join(words[:-1]), words[-1]
        if name.startswith("*"):
            typ += "*"
            name = name[1:]
        if typ.endswith("*") and typ.rstrip("*").strip() == "char":
            typ = "char"
        self.name = name
        if typ.startswith("enum2 "):
            self.kind, self.typetext = "enum2", typ
        elif typ.startswith("enum "):
            self.kind, self.typetext = "enum", typ
        elif typ in CTYPE:
            self.kind, self.typetext = typ, typ
        else:                                    # an enumeration declared without the word enum
            self.kind, self.typetext = "enum", typ
        self.ctype = {"enum": "int32_t", "enum2": "int16_t"}.get(self.kind) or CTYPE[self.kind]

    @property
    def text(self):
        return self.kind == "char"


def parse_list(text):
    text = text.strip()
    if text in ("(none)", ""):
        return []
    out = []
    for item in [p.strip() for p in text.split(",")]:
        if item.startswith("[") and item.endswith("]"):
            out.append(Value(item[1:-1], True))
        else:
            out.append(Value(item))
    return out


class Row:
    def __init__(self, lib, name, inputs, expected, tol, notes):
        self.lib = int(lib)
        self.name = name
        self.inputs = parse_list(inputs)
        exp = parse_list(expected)
        self.rcode = next((e for e in exp if e.name == "rcode"), None)
        self.outs = [e for e in exp if e.name != "rcode"]
        self.tol = tol.strip()
        self.notes = notes
        n = notes
        self.norm = "KPLIB_GetNormBeton()" if "norm concrete" in n else (
            "KPLIB_GetNormLast()" if "norm loads" in n else "0")
        self.onebyte = "one-byte result" in n or "returns a one-byte boolean" in n
        self.byte_as_short = "returns one byte, widened" in n
        self.nocompare = "no compare" in n or "returns nothing" in n or "does not call" in n
        self.nocall = "does not call" in n
        self.novar = 'without "var_"' in n
        self.inout = set(re.findall(r"`?(\w+)`? is in/out", n)) | set(re.findall(r"in/out `(\w+)`", n))
        m = re.search(r"buffer of `?(\w+)`? (?:characters|bytes)", n)
        self.bufsize = m.group(1) if m else None
        if "no rcode" in n or "no `rcode`" in n:
            self.rcode = None
        # in/out texts: an input text with the name of an expected text
        outtexts = {o.name for o in self.outs if o.text}
        for v in self.inputs:
            if v.text and v.name in outtexts:
                self.inout.add(v.name)
        m = re.search(r"wrapper parameters: ([^;|]+)", n)
        self.order = [p.strip() for p in m.group(1).split(",")] if m else None
        self.slot = 0

    def log_in(self, v):
        return v.name if self.novar else "var_" + v.name

    def has_tol(self):
        return self.tol in ("1", "ignored")

    def cmp_tol(self):
        return "tol" if self.tol == "1" else "0.0"

    # The wrapper's parameters: (ctype, cname, value, role) in order.
    def params(self):
        ins, exps = [], []
        for i, v in enumerate(self.inputs):
            role = "intext" if (v.text and v.name in self.inout) else "in"
            ins.append((v.ctype, "in%d_%s" % (i, v.name or "arg"), v, role))
        inout_text_in = []
        for o in self.outs:
            if o.text and o.name in self.inout:
                exps.append(("const char*", "exp_" + o.name, o, "exp"))
            else:
                exps.append((o.ctype, "exp_" + o.name, o, "exp"))
        if self.rcode is not None and not self.nocompare:
            r = self.rcode
            ct = "uint8_t" if r.kind in ("BOOL", "bool") else r.ctype
            exps.append((ct, "exp_rcode", r, "rcode"))
        plist = ins + inout_text_in + exps
        if self.order:
            # the documented order: names, "expected X" for expected values
            byname = {}
            for p in plist:
                key = ("expected " + p[2].name) if p[3] in ("exp", "rcode") else p[2].name
                byname.setdefault(key, p)
            ordered = []
            for w in self.order:
                if w == "tolerance":
                    continue
                if w in byname and byname[w] not in ordered:
                    ordered.append(byname[w])
            plist = ordered + [p for p in plist if p not in ordered]
        if self.has_tol():
            plist.append(("double", "tol", None, "tol"))
        return plist


def read_rows(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            rows.append(Row(*line.rstrip("\n").split("\t")[:6]))
    return rows


# ---- the headers --------------------------------------------------------------------------------

def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


class Decl:
    def __init__(self, header, qual, ret, params):
        self.header, self.qual, self.ret, self.params = header, qual, ret, params


def split_params(text):
    out, depth, cur = [], 0, ""
    for ch in text:
        if ch in "<(":
            depth += 1
        elif ch in ">)":
            depth -= 1
        if ch == "," and depth == 0:
            out.append(cur)
            cur = ""
        else:
            cur += ch
    if cur.strip():
        out.append(cur)
    res = []
    for p in out:
        p = p.split("=")[0].strip()
        if p in ("void", ""):
            continue
        m = re.match(r"(.*?)(\w+)\s*(\[\s*\w*\s*\])?$", p)
        if m and m.group(1).strip():
            typ, name = m.group(1).strip(), m.group(2)
            if m.group(3):
                typ += "*"
        else:
            typ, name = p, ""
        res.append((typ, name))
    return res


def scan_headers(roots, names):
    found = {}
    want = set(names)
    for root in roots:
        for dirpath, dirnames, files in os.walk(root):
            dirnames[:] = sorted(d for d in dirnames if d not in ("tests", "bench", "fuzz", "kpunittest", "ui", "app"))
            for fn in sorted(files):
                if not fn.endswith(".h"):
                    continue
                path = os.path.join(dirpath, fn)
                raw = open(path, encoding="utf-8", errors="replace").read()
                if re.search(r"#include\s*<Q", raw):
                    continue
                text = strip_comments(raw)
                # namespaces by position
                spans = []
                for m in re.finditer(r"namespace\s+(\w+)\s*\{", text):
                    depth, i = 1, m.end()
                    while i < len(text) and depth:
                        depth += {"{": 1, "}": -1}.get(text[i], 0)
                        i += 1
                    spans.append((m.start(), i, m.group(1)))
                for m in re.finditer(r"(?:^|[;}\n])\s*((?:inline\s+|static\s+|extern\s+\"C\"\s+)*"
                                     r"(?:const\s+)?[\w:<>]+(?:\s*[*&])*)\s+(\w+)\s*\(([^;{}]*?)\)\s*(?:noexcept\s*)?[;{]",
                                     text):
                    name = m.group(2)
                    if name not in want:
                        continue
                    ret = re.sub(r"\b(inline|static|extern\s+\"C\")\b", "", m.group(1)).strip()
                    if ret in ("return", "else", "new", "delete"):
                        continue
                    qual = "::".join(s[2] for s in spans if s[0] < m.start(2) < s[1])
                    found.setdefault(name, []).append(Decl(path, qual, ret, split_params(m.group(3))))
    return found


SIZE_NAME = re.compile(r"^(dim|len|size|dLen|max)", re.I)


def category(typ):
    t = typ.replace(" ", "")
    if t in ("constchar*", "charconst*") or t.startswith("conststd::string") or t == "std::string" or t == "std::string_view":
        return "cstr"
    if t == "char*":
        return "buf"
    if t.endswith("*") or (t.endswith("&") and not t.startswith("const")):
        return "out"
    if t.endswith("&"):
        return "val"
    return "val"


def plan_call(row, decl):
    """Maps the row's values onto the declared parameters; None when they do not fit."""
    cats = [category(t) for t, _ in decl.params]
    text_in = [v for v in row.inputs if v.text and v.name not in row.inout]
    inout_texts = [v for v in row.inputs if v.text and v.name in row.inout]
    text_out = [o for o in row.outs if o.text and o.name not in row.inout]
    buffers = []  # ("inout", value) or ("out", value) in row order
    for v in row.inputs:
        if v.text and v.name in row.inout:
            buffers.append(("inout", v))
    for o in row.outs:
        if o.text and o.name not in row.inout:
            buffers.append(("out", o))
    vals = [v for v in row.inputs if not v.text]
    ncstr, nbuf, nout = cats.count("cstr"), cats.count("buf"), cats.count("out")
    # an unnamed int is a buffer size only where the function takes a buffer; otherwise it is a value
    # in its place among the others
    sizes = [v for v in vals if v.bracketed and v.kind == "int" and nbuf > 0 or (v.kind == "int" and SIZE_NAME.match(v.name or ""))]
    plain = [v for v in vals if v not in sizes]
    outs = [o for o in row.outs if not o.text]
    # a text input taken by a buffer parameter (a text the function rewrites)
    while nbuf > len(buffers) and text_in and ncstr < len(text_in):
        buffers.insert(0, ("inout", text_in.pop(0)))
    if ncstr != len(text_in) or nbuf != len(buffers) or nout != len(outs):
        return None
    # value parameters: sizes right after a buffer take the buffer sizes
    plan = []
    ti = bi = oi = 0
    vi = si = 0
    prev = None
    for (typ, pname), c in zip(decl.params, cats):
        if c == "cstr":
            plan.append(("cstr", text_in[ti]))
            ti += 1
        elif c == "buf":
            plan.append(("buf", buffers[bi]))
            bi += 1
        elif c == "out":
            plan.append(("out", outs[oi]))
            oi += 1
        else:
            is_size = (prev == "buf" or SIZE_NAME.match(pname or "")) and re.search(r"int", typ) and \
                (si < len(sizes) or len(plain) - vi < sum(1 for k in cats[len(plan):] if k == "val"))
            if is_size and si < len(sizes):
                plan.append(("size", sizes[si]))
                si += 1
            elif is_size:
                plan.append(("bufsize", None))
            elif vi < len(plain):
                plan.append(("val", plain[vi]))
                vi += 1
            elif si < len(sizes):
                plan.append(("val", sizes[si]))
                si += 1
            else:
                return None
        prev = c
    if vi != len(plain) or si != len(sizes):
        return None
    if row.rcode is not None and not row.nocompare and decl.ret.strip() == "void":
        return None
    return plan


# ---- code -----------------------------------------------------------------------------------------

def cname(v, params):
    for p in params:
        if p[2] is v and p[3] in ("in", "intext"):
            return p[1]
    return None


def expname(v, params):
    for p in params:
        if p[2] is v and p[3] in ("exp", "rcode"):
            return p[1]
    return None


def signature(row):
    ps = row.params()
    args = ["STR_VRLIB_UNITTEST_CONTEXT* ctx"] + ["%s %s" % (c, n) for c, n, _, _ in ps]
    return "uint8_t TESTPROC_%s(%s)" % (row.name, ", ".join(args))


def print_line(row, v, var):
    name = row.log_in(v)
    k = v.kind
    if k == "char":
        return 'VrLib_UnitTest_PrintString(ctx, "char", "%s", %s, "");' % (name, var)
    if k in ("double",):
        return 'VrLib_UnitTest_PrintDouble(ctx, "double", "%s", %s, "");' % (name, var)
    if k == "float":
        return 'VrLib_UnitTest_PrintFloat(ctx, "float", "%s", %s, "");' % (name, var)
    if k in ("short", "enum2"):
        return 'VrLib_UnitTest_PrintShort(ctx, "%s", "%s", %s, "");' % (v.typetext, name, var)
    if k == "bool":
        return 'VrLib_UnitTest_PrintBool(ctx, "bool", "%s", %s, "");' % (name, var)
    if k in ("BOOL", "int"):
        return 'VrLib_UnitTest_PrintInt(ctx, "%s", "%s", %s, "");' % (v.typetext, name, var)
    return 'VrLib_UnitTest_PrintEnum(ctx, "%s", "%s", %s, "");' % (v.typetext, name, var)


def compare(row, v, exp, actual, logname, tol):
    k = v.kind
    if k == "char":
        return 'VrLib_UnitTest_CompareString(ctx, "char", "%s", %s, kput::CStr(%s), "")' % (logname, exp, actual)
    if k == "double":
        return 'VrLib_UnitTest_CompareDouble(ctx, "double", "%s", %s, kput::AsDouble(%s), %s, "")' % (logname, exp, actual, tol)
    if k == "float":
        return 'VrLib_UnitTest_CompareFloat(ctx, "float", "%s", %s, static_cast<float>(kput::AsDouble(%s)), %s, "")' % (logname, exp, actual, tol)
    if k == "short":
        return 'VrLib_UnitTest_CompareShort(ctx, "short", "%s", %s, static_cast<int16_t>(kput::AsInt(%s)), "")' % (logname, exp, actual)
    if k == "enum2":
        return 'VrLib_UnitTest_CompareEnum(ctx, "%s", "%s", %s, static_cast<int16_t>(kput::AsInt(%s)), "")' % (v.typetext, logname, exp, actual)
    if k == "bool":
        return 'VrLib_UnitTest_CompareBool(ctx, "bool", "%s", %s, static_cast<uint8_t>(kput::AsInt(%s)), "")' % (logname, exp, actual)
    if k in ("BOOL", "int"):
        return 'VrLib_UnitTest_CompareInt(ctx, "%s", "%s", %s, kput::AsInt(%s), "")' % (v.typetext, logname, exp, actual)
    return 'VrLib_UnitTest_CompareEnum(ctx, "%s", "%s", %s, kput::AsInt(%s), "")' % (v.typetext, logname, exp, actual)


def fixed_size(row, params):
    if row.bufsize:
        if row.bufsize == "MAX_PROFLEN":
            return "48"
        for v in row.inputs:
            if v.name == row.bufsize:
                return "static_cast<std::size_t>(%s > 0 ? %s : 0)" % (cname(v, params), cname(v, params))
    return "260"


def body(row, decl, plan):
    ps = row.params()
    L = []
    fn = ("%s::%s" % (decl.qual, row.name)) if decl.qual else "::" + row.name
    L.append("    using F = decltype(&%s);" % fn)
    # step 0: the text buffers
    bufs = {}
    for i, (what, item) in enumerate(plan):
        if what == "buf":
            mode, v = item
            size = fixed_size(row, ps) if row.bufsize else None
            for j, (w2, it2) in enumerate(plan if size is None else []):
                if w2 == "size" and j == i + 1:
                    size = "static_cast<std::size_t>(%s > 0 ? %s : 0)" % (cname(it2, ps), cname(it2, ps))
            size = size or fixed_size(row, ps)
            var = "buf%d" % i
            bufs[i] = var
            L.append("    std::vector<char> %s(std::max<std::size_t>(%s, 1), '\\0');" % (var, size))
            if mode == "inout":
                src = cname(v, ps)
                L.append("    kput::CopyText(%s, %s);" % (var, src))
    slot = row.slot
    L.append("    STR_VRLIB_UNITTEST_COUNTER* pair = &ctx->lib[%d].pair[%d];" % (row.lib, slot))
    L.append("    ++pair->calls;")
    L.append('    VrLib_UnitTest_BeginTest(ctx, "%s", static_cast<int16_t>(%s));' % (row.name, row.norm))
    L.append('    VrLib_UnitTest_WriteLine(ctx, "[input]");')
    for v in row.inputs:
        if v.bracketed:
            continue
        var = cname(v, ps)
        if var is None:
            continue
        L.append("    " + print_line(row, v, var))
    # out locals
    for i, (what, item) in enumerate(plan):
        if what == "out":
            v = item
            init = ""
            if v.name in row.inout:
                init = "kput::To<std::remove_cvref_t<std::remove_pointer_t<kput::P<F, %d>>>>(%s)" % (i, expname(v, ps))
            L.append("    std::remove_cvref_t<std::remove_pointer_t<kput::P<F, %d>>> out%d{%s};" % (i, i, init))
    args = []
    for i, (what, item) in enumerate(plan):
        if what == "cstr":
            args.append("kput::To<kput::P<F, %d>>(%s)" % (i, cname(item, ps)))
        elif what == "buf":
            args.append(bufs[i] + ".data()")
        elif what == "out":
            args.append(("&out%d" % i) if "*" in decl.params[i][0] else ("out%d" % i))
        elif what in ("val", "size"):
            args.append("kput::To<kput::P<F, %d>>(%s)" % (i, cname(item, ps)))
        elif what == "bufsize":
            prev = bufs.get(i - 1)
            args.append("kput::To<kput::P<F, %d>>(%s)" % (i, ("static_cast<int>(%s.size())" % prev) if prev else "260"))
    call = "%s(%s)" % (fn, ", ".join(args))
    want_ret = row.rcode is not None and not row.nocompare
    if row.nocall:
        pass
    elif want_ret:
        L.append("    const auto ret = %s;" % call)
    else:
        L.append("    %s;" % call)
    L.append('    VrLib_UnitTest_WriteLine(ctx, "[output]");')
    L.append("    BOOL result = TRUE;")
    if not row.nocompare:
        tol = row.cmp_tol()
        for i, (what, item) in enumerate(plan):
            if what == "out":
                v = item
                L.append("    result &= %s;" % compare(row, v, expname(v, ps), "out%d" % i, "test_" + v.name, tol))
            elif what == "buf":
                mode, v = item
                exp = None
                for o in row.outs:
                    if o.text and o.name == v.name:
                        exp = expname(o, ps)
                if exp is None and mode == "out":
                    exp = expname(v, ps)
                if exp is not None:
                    L.append("    result &= %s;" % compare(row, Value("char x"), exp, bufs[i] + ".data()", "var_" + v.name, tol))
        if want_ret:
            r = row.rcode
            if r.kind in ("BOOL", "bool"):
                if row.onebyte or r.kind == "bool":
                    actual = "static_cast<int>(static_cast<uint8_t>(kput::AsInt(ret)))"
                else:
                    actual = "(kput::AsInt(ret) != 0 ? 1 : 0)"
                L.append('    result &= VrLib_UnitTest_CompareInt(ctx, "BOOL", "test_rcode", exp_rcode, %s, "");' % actual)
            elif row.byte_as_short:
                L.append('    result &= VrLib_UnitTest_CompareShort(ctx, "short", "test_rcode", exp_rcode, '
                         'static_cast<int16_t>(static_cast<uint8_t>(kput::AsInt(ret))), "");')
            else:
                L.append("    result &= %s;" % compare(row, r, "exp_rcode", "ret", "test_rcode", tol))
    L.append('    VrLib_UnitTest_WriteLine(ctx, "[result]");')
    L.append('    VrLib_UnitTest_CompareInt(ctx, "BOOL", "bTestResult", 1, result ? 1 : 0, "");')
    L.append("    VrLib_UnitTest_EndTest(ctx, result ? TRUE : FALSE, pair);")
    L.append("    return result ? 1 : 0;")
    return L


LIBNAMES = {0: "KPPRF", 1: "KPUTL", 2: "KPZEBLIB", 3: "KPIO", 4: "KPREK", 10: "KDFRM", 11: "VRMFC", 12: "KPLIB",
            14: "KPBEL", 15: "KPGEW", 16: "KPBET", 17: "KPBET_UI", 18: "KPHRVDLL", 21: "KPSTL", 22: "ZEVUZODO"}


def adapter_value(c, n):
    if c == "const char*":
        return "a.Text(\"%s\")" % n
    if c in ("double", "float"):
        return "static_cast<%s>(a.Double(\"%s\"))" % (c, n)
    return "static_cast<%s>(a.Int(\"%s\"))" % (c, n)


def read_reasons(path):
    """function -> reason of the not-built table (tab separated, '#' lines are comments)."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 2 or not cells[1].strip():
                sys.exit("%s:%d: a row is a function and its reason, tab separated" % (path, n))
            out[cells[0]] = cells[1].strip()
    return out


def c_string(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def main():
    args = sys.argv[1:]
    wrappers_only = args and args[0] == "--wrappers-only"   # no catalogue: a second set of wrappers
    if wrappers_only:
        args = args[1:]
    reasons_path = None
    if args and args[0] == "--reasons":  # the table of the reasons why a function is not built
        reasons_path, args = args[1], args[2:]
    tsv, outdir, roots = args[0], args[1], args[2:]
    rows = read_rows(tsv)
    reasons = read_reasons(reasons_path) if reasons_path else {}
    slots = {}
    for r in rows:
        slots[r.lib] = slots.get(r.lib, 0) + 1
        r.slot = slots[r.lib]
    decls = scan_headers(roots, [r.name for r in rows])
    os.makedirs(outdir, exist_ok=True)

    def write(name, text):
        path = os.path.join(outdir, name)
        if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
            return
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    h = ["// Generated from wrappers.tsv: do not edit.", "#pragma once", "", "#include <cstdint>", "",
         '#include "VrLibUnitTest.h"', ""]
    for r in rows:
        h.append(signature(r) + ";")
    write("kput_wrappers.h" if not wrappers_only else "kput_extra_wrappers.h", "\n".join(h) + "\n")

    status = {}
    bylib = {}
    for r in rows:
        bylib.setdefault(r.lib, []).append(r)
    for lib, lrows in sorted(bylib.items()):
        headers = set()
        code = []
        for r in lrows:
            ds = decls.get(r.name, [])
            plan = None
            if len(ds) == 1:
                plan = plan_call(r, ds[0])
            if plan is None:
                status[r.name] = "not declared" if not ds else "other parameters"
                code.append(signature(r))
                code.append("{")
                code.append("    (void)ctx;")
                for c, n, _, _ in r.params():
                    code.append("    (void)%s;" % n)
                code.append('    return kpunittest::NotBuilt(%d, "%s", "%s");' % (r.lib, r.name, status[r.name]))
                code.append("}")
                code.append("")
                continue
            status[r.name] = "built"
            headers.add(ds[0].header)
            code.append(signature(r))
            code.append("{")
            code.extend(body(r, ds[0], plan))
            code.append("}")
            code.append("")
        inc = ["// Generated from wrappers.tsv: do not edit.", "#include <algorithm>", "#include <cstring>",
               "#include <vector>", "", '#include "%s"' % ("kput_wrappers.h" if not wrappers_only else "kput_extra_wrappers.h"),
               '#include "KpUnitTestCall.h"']
        for hd in sorted(headers):
            inc.append('#include "%s"' % os.path.basename(hd))
        inc.append("")
        inc.append("#pragma GCC diagnostic ignored \"-Wunused-parameter\"")
        inc.append("")
        stem = "kput_wrappers" if not wrappers_only else "kput_extra_wrappers"
        write("%s_%s.cpp" % (stem, LIBNAMES[lib].lower()), "\n".join(inc + code) + "\n")

    if wrappers_only:
        print("wrappers: %d rows" % len(rows))
        return
    # catalogue and adapters
    c = ["// Generated from wrappers.tsv: do not edit.", "#include <cstring>", "", '#include "kput_wrappers.h"',
         '#include "KpUnitTestCall.h"', "", "namespace kpunittest {", ""]
    for lib, lrows in sorted(bylib.items()):
        c.append("static const char* const kCatalogue%d[] = {\"\", %s};" % (lib, ", ".join('"%s"' % r.name for r in lrows)))
    c.append("")
    c.append("const char* const* GeneratedCatalogue(int lib, int* count)")
    c.append("{")
    c.append("    switch (lib) {")
    for lib, lrows in sorted(bylib.items()):
        c.append("    case %d: *count = %d; return kCatalogue%d;" % (lib, len(lrows) + 1, lib))
    c.append("    default: *count = 0; return nullptr;")
    c.append("    }")
    c.append("}")
    c.append("")
    c.append("static const GeneratedWrapper kWrappers[] = {")
    for r in rows:
        ps = r.params()
        args = []
        for ct, n, v, role in ps:
            if role in ("in", "intext"):
                key = (r.log_in(v) if v.name else n)
            elif role == "tol":
                key = "tol"
            else:
                key = "test_" + v.name
            if role == "exp" and v.text and v.name in r.inout:
                key = "test_" + v.name
            args.append(adapter_value(ct, key))
        reason = "" if status[r.name] == "built" else reasons.get(r.name, "")
        c.append('    {"%s", %d, %d, "%s", [](STR_VRLIB_UNITTEST_CONTEXT* ctx, const CallArgs& a) -> uint8_t {'
                 ' (void)a; return TESTPROC_%s(%s); }, %s},' % (r.name, r.lib, r.slot, status[r.name], r.name,
                                                               ", ".join(["ctx"] + args), c_string(reason)))
    c.append("};")
    c.append("")
    c.append("const GeneratedWrapper* GeneratedWrappers(int* count)")
    c.append("{")
    c.append("    *count = static_cast<int>(sizeof kWrappers / sizeof kWrappers[0]);")
    c.append("    return kWrappers;")
    c.append("}")
    c.append("")
    c.append("}  // namespace kpunittest")
    write("kput_catalogue.cpp", "\n".join(c) + "\n")
    if reasons_path:
        missing = [r.name for r in rows if status[r.name] != "built" and r.name not in reasons]
        for name in sorted(n for n in reasons if status.get(n) == "built"):
            print("%s: %s is built now; its row can go" % (reasons_path, name))
        if missing:
            for name in missing:
                print("%s: no reason why %s is not built" % (reasons_path, name), file=sys.stderr)
            sys.exit(1)
    built = sum(1 for s in status.values() if s == "built")
    print("wrappers: %d rows, %d calling their function, %d not built" % (len(rows), built, len(rows) - built))


if __name__ == "__main__":
    main()
