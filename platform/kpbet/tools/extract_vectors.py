#!/usr/bin/env python3
"""Writes the concrete-library test vectors (tests/data/*.tsv) from the reference documents that hold the
concrete-library test tables (the two Markdown documents are the first two arguments).

Row format, tab separated: function, norm, tolerance, inputs, expected values. Inputs and expected values are
separated by ';'. An expected value prefixed with '#' is compared exactly; a text in double quotes is compared
as text; the others with the relative tolerance. Prose lists of the documents are transcribed here as literals
next to the table parsing. Rows marked 'all' are written for the suite norms 2 and 4.
Run once: python3 extract_vectors.py <checks.md> <library-tests.md> ../tests/data
(the document with the program's built-in checks, then the one with the library test tables)

Suite mode: python3 extract_vectors.py --suite <checks.md> <library-tests.md> ../../../src/kpunittest/data/kpbet_suites.tsv
writes the same cases per test procedure of the concrete suite, in the suite's order, for the program's
built-in self-test.
"""
import math
import os
import re
import sys

TOL = 0.001
ALL = (2, 4)


class Out:
    def __init__(self):
        self.rows = []

    def emit(self, func, norms, inputs, expected, tol=TOL):
        if isinstance(norms, int):
            norms = (norms,)
        for n in norms:
            self.rows.append('\t'.join([func, str(n), repr(tol), ';'.join(str(i) for i in inputs),
                                        ';'.join(expected)]))

    def write(self, path):
        with open(path, 'w', encoding='utf-8') as f:
            f.write('\n'.join(self.rows) + '\n')


def num(v):
    return repr(float(v))


def ex(v):
    return '#%d' % int(float(v))


def text(s):
    return '"' + s + '"'


def part(lines, title):
    start = next(k for k, l in enumerate(lines) if l.startswith('# Part ' + title))
    end = next((k for k in range(start + 1, len(lines)) if lines[k].startswith('# Part ')), len(lines))
    return lines[start:end]


def tables(lines, header_start):
    """All Markdown tables whose header line starts with header_start: lists of rows of cells."""
    out = []
    i = 0
    while i < len(lines):
        if lines[i].startswith(header_start):
            i += 2
            rows = []
            while i < len(lines) and lines[i].startswith('|'):
                rows.append([c.strip() for c in lines[i].strip().strip('|').split('|')])
                i += 1
            out.append(rows)
        else:
            i += 1
    return out


def table_after(lines, anchor, start=0):
    i = next(k for k in range(start, len(lines)) if anchor in lines[k])
    while not lines[i].startswith('|'):
        i += 1
    i += 2
    rows = []
    while i < len(lines) and lines[i].startswith('|'):
        rows.append([c.strip() for c in lines[i].strip().strip('|').split('|')])
        i += 1
    return rows


def norms_of(cell):
    if cell == 'all':
        return ALL
    if cell.startswith('other than'):
        return tuple(n for n in ALL if n not in [int(x) for x in re.findall(r'\d+', cell)])
    return tuple(int(x) for x in re.findall(r'\d+', cell))


def numbers(cell):
    return re.findall(r'-?\d+(?:\.\d+)?(?:e-?\d+)?', cell)


def output_kinds(lines):
    """Function name -> list of booleans (True: exact compare) of its expected outputs."""
    kinds = {}
    for t in tables(lines, '| Tested function | Vectors |'):
        for r in t:
            f = r[0].strip('`')
            outs = re.findall(r'`test_\w+` \(([^)]*)\)', r[3])
            kinds[f] = [not o.startswith('double') for o in outs]
    return kinds


def expected_value(cell):
    cell = cell.strip().replace(' (float)', '')
    m = re.search(r'\(([-\d.e]+)\)', cell)
    if cell.startswith('1/300'):
        return [repr(1.0 / 300.0)]
    if 'square root of 150 times 1.6' in cell:
        return [repr(math.sqrt(150) * 1.6)]
    if 'single precision' in cell:
        return [cell.split()[0]]
    return [x.strip() for x in cell.split(',')]


def numbered_tables(o, lines):
    kinds = output_kinds(lines)
    for t in tables(lines, '| # | Tested function | Inputs | Expected | Norms |'):
        for r in t:
            if r[3].startswith('see the table'):
                continue  # written by the suite from its own table
            f = r[1].strip('`')
            ins = [] if r[2] == '-' else [x.strip().replace(' (float)', '') for x in r[2].split(',')]
            exp = expected_value(r[3])
            k = kinds.get(f, [False] * len(exp))
            # vector 20 of section 5 runs with the norm switched off (0)
            norms = (0,) if f == 'EN2_P11_NA_5_5_k5_k6' and r[0] == '20' else norms_of(r[4])
            o.emit(f, norms, ins, [ex(v) if exact else num(v) for v, exact in zip(exp, k)])


