#!/usr/bin/env python3
"""Writes the loads-library test vectors (tests/data/vectors.txt) from the reference document
that holds the loads-library test tables (a Markdown file given as the first argument).

Row format: function norm | inputs | expected values, whitespace separated. An expected value
prefixed with '#' is compared exactly; the others with the relative tolerance given after the
norm. Values marked '*' in the document are single-precision constants and are written widened
to double. Prose lists of the document are transcribed here as literals next to the table parsing.
Run once: python3 extract_vectors.py <document.md> > ../tests/data/vectors.txt

Suite mode: python3 extract_vectors.py --suite <document.md> ../../../src/kpunittest/data/kpbel_suites.tsv
writes the same cases per test procedure of the loads suite, in the order the suite runs them, for the
program's built-in self-test.
"""
import os
import re
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'src', 'kpunittest',
                                'tools'))
import suite_rows  # noqa: E402

TOL = 0.001
rows = []
suite = suite_rows.Table()
proc = suite.proc


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def num(cell):
    cell = cell.strip()
    star = cell.endswith('*')
    v = float(cell.rstrip('*'))
    return repr(f32(v)) if star else repr(v)


def emit(func, norm, inputs, expected, tol=TOL):
    rows.append(f"{func} {norm} {tol} | {' '.join(str(i) for i in inputs)} | {' '.join(expected)}")
    if norm != 0:  # norm 0 (taken as the Dutch annex) is no code a suite runs under
        suite.add(norm, func, suite_rows.named(func, inputs, expected, tol), ' '.join(str(i) for i in inputs))


def table_after(lines, anchor, start=0):
    """Rows (lists of cells) of the first Markdown table after the line containing anchor."""
    i = next(k for k in range(start, len(lines)) if anchor in lines[k])
    while not lines[i].startswith('|'):
        i += 1
    out = []
    i += 2  # header and separator
    while i < len(lines) and lines[i].startswith('|'):
        out.append([c.strip() for c in lines[i].strip().strip('|').split('|')])
        i += 1
    return out


def split_pair(cell):
    return [c.strip() for c in cell.split('/')]