def suite_en2_2_3_4(lines, o):
    p = part(lines, '19.118')
    # section 2
    for norm, gp in ((2, '1.1'), (4, '1.15')):
        for comb, e in ((0, ('1.5', '1.15', gp, '1')), (1, ('1.2', '1', '1', '1')), (-1, ('1', '1', '1', '0'))):
            o.emit('EN2_P11_NA_2_4_2_4_tabel_2_1N', norm, [comb], [num(e[0]), num(e[1]), num(e[2]), ex(e[3])])
        o.emit('EN2_P11_2_4_2_5_h2_gamma_c', norm, [1, 1.5], [num(1.65)])
        o.emit('EN2_P11_2_4_2_5_h2_gamma_c', norm, [0, 1.5], [num(1.5)])
        o.emit('EN2_P11_2_4_2_5_h2_k_f', norm, [], [num(1.1)])
        for d, r in ((390, 370), (410, 389.5), (990, 940.5), (1020, 970)):
            o.emit('EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter', norm, [0, d], [num(d)])
            o.emit('EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter', norm, [1, d], [num(r)])
        for s in (0, 2, 1):
            o.emit('EN2_P11_NA_2_4_2_2_h1', norm, [s], [num(1)])
    o.emit('EN2_P11_2_4_2_5_h2_k_f', 3, [], [num(0)])
    # section 3, properties of concrete with fck 30
    for f, v in (('fctm', 2.896), ('Ecm', 32837), ('fctk95', 3.765), ('fctk05', 2.028)):
        o.emit('EN2_P11_3_1_1_' + f, ALL, [30], [num(v)])
    o.emit('EN2_P11_3_1_1_eps_c23', ALL, [30, 2], [num(0.00175)])
    o.emit('EN2_P11_3_1_1_eps_cu23', ALL, [30, 2], [num(0.0035)])
    o.emit('EN2_P11_3_1_1_Poisson', ALL, [0], [num(0.2)])
    o.emit('EN2_P11_3_1_1_Poisson', ALL, [1], [num(0)])
    for t, v in ((2, 2400), (11, 2000), (1, 0)):
        o.emit('EN2_P11_3_1_2_Rho_Sterkte', ALL, [t], [num(v)])
    # creep: the creep factor decides; the record fields are logged to three significant figures and do not
    # decide the test: their own rows, compared within 0.01, every value as given (t0_corr of vector 2, 0.5
    # where (B.9) gives 5, fails and is listed in the program's deviation table)
    for r in table_after(p, '| `fck` | `h0` | `RH` | `t0` |'):
        ins = r[0:6]
        phi, t0c, fcm, phi0, bc = r[6:11]
        o.emit('EN2_P11_Bijlage_B1_tbv_3_1_4_h4', (2, 3, 4), ins, [num(phi)])
        exp = [num(t0c), num(fcm), num(phi0), num(bc)]
        o.emit('EN2_P11_Bijlage_B1_tbv_3_1_4_h4_record', (2, 3, 4), ins, exp, 0.01)
    for r in table_after(p, '| `fck` | `h0` | `RH` | `ts` |'):
        o.emit('EN2_P11_3_1_4_h6_epscs', ALL, r[0:6], [num(r[6])])
    rest = table_after(p, '4. For every code, steel and remaining material functions')
    func = None
    for r in rest:
        if r[0] != 'same':
            func = r[0].strip('`').replace('TESTPROC_', '')
        ins = [] if r[1] == 'none' else numbers(re.sub(r'`[^`]*`', '', r[1]))
        exp = numbers(re.sub(r'`[^`]*`', '', r[2]))
        if func == 'EN2_P11_NA_3_1_6':
            o.emit(func, ALL, [], [num(1), num(1), ex(1)])
        elif func == 'EN2_P11_3_1_2_h9_Bepaal_s':
            for c, v in zip(ins, exp):
                o.emit(func, ALL, [c], [num(v)])
        else:
            o.emit(func, ALL, ins, [num(v) for v in exp])
    for fck, name in zip([12, 16, 20, 25, 28, 30, 35, 40, 45, 50, 53, 55, 60, 70, 80, 90],
                         ['C12/15', 'C16/20', 'C20/25', 'C25/30', 'C28/35', 'C30/37', 'C35/45', 'C40/50', 'C45/55',
                          'C50/60', 'C53/65', 'C55/67', 'C60/75', 'C70/85', 'C80/95', 'C90/105']):
        o.emit('EN2_P11_3_1_SetBetonKwaliteit', ALL, [fck, 0, 21], [text(name), ex(1)])
    for fck, name in zip([12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80],
                         ['LC12/13', 'LC16/18', 'LC20/22', 'LC25/28', 'LC30/33', 'LC35/38', 'LC40/44', 'LC45/50',
                          'LC50/55', 'LC55/60', 'LC60/66', 'LC70/77', 'LC80/88']):
        o.emit('EN2_P11_3_1_SetBetonKwaliteit', ALL, [fck, 6, 21], [text(name), ex(1)])
    for soort in (0, 6):
        o.emit('EN2_P11_3_1_SetBetonKwaliteit', ALL, [4.5, soort, 21], [text(''), ex(0)])
    for r in table_after(p, '| `var_beton` | Expected | Meaning |'):
        a, b, rc = [x.strip() for x in r[1].split('/')]
        o.emit('EN2_Str2Betonkwaliteit', ALL, [r[0]], [num(a), num(b), ex(rc)])
    # section 4
    f1 = table_after(p, '| `var_milieu` | Expected | `var_milieu` | Expected |')
    cells = [(r[0], r[1]) for r in f1] + [(r[2], r[3]) for r in f1]
    for m, e in sorted(cells):
        w, c, k, rc = re.match(r'([\d.]+) / ([\d.]+) / "([^"]*)" / (\d+)', e).groups()
        o.emit('EN_206_1_Tabel_F1_Bepaal_WCF_Cement', ALL, [m, 20], [num(w), num(c), text(k), ex(rc)])
    o.emit('EN_206_1_Tabel_F1_Bepaal_WCF_Cement', ALL, [0, 20], [num(0), num(0), text(''), ex(0)])
    for norm in (2, 3, 4):
        gp = '1.1' if norm == 2 else '1.15'
        for comb, e in ((-1, ('1', '1', '1', '0')), (0, ('1.5', '1.15', gp, '1')), (1, ('1.2', '1', '1', '1'))):
            o.emit('EN2_P11_NA_2_4_2_4_tabel_2_1N', norm, [comb], [num(e[0]), num(e[1]), num(e[2]), ex(e[3])])
    o.emit('EN2_P11_NA_2_4_2_4_tabel_2_1N', 1, [0], [num(1), num(1), num(1), ex(0)])
    for r in table_after(p, '| `var_struct_class` | `var_milieu` | Code 2 | Codes 3, 4 |'):
        o.emit('EN2_P11_4_4_1_2_table_4_5_N', 2, r[0:2], [num(r[2])])
        o.emit('EN2_P11_4_4_1_2_table_4_5_N', (3, 4), r[0:2], [num(r[3])])
    o.emit('EN2_P11_4_4_1_2_table_4_5_N', 1, [2, 1002], [num(0)])
    o.emit('EN2_P11_4_4_1_h4_2_Min', ALL, [], [num(10)])
    for k, v in ((0, 5), (1, 5)):
        o.emit('EN2_P11_NA_4_4_1_3_delta_c_dev_kwal', 2, [k], [num(v)])
    for k, v in ((0, 10), (1, 5)):
        o.emit('EN2_P11_NA_4_4_1_3_delta_c_dev_kwal', (3, 4), [k], [num(v)])
    o.emit('EN2_P11_4_4_1_2_h9_min_sterkte', ALL, [], [num(25)])
    o.emit('EN2_P11_NA_4_4_1_2', ALL, [], [num(0), num(0), num(0)])
    for a, b in ((1001, 1001), (1007, 1007), (1, 1001), (7, 1015)):
        o.emit('EN2_P11_4_2_h3_milieu_oud2nieuw', ALL, [a], [ex(b)])


def suite_en2_5(lines, o):
    p = part(lines, '19.119')
    numbered_tables(o, p)
    # the section tests: table NB1 (norm 2) and 5.10.2.2 (norms 2 and 4)
    d = Out()
    for r in table_after(p, '| # | fck = `fdck` | `As` | `alpha_n` |'):
        d.emit('EN2_P11_5_8_5_table_NB1', 2, [r[1], r[2], 435, -10000000, -10000000],
               [num(r[3]), num(r[4]), num(r[5]), num(0), ex(r[6])])
    for r in table_after(p, '| # | bar value | `bLangsscheurenTredenNietOp` | `Sigma_max` |'):
        d.emit('EN2_P11_5_10_2_2_h5', ALL, [r[1], 25, 2.2, 28500, 60000000, r[2]],
               [num(25), num(0), num(0.7), num(r[3]), ex(0)])
    return d


def suite_en2_6(lines, o):
    numbered_tables(o, part(lines, '19.120'))


def suite_en2_7(lines, o):
    numbered_tables(o, part(lines, '19.121'))


def suite_en2_8(lines, o):
    numbered_tables(o, part(lines, '19.122'))


def suite_en2_9(lines, o):
    p = part(lines, '19.123')
    numbered_tables(o, p)
    # bored piles: A_c is the circle area of the pile diameter; tolerance 0.01
    for r in table_after(p, '| # | `var_PaalDiameter` |'):
        d = float(r[1])
        ac = math.pi * d * d / 4.0
        for norm, a_cell, n_cell, phi in ((2, r[2], r[4], 12), (4, r[3], r[5], 16)):
            m = re.match(r'([\d.]+) × `var_Ac`', a_cell)
            a = float(m.group(1)) * ac if m else float(a_cell)
            o.emit('EN2_P11_9_8_5_h3', norm, [r[1], repr(ac), 16], [num(a), num(phi), ex(n_cell)], 0.01)


def suite_en2_10_11(lines, o):
    # two tables without a norm column: 10.9 of the Dutch annex (norm 2), section 11 (all norms)
    p = part(lines, '19.125')
    kinds = output_kinds(p)
    for t, norms in zip(tables(p, '| # | Tested function | Inputs | Expected |'), ((2,), ALL)):
        for r in t:
            f = r[1].strip('`')
            ins = [] if r[2] == '-' else [x.strip() for x in r[2].split(',')]
            exp = expected_value(r[3])
            k = kinds.get(f, [False] * len(exp))
            o.emit(f, norms, ins, [ex(v) if exact else num(v) for v, exact in zip(exp, k)])


def suite_boorpaal(lines, o):
    # the cases are prose tables of the Part: transcribed here
    for a, b, e in ((0, 0, 0), (0, 1, 0), (1, 0, 0), (1, 1, 1)):
        o.emit('EN1536_7_1_5', ALL, [a, b], [ex(e)])
    for norm, area, diam in ((2, 589.0, 12), (4, 981.7, 16)):
        for nx, my, aben, e in ((-40000, 0, 0, 1), (-40000, 10000000, 0, 0), (-40000, 0, 100, 0), (40000, 0, 0, 0),
                                (0, 0, 0, 0)):
            o.emit('KPBET_IsOngewapendToegestaanBijBoorpaal', norm, [500, nx, my, aben, 1], [ex(e)])
            if e:
                exp = [ex(0), num(0), num(0), ex(0)]
            else:
                exp = [ex(1), num(area), num(diam), ex(8)]
            o.emit('KPBET_BepaalMinimaleWapeningBoorpaalOfOngewapend', norm, [500, nx, my, 16, aben, 1], exp)
        o.emit('KPBET_BepaalMinimaleWapeningBoorpaal', norm, [500, 16], [num(area), num(diam), ex(8)])
        o.emit('KPBET_BepaalMinimaleLengteKopWapeningBoorpaal', norm, [], [num(2.0)])


def suite_en2_12_bijlagen(lines, o):
    p = part(lines, '20.104')
    for r in table_after(p, '| eta f_cd,pl | b | h_w | e | Expected |'):
        o.emit('EN2_P11_12_6_1_h3', ALL, r[0:4], [num(r[4])])
    for r in table_after(p, '| Supported sides | b | l_w | i | Factor |'):
        o.emit('EN2_P11_12_6_5_h1', ALL, r[0:5], [num(r[5]), num(r[6])])
    for r in table_after(p, '| Supported sides | b | l_w | Expected |'):
        o.emit('EN2_P11_12_6_5_1_h1_Table_12_1', ALL, r[0:3], [num(r[3])])
    # prose lists of the Part
    for a, b, e in ((1, 1, 1), (1, 0, 1), (0, 1, 0.85), (0, 0, 1)):
        o.emit('EN2_P11_12_6_5_h4', ALL, [a, b], [num(e)])
    for r in table_after(p, '| Precast | Slenderness | Expected limit |'):
        o.emit('EN2_P11_12_6_5_h5', ALL, r[0:2], [num(r[2]), ex(r[3])])
    o.emit('EN2_P11_12_9_1_h1', ALL, [0], [num(120)])
    o.emit('EN2_P11_12_9_1_h1', ALL, [1], [num(0)])
    o.emit('EN2_P11_12_3_h1', ALL, [], [num(0.8), num(0.8)])
    o.emit('EN2_P11_12_3_h2', ALL, [1.1, 1.15], [num(0.765)])
    o.emit('EN2_P11_12_3_h2', ALL, [3.5, 0.9], [num(3.11)])
    cem = table_after(p, '| Function | Class 1 | Class 2 | Class 3 | Class 0 |')
    for r in cem:
        for c, v in zip((1, 2, 3, 0), r[1:5]):
            o.emit(r[0].strip('`'), ALL, [c], [num(v)])
    o.emit('EN2_P11_Bijlage_C_C1_GrenzenBetonstaal', ALL, [], [num(600), num(220), num(400)])
    for r in table_after(p, '| Class | Grade | f_yk | f_tk | eps_uk | k | Name |'):
        o.emit('EN2_P11_Bijlage_C_Table_C1', ALL, [r[0], r[1], 24],
               [num(r[2]), num(r[3]), num(r[4]), num(r[5]), text(r[6].strip('"')), ex(1)])
    for e, k in ((0.015, 1), (0.025, 1), (0.035, 1), (0.05, 2), (0.065, 2), (0.075, 3), (0.08, 3)):
        o.emit('EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse', ALL, [e], [ex(k)])
    o.emit('EN2_P11_Bijlage_E_IsVanToepassing', 2, [], [ex(0)])
    o.emit('EN2_P11_Bijlage_E_IsVanToepassing', 4, [], [ex(1)])