def main(path, suite_path=None):
    text = open(path, encoding='utf-8').read()
    lines = text.split('\n')
    part = next(k for k, l in enumerate(lines) if l.startswith('`UnitTest_KPBEL_Algemeen` (general'))

    proc('UnitTest_KPBEL_Suite')
    suite.add('*', 'KPBEL_Check_EN2006', 'test_rcode=1')
    suite.call('UnitTest_KPBEL_Algemeen')
    for p in ('UnitTest_EN0', 'UnitTest_EN1_P11', 'UnitTest_EN1_P12'):
        suite.call(p, (2, 3, 4))
    for p in ('UnitTest_EN1_P14', 'UnitTest_EN1_P13', 'UnitTest_EN1_P13_7_2'):
        suite.call(p)
    proc('UnitTest_EN1_P12')
    suite.call('UnitTest_EN1_P12_3')
    proc('UnitTest_EN1_P14')
    suite.call('UnitTest_EN1_P14_7')
    proc('UnitTest_KPBEL_Algemeen')

    # default partial factors
    t = table_after(lines, 'TESTPROC_KPBEL_BepaalDefaultBelastingFactor', part)
    for r in t:
        ins = [int(r[0]), int(r[1]), int(r[2]), int(r[3]), int(r[4]), 0, 0, 0]
        for norm, cell in zip((2, 4, 1, 3), r[5:9]):
            if cell == '-':
                continue
            f, rc = split_pair(cell)
            emit('KPBEL_BepaalDefaultBelastingFactor', norm, ins, [num(f), '#' + rc])

    # cracking combination: one type per norm gives 1 (norm 0 is treated as norm 2)
    for norm, crack in ((2, 8), (0, 8), (3, 3), (4, 3), (1, 2)):
        for ty in range(-1, 11):
            emit('KPBEL_IsScheurvormingsCombinatie', norm, [ty], ['#%d' % (1 if ty == crack else 0)])
        if norm != 0:
            emit('KPBEL_ScheurvormingsCombinatie', norm, [], ['#%d' % crack])

    # rain intensity (general block)
    for r in table_after(lines, 'TESTPROC_KPBEL_WaterAccumulatie_RegenIntensiteit', part):
        for norm in re.findall(r'\d+', r[0]):
            for period in re.findall(r'\d+', r[1]):
                emit('KPBEL_WaterAccumulatie_RegenIntensiteit', norm, [period], [num(r[2])])

    for r in table_after(lines, 'TESTPROC_KPBEL_stf_hoek_xy', part):
        emit('KPBEL_stf_hoek_xy', r[0], r[1:5], [num(r[5])])

    for r in table_after(lines, 'TESTPROC_KPBEL_Interpolatie', part):
        y, rc = split_pair(r[6])
        emit('KPBEL_Interpolatie', r[0], r[1:6], [num(y), '#' + rc])

    for norms, ones in (((2, 3, 4), (2, 3, 7, 8)), ((1,), (2, 3, 4))):
        for norm in norms:
            for ty in range(-1, 11):
                emit('KPBEL_IsCombTypeDoorbuiging', norm, [norm, ty], ['#%d' % (1 if ty in ones else 0)])

    cat = {5: 12, 6: 12, 7: 12, 8: 12, 9: 12, 10: 12, 3: 0, 4: 0, 11: 11, 12: 11, 0: 0, 1: 0, 2: 0, 13: 0, 14: 0,
           15: 0}
    for norm in (1, 2, 3, 4):
        for ac, c in cat.items():
            emit('EN1_GetCategoryOfLoadCase', norm, [ac], ['#%d' % c])

    for norm in (1, 2, 3, 4):
        for t_, k, e in ((100, 1, '1021.8'), (150, 2, '680'), (200, 3, '1100'), (90, 4, '1300')):
            emit('KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme', norm, [t_, k], [num(e)])
        for k, e in ((1, 25), (2, 25), (3, 50), (4, 50)):
            emit('KPBEL_Brand_WarmteCoeffConvectie', norm, [k], [num(str(e))])
        for k, e in ((1, 37211), (2, 37212), (3, 37213), (4, 37214), (0, 0)):
            emit('KPBEL_GetArtikelBrandKromme', norm, [k], ['#%d' % e])

    # EN 1990
    proc('UnitTest_EN0')
    for r in table_after(lines, 'TESTPROC_NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl', part):
        for norm, cell in zip((2, 4), r[1:3]):
            a, b = split_pair(cell)
            emit('NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl', norm, [r[0]], [num(a), num(b)])
    for norm in (1, 2, 3, 4):
        emit('EN0_GetDefaultReferentiePeriode', norm, [], ['#50'])
        hv = ['150', '300', '300', '500'] if norm in (2, 4) else ['1', '1', '1', '1']
        emit('NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl', norm, [], [num(v) for v in hv])
    emit('NA0_Ksi_direct', 2, [2], [repr(1.2 / 1.35)])
    for norm in (3, 4):
        emit('NA0_Ksi_direct', norm, [norm], [repr(1.15 / 1.35)])

    # EN 1991-1-1
    proc('UnitTest_EN1_P11')
    for norm in (1, 2, 3, 4):
        for r in table_after(lines, 'TESTPROC_EN1_P11_GetBuildingAreaCategory', part):
            emit('EN1_P11_GetBuildingAreaCategory', norm, r[0:3], ['#' + r[3]])
        for ins, e in (((2, 0), 24), ((2, 1), 25), ((11, 0), 20), ((11, 0), 20), ((1, 0), 0)):
            emit('EN1_P11_Bijlage_A_Tabel_A1', norm, ins, [num(str(e))])
        for r in table_after(lines, 'TESTPROC_KPBEL_BepaalEurocodeStaafGebruiksfunktie', part):
            m = re.match(r'(\d+) / (\d+) for norm 2, (\d+) / (\d+) for every other norm', r[2])
            if m:
                f, rc = (m.group(1), m.group(2)) if norm == 2 else (m.group(3), m.group(4))
            else:
                f, rc = split_pair(r[2])
            emit('KPBEL_BepaalEurocodeStaafGebruiksfunktie', norm, r[0:2], ['#' + f, '#' + rc])

    # EN 1991-1-2
    proc('UnitTest_EN1_P12_3')
    curves = table_after(lines, 'Temperature-time curves', part)
    nb1 = [(0, 20), (2, 600), (3, 890), (4, 1015), (5, 1140), (10, 1200), (20, 1250), (30, 1300), (40, 1316.7),
           (50, 1333.3), (60, 1350), (90, 1300), (105, 1250), (120, 1200), (150, 1200), (200, 1200), (300, 1200),
           (360, 1200), (400, 1200)]
    flux = table_after(lines, 'Net heat flux', part)
    for norm in (1, 2, 3, 4):
        for k, func in enumerate(('EN1_P12_3_2_1_h1_frm_3_4', 'EN1_P12_3_2_2_h1_frm_3_5', 'EN1_P12_3_2_3_h1_frm_3_6')):
            for r in curves:
                emit(func, norm, [r[0]], [num(r[1 + k])])
        for func, e in (('EN1_P12_3_2_1_h2', 25), ('EN1_P12_3_2_2_h2', 25), ('EN1_P12_3_2_3_h2', 50),
                        ('NA1_P12_3_2_4_alpha_c', 50), ('EN1_P12_3_1_h7_Phi', 1)):
            emit(func, norm, [], [num(str(e))])
        for t_, e in nb1:
            emit('NA1_P12_3_2_4_figuur_NB_1', norm, [t_], [num(str(e))])
        for r in flux:
            for func, cell in zip(('EN1_P12_3_1_h3_h_net_c', 'EN1_P12_3_1_h6_h_net_r', 'EN1_P12_3_1_h2_h_net'), r):
                ins, e = cell.split('→')
                emit(func, norm, [x.strip() for x in ins.split(',')], [num(e)], 0.01)

    # EN 1991-1-3
    part2 = next(k for k, l in enumerate(lines) if l.startswith('`UnitTest_EN1_P13` (snow)'))
    proc('UnitTest_EN1_P13')
    for r in table_after(lines, 'TESTPROC_KPBEL_SneeuwBerekenQLast', part2):
        emit('KPBEL_SneeuwBerekenQLast', r[0], [x.strip() for x in r[1].split(',')], [num(r[2])])
    for r in table_after(lines, 'TESTPROC_KPBEL_SneeuwBelastingOpGrond', part2):
        emit('KPBEL_SneeuwBelastingOpGrond', r[0], [r[1], 0, 0, r[2], r[3]], [num(v) for v in split_pair(r[4])])
    sets = {r[0]: [x.strip() for x in r[1].split(',')] for r in table_after(lines, '| Set |', part2)}
    listed = {'30.1': '0.797', '31': '0.773', '42': '0.48', '52': '0.2133', '55.5': '0.12', '58': '0.0533',
              '59.9': '0.002667'}

    def mu(a):
        if a in listed:
            return listed[a]
        return '0.8' if float(a) <= 30 else '0'

    for r in table_after(lines, '| Code | `TESTPROC_KPBEL_SneeuwPlatEnEenzijdig`', part2):
        for a in sets[r[1]]:
            emit('KPBEL_SneeuwPlatEnEenzijdig', r[0], [a], [num(mu(a))])
        for a in sets[r[2]]:
            emit('KPBEL_SneeuwZadeldak', r[0], [a], [num(mu(a)), num(mu(a))])
    suite.call('UnitTest_NA1_P13_7_4')
    for norm in (1, 2, 3, 4):
        for a, e in (('-89.99', -1), ('-2.01', -1), ('-1.99', 0), ('0', 0), ('1.99', 0), ('2.01', 1), ('89.99', 1)):
            emit('KPBEL_Sneeuw_BepaalHelling', norm, [a], ['#%d' % e])
        emit('KPBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek', norm, [], [num('15')])
        emit('EN1_P13_7_4_Cmax_hoek', norm, [], [num('15')])
        for a, c in (('29', '0.8'), ('40', '0.533'), ('61', '0')):
            emit('EN1_P13_T5_2_Mu1_Mu2', norm, [a], [num(c), num(c)])
            emit('EN1_P13_T5_2', norm, [a], [num(c)])
        emit('EN1_P13_5_2_h7', norm, [1, 0.8], [num('0.8')])
        emit('EN1_P13_5_2_h7', norm, [0, 0.8], [num('1')])
        emit('KPBEL_SneeuwAangeblazen', norm, [1, 0.8, 0.6], [num('0.8')])
        emit('KPBEL_SneeuwAangeblazen', norm, [0, 0.8, 0.6], [num('1')])
        proc('UnitTest_EN1_P13_7_2')
        emit('KPBEL_WaterAccumulatie_GrensHoek', norm, [], [num('5')])
        proc('UnitTest_EN1_P13')
    proc('UnitTest_NA1_P13_7_4')
    for norm, e in ((2, 4), (4, 4), (3, 2)):
        emit('NA1_P13_7_4_cw_max', norm, [], [num(str(e))])
    proc('UnitTest_EN1_P13_7_2')
    rain = table_after(lines, '2. Codes 2 and 4 (codes 1 and 3', part2)
    for norm in (2, 4):
        for r in rain:
            func = r[0].strip('`').replace('TESTPROC_', '') if r[0] != 'same' else func
            ins = re.findall(r'-?[\d.]+(?:e-?\d+)?', r[1]) if r[1] != 'none' else []
            if func == 'NA1_P13_7_2_h5':
                ins = re.findall(r'-?[\d.]+(?:e-?\d+)?', r[1].replace('`var_i_r`', ''))
            if func == 'EN1_P13_7_2_h7_8':
                exp = [num(re.findall(r'[\d.]+', p)[-1]) for p in r[2].split('/')]
            else:
                exp = [num(r[2])]
            emit(func, norm, ins, exp)
    h4 = [(0, '2.15e-5*'), (1, '2.15e-5*'), (5, '2.696e-5*'), (15, '4.06e-5*'), (25, '4.33e-5*'), (50, '5e-5*'),
          (100, '5.61e-5*')]
    for p, e in h4:
        emit('NA1_P13_7_2_h4', 2, [p], [num(e)])
        emit('KPBEL_WaterAccumulatie_RegenIntensiteit', 2, [p], [num(e.rstrip('*'))])
    emit('NA1_P13_7_2_h4', 4, [100], [num('5e-5*')])
    emit('KPBEL_WaterAccumulatie_RegenIntensiteit', 4, [100], [num('1')])

    # EN 1991-1-4
    proc('UnitTest_EN1_P14')
    for r in table_after(lines, '`UnitTest_EN1_P14` (wind) runs', part2):
        emit('KPBEL_BepaalWindfactoren', r[0], r[1:4], [num(v) for v in split_pair(r[4])])
    proc('UnitTest_EN1_P14_7')
    for norm in (1, 2, 3, 4):
        emit('EN1_P14_7_2_1_waarde_1_m2', norm, [], [num('1')])
        emit('EN1_P14_7_2_1_waarde_10_m2', norm, [], [num('10')])
    nl = []
    for r in table_after(lines, 'Code 2 (`TESTPROC_NA1_P14_T7_4`)', part2):
        vals = []
        for cell in r[2:7]:
            vals += split_pair(cell)
        for pitch in [p.strip() for p in r[1].split(',')]:
            nl.append((r[0], pitch, vals))
    for theta, pitch, vals in nl:
        rc = '0' if abs(float(pitch)) > 90 else '1'
        emit('NA1_P14_T7_4', 2, [theta, pitch], [num(v) for v in vals] + ['#' + rc])
    # recommended values: the same calls less three, one extra row, and the listed differences
    zones = 'FGHIJ'
    diff = {}
    for r in table_after(lines, '| theta | pitch | Code 4 expects |', part2):
        for pitch in [p.strip() for p in r[1].split(',')]:
            for m in re.finditer(r'([FGHIJ]) (-?[\d.]+) / (-?[\d.]+)', r[2]):
                diff[(r[0], pitch, m.group(1))] = (m.group(2), m.group(3))
    skip = {('0', '45'), ('1', '45.1'), ('2', '50')}
    # every value as the table gives it; one that the library answers otherwise (pitch 5 of theta 2, zone I,
    # cpe,1 -0.5) fails and is listed in the program's deviation table with its reason
    for theta, pitch, vals in nl:
        if (theta, pitch) in skip:
            continue
        v = list(vals)
        for z in range(5):
            key = (theta, pitch, zones[z])
            if key in diff:
                v[2 * z], v[2 * z + 1] = diff[key]
        rc = '0' if abs(float(pitch)) > 90 else '1'
        emit('EN1_P14_T7_4', 4, [theta, pitch], [num(x) for x in v] + ['#' + rc])
        if theta == '0' and pitch == '-15':
            extra = ['-2.4', '-2.65', '-1.25', '-2', '-0.85', '-1.2', '-0.55', '-0.55', '-0.65', '-0.9']
            emit('EN1_P14_T7_4', 4, [0, -10], [num(x) for x in extra] + ['#1'])

    if suite_path:
        suite.write(suite_path, 'loads library')
    else:
        print('\n'.join(rows))


if __name__ == '__main__':
    if sys.argv[1] == '--suite':
        main(sys.argv[2], sys.argv[3])
    else:
        main(sys.argv[1])