def suite_diversen(lines, o):
    # the groups are prose of the Part: transcribed here (norms 2 and 4)
    p = part(lines, '20.106')
    o.emit('KPBET_Bepaal_SM_Beton', ALL, [0, 1], [num(2500)])
    o.emit('KPBET_Bepaal_SM_Beton', ALL, [0, 0], [num(2400)])
    o.emit('KPBET_Bep_tau_s', ALL, [4.0, 1.0], [num(4.0)])
    o.emit('KPBET_BepaalTangentieleAfstandPonswapening', ALL, [400, 401, 100], [num(150)])
    o.emit('KPBET_BepaalTangentieleAfstandPonswapening', ALL, [401, 400, 100], [num(200)])
    o.emit('KPBET_Bepaling_Alpha_cc_en_ct', ALL, [0, 1], [num(1.0), num(1.0)])
    o.emit('KPBET_Bepaling_Alpha_cc_en_ct', ALL, [0, 0], [num(0.8), num(0.8)])
    o.emit('KPBET_Bepaling_Alpha_cc_en_ct', ALL, [2, 1], [num(0.85), num(0.85)])
    o.emit('KPBET_Bepaling_Alpha_cc_en_ct', ALL, [2, 0], [num(0.85), num(0.85)])
    for pos, beta, rc in ((2, 1.5, 1), (0, 1.15, 1), (1, 1.4, 1), (-1, 0, 0)):
        o.emit('KPBET_BepaalVerhoudingsgetalPonsOmtrek', ALL, [pos], [num(beta), ex(rc)])
    o.emit('KPBET_BepaalStraalUiterstePerimeterPonsWapening', ALL, [0.75, 400, 500], [num(300), num(200)])
    o.emit('KPBET_BepaalRadialeAfstandPonswapening', ALL, [400], [num(300)])
    o.emit('KPBET_BepaalMinimumOppervlakPonsWapening', ALL, [30, 600, 800, 700, 30], [num(253.07), num(18), ex(1)])
    for n, v in ((1, 0.3333), (2, 0.15), (3, 0.25), (4, 0.15)):
        o.emit('KPBET_FactorToevalligeInklemming', ALL, [n], [num(v)])
    for x, y in ((0, -10), (-2, -210), (2, 190), (4, 390)):
        o.emit('KPBET_IntPol', ALL, [-2, 4, x, -210, 390], [num(y)])
    t = table_after(p, '| fck | 12 | 16 |')
    fcks = re.findall(r'\d+', '| fck | 12 | 16 | 20 | 25 | 30 | 35 | 40 | 45 | 50 | 55 | 60 | 70 | 80 | 90 |')
    for f, e in zip(fcks, t[0][1:]):
        o.emit('KPBET_Bepaal_Elasticiteitsmodulus_Beton', ALL, [f], [num(e), ex(1)], 0.02)
    t = table_after(p, '| Diameter | 8 | 7 |')
    diams = re.findall(r'[\d.]+', next(l for l in p if l.startswith('| Diameter | 8 | 7 |')))
    for d, soort, typ, opp in zip(diams, t[0][1:], t[1][1:], t[2][1:]):
        o.emit('KPBET_Bepaal_Staaf_Gegevens_Voorspanstaal', ALL, [d], [ex(soort), ex(typ), num(opp), ex(1)])
    for mnk, st, be in ((-1, -1, -1), (0, 0, 0), (4, 0, 0), (5, 0, 0), (1, 1, 1), (2, 1, 2), (3, 1, 3), (6, 0, 4),
                        (7, 1, 5), (8, -1, -1)):
        o.emit('KPBET_Bepaal_SE_diagrammen', ALL, [mnk], [ex(st), ex(be)])
    for case, nl, rec in (((0, 1, 0, 10), 6, 0), ((1, 1, 0, 10), 5, 0), ((1, 0, 0, 10), 5, 0), ((2, 1, 0, 10), 8, None),
                          ((2, 0, 0, 10), 6, None), ((2, 0, 0, 32), 8, 8), ((2, 0, 0, 24), 6, 6), ((2, 0, 1, 24), 5, 5),
                          ((3, 1, 0, 10), 5, 0), ((3, 0, 0, 10), 5, 0)):
        o.emit('KPBET_bepaal_min_diameter', 2, list(case), [num(nl), ex(0)])
        if rec is not None:
            o.emit('KPBET_bepaal_min_diameter', 4, list(case), [num(rec), ex(0)])
    for h, pos, hoeken, e in ((0, 0, (45, 65, 90), 0), (249, 0, (44, 91), 0), (251, 249, (44, 91), 0),
                              (599, 249, (44, 91), 0), (599, 251, (44, 91), 1), (601, 299, (44, 91), 0),
                              (601, 302, (44, 91), 1)):
        for a in hoeken:
            o.emit('KPBET_bepaal_aanhechting', ALL, [h, pos, a], [ex(e), ex(0)])
    for k, v in ((1, 43.214), (2, 10.004), (3, 21.043), (0, 0)):
        o.emit('KPBET_Bepaal_Relaxatie_Verlies', ALL, [1000, k, 750, 500], [num(v)])
    o.emit('KPBET_MinimumWapeningScheurenInstelbaar', 2, [], [ex(1)])
    o.emit('KPBET_MinimumWapeningScheurenInstelbaar', 4, [], [ex(0)])
    o.emit('KPBET_BepaalMinimumBeugelDiameter', 2, [], [num(5.0)])
    o.emit('KPBET_BepaalMinimumBeugelDiameter', 4, [], [num(0.0)])
    o.emit('KPBET_Bepaal_Scheurtype', ALL, [], [ex(1), ex(1)])
    for a, h, l, e in ((1, 0, 0, 0), (1, 300, 901, 0), (1, 300, 899, 1), (1, 300, 0, 0), (0, 0, 0, 0), (0, 300, 901, 0),
                       (0, 300, 899, 0), (0, 300, 0, 0)):
        o.emit('KPBET_Is_Gedrongen_Ligger', ALL, [a, h, l], [ex(e)])
    for norm in ALL:
        for k, naam in enumerate(['B400A', 'B400B', 'B400C', 'B500A', 'B500B', 'B500C', 'B600A', 'B600B', 'B600C',
                                  'User']):
            o.emit('KPBET_BetonStaalOmschrijving', norm, [norm, k, 20], [text(naam), ex(1)])
        o.emit('KPBET_Kolwap_BevatNormVoegberekening', norm, [norm], [ex(1 if norm == 2 else 0)])
    for a, b in ((0, 1), (1, 2), (2, 3), (3, 4), (4, -1), (5, -1)):
        o.emit('KPBET_convert_type_konstruktiedeel_vbc', ALL, [a], [ex(b)])
    for a, b in ((6, 6), (1, 6), (2, 7), (3, 7), (8, 7), (4, 1), (7, 1), (5, 1), (9, -1), (10, -1)):
        o.emit('KPBET_Get_MNK_Type_via_CombType', ALL, [a], [ex(b)])
    for f, pairs in (('KPBET_GetLaagTellerFromLaagNr', ((0, 1), (1, 1), (2, 2), (3, 2), (-1, 0))),
                     ('KPBET_GetWapPosFromLaagNr', ((0, 1), (2, 1), (1, 0), (3, 0), (-1, -1))),
                     ('KPBET_GetWapZijdeFromLaagNr', ((0, 0), (2, 0), (1, 1), (3, 1), (-1, -1)))):
        for a, b in pairs:
            o.emit(f, ALL, [a], [ex(b)])


def suite_staven(lines, o):
    p = part(lines, '20.101')
    for r in table_after(p, '| # | a | b | Expected sum |'):
        o.emit('KPBET_add_wapcomb2WapComb', ALL, [r[1], r[2], r[3]], [ex(1)])
    for r in table_after(p, '| Bar diameter | Bars in bundle |'):
        o.emit('KPBET_BepaalFictieveKenmiddellijnBijBundels', ALL, r[0:3], [num(r[3])])
    for r in table_after(p, '| # | Width | Text 1 | Text 2 | m | f |'):
        b1, k1 = numbers(r[6])
        b2, k2 = numbers(r[7])
        o.emit('KPBET_wap_bundel', 2, [r[1], r[2], r[3], r[4], r[5]], [ex(b1), ex(k1), ex(b2), ex(k2), ex(r[8])])
    for r in table_after(p, '| # | Bar string | Kind code | Returns |'):
        groups = []
        for g in re.findall(r'group \d+: ([^;]+)', r[6]):
            groups += [num(x) for x in numbers(g)]
        o.emit('KPBET_str2diam', ALL, [r[1], r[2]], [ex(r[3]), num(r[4]), num(r[5])] + groups)
    o.emit('EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters', ALL, [10, 10, 10, 3, 0], [num(math.sqrt(300))])
    o.emit('EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters', ALL, [10, 16, 10, 2, 0], [num(math.sqrt(356))])


def suite_betonstaal(lines, o):
    p = part(lines, '20.103')
    for norm in (2, 3, 4):
        for r in table_after(p, '| String | First number | Second number | Result code |'):
            o.emit('KPBET_Str2Betonkwaliteit', norm, [r[0]], [num(r[1]), num(r[2]), ex(r[3])])
        for fck, e in ((25, 0), (50, 0), (51, 1), (120, 1)):
            o.emit('EN2_P11_IsHogeSterkteBeton', norm, [fck], [ex(e)])
        o.emit('KPBET_Bepaal_Emodulus_BetonStaal', norm, [], [num(200000)])
        for q, e in ((220, 0), (400, 1), (500, 1), (600, 1)):
            o.emit('KPBET_IsGeribd', norm, [q], [ex(e)])
        for q, c in ((220, 0), (400, 0), (500, 0), (500, 1), (500, 2), (500, 3), (500, 4), (600, 0)):
            o.emit('KPBET_BepStaalSoort', norm, [q, c], [ex(0)])
        for d, t, a in ((10, 1, 78.53981633974483), (8, 4, 50.27), (15.7, 5, 150), (7.5, 6, 29)):
            o.emit('KPBET_Bepaal_Staaf_Oppervlak', norm, [d, t, 0, 0.0], [num(a)])
        for q, e in ((220, 1), (240, 2), (1000, 2)):
            o.emit('KPBET_BepWapStaafTypeUitKwaliteit', norm, [q], [ex(e)])
    for r in table_after(p, '| Grade name | Type letter | Indented | Expected type code |'):
        o.emit('KPBET_BepaalWapStaafType_Uit_TypenaamEnIndented', 4, [r[0], r[1], r[2]], [ex(r[3])])
    for n in range(10):
        o.emit('KPBET_IsEigenBetonStaal', ALL, [n], [ex(1 if n == 9 else 0)])


def suite_hulp(lines, o):
    p = part(lines, '20.107')
    o.emit('KPBET_WapOpp', ALL, [10], [num(78.53981633974483)])
    o.emit('KPBET_Opp', ALL, [1, 10, 5], [num(78.53981633974483)])
    o.emit('KPBET_Opp', ALL, [0, 10, 5], [num(50)])
    o.emit('KPBET_Trgh', ALL, [1, 10, 5], [num(490.8738521234052)])
    o.emit('KPBET_Trgh', ALL, [0, 10, 5], [num(104.16666666666667)])
    for r in table_after(p, '| Moment | Side | Expected |'):
        m = '-0.0' if 'negative zero' in r[0] or r[0] == '-0.0' else r[0]
        o.emit('KPBET_Forceer_Momentrichting', ALL, [m, r[1]], [num(r[2])])
    for norm in (2, 3, 4):
        o.emit('KPBET_GetDefaultTheta', norm, [norm], [num(21.8)])
    for m, e in ((1.1, 0), (0.0, 1), (-1.1, 1)):
        o.emit('KPBET_BepBuigrichting', ALL, [m], [ex(e)])
    for n, e in ((11.0, 1), (11.01, 0), (11.00009, 1)):
        o.emit('KPBET_IsGeheelAantal', ALL, [n], [ex(e)])
    o.emit('KPBET_CountBetonStaalOmschrijvingen', ALL, [1], [ex(7)])
    for n in (2, 3, 4):
        o.emit('KPBET_CountBetonStaalOmschrijvingen', ALL, [n], [ex(10)])
    o.emit('KPBET_ControleerTypeWapeningsstaal', ALL, [1, -1], [ex(0)])
    for s in (0, 1, 3, 2, 5, 6, 4, 7, 8):
        o.emit('KPBET_ControleerTypeWapeningsstaal', ALL, [1, s], [ex(1)])
    o.emit('KPBET_ControleerTypeWapeningsstaal', ALL, [2, -1], [ex(0)])
    for s in range(10):
        o.emit('KPBET_ControleerTypeWapeningsstaal', ALL, [2, s], [ex(1)])
    o.emit('KPBET_ControleerTypeWapeningsstaal', ALL, [2, 10], [ex(0)])
    for eps, z in ((0, 0), (-2, -200), (2, 200), (4, 400)):
        o.emit('KPBET_FindEps', ALL, [eps, -200, -2, 400, 4], [num(z)])
    t = table_after(p, '| Shear error |')
    for e, m in zip(t[0][0:0] or re.findall(r'-?\d+', '| -2 | -1 | 0 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 255 | 256 |'),
                    t[0][1:]):
        o.emit('KPBET_ConvertDwkError2BetonMelding', ALL, [e], [ex(m)])


def suite_brand(lines, o):
    """The fire-design cases of EN 1992-1-2: the isotherm method and wall widths, then the chapter test."""
    p = part(lines, '20.105')
    txt = '\n'.join(p)
    head = next(l for l in p if l.startswith('| Minutes | 0 | 20 |'))
    minutes = re.findall(r'\d+', head)
    widths = re.findall(r'\d+', next(l for l in p if l.startswith('| Expected | 90 |')))
    o.emit('KPBET_Bep_TempGrens_Isotherm_Methode', ALL, [], [num(500)])
    for m, w in zip(minutes, widths):
        o.emit('KPBET_Bep_Min_Wanddikte_Bij_Brand', ALL, [m], [num(w)])
    # 1. fire class of the concrete
    line = next(l for l in p if l.strip().startswith('1. `EN2_P12_NA_6_1`'))
    for fcks, klasse in re.findall(r'((?:\d+(?:, | and )?)+) expected (?:class )?(\d)', line.split('fck', 1)[1]):
        for f in re.findall(r'\d+', fcks):
            o.emit('EN2_P12_NA_6_1', ALL, [f], [ex(klasse)])
    # 2. factor on the axis distance
    line = next(l for l in p if l.strip().startswith('2. `EN2_P12_NA_6_4_2_1_h3`'))
    first, rest = line.split('; then fck 80')
    for fcks, k in re.findall(r'((?:\d+(?:, | and )?)+) expected (\d+(?:\.\d+)?)', first.split('fck', 1)[1]):
        for f in re.findall(r'\d+', fcks):
            o.emit('EN2_P12_NA_6_4_2_1_h3', ALL, [2, f], [num(k)])
    for t, k in re.findall(r'type (\d) expected (\d+(?:\.\d+)?)', rest):
        o.emit('EN2_P12_NA_6_4_2_1_h3', ALL, [t, 80], [num(k)])
    # 3. moment factor of beams and slabs
    head = next(l for l in p if l.startswith('| Element type, h | fck 30 |'))
    fcks = re.findall(r'\d+', head)
    for r in table_after(p, '| Element type, h | fck 30 |'):
        typ, h = re.findall(r'\d+', r[0])
        for f, k in zip(fcks, r[1:]):
            o.emit('EN2_P12_NA_6_4_2_2_h2', ALL, [typ, f, h, 2, 0], [num(k)])
    line = next(l for l in p if 'then eight cases with fck 80' in l)
    for typ in re.findall(r'element type (\d) and type (\d)', line)[0]:
        o.emit('EN2_P12_NA_6_4_2_2_h2', ALL, [typ, 80, 300, 2, 0], [num(1)])
    for side, trek, k in re.findall(r'\((\d), (\d), (\d+(?:\.\d+)?)\)', line):
        o.emit('EN2_P12_NA_6_4_2_2_h2', ALL, [1, 80, 85, side, trek], [num(k)])
    # 4. and 5. the isotherm and the widths of the annex
    o.emit('EN2_P12_Bijlage_B_1', ALL, [], [num(500)])
    for m, w in zip(minutes, widths):
        o.emit('EN2_P12_Bijlage_B1_1_Tabel_B1_a', ALL, [m], [num(w)])
    # 6. axis distance of a temperature
    line = next(l for l in p if l.strip().startswith('6. `EN2_P12_Bijlage_A_Bepaal_a`'))
    for ax, th, t, a in re.findall(r'\((?:a_x )?(\d+), (?:theta )?(\d+), (\d+)(?: minutes)?\) (?:expected )?(\d+)', line):
        o.emit('EN2_P12_Bijlage_A_Bepaal_a', ALL, [2, 0, ax, th, t], [num(a)])
    # 7. the shell thickness for a grade
    head = next(l for l in p if l.startswith('| Element type | Grade 45 |'))
    grades = re.findall(r'\d+', head)
    for r in table_after(p, '| Element type | Grade 45 |'):
        for g, a in zip(grades, r[1:]):
            o.emit('KPBET_Bep_a_schil_Brand', ALL, [r[0], 0, 50, 400, 120, g], [num(a)])
    # 8. partial factors
    o.emit('EN2_P12_NA_2_3_Gamma_M_fi', ALL, [], [num(1.0), num(1.0)])
    # 9. reduction of the steel strength
    head = next(l for l in p if l.startswith('| Temperature | 0 | 20 | 100 |'))
    temps = re.findall(r'\d+', head)
    calls = {'Table 3.2b': ('EN2_P12_3_2_3_Tabel_3_2b', []),
             'Table 3.2a, hot rolled': ('EN2_P12_3_2_3_Tabel_3_2a', [0]),
             'Table 3.2a, cold worked': ('EN2_P12_3_2_3_Tabel_3_2a', [1]),
             'k_s compression, class N': ('EN2_P12_4_2_4_3_ks_Compression_Class_N', []),
             'k_s compression, class X': ('EN2_P12_4_2_4_3_ks_Compression_Class_X', []),
             'k_s, class 1, hot rolled, tension': ('EN2_P12_4_2_4_3_ks', [1, 0, 1]),
             'k_s, class 1, cold worked, tension': ('EN2_P12_4_2_4_3_ks', [1, 1, 1])}
    for r in table_after(p, '| Temperature | 0 | 20 | 100 |'):
        func, extra = calls[r[0]]
        for t, k in zip(temps, r[1:]):
            if k != '-':
                o.emit(func, ALL, [t] + extra, [num(k)])
    # 10. and 11. temperatures of the annex's profiles
    line = next(l for l in p if l.strip().startswith('10. `EN2_P12_Bijlage_A_2_Bepaal_theta`'))
    durations, temps_ = line.split('expected')
    for t, th in zip(re.findall(r'\d+', durations.split('durations')[1]), re.findall(r'\d+', temps_)):
        o.emit('EN2_P12_Bijlage_A_2_Bepaal_theta', ALL, [50, t], [num(th)])
    for r in table_after(p, '| Minutes | (distance, expected temperature) |'):
        for a, th in re.findall(r'\((\d+(?:\.\d+)?), (\d+)\)', r[1]):
            o.emit('EN2_P12_Bijlage_A_16_19_Bepaal_theta', ALL, [a, r[0]], [num(th)])
    assert 'runs 234 cases' in txt


def main(checks, library, outdir):
    p10 = open(checks, encoding='utf-8').read().split('\n')
    p11 = open(library, encoding='utf-8').read().split('\n')
    for name, fn, lines in (('en2_2_3_4', suite_en2_2_3_4, p10), ('en2_6', suite_en2_6, p10),
                            ('en2_7', suite_en2_7, p10), ('en2_8', suite_en2_8, p10),
                            ('en2_9', suite_en2_9, p10), ('en2_10_11', suite_en2_10_11, p10),
                            ('staven', suite_staven, p11), ('boorpaal', suite_boorpaal, p11),
                            ('en2_12_bijlagen', suite_en2_12_bijlagen, p11), ('diversen', suite_diversen, p11), ('betonstaal', suite_betonstaal, p11),
                            ('hulp', suite_hulp, p11), ('brand', suite_brand, p11)):
        o = Out()
        fn(lines, o)
        o.write(os.path.join(outdir, name + '.tsv'))
    o = Out()
    d = suite_en2_5(p10, o)
    o.write(os.path.join(outdir, 'en2_5.tsv'))
    d.write(os.path.join(outdir, 'en2_5_doorsnede.tsv'))


# The concrete suite's test procedures in running order (one name each: the test functions' own names)
# with the norms they run under ("*" every code; the chapter tests not under code 1).
SUITE_ORDER = [
    ('TESTMAIN_KPBET_NormLus1', '*'), ('TESTMAIN_KPBET_NormLus2', '*'), ('TESTMAIN_KPBET_Betonkwaliteit', '*'),
    ('TESTMAIN_KPBET_Betonstaal', '*'), ('TESTMAIN_KPBET_OppervlakTraagheid', '*'), ('TESTMAIN_KPBET_WapCombOptellen', '*'),
    ('TESTMAIN_KPBET_BETON_diversen', '*'),
    ('UnitTest_EN2_2', '2,3,4'), ('UnitTest_EN2_3', '2,3,4'), ('UnitTest_EN2_4', '2,3,4'), ('UnitTest_EN2_5', '2,3,4'),
    ('UnitTest_EN2_6', '2,3,4'), ('UnitTest_EN2_6_7', '2,3,4'), ('UnitTest_EN2_7', '2,3,4'), ('UnitTest_EN2_8', '2,3,4'),
    ('UnitTest_EN2_9', '2,3,4'), ('UnitTest_EN2_NA_NL_10_9', '2,3,4'), ('UnitTest_EN2_11', '2,3,4'),
    ('TESTMAIN_KPBET_EN2_12', '2,3,4'), ('TESTMAIN_KPBET_EN2_Bijlagen', '2,3,4'), ('TESTMAIN_KPBET_EN2_P12', '2,3,4'),
    ('TESTMAIN_KPBET_EN1536_7_1_5', '*'), ('TESTMAIN_KPBET_Hulpfuncties', '*'), ('TESTMAIN_KPBET_Brand', '*'),
    ('TESTMAIN_KPBET_EigenBetonStaal', '*'), ('TESTMAIN_KPBET_Boorpaal', '*'), ('TESTMAIN_KPBET_Bundels', '*'),
    ('TESTMAIN_KPBET_Str2Diam', '*'), ('TESTMAIN_KPBET_EN2_8_9_1', '*'),
]
CHAPTER = {'2': 'UnitTest_EN2_2', '3': 'UnitTest_EN2_3', '4': 'UnitTest_EN2_4', '5': 'UnitTest_EN2_5',
           '6': 'UnitTest_EN2_6', '7': 'UnitTest_EN2_7', '8': 'UnitTest_EN2_8', '9': 'UnitTest_EN2_9',
           '10': 'UnitTest_EN2_NA_NL_10_9', '11': 'UnitTest_EN2_11', '12': 'TESTMAIN_KPBET_EN2_12'}


# Procedures that run their cases under the codes 2, 3 and 4 in turn (the rows of code 3 are kept).
SUITE_NORM_LOOPS = {'TESTMAIN_KPBET_Betonkwaliteit', 'TESTMAIN_KPBET_Betonstaal'}
# Cases written by hand in the program, with the names the rows give their values by position.
SUITE_CASES = {'KPBET_Bepaal_Staaf_Oppervlak': (['var_diam', 'var_type', 'var_int', 'var_opp'], ['test_rcode']),
               'KPBET_IsOngewapendToegestaanBijBoorpaal': (
                   ['var_Diameter', 'var_Nxd', 'var_Myd', 'var_A_ben', 'var_eKeuzeBoorPaalOngewapendToestaan'], ['test_rcode']),
               'KPBET_BepaalMinimaleWapeningBoorpaalOfOngewapend': (
                   ['var_Diameter', 'var_Nxd', 'var_Myd', 'var_StaafDiameter', 'var_A_ben',
                    'var_eKeuzeBoorPaalOngewapendToestaan'],
                   ['test_eMinWapToepassen', 'test_Amin_boorpaal', 'test_MinWapeningsDiameter', 'test_Amin_aantal']),
               'KPBET_BepaalMinimaleWapeningBoorpaal': (
                   ['var_Diameter', 'var_StaafDiameter'], ['test_Amin_boorpaal', 'test_MinWapeningsDiameter', 'test_Amin_aantal'])}
# Cases written by hand that take the table's inputs and expected values as they stand (texts in single
# quotes): the bar combinations, bundles and bar strings, read and checked by the program itself.
SUITE_RAW_CASES = {'KPBET_add_wapcomb2WapComb': 'KPBET_WapCombOptellen', 'KPBET_wap_bundel': 'KPBET_WapBundel',
                   'KPBET_str2diam': 'KPBET_Str2Diam',
                   'EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters': 'EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters',
                   'EN2_P11_3_1_4_h6_epscs': 'EN2_P11_3_1_4_h6_epscs',
                   'EN2_P11_Bijlage_B1_tbv_3_1_4_h4': 'EN2_P11_Bijlage_B1_tbv_3_1_4_h4',
                   # the suite's own wrappers: table NB1 and 5.10.2.2 on a real section, the bored pile's and
                   # the column's reinforcement limits
                   'EN2_P11_5_8_5_table_NB1': 'EN2_P11_5_8_5_table_NB1', 'EN2_P11_5_10_2_2_h5': 'EN2_P11_5_10_2_2_h5',
                   'EN2_P11_9_8_5_h3': 'EN2_P11_9_8_5_h3', 'EN2_P11_NA_9_5_2_h2': 'EN2_P11_NA_9_5_2_h2'}
# Rows that add the expected record fields to the case before them (same inputs and norm).
SUITE_RECORD_ROWS = {'EN2_P11_Bijlage_B1_tbv_3_1_4_h4_record': 'EN2_P11_Bijlage_B1_tbv_3_1_4_h4'}
# Procedures whose cases run function by function in this order (their vector table interleaves them).
SUITE_FUNCTION_ORDER = {'UnitTest_EN2_5': ['EN2_P11_5_3_1_h3_Is_Gedrongen', 'EN2_P11_5_8_5_table_NB1', 'EN2_P11_5_10_2_2_h5'],
                        'TESTMAIN_KPBET_Boorpaal': ['KPBET_IsOngewapendToegestaanBijBoorpaal',
                                                    'KPBET_BepaalMinimaleWapeningBoorpaalOfOngewapend',
                                                    'KPBET_BepaalMinimaleWapeningBoorpaal',
                                                    'KPBET_BepaalMinimaleLengteKopWapeningBoorpaal']}
# Procedures written by hand in the program.
SUITE_HAND_WRITTEN = {'TESTMAIN_KPBET_EigenBetonStaal', 'TESTMAIN_KPBET_NormLus1', 'TESTMAIN_KPBET_NormLus2',
                      'TESTMAIN_KPBET_Bundels', 'TESTMAIN_KPBET_Str2Diam'}


def suite_procedure(table, func):
    """The procedure of the concrete suite that runs a row of a vector table."""
    chapter = re.match(r'(?:EN|NA)2_P11_(?:NA_)?(?:NL_)?(\d+)_', func)
    if table == 'staven':
        return {'KPBET_add_wapcomb2WapComb': 'TESTMAIN_KPBET_WapCombOptellen', 'KPBET_str2diam': 'TESTMAIN_KPBET_Str2Diam',
                'EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters': 'TESTMAIN_KPBET_EN2_8_9_1'}.get(
                    func, 'TESTMAIN_KPBET_Bundels')
    if table == 'betonstaal':
        return {'KPBET_Str2Betonkwaliteit': 'TESTMAIN_KPBET_Betonkwaliteit',
                'KPBET_IsEigenBetonStaal': 'TESTMAIN_KPBET_EigenBetonStaal'}.get(func, 'TESTMAIN_KPBET_Betonstaal')
    if table == 'hulp':
        return 'TESTMAIN_KPBET_OppervlakTraagheid' if func in ('KPBET_WapOpp', 'KPBET_Opp', 'KPBET_Trgh') \
            else 'TESTMAIN_KPBET_Hulpfuncties'
    if table == 'boorpaal':
        return 'TESTMAIN_KPBET_EN1536_7_1_5' if func.startswith('EN1536') else 'TESTMAIN_KPBET_Boorpaal'
    if table == 'diversen':
        return 'TESTMAIN_KPBET_Brand' if 'Brand' in func else 'TESTMAIN_KPBET_BETON_diversen'
    if table == 'brand':
        return 'TESTMAIN_KPBET_Brand' if func in ('KPBET_Bep_TempGrens_Isotherm_Methode', 'KPBET_Bep_Min_Wanddikte_Bij_Brand') \
            else 'TESTMAIN_KPBET_EN2_P12'
    if table == 'en2_12_bijlagen':
        if func.startswith('EN2_P12'):
            return 'TESTMAIN_KPBET_EN2_P12'
        if 'Bijlage' in func or not chapter:
            return 'TESTMAIN_KPBET_EN2_Bijlagen'
    if func.startswith('EN2_P11_6_7_'):  # 6.7, partially loaded areas: a procedure of its own
        return 'UnitTest_EN2_6_7'
    if chapter and chapter.group(1) in CHAPTER:
        return CHAPTER[chapter.group(1)]
    return {'en2_5': 'UnitTest_EN2_5', 'en2_5_doorsnede': 'UnitTest_EN2_5', 'en2_6': 'UnitTest_EN2_6',
            'en2_7': 'UnitTest_EN2_7', 'en2_8': 'UnitTest_EN2_8', 'en2_9': 'UnitTest_EN2_9',
            'en2_2_3_4': 'UnitTest_EN2_3', 'en2_10_11': 'UnitTest_EN2_11'}.get(table)


def suite_table(checks, library, out):
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'src',
                                    'kpunittest', 'tools'))
    import suite_rows
    p10 = open(checks, encoding='utf-8').read().split('\n')
    p11 = open(library, encoding='utf-8').read().split('\n')
    outs = []
    for name, fn, lines in (('en2_2_3_4', suite_en2_2_3_4, p10), ('en2_6', suite_en2_6, p10),
                            ('en2_7', suite_en2_7, p10), ('en2_8', suite_en2_8, p10),
                            ('en2_9', suite_en2_9, p10), ('en2_10_11', suite_en2_10_11, p10),
                            ('staven', suite_staven, p11), ('boorpaal', suite_boorpaal, p11),
                            ('en2_12_bijlagen', suite_en2_12_bijlagen, p11), ('diversen', suite_diversen, p11),
                            ('betonstaal', suite_betonstaal, p11), ('hulp', suite_hulp, p11),
                            ('brand', suite_brand, p11)):
        o = Out()
        fn(lines, o)
        outs.append((name, o))
    o = Out()
    d = suite_en2_5(p10, o)
    outs += [('en2_5', o), ('en2_5_doorsnede', d)]
    procs = {}
    unwrapped, partial = set(), set()
    for name, o in outs:
        for row in o.rows:
            func, norm, tol, ins, exp = row.split('\t')
            proc = suite_procedure(name, func)
            if norm not in ('2', '4') and not (norm == '3' and proc in SUITE_NORM_LOOPS):
                continue
            if func in SUITE_RECORD_ROWS:
                k = next(k for k in range(len(procs[proc]) - 1, -1, -1)
                         if procs[proc][k][:3] == (norm, SUITE_RECORD_ROWS[func], ins))
                norm_, case, ins_, values_ = procs[proc][k]
                procs[proc][k] = (norm_, case, ins_, values_ + ' test_record="%s" tol_record=%s' % (exp, tol))
                continue
            if func in SUITE_RAW_CASES:
                values = 'var_in="%s" test_out="%s" tol=%s' % (ins.replace('"', "'"), exp.replace('"', "'"), tol)
                procs.setdefault(proc, []).append((norm, SUITE_RAW_CASES[func], ins, values))
                continue
            if func in SUITE_CASES:
                names_in, names_out = SUITE_CASES[func]
                values = ' '.join('%s=%s' % (n, v.lstrip('#'))
                                  for n, v in zip(names_in + names_out, ins.split(';') + exp.split(';')))
                procs.setdefault(proc, []).append((norm, func, ins, values + ' tol=%s' % tol))
                continue
            if not suite_rows.has_wrapper(func):
                unwrapped.add(func)
                continue
            if proc in SUITE_HAND_WRITTEN:  # the procedure runs and judges these cases itself
                continue
            inputs = [i.strip('"') for i in ins.split(';')] if ins else []
            expected = [e.strip('"') for e in exp.split(';')] if exp else []
            if '-' in expected:  # an output the table does not judge: the wrapper compares them all
                partial.add(func)
                continue
            try:
                values = suite_rows.named(func, inputs, expected, tol)
            except SystemExit:
                partial.add(func)
                continue
            procs.setdefault(proc, []).append((norm, func, ins, values))
    for p, order in SUITE_FUNCTION_ORDER.items():
        procs[p] = sorted(procs.get(p, []), key=lambda r: order.index(r[1]) if r[1] in order else len(order))
    table = suite_rows.Table()
    table.proc('UnitTest_KPBET_Suite')
    for p, norms in SUITE_ORDER:
        if p in procs or p in SUITE_HAND_WRITTEN:
            table.call(p, norms)
    for p, _ in SUITE_ORDER:
        table.proc(p)
        for norm, func, ins, values in procs.get(p, []):
            table.add(norm, func, values, ins)
    # every row of the tables runs: a row the suite could not run stops the table
    problems = []
    if unwrapped:
        problems.append('tested without a wrapper: %s' % ', '.join(sorted(unwrapped)))
    if partial:
        problems.append('rows the wrapper cannot judge as written: %s' % ', '.join(sorted(partial)))
    missing = [p for p, _ in SUITE_ORDER if p not in procs and p not in SUITE_HAND_WRITTEN]
    if missing:
        problems.append('procedures without cases: %s' % ', '.join(missing))
    if problems:
        sys.exit('suite table: ' + '; '.join(problems))
    table.write(out, 'concrete library')


if __name__ == '__main__':
    if sys.argv[1] == '--suite':
        suite_table(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        main(sys.argv[1], sys.argv[2], sys.argv[3])
