#!/usr/bin/env python3
"""Writes the steel-library test vectors (tests/data/vectors.txt) from the reference documents that
hold the steel-library test tables (Markdown files: the member-check tables and the suite document).

Usage: python3 extract_vectors.py <checks.md> <suite.md> > ../tests/data/vectors.txt
       python3 extract_vectors.py --joints <checks.md> > ../tests/data/vectors_en3p18.txt
       python3 extract_vectors.py --kpjxq <checks.md> > ../../kpjxq/tests/data/vectors.txt
       python3 extract_vectors.py --kpjxq-capaciteiten <checks.md> > ../../kpjxq/tests/data/capaciteiten.txt
       python3 extract_vectors.py --suite <checks.md> <suite.md> ../../../src/kpunittest/data/kpstl_suites.tsv

Suite mode writes the same cases, steel and connections, per test procedure of the steel suite in the
order the suite runs them (the procedures in the suite's list, each with its rows in the order of the
tables), for the program's built-in self-test.

Row format: `function norm tolerance | name=value ... | name=value ...`. Inputs and expected values
are named as the tables name them (var_..., test_...); an expected value written `#name=value` is
compared exactly, the others relatively with the tolerance. One row per steel norm under which the
case holds. Prose lists of the documents are transcribed here as literals next to the table parsing.
"""
import math
import os
import re
import sys

rows = []
# The suite table's run (suite mode) also takes the connections part's cases that the steel tests run.
SUITE_MODE = False
ALL = (1, 2, 3, 4)
EC = (2, 4)

# Outputs that are enumerations, BOOL or integers: compared exactly.
EXACT_OUT = {
    'test_ePrfKlasse', 'test_art', 'test_frm_chi_LT', 'test_frm_chi_LT_mod', 'test_eVoorwaarde',
    'test_eEffKipsteunFlensVeld', 'test_eEffKipsteunFlensSteunpunt', 'test_Tabel', 'test_ierr', 'test_Formule',
    'test_eIs_q_eq', 'test_soortBelasting', 'test_bMelding', 'test_bDoorsnede', 'test_bNormKr', 'test_bMoment',
    'test_bAfschuiving', 'test_bInteractie', 'test_bKnik', 'test_bKip', 'test_bTorsie', 'test_bTorsieknik', 'test_bBrand',
    'test_bOnbekend',
}
EXACT_RCODE = {
    'EN3_P11_5_5_2_h8_Klasse', 'EN3_P11_3_2_1_h1', 'NA3_P11_3_1_h2', 'EN3_P11_6_3_1_3_h2', 'EN3_P11_6_3_2_2_Tabel_6_4',
    'EN3_P11_IsMomentenlijnLineair', 'EN3_P11_6_3_2_3_Tabel_6_5', 'EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk',
    'NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig', 'EN3_P11_IsDwarskrachtToetsing', 'KPSTL_Check_EN2006',
    'KPSTL_BepalingStaal_fy_en_fu', 'KPSTL_BepalingStaalsoort', 'KPSTL_IsHogeSterkteStaal', 'KPSTL_Bepaal_Ernst_Melding',
    'KPSTL_IsLstNotatie', 'KPSTL_IsVolledigKipGesteund', 'KPSTL_CheckKipSteunAfst_Lst_BovOnd',
    'KPSTL_IsDwarskrachtToetsing', 'KPSTL_IsStaalWarning', 'KPSTL_IntLig_IsVlakBrandActief',
    'KPSTL_Brand_Gelaagd_VoldoetSigmabeamAfmetingAanTabel',
}


def clean(v):
    v = v.strip().strip('`')
    if v.startswith('"') and v.endswith('"'):
        return v[1:-1]
    return v


def emit(func, norms, tol, inputs, expected):
    ins = ' '.join(f'{k}={clean(str(v))}' for k, v in inputs)
    outs = []
    for k, v in expected:
        exact = k in EXACT_OUT or (k == 'test_rcode' and func in EXACT_RCODE)
        outs.append(('#' if exact else '') + f'{k}={clean(str(v))}')
    for n in norms:
        rows.append(f"{func} {n} {tol} | {ins} | {' '.join(outs)}")


def read_table(lines, i):
    """Header and rows of the Markdown table starting at or after line i; returns (header, rows, next line)."""
    while not lines[i].startswith('|'):
        i += 1
    header = [clean(c) for c in lines[i].strip().strip('|').split('|')]
    i += 2
    out = []
    while i < len(lines) and lines[i].startswith('|'):
        out.append([c.strip() for c in lines[i].strip().strip('|').split('|')])
        i += 1
    return header, out, i


def constants(line):
    """`var_x` v pairs of an 'In every case:' line."""
    return re.findall(r'`(var_\w+)` (-?[\d.e+]+)', line)


def section(lines, title):
    """First and end line of the section whose level-1 heading holds the title."""
    s = next(k for k, l in enumerate(lines) if l.startswith('# ') and title in l)
    e = next((k for k in range(s + 1, len(lines)) if lines[k].startswith('# ')), len(lines))
    return s, e


def case_tables(lines, s, e, norms_of_case, order=None):
    """Tables headed by "`FUNC` (cases a to b; ...)" with optional "In every case:" constants.
    order: function -> full input order where constants must be placed (else constants come first)."""
    k = s
    while k < e:
        m = re.match(r'^`(\w+)` \((?:cases? [\d to]+|case \d+); (tolerance ([\d.]+)|exact compare)', lines[k])
        if not m:
            m2 = re.match(r'^Annex B, complete evaluation \(`(\w+)`', lines[k])
            if m2:
                k = annex_b(lines, k, e, norms_of_case)
                continue
            k += 1
            continue
        func = m.group(1)
        tol = m.group(3) or '0.001'
        k += 1
        const = []
        while not lines[k].startswith('|'):
            if lines[k].startswith('In every case'):
                const = constants(lines[k])
            k += 1
        header, body, k = read_table(lines, k)
        if header[0] != '#':
            continue  # a grid, read by its own caller
        for r in body:
            num = int(r[0])
            vals = dict(zip(header[1:], r[1:]))
            ins = [(h, vals[h]) for h in header[1:] if h.startswith('var_')]
            ins = merge(func, const, ins, order)
            exp = [(h, vals[h]) for h in header[1:] if h.startswith('test_')]
            emit(func, norms_of_case(func, num), tol, ins, exp)
    return


def merge(func, const, ins, order):
    have = dict(const + ins)
    if order and func in order:
        return [(n, have[n]) for n in order[func]]
    return const + ins


def annex_b(lines, k, e, norms_of_case):
    line = lines[k]
    const = constants(line.split('The 32 inputs')[0])
    order = re.findall(r'`(var_\w+)`', line.split('The 32 inputs in parameter order are:')[1])
    h1, b1, k = read_table(lines, k + 1)
    h2, b2, k = read_table(lines, k)
    for r1, r2 in zip(b1, b2):
        vals = dict(const)
        vals.update(zip(h1[1:], r1[1:]))
        vals.update(zip(h2[1:], r2[1:]))
        ins = [(n, vals[n]) for n in order]
        exp = [(h, vals[h]) for h in h2[1:] if h.startswith('test_')]
        emit('EN3_P11_Bijlage_B', norms_of_case('EN3_P11_Bijlage_B', int(r1[0])), '0.001', ins, exp)
    return k


def classification(lines):
    """Groups of the cross-section classification test (two Parts), tolerance per group."""
    s, e = section(lines, 'Cross-section classification test, sheet 1')
    alg = next(k for k in range(s, e) if lines[k].startswith('| group | tested function'))
    tol = {}
    for r in read_table(lines, alg)[1]:
        tol[int(r[0])] = r[3].split()[0]
    s2, e2 = section(lines, 'Cross-section classification test, sheets 2 and 3')
    for lo, hi in ((s, e), (s2, e2)):
        k = lo
        while k < hi:
            m = re.match(r'^Group (\d+), `(\w+)`(?: \([^)]*\))?(?:, and group (\d+), `(\w+)`)?', lines[k])
            if not m or 'Ypl' in m.group(2):
                k += 1
                continue
            groups = {int(m.group(1)): m.group(2)}
            if m.group(3):
                groups[int(m.group(3))] = m.group(4)
            header, body, k = read_table(lines, k + 1)
            for r in body:
                vals = dict(zip(header, r))
                g = int(vals['group']) if 'group' in vals else next(iter(groups))
                func = groups[g]
                ins = [(h, vals[h]) for h in header if h.startswith('var_')]
                exp = [(h, vals[h]) for h in header if h.startswith('test_')]
                emit(func, ALL, tol[g], ins, exp)
    # plastic neutral axis: section values computed from the dimensions
    for sec, (h, b, tw, tf, r), cases in (
            ('A', (100, 220, 10, 10, 5), [(0, '110'), (-400000, '94.2')]),
            ('B', (100, 200, 9, 9, 5), [(0, '100'), (-400000, '80.664'), (-300000, '90.82'), (300000, '109.2')])):
        A = 2 * b * tf + (h - 2 * tf) * tw + 0.8584073464102069 * r ** 2
        Iz = (2 * tf * b ** 3 + (h - 2 * tf) * tw ** 3 + 0.03 * r ** 4 + 0.2146 * r ** 2 * (tw + 0.4468 * r) ** 2) / 12
        Wz = 2 * Iz / b
        for ned, exp in cases:
            ins = [('var_h', h), ('var_b', b), ('var_tw', tw), ('var_tf', tf), ('var_r', r), ('var_A', repr(A)),
                   ('var_Wzel', repr(Wz)), ('var_fy', 275), ('var_NEd', ned), ('var_MzEd', 50000000),
                   ('var_NGrens', 10), ('var_MGrens', 10000)]
            emit('EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl', ALL, '0.001', ins, [('test_rcode', exp)])


def materials(lines):
    s, e = section(lines, 'Steel material property tests')
    k = next(i for i in range(s, e) if lines[i].startswith('Material constants'))
    _, body, k = read_table(lines, k)
    for r in body:
        func = clean(r[1])
        exp = [x.strip() for x in r[3].split(',')]
        ins = [x.strip() for x in r[2].split(',')] if r[2] else []
        if func == 'EN3_P11_3_2_6_h1':
            emit(func, ALL, '0.001', [], list(zip(['test_Emod', 'test_Gmod', 'test_PoissonVerh', 'test_ThermUitzCoeff',
                                                   'test_SoortelijkeMassa'], exp)))
        elif func == 'EN3_P11_3_2_6_h1_Gmod':
            emit(func, ALL, '0.001', list(zip(['var_Emod', 'var_PoissonVerh'], ins)), [('test_rcode', exp[0])])
        else:
            emit(func, ALL, '0.001', [], [('test_rcode', exp[0].split()[0])])
    header, body, k = read_table(lines, k)
    for func in ('EN3_P11_3_2_1_h1', 'NA3_P11_3_1_h2'):
        for r in body:
            vals = dict(zip(header, r))
            emit(func, EC, '0.001', [(h, vals[h]) for h in header if h.startswith('var_')],
                 [(h, vals[h]) for h in header if h.startswith('test_')])
    header, body, k = read_table(lines, k)
    for r in body:
        emit(clean(r[1]), ALL, '0.001', [('var_fS1', r[2]), ('var_fDgnom', r[3])], [('test_rcode', r[4])])
    nb20 = next(l for l in lines[s:e] if l.startswith('Formula NB.20'))
    v = re.findall(r'`(var_\w+)` ([\d.]+)', nb20)
    exp = re.search(r'`test_rcode` ([\d.]+)', nb20).group(1)
    emit('NA3_P11_5_3_2_h3_frm_NB_20', EC, '0.001', v, [('test_rcode', exp)])


def section_62(lines):
    s, e = section(lines, 'Cross-section resistance and imperfection tests')

    def norms(func, num):
        return EC if func == 'EN3_P11_6_2_5_h4_frm_6_16' else ALL
    case_tables(lines, s, e, norms)
    emit('EN3_P11_5_2_2_h5_frm_5_4', ALL, '0.01', [], [('test_rcode', '1.5')])
    k = next(i for i in range(s, e) if lines[i].startswith('`TESTMAIN_KPSTL_EN3P11_5_3_2`: 20 cases'))
    header, body, _ = read_table(lines, k)
    for r in body:
        emit('EN3_P11_5_3_2_Tabel_5_2_e0_verh', ALL, '0.01', [('var_Kromme', r[1]), ('var_eRekenModel', r[2])],
             [('test_rcode', r[3])])


def stability(lines):
    s, e = section(lines, 'Member stability and annex B test')
    order = {
        'EN3_P11_6_3_1_3_h2': ['var_StaalSoort', 'var_rich', 'var_ePrfType', 'var_gewalst', 'var_warm_koud',
                               'var_keuze_fymd', 'var_zware_lassen', 'var_h', 'var_b', 'var_tw', 'var_tf'],
        'EN3_P11_6_3_1_1_h3_Cap': ['var_ePrfKlasse', 'var_Chi', 'var_Aeff', 'var_A', 'var_fy', 'var_fy_plooi',
                                   'var_Gamma_M1'],
        'EN3_P11_Bijlage_B_Tabel_B_1_k_yy': ['var_ePrfKlasse', 'var_gamma_M1', 'var_N_Ed', 'var_N_Rk', 'var_chi_y',
                                             'var_lambda_rel_y', 'var_C_my'],
        'EN3_P11_Bijlage_B_Tabel_B_1_k_zz': ['var_ePrfKlasse', 'var_profielvorm', 'var_gamma_M1', 'var_N_Ed',
                                             'var_N_Rk', 'var_chi_z', 'var_lambda_rel_z', 'var_C_mz'],
        'EN3_P11_Bijlage_B_Tabel_B_2_k_zy': ['var_ePrfKlasse', 'var_gamma_M1', 'var_N_Ed', 'var_N_Rk', 'var_chi_z',
                                             'var_lambda_rel_z', 'var_C_mLT'],
        'EN3_P11_Bijlage_B_Tabel_B_3': ['var_szTypeBerekening', 'var_M_max', 'var_M_veld_mid', 'var_M_begin',
                                        'var_M_eind', 'var_M_extr', 'var_Pos_extr', 'var_M_Grens',
                                        'var_bGeconcentreerdeBelasting', 'var_bAanpBel', 'var_eClassificatie',
                                        'var_bC_mLT_berekenen'],
        'EN3_P11_6_3_2_3_Tabel_6_5': ['var_KeuzeGewalstOfGelast', 'var_b', 'var_h'],
        'EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk': ['var_bIsBrandBerekening', 'var_lambda_LT_rel',
                                                                'var_lambdaRel_LT_0', 'var_MaxMom', 'var_Mcr'],
    }
    case_tables(lines, s, e, lambda f, n: ALL, order)


def nb_nb(lines):
    s, e = section(lines, 'National annex NB.NB lateral-torsional buckling test')
    order = {
        'NA3_P11_Bijlage_NB_NB_4_2_h2_kred': ['var_ePrfType', 'var_KeuzeGewalstOfGelast', 'var_h', 'var_b', 'var_tw',
                                              'var_tf', 'var_a_Tstuk', 'var_sn_Tstuk', 'var_lgaf'],
        'NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig': ['var_ePrfType', 'var_fHoogte', 'var_fBreedte'],
        'NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie': ['var_c2', 'var_aangrijp', 'var_h', 'var_tf'],
        'NA3_P11_Bijlage_NB_NB_Bepaling_s': ['var_i_vormig', 'var_h', 'var_Iz', 'var_It', 'var_Iw', 'var_Emod',
                                             'var_Gmod'],
        'NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2': ['var_vr_M', 'var_beta', 'var_vr_ql', 'var_vr_fl', 'var_lsys',
                                                 'var_lst', 'var_aangrijp', 'var_h', 'var_tf', 'var_soortBelasting'],
    }
    norm4 = next(i for i in range(s, e) if lines[i].startswith('Cases for steel norm 4'))
    case_tables(lines, s, norm4, lambda f, n: (2,), order)
    # the two grids of C1 / C2
    for func in ('NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast', 'NA3_P11_Bijlage_NB_NB_4_3_h3_qlast'):
        k = next(i for i in range(s, e) if lines[i].startswith(f'`{func}`'))
        header, body, _ = read_table(lines, k)
        betas = header[1:]
        for r in body:
            for beta, cell in zip(betas, r[1:]):
                c1, c2 = [x.strip() for x in cell.split('/')]
                emit(func, (2,), '0.001', [('var_bster', r[0]), ('var_beta', beta)], [('test_c1', c1), ('test_c2', c2)])
    emit('NA3_P11_Bijlage_NB_NB_4_2_h2_alpha', (4,), '0.001',
         [('var_h', 400), ('var_b', 200), ('var_tw', 20), ('var_tf', 30), ('var_lgaf', 5000)], [('test_rcode', 0)])
    emit('NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig', (4,), '0.001',
         [('var_ePrfType', 12), ('var_fHoogte', 300), ('var_fBreedte', 100)], [('test_rcode', 1)])


def annex_61_63(lines):
    s, e = section(lines, 'National annex tests of EN 1993-1-1 section 6')
    for n in EC:
        emit('NA3_P11_6_1_h1', (n,), '0.01', [], [('test_Gamma_M0', 1), ('test_Gamma_M1', 1), ('test_Gamma_M2', 1.25)])
    order = {
        'NA3_P11_6_3_2_3_Tabel_6_6': ['var_M_begin', 'var_M_eind', 'var_M_midden', 'var_M_extr', 'var_Pos_extr',
                                      'var_M_Grens', 'var_qlast', 'var_Plast'],
    }

    def norms(func, num):
        if func == 'NA3_P11_6_2_10_h6_Bepaling_q':
            return (2,)
        if func == 'NA3_P11_6_3_2_3_Tabel_6_6' and num <= 20:
            return EC
        if func.startswith('NA3_P11_6_3_2_5_h1_NL'):
            return (2,)
        return ALL
    case_tables(lines, s, e, norms, order)


def annex_lengths(lines):
    s, e = section(lines, 'National annex tests of buckling lengths')
    order = {'NA3_P11_Bijlage_NB_NA_Lk_M_Phi': ['var_M1', 'var_M2', 'var_Phi1', 'var_Phi2', 'var_Ed', 'var_fI',
                                                'var_lsys', 'var_CBekend', 'var_Classificatie']}
    case_tables(lines, s, e, lambda f, n: ALL, order)
    k = next(i for i in range(s, e) if lines[i].startswith('`TESTMAIN_KPSTL_NA3P11_6_5_3_4`: run'))
    header, body, _ = read_table(lines, k)
    for r in body:
        vals = dict(zip(header, r))
        emit('NA3_P11_6_5_3_4_NL_fig_NB_10', ALL, '0.001', [(h, vals[h]) for h in header if h.startswith('var_')],
             [('test_rcode', vals['test_rcode'])])
    names_h = ['test_delta_h_max_portal_frame', 'test_delta_h_max_single_storey', 'test_delta_h_max_multi_storey',
               'test_delta_h_max_multi_total']
    emit('NA3_P11_7_2_2_h1', EC, '0.001', [], list(zip(names_h, (150, 300, 300, 500))))
    emit('NA3_P11_7_2_2_h1', (1, 3), '0.001', [], list(zip(names_h, (1, 1, 1, 1))))
    k = next(i for i in range(s, e) if lines[i].startswith('`TESTMAIN_KPSTL_NA3P11_7_2_1`'))
    header, body, _ = read_table(lines, k)
    for r in body:
        for n, cell in zip(EC, r[1:3]):
            a, b = [x.strip() for x in cell.split('/')]
            emit('NA3_P11_7_2_1_h1', (n,), '0.001', [('var_conditie', r[0])],
                 [('test_delta_v_max_eind', a), ('test_delta_v_max_bij', b)])


def plate_buckling(lines):
    s, e = section(lines, 'Plate buckling tests')
    text = '\n'.join(lines[s:e])
    for ln in lines[s:e]:
        m = re.match(r'^\d\. `(\w+)`.*?parameters? (.*?), tolerance ([\d.]+)(?: \([^)]*\))?: (.*)$', ln)
        if not m:
            continue
        func, params, tol, cases = m.groups()
        names = re.findall(r'`(var_\w+)`', params)
        if cases.count('(') > 0:
            items = re.findall(r'\(([^)]*)\)', cases)
        else:
            items = [c.strip() for c in cases.rstrip('.').split(',')]
        for it in items:
            ins, out = it.split('→')
            vals = [v.strip().replace('−', '-') for v in ins.split(',')]
            emit(func, ALL, tol, list(zip(names, vals)), [('test_rcode', out.strip().replace('−', '-').rstrip('.'))])
    assert 'NA3_P15_5_1_h2_eta' in text
    for g in (1, 2, 3, 4, 5):
        emit('NA3_P15_5_1_h2_eta', ALL, '0.001', [('var_StaalSoort', g)], [('test_rcode', '1.2')])
    emit('NA3_P15_5_1_h2_eta', ALL, '0.001', [('var_StaalSoort', 0)], [('test_rcode', '1')])


def deflection(lines):
    s, e = section(lines, 'Deflection and sway limits')
    header, body, _ = read_table(lines, next(i for i in range(s, e) if lines[i].startswith('1. Read the steel norm')))
    for r in body:
        emit('KPSTL_Bep_Doorb_Eisen', (2,), '0.01', [('var_conditie', r[0])],
             [('test_delta_v_max_eind', r[1]), ('test_delta_v_max_bij', r[2])])
        emit('KPSTL_Bep_Doorb_Eisen', (4,), '0.01', [('var_conditie', r[0])],
             [('test_delta_v_max_eind', r[3]), ('test_delta_v_max_bij', r[4])])
    names_h = ['test_delta_h_max_portal_frame', 'test_delta_h_max_single_storey', 'test_delta_h_max_multi_storey',
               'test_delta_h_max_multi_total']
    emit('KPSTL_Bep_HorVerpl_Eisen', EC, '0.01', [], list(zip(names_h, (150, 300, 300, 500))))
    emit('KPSTL_Bep_HorVerpl_Eisen', (1, 3), '0.01', [], list(zip(names_h, (1, 1, 1, 1))))
    common = [('var_f_l', -5), ('var_f_x', -10), ('var_f_r', -5)]
    tail = [('var_MBegin', 10000000), ('var_MEinde', 10000000), ('var_x', 3000), ('var_lengte', 6000),
            ('var_E', 210000), ('var_fI', 30000000)]
    for rb, re_, exp in ((0, 0, '-9.333'), (-0.001, 0.001, '-4.5333')):
        emit('KPSTL_Bep_Doorb_Equiv_qlast', ALL, '0.01', common + [('var_RotBegin', rb), ('var_RotEinde', re_)] + tail,
             [('test_rcode', exp)])


def suite(lines):
    s, e = section(lines, 'Steel library suite')
    text = '\n'.join(lines[s:e])
    assert 'KPSTL_BepaalImperfectiesTweedeOrde' in text
    ins = [('var_ePrfType', 4), ('var_gewalst', 1), ('var_rich', 1), ('var_ePrfKlasse', 1), ('var_h', 400),
           ('var_b', 180), ('var_tw', 8.6), ('var_tf', 13.5), ('var_r', 21), ('var_A', 8450), ('var_Wpl', 1308000),
           ('var_I', 231300000), ('var_StaalSoort', 1), ('var_fy', 235), ('var_Gamma_M1', 1), ('var_E', 210000),
           ('var_lk', 4000), ('var_lsys', 3000), ('var_eRekenModel', 3)]
    for n, e0 in ((2, '1.867'), (4, '10')):
        emit('KPSTL_BepaalImperfectiesTweedeOrde', (n,), '0.001', ins,
             [('test_alpha', '0.21'), ('test_lambda_rel', '0.2574'), ('test_e0', e0)])
    emit('KPSTL_Check_EN2006', ALL, '0.001', [], [('test_rcode', 1)])


# ---- joints (EN 1993-1-8) ----------------------------------------------------------------------------

def arrow_cases(text):
    """The '(a, b → c, d)' groups of a prose line: list of (inputs, outputs)."""
    out = []
    for g in re.findall(r'\(([^()]*→[^()]*)\)', text):
        ins, res = g.split('→')
        split = lambda x: [v.strip().replace('−', '-') for v in x.split(',') if v.strip()]
        if all(re.fullmatch(r'-?[\d.e+]+|TRUE|FALSE', v) for v in split(ins) + split(res)):
            out.append((split(ins), split(res)))
    return out


def step(lines, s, e, start):
    """The text of the numbered step (or bullet) of a section that starts with `start`, up to the next one."""
    k = next(i for i in range(s, e) if lines[i].startswith(start))
    text = [lines[k]]
    for i in range(k + 1, e):
        if re.match(r'^(\d+\.|`TESTMAIN|\*\*)', lines[i]) or lines[i].startswith('|'):
            break
        text.append(lines[i])
    return '\n'.join(text), k


def params(text):
    return re.findall(r'`(var_\w+)`', text)


def bolts(lines):
    s, e = section(lines, 'Bolted connection tests')
    tol = '0.01'
    # 1, 2 block tearing
    txt, k = step(lines, s, e, '1. `EN3_P18_3_10_2_h2`')
    names = params(txt)
    header, body, _ = read_table(lines, k)
    txt2, _ = step(lines, s, e, '2. `EN3_P18_3_10_2_h3`')
    exp2 = arrow_cases(txt2.replace('Expected per row: ', '(→').replace('), (', ')\n(→'))
    exp2 = [tuple(x.strip(' ()') for x in grp.split(',')) for grp in re.findall(r'\(([\d., ]+)\)', txt2)]
    for r, e2 in zip(body, exp2):
        ins = list(zip(names, r[:7]))
        emit('EN3_P18_3_10_2_h2', EC, tol, ins, [('test_Veff_1_Rd', r[7]), ('test_uc', r[8]), ('test_art', r[9]),
                                                  ('test_frm', r[10])])
        emit('EN3_P18_3_10_2_h3', EC, tol, ins, [('test_Veff_2_Rd', e2[0]), ('test_uc', e2[1]), ('test_art', e2[2]),
                                                  ('test_frm', e2[3])])
    # 3 Table 3.3: 16 cases, d0 = 14, t = 10
    txt, k = step(lines, s, e, '3. `EN3_P18_3_5_h1_Tabel_3_3`')
    assert 'hole diameter 14 and t = 10' in txt
    header, body, _ = read_table(lines, k)
    order = [(0, 1, 1), (1, 1, 1), (0, 2, 1), (1, 2, 1), (0, 1, 0), (1, 1, 0), (0, 2, 0), (1, 2, 0)]
    table = {(r[0], r[1], r[2]): r[4:8] for r in body}
    for plooi in ('9999', '60'):
        for cor, load, outer in order:
            mx = table[(plooi, str(cor), str(load))]
            ins = [('var_d_g_nom', 14), ('var_t', 10), ('var_MilieuCorrosief', cor), ('var_DrukTrek', load),
                   ('var_BuitensteBoutrij', outer)] + [(n, plooi) for n in ('var_e1plooi', 'var_e2plooi',
                                                                            'var_s1plooi', 'var_s2plooi')]
            exp = [('test_e1min', repr(1.2 * 14)), ('test_e1max', mx[0]), ('test_e2min', repr(1.2 * 14)),
                   ('test_e2max', mx[1]), ('test_s1min', repr(2.2 * 14)), ('test_s1max', mx[2]),
                   ('test_s2min', repr(2.4 * 14)), ('test_s2max', mx[3])]
            emit('EN3_P18_3_5_h1_Tabel_3_3', EC, tol, ins, exp)
    # 4 alpha_v
    txt, _ = step(lines, s, e, '4. `EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v`')
    for ins, out in arrow_cases(txt):
        emit('EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v', EC, tol, list(zip(params(txt), ins)), [('test_rcode', out[0])])
    # 5 hole clearance
    txt, k = step(lines, s, e, '5. `EN3_P18_3_6_1_h5_gatspeling`')
    assert 'pass 200000 and 300000' in txt
    header, body, _ = read_table(lines, k)
    for r in body:
        emit('EN3_P18_3_6_1_h5_gatspeling', EC, tol, [('var_d', r[0]), ('var_d0', r[1]), ('var_FvRd_b', 200000),
                                                      ('var_FvRd_bs', 300000), ('var_FbRd_ongered', r[2])],
             [('test_rcode', r[3])])
    # 6-10, 12: prose lists of single-output functions
    for num, func in (('6', 'EN3_P18_3_8'), ('7', 'EN3_P18_3_6_1_h12_beta_p'),
                      ('9', 'EN3_P18_3_6_1_h3_alpha_v_red_2'), ('10', 'EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht'),
                      ('12', 'EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets')):
        txt, _ = step(lines, s, e, f'{num}. `{func}`')
        for ins, out in arrow_cases(txt):
            emit(func, EC, tol, list(zip(params(txt), ins)), [('test_rcode', out[0])])
    txt, _ = step(lines, s, e, '8. `EN3_P18_3_6_1_h10_FcudEenBout`')
    for ins, out in arrow_cases(txt):
        emit('EN3_P18_3_6_1_h10_FcudEenBout', EC, tol, list(zip(params(txt), ins)),
             [('test_fFcudEenBout', out[0]), ('test_iFrmEenBout', out[1])])
    # 11, 15: tables of single cases
    for start in ('11. Single cases of Table 3.4', '15. Angles connected by one leg'):
        _, k = step(lines, s, e, start)
        header, body, _ = read_table(lines, k)
        for r in body:
            func = clean(r[0])
            names = re.findall(r'`(var_\w+)`', r[1])
            ins = [x.strip() for x in r[2].split(',')] if names else []
            outs = [x.strip() for x in r[3].split(',')]
            if start.startswith('15'):
                exp = list(zip(['test_Ntud', 'test_Ntud_Kriterium', 'test_Formule'], outs))
            else:
                exp = [('test_rcode', outs[0])]
            emit(func, EC, tol, list(zip(names, ins)), exp)
    # 13 M12 / M14 reduction, by norm
    txt, _ = step(lines, s, e, '13. `EN3_P18_3_6_1_h5_alpha_v_red_3`')
    nl = next(l for l in txt.split('\n') if 'norm 2:' in l)
    cases = arrow_cases(nl)
    for ins, out in cases:
        norms = (2,) if ins == ['5.8', '12', '14'] else EC
        emit('EN3_P18_3_6_1_h5_alpha_v_red_3', norms, tol, list(zip(params(txt), ins)), [('test_rcode', out[0])])
    assert 'the same list without (5.8, 12, 14)' in txt
    # 14 bolt strengths
    txt, _ = step(lines, s, e, '14. `EN3_P18_3_1_1_h3`')
    always, rest = txt.split('Then, by steel norm')
    names = ['test_f_y_b_rep', 'test_f_t_b_rep', 'test_rcode']
    b = lambda v: '1' if v == 'TRUE' else '0' if v == 'FALSE' else v
    for ins, out in arrow_cases(always):
        emit('EN3_P18_3_1_1_h3', EC, tol, [('var_BoutSterkteKlasse', ins[0])], list(zip(names, map(b, out))))
    for n in EC:
        part = re.search(rf'norm {n}: (\([^)]*\))', rest).group(1)
        for ins, out in arrow_cases(part):
            emit('EN3_P18_3_1_1_h3', (n,), tol, [('var_BoutSterkteKlasse', ins[0])], list(zip(names, map(b, out))))


def annex_p18(lines):
    s, e = section(lines, 'National-annex connection value tests')
    k = next(i for i in range(s, e) if lines[i].startswith('| steel norm | cases run'))
    header, body, _ = read_table(lines, k)
    names = ['test_Gamma_M2', 'test_Gamma_M3', 'test_Gamma_M3ser', 'test_Gamma_M4', 'test_Gamma_M5',
             'test_Gamma_M6ser', 'test_Gamma_M7']
    for r in body:
        if r[0] not in ('2', '4'):
            continue
        for grp in r[1].split('; then '):
            ins, outs = grp.split('→')
            emit('NA3_P18_2_2_h2_Tabel_2_1_Gamma_M', (int(r[0]),), '0.001', [('var_bArt391Of392', ins.strip())],
                 list(zip(names, [x.strip() for x in outs.split(',')])))
    names = ['test_f_y_b_rep', 'test_f_u_b_rep', 'test_rcode']
    b = lambda v: '1' if v == 'TRUE' else '0' if v == 'FALSE' else v
    txt, _ = step(lines, s, e, '1. Always, in order')
    for m in re.finditer(r'([\d.]+) → \(([^)]*)\)', txt):
        emit('NA3_P18_3_1_1_h3', EC, '0.001', [('var_SterkteKlasse', m.group(1))],
             list(zip(names, map(b, [x.strip() for x in m.group(2).split(',')]))))
    txt, _ = step(lines, s, e, '2. Then by steel norm')
    for n in EC:
        line = next(l for l in txt.split('\n') if l.strip().startswith(f'- norm {n}:'))
        for m in re.finditer(r'([\d.]+) → \(([^)]*)\)', line):
            emit('NA3_P18_3_1_1_h3', (n,), '0.001', [('var_SterkteKlasse', m.group(1))],
                 list(zip(names, map(b, [x.strip() for x in m.group(2).split(',')]))))


def welds(lines):
    s, e = section(lines, 'Weld and joint classification tests')
    tol = '0.01'
    single = {
        '1. `EN3_P18_4_5_3_2_h6_Tabel_4_1`': ['test_rcode'],
        '2. `EN3_P18_4_5_3_MinLasDikte_BuisVerb`': ['test_rcode'],
        '4. `EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas`': ['test_rcode'],
        '5. `EN3_P18_4_5_3_2_h6_frm_4_1_a`': ['test_sigma_vgl', 'test_las_eis_1', 'test_las_uc_1'],
        '6. `EN3_P18_4_5_3_2_h6_frm_4_1_b`': ['test_las_eis_2', 'test_las_uc_2'],
        '7. `EN3_P18_4_10_h2_frm_4_6b_factor_k`': ['test_rcode'],
        '8. `EN3_P18_4_10_h2_beff_IofH`': ['test_s', 'test_k', 'test_b_eff'],
        '9. `EN3_P18_4_10_h3_frm_4_7_Toets_beff`': ['test_rcode'],
        '10. `EN3_P18_4_10_h4_beff_Overig`': ['test_k', 'test_b_eff'],
        '11. `EN3_P18_4_10_h4_beff_Koker`': ['test_b_eff'],
    }
    for start, outs in single.items():
        txt, _ = step(lines, s, e, start)
        func = re.match(r'\d+\. `(\w+)`', start).group(1)
        for ins, out in arrow_cases(txt):
            emit(func, EC, tol, list(zip(params(txt), ins)), list(zip(outs, out)))
    txt, _ = step(lines, s, e, '3. `EN3_P18_4_3_2_1_h1`')
    assert '`EN3_P18_4_3_2_1_h1` (no input) → 30' in txt and '`EN3_P18_4_5_2_h2` (no input) → 3' in txt
    emit('EN3_P18_4_3_2_1_h1', EC, tol, [], [('test_rcode', 30)])
    emit('EN3_P18_4_5_2_h2', EC, tol, [], [('test_rcode', 3)])
    for a, r in re.findall(r'(\d+) → (\d+)', txt.split('`var_a` (throat):')[1].split('`EN3_P18_4_5_2_h2`')[0]):
        emit('EN3_P18_4_5_1_h2', EC, tol, [('var_a', a)], [('test_rcode', r)])
    # chapter 5
    k = next(i for i in range(s, e) if lines[i].startswith('| frame | C_vd'))
    header, body, _ = read_table(lines, k)
    names = ['var_RaamwerkClassificatie', 'var_C_vd', 'var_E_d', 'var_I_bm', 'var_l_b', 'var_k_b', 'var_k_cln',
             'var_isVoetplaat', 'var_lambda_rel_0']
    for r in body:
        emit('EN3_P18_5_2_2', EC, tol, list(zip(names, r[:9])), [('test_rcode', r[9])])
    txt, _ = step(lines, s, e, '2. `EN3_P18_5_2_3`')
    for ins, out in arrow_cases(txt):
        emit('EN3_P18_5_2_3', EC, tol, list(zip(params(txt), ins)), [('test_rcode', out[0])])
    txt, _ = step(lines, s, e, '3. `EN3_P18_5_1_5_frm_5_1a`')
    for func, var, m in re.findall(r'`(EN3_P18_5_1_5_frm_5_1\w)` with `(var_\w+)`.*?(\([^()]*→[^()]*\))', txt):
        for ins, out in arrow_cases(m):
            emit(func, EC, tol, [(var, ins[0])], [('test_fExcMin', out[0]), ('test_fExcMax', out[1])])


def components(lines):
    s, e = section(lines, 'Joint component tests')
    tol = '0.01'
    dm = next(l for l in lines[s:e] if l.startswith('- Mpl,1,Rd ='))
    m = re.search(r'Σℓeff,1 = (\d+), tf = (\d+), fy = (\d+), γM0 = ([\d.]+)', dm)
    leff1, tf, fy, gm0 = (float(x) for x in m.groups())
    leff2 = float(re.search(r'Σℓeff,2 = (\d+)', '\n'.join(lines[s:e])).group(1))
    mpl = {'Mpl,1,Rd': 0.25 * leff1 * tf ** 2 * fy / gm0, 'Mpl,2,Rd': 0.25 * leff2 * tf ** 2 * fy / gm0}
    val = lambda v: repr(mpl[v]) if v in mpl else v

    def prose(start, outs=('test_rcode',), only=None):
        txt, _ = step(lines, s, e, start)
        for func in re.findall(r'`(EN3_P18_\w+)`', txt):
            if only and func != only:
                continue
            part = txt.split(f'`{func}`', 1)[1]
            nxt = re.search(r'`EN3_P18_\w+`', part)
            part = part[:nxt.start()] if nxt else part
            names = params(part)
            for g in re.findall(r'\(([^()]*→[^()]*)\)', part):
                ins, res = g.split('→')
                ins = ins.replace('Mpl,1,Rd', 'Mpl_1_Rd').replace('Mpl,2,Rd', 'Mpl_2_Rd')
                ins = [val(x.strip().replace('−', '-').replace('_', ',')) for x in ins.split(',')]
                res = [x.strip().replace('−', '-') for x in res.split(',')]
                emit(func, EC, tol, list(zip(names, ins)), list(zip(outs, res)))
    prose('1. `EN3_P18_6_2_4_3_Tabel_6_2_MbpRd`')
    _, k = step(lines, s, e, '2. T-stub mode 1.')
    header, body, _ = read_table(lines, k)
    m1 = ['var_Mpl1Rd', 'var_tbp', 'var_fybp_reken', 'var_Gamma_M0', 'var_m', 'var_n', 'var_dw', 'var_l_eff_1']
    for r in body:
        func = clean(r[0])
        pairs = [(n, val(v)) for n, v in zip(m1, r[1:9]) if v != '-']
        emit(func, EC, tol, pairs, [('test_rcode', r[9])])
    prose('3. `EN3_P18_6_2_4_3_Tabel_6_2_Mode_2`')
    txt, _ = step(lines, s, e, '4. Two further mode-1 cases')
    for func, g in re.findall(r'`(EN3_P18_\w+)` \(([^()]*→[^()]*)\)', txt):
        ins, res = g.split('→')
        ins = [x.strip() for x in ins.split(',')]
        names = m1 if func.endswith('Methode_2') else [n for n in m1 if n != 'var_dw']
        emit(func, EC, tol, list(zip(names, ins)), [('test_rcode', res.strip())])
    prose('5. Base plates')
    txt, _ = step(lines, s, e, '6. `NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd`')
    for n, f, r in re.findall(r'norm (\d): factor ([\d.]+), return (\d)', txt):
        emit('NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd', (int(n),), tol, [], [('test_factor', f), ('test_rcode', r)])
    assert 'any other norm, 3 included: factor 9999, return 0' in txt
    for n in (1, 3):
        emit('NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd', (n,), tol, [], [('test_factor', 9999), ('test_rcode', 0)])
    prose('7. Column web')
    prose('8. `EN3_P18_6_2_3_h5_alpha`')
    prose('9. `EN3_P18_6_2_2_h8`')
    _, k = step(lines, s, e, '10. Anchor bolts in shear')
    header, body, _ = read_table(lines, k)
    names = ['var_F_b_Rd', 'var_f_yb', 'var_Gamma_M2', 'var_f_ub', 'var_eVerbMethode', 'var_A_b_s_red']
    for r in body:
        emit('EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd', EC, tol, list(zip(names, r[:6])),
             [('test_F_1_vb_Rd', r[6]), ('test_F_2_vb_Rd', r[7]), ('test_rcode', r[8])])
    for start in ('11. `EN3_P18_6_2_6_1_h13_eis`', '12. `EN3_P18_6_2_2_h6', '13. `EN3_P18_6_2_6_1_frm_6_7`',
                  '14. `EN3_P18_6_2_6_2_h2', '15. `EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten`',
                  '16. `EN3_P18_6_3_1_h6_Tabel_6_8`', '17. `EN3_P18_6_3_1_h6`'):
        prose(start)


def welds_and_plates(lines):
    s, e = section(lines, 'Weld checks and plate strengths')
    tol = '0.01'
    k = next(i for i in range(s, e) if lines[i].startswith('| tested function | inputs'))
    header, body, _ = read_table(lines, k)
    sig = {clean(r[0]): (re.findall(r'"(var_\w+)"', r[1]), re.findall(r'"(test_\w+)"', r[2])) for r in body}
    b = lambda v: '1' if v == 'TRUE' else '0' if v == 'FALSE' else v
    for num in ('1', '3', '4', '5'):
        txt, _ = step(lines, s, e, f'{num}. `')
        func = re.match(r'\d+\. `(\w+)`', txt).group(1)
        if num == '5':
            assert 'the same three cases' in txt
            txt = step(lines, s, e, '4. `')[0]
        names, outs = sig[func]
        for ins in re.findall(r'\(([^()]*)\) gives (\d+(?:\.\d+)?)', txt):
            emit(func, EC, tol, list(zip(names, [x.strip() for x in ins[0].split(',')])), [(outs[0], ins[1])])
    _, k = step(lines, s, e, '2. `KPSTL_LasEis_Formule_1`')
    header, body, _ = read_table(lines, k)
    for r in body:
        emit('KPSTL_LasEis_Formule_1', EC, tol, list(zip(sig['KPSTL_LasEis_Formule_1'][0], r[:3])), [('test_rcode', r[3])])
    txt, k = step(lines, s, e, '6. `KPSTL_BepalingLasParameters`')
    t = re.search(r'with t (\d+)', txt).group(1)
    header, body, _ = read_table(lines, k)
    for r in body:
        emit('KPSTL_BepalingLasParameters', EC, tol, [('var_fy', r[0]), ('var_t', t)],
             [('test_fu', r[1]), ('test_Gamma_M2', r[2]), ('test_beta_w', r[3])])
    txt, _ = step(lines, s, e, '7. `KPSTL_Brand_Bep_RedFactor_fu`')
    for temps, val in re.findall(r'((?:\d+(?:, | and )?)+) gives? (\d+(?:\.\d+)?)', txt.split('temperature:')[1]):
        for temp in re.findall(r'\d+', temps):
            emit('KPSTL_Brand_Bep_RedFactor_fu', EC, tol, [('var_theta_a', temp)], [('test_rcode', val)])
    k = next(i for i in range(s, e) if lines[i].startswith('| tested function | grade code'))
    header, body, _ = read_table(lines, k)
    for r in body:
        emit(clean(r[0]), EC, '0.001', [('var_eNormStaalSpec', 10025), ('var_eStaalSoort', r[1]), ('var_t', r[2])],
             [('test_fy', r[3]), ('test_fu', r[4]), ('test_art', r[5]), ('test_rcode', b(r[6]))])
    # EN 1993-1-10 2.3.2(1)
    s, e = section(lines, 'Base-plate, anchor-type and thickness-dependent strength tests')
    k = next(i for i in range(s, e) if lines[i].startswith('| product standard | grade | t |'))
    header, body, _ = read_table(lines, k)
    for r in body:
        emit('EN3_P110_2_3_2_h1', EC, '0.001', [('var_eNormStaalSpec', r[0]), ('var_eStaalSoort', r[1]), ('var_t', r[2])],
             [('test_fy', r[3]), ('test_fu', r[4]), ('test_art', r[5]), ('test_rcode', b(r[6]))])


EXACT_OUT.update({'test_TrekZijde', 'test_DrukZijde', 'test_RijStart', 'test_RijEinde', 'test_RijStap', 'test_bOk', 'test_frm', 'test_iFrmEenBout', 'test_Ntud_Kriterium'})
EXACT_RCODE.update({'KPJXQ_BepActLasVorm', 'KPJXQ_IsTolerantieLashoekTestRelevant', 'KPJXQ_BepAnkerType', 'EN10025_2_Tabel_7', 'EN10025_3_Tabel_5', 'EN3_P110_2_3_2_h1', 'NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd', 'EN3_P18_3_1_1_h3', 'NA3_P18_3_1_1_h3', 'EN3_P18_5_2_2', 'EN3_P18_5_2_3'})


def main_joints(checks):
    lines = open(checks, encoding='utf-8').read().split('\n')
    bolts(lines)
    annex_p18(lines)
    welds(lines)
    components(lines)
    welds_and_plates(lines)
    sys.stdout.write('\n'.join(rows) + '\n')


def base_plates(lines):
    """The connections part's base-plate functions and anchor types (target kpjxq)."""
    s, e = section(lines, 'Base-plate, anchor-type and thickness-dependent strength tests')
    txt, _ = step(lines, s, e, '1. When `KPLIB_GetNormStaal` returns a value greater than 1')
    assert 'With a steel norm of 1 or less these seven cases are skipped' in txt
    for func, outs in (('KPJXQ_Voetplaat_kb_a1b1', ('test_a1', 'test_b1')), ('KPJXQ_Voetplaat_kb', ('test_rcode',))):
        line = next(l for l in txt.split('\n') if l.startswith(f'   - `{func}`'))
        names = params(line) or ['var_a', 'var_b', 'var_ar', 'var_br', 'var_h']
        for ins, out in arrow_cases(line):
            emit(func, (2, 3, 4), '0.01', list(zip(names, ins)), list(zip(outs, out)))
    txt, _ = step(lines, s, e, '2. Always: `KPJXQ_BepAnkerType`')
    for ins, out in re.findall(r'(−?\d+) → (\d+)', txt):
        emit('KPJXQ_BepAnkerType', ALL, '0.01', [('var_eTypeAnkerJXQ', ins.replace('−', '-'))], [('test_rcode', out)])
    if SUITE_MODE:  # the lever arm is not built: the suite calls it (the tally names it)
        k = next(i for i in range(s, e) if lines[i].startswith('`TESTMAIN_JXQ_Voetplaat_z` tests'))
        assert 'pass ε elastic limit 10; the first 16 use the part areas 6, 6, 6 (heights) and 4, 2, 4' in lines[k]
        names = ['var_x_totaal', 'var_eps_d_bpl', 'var_eps_D', 'var_sigma_D', 'var_sigma_T', 'var_HoogteBeton0',
                 'var_HoogteBeton1', 'var_HoogteBeton2', 'var_BreedteBeton0', 'var_BreedteBeton1', 'var_BreedteBeton2']
        _, body, k = read_table(lines, k)
        for r in body:
            r = [c.replace('−', '-') for c in r]
            emit('KPJXQ_Voetplaat_z', EC, '0.01', list(zip(names, [r[0], 10] + r[1:4] + [6, 6, 6, 4, 2, 4])),
                 [('test_rcode', r[4])])
        txt = next(lines[i] for i in range(k, e) if lines[i].startswith('The last two cases use a single part area'))
        for x, eD, sD, sT, h0, h1, h2, b0, b1, b2, z in re.findall(
                r'\((\d+), (\d+), −(\d+), (\d+), heights (\d+), (\d+), (\d+), widths (\d+), (\d+), (\d+) → ([\d.]+)\)', txt):
            emit('KPJXQ_Voetplaat_z', EC, '0.01',
                 list(zip(names, [x, 10, eD, '-' + sD, sT, h0, h1, h2, b0, b1, b2])), [('test_rcode', z)])


def bolt_functions(lines):
    """The bolt functions and the bolt-row forces of the connections part (target kpjxq)."""
    s, e = section(lines, 'Bolt functions, bolt-row forces and anchor grades')
    b = lambda v: '1' if v == 'TRUE' else '0' if v == 'FALSE' else v
    if SUITE_MODE:  # not built: the suite calls it in its place (the tally names it)
        txt, k = step(lines, s, e, '1. Norm codes 2 and 4: `KPJXQ_BepPlooiGrenzen`')
        t, fyd = re.search(r'with t (\d+), fyd (\d+), no fire check', txt).groups()
        outs = re.search(r'expected e1plooi (\d+), e2plooi (\d+), s1plooi (\d+), s2plooi (\d+)', txt).groups()
        emit('KPJXQ_BepPlooiGrenzen', EC, '0.01', [('var_t', t), ('var_fyd', fyd), ('var_bIsBrandBerekening', 0)],
             list(zip(('test_e1plooi', 'test_e2plooi', 'test_s1plooi', 'test_s2plooi'), outs)))
        txt, k = step(lines, s, e, '`TESTMAIN_KPSTL_SB_88_106` (tolerance 0.001)')
        m1, m2 = re.search(r'with m1 (\d+), m2 (\d+)', txt).groups()
        for ev, v in re.findall(r'e (\d+) gives (\d+(?:\.\d+)?)', txt):
            emit('SB_88_106_Bepaling_FV', EC, '0.001', [('var_m1', m1), ('var_e', ev), ('var_m2', m2)], [('test_rcode', v)])
    txt, k = step(lines, s, e, '2. Codes 2 and 4: `KPJXQ_Staaf_ToetsVervCap`')
    const = dict(re.findall(r'(A|fy|GammaM0|fu|GammaM2) ([\d.]+)', txt))
    header, body, _ = read_table(lines, k)
    for r in body:
        ins = [('var_A', const['A']), ('var_fy', const['fy']), ('var_GammaM0', const['GammaM0']), ('var_Anet', r[0]),
               ('var_fu', const['fu']), ('var_GammaM2', const['GammaM2'])]
        emit('KPJXQ_Staaf_ToetsVervCap', EC, '0.01', ins, [('test_rcode', r[1])])
    txt, k = step(lines, s, e, '3. All norms: `KPJXQ_MaxDwarskrachtOpBout`')
    assert 'first with bolt kind 1, then the same four with kind 3' in txt
    header, body, _ = read_table(lines, k)
    for kind in (1, 3):
        for r in body:
            emit('KPJXQ_MaxDwarskrachtOpBout', EC, '0.001', [('var_eBoutSoort', kind), ('var_Ftsd', r[0]), ('var_Ftud', r[1]),
                                                             ('var_Fvud', r[2])], [('test_rcode', r[3])])
    _, k = step(lines, s, e, '4. All norms: `KPJXQ_BepBoutklasseGegevens`')
    header, body, _ = read_table(lines, k)
    for r in body:
        emit('KPJXQ_BepBoutklasseGegevens', EC, '0.001', [('var_SterkteKlasse', r[0])],
             [('test_f_y_b', r[1]), ('test_f_t_b', r[2]), ('test_bOk', b(r[3]))])
    txt, _ = step(lines, s, e, '5. Grade 4.8 by norm')
    for n, fy, fu, ok in re.findall(r'code (\d) \("EC \w+"\) expects (\d+), (\d+) and bOk (TRUE|FALSE)', txt):
        emit('KPJXQ_BepBoutklasseGegevens', (int(n),), '0.001', [('var_SterkteKlasse', '4.8')],
             [('test_f_y_b', fy), ('test_f_t_b', fu), ('test_bOk', b(ok))])
    txt, _ = step(lines, s, e, '6. `KPJXQ_BepHoekstaalBeta3`')
    d0 = re.search(r'hole diameter (\d+)', txt).group(1)
    for pitch, val in re.findall(r'(\d+) gives (\d+(?:\.\d+)?)', txt):
        emit('KPJXQ_BepHoekstaalBeta3', EC, '0.001', [('var_fS1', pitch), ('var_fDgnom', d0)], [('test_rcode', val)])
    txt, _ = step(lines, s, e, '7. `KPJXQ_ToetsBoutInteractie`')
    ft, fv = re.search(r'Ftsd (\d+) and Fvsd (\d+)', txt).groups()
    for tu, vu, val in re.findall(r'Ftud (\d+), Fvud (\d+) gives (\d+(?:\.\d+)?)', txt):
        emit('KPJXQ_ToetsBoutInteractie', EC, '0.001', [('var_Ftsd', ft), ('var_Ftud', tu), ('var_Fvsd', fv),
                                                       ('var_Fvud', vu)], [('test_rcode', val)])
    txt, _ = step(lines, s, e, '8. `KPJXQ_BepVerdelingsfactorAlpha`')
    m1, ee = re.search(r'with m1 (\d+), e (\d+)', txt).groups()
    for m2, val in re.findall(r'm2 (\d+) gives (\d+(?:\.\d+)?)', txt):
        emit('KPJXQ_BepVerdelingsfactorAlpha', EC, '0.001', [('var_m1', m1), ('var_e', ee), ('var_m2', m2)],
             [('test_Alpha', val)])
    txt, _ = step(lines, s, e, '9. `KPJXQ_BepOverlapteVerbEenBoutCap`')
    gm = re.search(r'GammaM ([\d.]+)', txt).group(1)
    for t, d, f, val, frm in re.findall(r't (\d+), dbnom (\d+), ftd (\d+) gives (\d+) and formula code (\d+)', txt):
        emit('KPJXQ_BepOverlapteVerbEenBoutCap', EC, '0.001', [('var_t', t), ('var_dbnom', d), ('var_ftd', f),
                                                              ('var_GammaM', gm)],
             [('test_fFcudEenBout', val), ('test_iFrmEenBout', frm)])
    _, k = step(lines, s, e, '3. With a 16-bit count starting at 0')
    header, body, _ = read_table(lines, k)
    comps = [('var_comp%02d' % int(r[0]), ','.join([r[1], r[2], r[3], r[4], r[5], r[6]])) for r in body]
    txt, _ = step(lines, s, e, '6. AND into the result')
    exp = re.search(r'against ([\d.]+), ([\d.]+) and ([\d.]+), tolerance ([\d.]+)', txt).groups()
    emit('KPJXQ_BepBoutrijKrachten', EC, exp[3], [('var_nRijen', 3)] + comps,
         [('test_FRij0', exp[0]), ('test_FRij1', exp[1]), ('test_FRij2', exp[2])])
    _, k = step(lines, s, e, '`TESTMAIN_JXQ_ConstrA` (tolerance')
    tol = re.search(r'tolerance ([\d.]+)', lines[k]).group(1)
    header, body, _ = read_table(lines, k)
    for grade, eps in body:
        emit('KPJXQ_ConstrA_eps_t_su', EC, tol, [('var_AnkerKwal', grade)], [('test_rcode', eps)])


def welds_rows_plates(lines):
    """Welds, bolt rows, stiffeners and base-plate entries of the connections part (target kpjxq)."""
    s, e = section(lines, 'Connections test: welds, bolt rows, joint stiffness and base plate')
    tol = '0.001'
    num = lambda v: v.strip().replace('−', '-')

    def arrows(start, names, outs):
        txt, _ = step(lines, s, e, start)
        func = re.match(r'\d+\. `(\w+)`', txt).group(1)
        body = txt.split('Cases', 1)[1] if 'Cases' in txt else txt.split('One case', 1)[1]
        for ins, res in re.findall(r'\(?([-\d., ]*?)\)? → \(?([-\d., a-z]+?)\)?(?:[;.]|$| \()', body):
            ins = [num(x) for x in ins.split(',') if x.strip()]
            res = [num(x) for x in re.findall(r'-?[\d.]+', res)]
            emit(func, EC, tol, list(zip(names, ins)), list(zip(outs, res)))

    txt, _ = step(lines, s, e, '1. `KPJXQ_BepLasVergrotingsfactor_alpha`')
    for c, r in re.findall(r'(\d) → (\d+(?:\.\d+)?)', txt):
        emit('KPJXQ_BepLasVergrotingsfactor_alpha', EC, tol, [('var_RaamwerkClassificatie', c)], [('test_rcode', r)])
    txt, _ = step(lines, s, e, '2. `KPJXQ_BepHoekstaalBeta2`')
    for p1, d0, r in re.findall(r'\((\d+), (\d+)\) → (\d+(?:\.\d+)?)', txt):
        emit('KPJXQ_BepHoekstaalBeta2', EC, tol, [('var_fS1', p1), ('var_fDgnom', d0)], [('test_rcode', r)])
    _, k = step(lines, s, e, '3. `KPJXQ_BepActLasVorm`')
    header, body, _ = read_table(lines, k)
    for r in body:
        emit('KPJXQ_BepActLasVorm', EC, tol, [('var_LasVormUitv', r[1]), ('var_Hoek', r[2]), ('var_KeuzeToleranteLashoek', r[3])],
             [('test_rcode', r[4])])
    txt, _ = step(lines, s, e, '4. `KPJXQ_BepTrekEnDrukZijde`')
    for m, t, d in re.findall(r'(-?\d+) → tension (\d+), compression (\d+)', txt):
        emit('KPJXQ_BepTrekEnDrukZijde', EC, tol, [('var_eMomentRichting', m)], [('test_TrekZijde', t), ('test_DrukZijde', d)])
    txt, _ = step(lines, s, e, '5. `KPJXQ_BepBoutRijLoopVariabelen`')
    for ins, res in re.findall(r'\((-?\d+, \d+, \d+)\) → \((-?\d+, -?\d+, -?\d+)\)', txt):
        emit('KPJXQ_BepBoutRijLoopVariabelen', EC, tol, list(zip(['var_eMomentRichting', 'var_nRij', 'var_LoopVolgorde'],
                                                                 [x.strip() for x in ins.split(',')])),
             list(zip(['test_RijStart', 'test_RijEinde', 'test_RijStap'], [x.strip() for x in res.split(',')])))
    txt, k = step(lines, s, e, '6. `KPJXQ_SGboek_MomentVerb`')
    const = dict(re.findall(r'(Ed|Ibm|lb) = (\d+(?:\.\d+)?(?:e\d+)?)', txt))
    header, body, _ = read_table(lines, k)
    for r in body:
        emit('KPJXQ_SGboek_MomentVerb', EC, tol, [('var_StijfheidsClassificatie', r[1]), ('var_RaamwerkClassificatie', r[2]),
                                                  ('var_Ed', const['Ed']), ('var_Ibm', const['Ibm']), ('var_lb', const['lb']),
                                                  ('var_Cv_ini_ben_d', r[3])],
             [('test_Cv_ini_min', r[4]), ('test_Cv_ini_max', r[5]), ('test_Formule', r[6])])
    txt, _ = step(lines, s, e, '7. `KPJXQ_BepMaxSchotLengte`')
    for ins, res in re.findall(r'\((-?[\d.]+, -?[\d.]+, -?[\d.]+, -?[\d.]+)\) → ([\d.]*\d)', txt):
        emit('KPJXQ_BepMaxSchotLengte', EC, tol, list(zip(['var_h', 'var_tf', 'var_Hoek', 'var_tsch'],
                                                          [x.strip() for x in ins.split(',')])), [('test_rcode', num(res))])
    _, k = step(lines, s, e, '8. `KPJXQ_BepLasFactor`')
    header, body, _ = read_table(lines, k)
    for r in body:
        emit('KPJXQ_BepLasFactor', EC, tol, [('var_eNormStaalSpec', r[1]), ('var_eStaalSoort', r[2])], [('test_rcode', r[3])])
    txt, _ = step(lines, s, e, '9. `KPJXQ_BepMaxLasdikteFactorVolplastisch`')
    for ins, res in re.findall(r'\(([\d., ]+)\) → ([\d.]*\d)', txt):
        emit('KPJXQ_BepMaxLasdikteFactorVolplastisch', EC, tol,
             list(zip(['var_fy', 'var_fu', 'var_beta_w', 'var_gamma_M2', 'var_gamma_M0'], [x.strip() for x in ins.split(',')])),
             [('test_rcode', res)])
    txt, _ = step(lines, s, e, '10. `KPJXQ_BepMinLasLengte`')
    for a, r in re.findall(r'(\d+) → (\d+)', txt.split('Cases:')[1]):
        emit('KPJXQ_BepMinLasLengte', EC, tol, [('var_a', a)], [('test_rcode', r)])
    for start, func, names in (('12. `KPJXQ_Voetplaat_ls`', 'KPJXQ_Voetplaat_ls', ['var_fyd', 'var_fjud', 'var_t']),
                               ('13. `KPJXQ_Voetplaat_fjud`', 'KPJXQ_Voetplaat_fjud', ['var_kb', 'var_fb_d'])):
        txt, _ = step(lines, s, e, start)
        ins, res = re.search(r'One case: \(([\d., ]+)\) → ([\d.]*\d)', txt).groups()
        emit(func, EC, tol, list(zip(names, [x.strip() for x in ins.split(',')])), [('test_rcode', num(res))])
    for start, func in (('11. `KPJXQ_BepAbsMinLasAfmeting`', 'KPJXQ_BepAbsMinLasAfmeting'),
                        ('15. `KPJXQ_BepMaxHoekLasAansluitHoek`', 'KPJXQ_BepMaxHoekLasAansluitHoek')):
        txt, _ = step(lines, s, e, start)
        emit(func, EC, tol, [], [('test_rcode', re.search(r'One case: (\d+)', txt).group(1))])
    txt, _ = step(lines, s, e, '14. `KPJXQ_IsTolerantieLashoekTestRelevant`')
    for m, z, r in re.findall(r'\((\d+), (\d+)\) → (\d+)', txt):
        emit('KPJXQ_IsTolerantieLashoekTestRelevant', EC, tol, [('var_eVerbMethode', m), ('var_eZijde', z)], [('test_rcode', r)])
    _, k = step(lines, s, e, '16. `KPJXQ_TrekCap_Bij_Gatverzwakking`')
    header, body, _ = read_table(lines, k)
    for r in body:
        emit('KPJXQ_TrekCap_Bij_Gatverzwakking', EC, tol, list(zip(['var_ePrfType', 'var_ANetto', 'var_ftd', 'var_GammaM2'], r[1:5])),
             [('test_Ntud', r[5]), ('test_Ntud_Kriterium', r[6]), ('test_Formule', r[7])])


def capacity_tables(lines):
    """The bolt and anchor capacity tables: per size the table row (inputs) and the printed values of the
    expected text under norm 2 (outputs, compared as the formatted line)."""
    s, e = section(lines, 'Bolt and anchor capacity tables')
    names = ('JXQ_boutcapaciteiten', 'JXQ_ankercapaciteiten')
    size_tables, value_tables = [], []
    i = s
    while i < e:
        if lines[i].startswith('| name | d | Ab |'):
            _, body, i = read_table(lines, i)
            size_tables.append(body)
        elif lines[i].startswith('| d | FvRd_b |'):
            header, body, i = read_table(lines, i)
            value_tables.append((header, body))
        else:
            i += 1
    assert len(size_tables) == 2 and len(value_tables) == 2
    for name, sizes, (header, values) in zip(names, size_tables, value_tables):
        assert len(sizes) == len(values)
        for size, val in zip(sizes, values):
            nm, d, ab, abs_, k, sw, m, typ, d0 = [c.strip('"') for c in size]
            assert clean(val[0]) == clean(d)
            ins = [('var_name', nm), ('var_d', d), ('var_Ab', ab), ('var_Abs', abs_), ('var_s', sw),
                   ('var_type', typ), ('var_d0', d0)]
            outs = [('test_' + h, v) for h, v in zip(header[1:], val[1:])]
            emit(name, (2,), 0, ins, outs)


def connection_types(lines):
    """Profile admissibility, method predicates, console pressure point, connection-type properties, sides and
    angled-connection geometry of the connections part (target kpjxq). The function that the library does not
    offer (table 17) is not written."""
    tol = '0.001'
    s, e = section(lines, 'Connections miscellaneous test: entry and profile admissibility')
    i = next(k for k in range(s, e) if lines[k].startswith('| Case | eVerbType | ProfNaam'))
    _, body, i = read_table(lines, i)
    names = ('var_eVerbType', 'var_ProfNaam', 'var_eIsZ', 'var_eVerbMethodeRe', 'var_eVerbMethodeLi', 'var_eZijde')
    for r in body:
        emit('KPJXQ_IsProfielToegestaan', EC, tol, list(zip(names, [clean(c) for c in r[1:7]])), [('test_rcode', r[7])])
    _, body, i = read_table(lines, i)
    methods = (1, 2, 4, 5, 6, 7)
    for r in body:
        typ, prof, re_, li, side = r[1], clean(r[2]), r[3], r[4], r[5]
        plain, withz = r[6].split(), r[7].split()
        for m, a, b in zip(methods, plain, withz):
            mr = str(m) if re_ == 'm' else re_
            ml = str(m) if li == 'm' else li
            emit('KPJXQ_IsProfielToegestaan', EC, tol, list(zip(names, [typ, prof, 0, mr, ml, side])), [('test_rcode', a)])
            emit('KPJXQ_IsProfielToegestaan', EC, tol, list(zip(names, [typ, prof + 'Z', 1, mr, ml, side])),
                 [('test_rcode', b)])
    k = next(k for k in range(s, e) if 'Cases of `KPJXQ_IsProfielToegestaan_BijDwkOfNvt`' in lines[k])
    for m, v in re.findall(r'(-?\d+) → (\d)', lines[k]):
        emit('KPJXQ_IsProfielToegestaan_BijDwkOfNvt', EC, tol, [('var_eVerbMethode', m)], [('test_rcode', v)])
    k = next(k for k in range(s, e) if lines[k].startswith('| Method | `KPJXQ_IsDwarskrachtMethode`'))
    header, body, _ = read_table(lines, k)
    for col in (1, 2, 3):
        for r in body:
            emit(clean(header[col]), EC, tol, [('var_eVerbMethode', r[0])], [('test_rcode', r[col])])

    s, e = section(lines, 'Connections test: console pressure point and connection-type properties')
    k = next(k for k in range(s, e) if lines[k].startswith('| Case | BetaLigger'))
    header, body, _ = read_table(lines, k)
    for r in body:
        exp = r[8]
        if '√450' in exp:
            exp = '%.8g' % (100.0 + math.sqrt(450.0))
        ins = list(zip(['var_' + h for h in header[1:8]], r[1:8]))
        emit('KPJXQ_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte', EC, tol, ins, [('test_rcode', exp)])
    k = next(k for k in range(s, e) if lines[k].startswith('| Function | Order of'))
    _, order, k = read_table(lines, k)
    header, body, _ = read_table(lines, k)
    values = {r[0]: r[1:] for r in body}
    for fn, seq in order:
        fn = clean(fn)
        col = [clean(h) for h in header].index(fn.replace('KPJXQ_', ''))
        for t in seq.split(','):
            t = t.strip()
            v = values[t][col - 1]
            emit(fn, EC, tol, [('var_eVerbType', t)], [('test_rcode', v)])
    emit('KPJXQ_BepGammaModel', EC, tol, [],
         [('test_Gamma_Mb', '1.25'), ('test_Gamma_Mr', '1.25'), ('test_Gamma_Mp', '1.25'), ('test_Gamma_Mw', '1.25')])

    s, e = section(lines, 'Connections test: connection-type checks, other side, conversions and console geometry')
    for fn, var in (('AndereZijde', 'var_eZijde'), ('ipGetAndereZijde', 'var_ipZijde'),
                    ('icGetAndereZijde', 'var_icZijde')):
        k = next(k for k in range(s, e) if re.match(r'\d+\. `%s`' % fn, lines[k]))
        a, b = re.search(r'One case: (\d+) → (\d+)', lines[k]).groups()
        emit(fn, EC, tol, [(var, a)], [('test_rcode', b)])
    k = next(k for k in range(s, e) if lines[k].startswith('| Case | eVerbType | eTestType | Expected |'))
    txt = lines[k - 2]
    mode = re.search(r'Every case passes test mode (\d+)', txt).group(1)
    _, body, _ = read_table(lines, k)
    for r in body:
        emit('KPJXQ_IsTypeOfVerbindingType', EC, tol, [('var_eVerbType', r[1]), ('var_eTestType', r[2]),
                                                       ('var_eTestMode', mode)], [('test_rcode', r[3])])
    k = next(k for k in range(s, e) if lines[k].startswith('5. `KPJXQ_GetLaatstePgTeller`'))
    for t, v in re.findall(r'(\d+) → (\d+)', lines[k]):
        emit('KPJXQ_GetLaatstePgTeller', EC, tol, [('var_eVerbType', t)], [('test_rcode', v)])
    if SUITE_MODE:  # not built: the suite calls it in its place (the tally names it)
        k = next(k for k in range(s, e) if lines[k].startswith('6. `KPJXQ_Tafel_17_GleichLast`'))
        for a, c, v in re.findall(r'\((\d+), (\d+)\) → (\d+(?:\.\d+)?)', lines[k]):
            emit('KPJXQ_Tafel_17_GleichLast', EC, tol, [('var_ly', a), ('var_lx', c)], [('test_rcode', v)])
    k = next(k for k in range(s, e) if lines[k].startswith('7. `KPJXQ_ConvertCapacity`'))
    for a, c, v in re.findall(r'\((-?\d+), (\d+)\) → ([\d.]+)', lines[k]):
        emit('KPJXQ_ConvertCapacity', EC, tol, [('var_Alpha', a), ('var_BrutoCapaciteit', c)], [('test_rcode', v)])
    k = next(k for k in range(s, e) if lines[k].startswith('8. `KPJXQ_ConvertForces`'))
    for z, a, n, d, nv, dv in re.findall(r'\((\d), (-?\d+), (\d+), (\d+)\) → \((-?[\d.]+), (-?[\d.]+)\)', lines[k]):
        emit('KPJXQ_ConvertForces', EC, tol, [('var_eZijde', z), ('var_Alpha', a), ('var_N_stf', n), ('var_D_stf', d)],
             [('test_N_vrb', nv), ('test_D_vrb', dv)])
    k = next(k for k in range(s, e) if lines[k].startswith('| Case | Zijde | BovOnd'))
    header, body, _ = read_table(lines, k)
    for r in body:
        exp = '%.8g' % (10.0 * math.sqrt(2.0)) if r[7] == '10·√2' else r[7]
        emit('KPJXQ_BepaalLasRuimteBijHoeklas', EC, tol, list(zip(['var_' + h for h in header[1:7]], r[1:7])),
             [('test_rcode', exp)])
    k = next(k for k in range(s, e) if lines[k].startswith('10. `KPJXQ_OntwerpConsoleLengte`'))
    for a, l, t, z, h, v in re.findall(r'\((-?\d+), (\d+), (\d+), (\d), (\d+)\) → ([\d.]+)', lines[k]):
        emit('KPJXQ_OntwerpConsoleLengte', EC, tol, [('var_LiggerHoek', a), ('var_LiggerLengte', l),
                                                     ('var_KonsoleHoek', t), ('var_eBovOnd', z), ('var_h', h)],
             [('test_rcode', v)])
    k = next(k for k in range(s, e) if lines[k].startswith('11. `KPJXQ_BepConPlaats`'))
    for d, l, a, v in re.findall(r'\((\d+), (\d+), (-?\d+)\) → ([\d.]+)', lines[k]):
        emit('KPJXQ_BepConPlaats', EC, tol, [('var_AfstandKopplaatTotCV', d), ('var_LengteConsole', l),
                                             ('var_hoekLiggerGrad', a)], [('test_rcode', v)])


# ---- general functions of the library: capacities, lateral-torsional loads, article kinds, comparison stresses

def num(v):
    """A number of the prose: minus signs, TRUE/FALSE, a trailing full stop and a bracketed note removed."""
    v = v.strip().replace('−', '-').rstrip('.').strip()
    v = re.sub(r'\s*\(.*\)$', '', v)
    return {'TRUE': '1', 'FALSE': '0'}.get(v, v)


def step_line(lines, s, e, nr):
    """The prose line of step nr ("nr. `FUNC`...")."""
    return next(lines[k] for k in range(s, e) if lines[k].startswith(f'{nr}. '))


def capacities(lines):
    s, e = section(lines, 'Steel capacity and material function tests')
    # 1. compression capacity by class
    k = next(i for i in range(s, e) if lines[i].startswith('1. `KPSTL_BepDrukCapDrsn`'))
    _, body, _ = read_table(lines, k)
    for r in body:
        emit('KPSTL_BepDrukCapDrsn', EC, '0.01',
             [('var_iPG_Klasse', r[0]), ('var_A', 10000), ('var_fy', 235), ('var_Gamma_M0', 1.1), ('var_A_eff', r[1]),
              ('var_SigmaPlooi', 200), ('var_Gamma_M1_Klasse4', 1.2)],
             [('test_Niud', r[2]), ('test_Formule', 44406)])
    if SUITE_MODE:  # the suite runs the connections part's steps in their place
        capacities_jxq_compression(lines, s, e)
    # 4., 5. strengths by thickness
    ln = step_line(lines, s, e, 4)
    for t, v in re.findall(r'(\d+) → (\d+)', ln):
        emit('KPSTL_Bep_fyd_afh_van_t', EC, '0.01', [('var_fyd', 235), ('var_tp', t), ('var_keuze_fymd', 0)],
             [('test_rcode', v)])
    ln = step_line(lines, s, e, 5)
    for ts, v in re.findall(r'((?:\d+(?:, | and )?)+) → (\d+)', ln.split('thickness → expected:')[1]):
        for t in re.findall(r'\d+', ts):
            emit('KPSTL_Bep_ftd_afh_van_t', EC, '0.01', [('var_fyd_kwal', 235), ('var_tp', t)], [('test_rcode', v)])
    if SUITE_MODE:
        capacities_jxq_handbook(lines, s, e)
    emit('KPSTL_Bep_Gamma_M0', ALL, '0.01', [], [('test_rcode', num(step_line(lines, s, e, 8).split(': ')[1]))])
    for c, v in re.findall(r'choice (\d) → ([\d.]+)', step_line(lines, s, e, 9)):
        emit('KPSTL_BepaalFactorElastischOfPlastisch', ALL, '0.01', [('var_eKeuzeElastischOfPlastisch', c)],
             [('test_rcode', v)])
    for c, v in re.findall(r'choice (\d) → ([\d.]+)', step_line(lines, s, e, 10)):
        emit('KPSTL_BerekenBenodigdePlaatdikte', ALL, '0.01',
             [('var_eKeuzeElastischOfPlastisch', c), ('var_Moment', 10000000), ('var_b_eff', 200), ('var_fyd', 235)],
             [('test_rcode', v)])
    for f, v in re.findall(r'(\d+) → ([\d.]+)', step_line(lines, s, e, 11)):
        emit('KPSTL_Bep_Tauyd', EC, '0.01', [('var_fyd', f)], [('test_rcode', v)])
    k = next(i for i in range(s, e) if lines[i].startswith('12. `KPSTL_BepalingStaal_fy_en_fu`'))
    _, body, _ = read_table(lines, k)
    for r in body:
        emit('KPSTL_BepalingStaal_fy_en_fu', EC, '0.01',
             [('var_eNormStaalSpec', r[0]), ('var_eStaalSoort', r[1]), ('var_t', num(r[2]))],
             [('test_fy', r[3]), ('test_fu', r[4]), ('test_art', r[5]), ('test_rcode', num(r[6]))])
    for f, v in re.findall(r'(\d+) → (\d+)', step_line(lines, s, e, 13)):
        emit('KPSTL_BepalingStaalsoort', ALL, '0', [('var_fyd', f)], [('test_rcode', v)])
    a, b, v = re.search(r'\((\d+), ([\d.]+)\): (\d+)', step_line(lines, s, e, 14)).groups()
    emit('KPSTL_Bep_G_Modulus', ALL, '0.01', [('var_E_rep', a), ('var_Poisson_rep', b)], [('test_rcode', v)])
    for fs, v in re.findall(r'((?:\d+(?:, | and )?)+) → (TRUE|FALSE)', step_line(lines, s, e, 15)):
        for f in re.findall(r'\d+', fs):
            emit('KPSTL_IsHogeSterkteStaal', ALL, '0', [('var_fyd', f)], [('test_rcode', num(v))])
    for m, v in re.findall(r'(\d+) → (\d+)', step_line(lines, s, e, 16)):
        emit('KPSTL_Bepaal_Ernst_Melding', ALL, '0', [('var_eMelding', m)], [('test_rcode', v)])
    ln = step_line(lines, s, e, 17)
    zonder, met = ln.split('without fire')[1].split('with fire')
    for brand, part in ((0, zonder), (1, met)):
        for f, v in re.findall(r'(\d+) → ([\d.]+)', part):
            emit('KPSTL_Bep_Epsilon_bij_fy', EC, '0.01', [('var_fyd', f), ('var_bIsBrandBerekening', brand)],
                 [('test_rcode', v)])
    g = re.findall(r'= ([\d.]+)', step_line(lines, s, e, 18))
    emit('KPSTL_Bep_Gamma_M_factoren', EC, '0.01', [], list(zip(
        ['test_Gamma_M0', 'test_Gamma_M1_Klasse_4', 'test_Gamma_M1', 'test_Gamma_M2'], [num(x) for x in g[:4]])))
    emit('KPSTL_Bepaal_Ed', ALL, '0.01', [], [('test_rcode', num(step_line(lines, s, e, 19).split(': ')[1]))])
    ln = step_line(lines, s, e, 20)
    for func, arg in (('KPSTL_NGrensWaarde', 'var_fOpp'), ('KPSTL_VGrensWaarde', 'var_fOppDwk'),
                      ('KPSTL_MGrensWaarde', 'var_fWel')):
        part = ln.split(f'`{func}`:')[1].split('`')[0]
        for a, v in re.findall(r'(\d+) → (\d+)', part):
            emit(func, ALL, '0.01', [(arg, a)], [('test_rcode', v)])
    for f, a, b, c in re.findall(r'([\d.]+) → \(([\d.]+), ([\d.]+), ([\d.]+)\)', step_line(lines, s, e, 21)):
        emit('KPSTL_BepalingKlasseGrenzenVoorDruk', ALL, '0.01', [('var_fyd', f), ('var_bIsBrandBerekening', 0)],
             [('test_Grens1', a), ('test_Grens2', b), ('test_Grens3', c)])


def capacities_jxq(lines):
    """The compression functions and the two handbook values of the connections part in the same test."""
    s, e = section(lines, 'Steel capacity and material function tests')
    capacities_jxq_compression(lines, s, e)
    capacities_jxq_handbook(lines, s, e)


def capacities_jxq_compression(lines, s, e):
    # 2., 3. flange and plate compression (connections part)
    for nr, func, names in ((2, 'KPJXQ_BepDrukCapFlens', ['var_bgat', 'var_bp']),
                            (3, 'KPJXQ_BepDrukCapPlaatMetSpreiding', ['var_bgat', 'var_bf', 'var_tf_spreiding'])):
        ln = step_line(lines, s, e, nr)
        const = ([('var_bf', 400), ('var_tf', 25)] if nr == 2 else [('var_bp', 400), ('var_tp', 25)]) + \
            [('var_fy_reken', 220), ('var_Gamma_M0', 1.1)]
        for ins, out in arrow_cases(ln):
            emit(func, ALL, '0.01', const + list(zip(names, ins)), [('test_rcode', out[0])])


def capacities_jxq_handbook(lines, s, e):
    # 6., 7. the two handbook values of the connection rules
    ln = step_line(lines, s, e, 6)
    a, b, c, d, v = re.search(r'\((\d+), (\d+), (\d+), ([\d.]+)\): ([\d.]+)', ln).groups()
    emit('KPJXQ_SG_TC10A_N_en_D_BMS_124', ALL, '0.01', [('var_dn', a), ('var_fub', b), ('var_fy_reken', c),
                                                         ('var_Gamma_M0', d)], [('test_rcode', v)])
    ln = step_line(lines, s, e, 7)
    for g, v in re.findall(r'(\d+) → ([\d.]+)', ln):
        emit('KPJXQ_SG_TC10A_N_en_D_Tabel_III', ALL, '0.01', [('var_StaalSoort', g), ('var_t', 10)], [('test_rcode', v)])


def kip_loads(lines):
    s, e = section(lines, 'Lateral-torsional buckling load tests')
    k = next(i for i in range(s, e) if lines[i].startswith('1. `KPSTL_Bep_Kip_Equiv_qlast`'))
    _, body, _ = read_table(lines, k)
    for r in body:
        v = [num(x) for x in r]
        emit('KPSTL_Bep_Kip_Equiv_qlast', ALL, '0.01',
             [('var_ml', v[0]), ('var_mlh', v[1]), ('var_mx', v[2]), ('var_mrh', v[3]), ('var_mr', v[4]), ('var_x', v[5]),
              ('var_l', 8), ('var_OverstekBegin', 0), ('var_OverstekEind', 0), ('var_MTestGrens', 1),
              ('var_FTestGrens', 1), ('var_ingesteldTypeRekenModel', 0)],
             [('test_q', v[6]), ('test_f', v[7]), ('test_eIs_q_eq', v[8]), ('test_soortBelasting', -1)])
    for ins, out in arrow_cases(step_line(lines, s, e, 2)):
        emit('KPSTL_Bep_Kip_F', ALL, '0.01', list(zip(['var_ml', 'var_mx', 'var_mr'], ins[:3])) +
             [('var_x', 4), ('var_l', 8), ('var_q', ins[3])], [('test_rcode', out[0])])
    ln = step_line(lines, s, e, 3)
    for ins, out in arrow_cases(ln):
        emit('KPSTL_Bep_Kip_q', ALL, '0.01', list(zip(['var_ml', 'var_mx', 'var_mr', 'var_x', 'var_l', 'var_f'], ins)),
             [('test_rcode', out[0])])
    ml, mr = re.search(r'ml = (\d+), mr = (\d+)', ln).groups()
    v = num(re.search(r'each expecting ([−\-\d.]+)', ln).group(1))
    for mx, x in re.findall(r'\(([−\-\d]+), (\d+)\)', ln.split('(mx, x) =')[1]):
        emit('KPSTL_Bep_Kip_q', ALL, '0.01', [('var_ml', ml), ('var_mx', num(mx)), ('var_mr', mr), ('var_x', x),
                                              ('var_l', 10000), ('var_f', 0)], [('test_rcode', v)])
    for nr, func in ((4, 'KPSTL_IsLstNotatie'), (5, 'KPSTL_IsVolledigKipGesteund')):
        ln = step_line(lines, s, e, nr)
        for t, v in re.findall(r'"([^"]*)" → (TRUE|FALSE)', ln):
            emit(func, ALL, '0', [('var_szKipsteunen', '"' + t + '"')], [('test_rcode', num(v))])
        m = re.search(r'the empty text → (TRUE|FALSE)', ln)
        if m:
            emit(func, ALL, '0', [('var_szKipsteunen', '""')], [('test_rcode', num(m.group(1)))])
    for a, b, v in re.findall(r'\("([^"]*)", "([^"]*)" → ([−\-\d]+)\)', step_line(lines, s, e, 6)):
        emit('KPSTL_CheckKipSteunAfst_Lst_BovOnd', ALL, '0',
             [('var_KipAfstanden', '"' + a + '"'), ('var_KipAfstandenAndereZijde', '"' + b + '"')], [('test_rcode', num(v))])


SOORT_VLAGGEN = ['bMelding', 'bDoorsnede', 'bNormKr', 'bMoment', 'bAfschuiving', 'bInteractie', 'bKnik', 'bKip',
                 'bTorsie', 'bTorsieknik', 'bBrand', 'bOnbekend']


def box_article_mode(lines):
    s, e = section(lines, 'Cellular T-section, box width, article kind and buckling mode tests')
    ln = next(l for l in lines[s:e] if 'norm 2 runs one case' in l)
    v = re.search(r'\((\d+), (\d+), (\d+), (\d+), (\d+), class (\d), (\d+), (\d+)\) expecting (\d+)', ln).groups()
    emit('KPSTL_raat_Tstuk_Mcap', (2,), '0.01', list(zip(['var_h', 'var_b', 'var_tw', 'var_tf', 'var_r', 'var_klasse',
                                                          'var_fyd', 'var_sigma_red_sd'], v[:8])), [('test_rcode', v[8])])
    for ins, out in arrow_cases(step_line(lines, s, e, 1)):
        emit('KPSTL_Koker_Inw_Maat_c', ALL, '0.001', [('var_h', 400), ('var_b', 200), ('var_tw', 10), ('var_rinw', ins[2]),
                                                      ('var_rich', ins[0]), ('var_keuze_gewalst', ins[1])],
             [('test_rcode', out[0])])
    k = next(i for i in range(s, e) if lines[i].startswith('| Message type | Article'))
    _, body, _ = read_table(lines, k)
    for func in ('KPSTL_Bep_Soort_Artikel', 'EN3_P11_Bep_Soort_Artikel'):
        for r in body:
            waar = [x.strip() for x in r[2].split(',')]
            emit(func, ALL, '0', [('var_plaats', 0), ('var_eTypeMelding', num(r[0])), ('var_artikel', r[1])],
                 [('test_' + f, 1 if f in waar else 0) for f in SOORT_VLAGGEN])


def comparison_stresses(lines):
    s, e = section(lines, 'Comparison stress, slenderness and web shear checks')
    ln = step_line(lines, s, e, 1)
    for a, v in re.findall(r'(\d{5})(?: gives)? (TRUE|FALSE)', ln):
        emit('KPSTL_IsDwarskrachtToetsing', EC, '0', [('var_normnummer', 0), ('var_Artikel', a), ('var_Formule', 0)],
             [('test_rcode', num(v))])
    for t, v in re.findall(r'(-?\d)(?: gives)? (TRUE|FALSE)', step_line(lines, s, e, 2).split(':')[1]):
        emit('KPSTL_IsStaalWarning', EC, '0', [('var_eTypeMelding', t)], [('test_rcode', num(v))])
    tables = (('KPSTL_Toets_Vergelijkingsspanning', '3. `KPSTL_Toets_Vergelijkingsspanning`'),
              ('KPSTL_Bepaling_3D_Vergelijkingsspanning', '4. `KPSTL_Bepaling_3D_Vergelijkingsspanning`'),
              ('KPSTL_Bep_Slankheid_Lambda', '5. `KPSTL_Bep_Slankheid_Lambda`'))
    for func, start in tables:
        k = next(i for i in range(s, e) if lines[i].startswith(start))
        header, body, _ = read_table(lines, k)
        for r in body:
            emit(func, EC, '0.01', [('var_' + h, num(x)) for h, x in zip(header[:-1], r[:-1])], [('test_rcode', num(r[-1]))])
    k = next(i for i in range(s, e) if lines[i].startswith('6. `KPSTL_TauElastisch`'))
    _, body, _ = read_table(lines, k)
    for r in body:
        m = re.match(r'(\d+)(?:, hole centre (\d+), hole diameter (\d+))?', r[0])
        emit('KPSTL_TauElastisch', EC, '0.01', [('var_eVlakBrand', m.group(1)), ('var_h_tot', 400), ('var_t_oben', 40),
                                                ('var_t_unten', 60), ('var_TauMax', 200),
                                                ('var_positieCentrumSlobgatLijfVanafOnderplaat', m.group(2) or 0),
                                                ('var_diameterSlobgatLijf', m.group(3) or 0)], [('test_rcode', r[1])])
    k = next(i for i in range(s, e) if lines[i].startswith('7. `KPSTL_IntLig_IsVlakBrandActief`'))
    _, body, _ = read_table(lines, k)
    for r in body:
        for zijde, v in enumerate(r[1:4]):
            emit('KPSTL_IntLig_IsVlakBrandActief', EC, '0', [('var_eVlakBrand', r[0]), ('var_eBovOnd', zijde)],
                 [('test_rcode', v)])


def main(checks, suite_doc):
    lines = open(checks, encoding='utf-8').read().split('\n')
    materials(lines)
    classification(lines)
    section_62(lines)
    stability(lines)
    nb_nb(lines)
    annex_61_63(lines)
    annex_lengths(lines)
    plate_buckling(lines)
    deflection(lines)
    capacities(lines)
    kip_loads(lines)
    box_article_mode(lines)
    comparison_stresses(lines)
    suite(open(suite_doc, encoding='utf-8').read().split('\n'))
    sys.stdout.write('\n'.join(rows) + '\n')



# ---- fire (EN 1993-1-2) and the fire functions of the library ---------------------------------------

def grid_rows(lines, k):
    """A table whose first column names the row: {name: [cells]} and the header, read from line k on."""
    header, body, k = read_table(lines, k)
    return header, {clean(r[0]): [num(c) for c in r[1:]] for r in body}, k


def prose_arrows(lines, s, e, start, func, names, outs, norms, tol, const=()):
    """Rows of a step written as '(a, b -> c)' groups: names are the inputs in order, outs the outputs."""
    txt, _ = step(lines, s, e, start)
    for ins, res in arrow_cases(txt):
        vals = list(const) + list(zip(names, map(num, ins)))
        emit(func, norms, tol, vals, list(zip(outs, map(num, res))))


def simple_arrows(text, func, name, norms, tol, out='test_rcode'):
    """'x → y' pairs of a prose list (one input)."""
    for a, b in re.findall(r'([-−]?[\d.]+) → ([-−]?[\d.e+]+)', text):
        emit(func, norms, tol, [(name, num(a))], [(out, num(b))])


def fire_basis(lines):
    s, e = section(lines, 'Fire design basis tests')
    for v, x in (('1', '0.4000000059604645'), ('0', '0.699999988079071')):
        emit('EN3_P12_2_2_h2_Emissivity', EC, '0.001', [('var_bStainlessSteel', v)], [('test_rcode', x)])
    for f in ('NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical', 'NA3_P12_2_3_1_h2_Gamma_M_fi_thermal'):
        emit(f, (2, 3, 4), '0.001', [], [('test_rcode', '1.0')])


def fire_materials(lines):
    s, e = section(lines, 'Fire material property tests')
    k = next(i for i in range(s, e) if lines[i].startswith('1. Table 3.1'))
    header, g, k = grid_rows(lines, k)
    temps = [num(c) for c in header[1:]]
    for f, r in (('kyTheta', 'ky,θ'), ('kpTheta', 'kp,θ'), ('kETheta', 'kE,θ')):
        for t, v in zip(temps, g[r]):
            emit('EN3_P12_3_2_1_Tabel_3_1_' + f, EC, '0.001', [('var_theta_a', t)], [('test_rcode', v)])
    for f, r in (('kb_Theta', 'kb,θ'), ('kw_Theta', 'kw,θ')):
        header, g, k = grid_rows(lines, k)
        for t, v in zip([num(c) for c in header[1:]], g[r]):
            emit('EN3_P12_Bijlage_D_1_Tabel_D_1_' + f, EC, '0.001', [('var_theta_a', t)], [('test_rcode', v)])
    prose_arrows(lines, s, e, '3. ', 'EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas',
                 ('var_Fw_Rd', 'var_kw_Theta', 'var_gamma_M2', 'var_gamma_M_fi'), ('test_rcode',), EC, '0.001')
    txt, _ = step(lines, s, e, '4. ')
    exp = [num(v) for v in txt.split('expect the same values:')[1].strip().rstrip('.').split(',')]
    for cold in ('0', '1'):
        for t, v in zip(temps, exp):
            emit('EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta', EC, '0.001', [('var_theta_a', t), ('var_eKoudGevormdKlasse4', cold)],
                 [('test_rcode', v)])
    emit('EN3_P12_3_1_h2_Theta_a_basis', EC, '0.001', [], [('test_rcode', '20')])
    prose_arrows(lines, s, e, '6. ', 'EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt', ('var_eBrandType',), ('test_rcode',), EC,
                 '0.001')
    emit('EN3_P12_3_2_2_h1_VolMassa_Rho_a', EC, '0.001', [], [('test_rcode', '7850')])
    k = next(i for i in range(s, e) if lines[i].startswith('8. '))
    header, g, k = grid_rows(lines, k)
    for t, v in zip([num(c) for c in header[1:]], g['ca']):
        emit('EN3_P12_3_4_1_2_h1_Ca', EC, '0.001', [('var_theta_a', t)], [('test_rcode', v)])


def fire_members(lines):
    s, e = section(lines, 'Fire member resistance tests')
    T = '0.001'
    txt, _ = step(lines, s, e, '1. ')
    simple_arrows(txt, 'EN3_P12_4_2_2_h1_EpsilonBrand', 'var_fyd', EC, T)
    prose_arrows(lines, s, e, '2. ', 'EN3_P12_4_2_3_1_h1_TrekCap', ('var_ky_theta', 'var_NRd', 'var_GammaM0', 'var_GammaM_fi_mech'),
                 ('test_rcode',), EC, T)
    k = next(i for i in range(s, e) if lines[i].startswith('3. '))
    _, body, k = read_table(lines, k)
    for r in body:
        r = [num(c) for c in r]
        emit('EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123', EC, T, list(zip(('var_ky_theta', 'var_chi_fi', 'var_A', 'var_fy_reken',
                                                                  'var_GammaM_fi_mech'), r[:5])), [('test_rcode', r[5])])
    txt, _ = step(lines, s, e, '4. ')
    simple_arrows(txt, 'EN3_P12_4_2_3_2_h2_alpha', 'var_fy', EC, T)
    for nr, f, names in (('5. ', 'EN3_P12_4_2_3_2_h2_chi_fi', ('var_phi_theta', 'var_lambda_rel_theta')),
                         ('6. ', 'EN3_P12_4_2_3_2_h2_lambda_rel_theta', ('var_lambda_rel', 'var_ky_theta', 'var_kE_theta')),
                         ('7. ', 'EN3_P12_4_2_3_2_h2_phi_theta', ('var_alpha', 'var_lambda_rel_theta')),
                         ('8. ', 'EN3_P12_4_2_3_3_h7_Kappa1', ('var_bekleed', 'var_iVerhittingswijze'))):
        prose_arrows(lines, s, e, nr, f, names, ('test_rcode',), EC, T)
    txt, _ = step(lines, s, e, '9. ')
    simple_arrows(txt, 'EN3_P12_4_2_3_3_h8_Kappa2', 'var_statisch_bepaald', EC, T)
    k = next(i for i in range(s, e) if lines[i].startswith('10. '))
    header, g, k = grid_rows(lines, k)
    for m, v in zip([num(c) for c in header[1:]], g['θa,cr']):
        emit('EN3_P12_4_2_4_h2_frm_4_22', EC, T, [('var_nu', m)], [('test_rcode', v)])
    k = next(i for i in range(s, e) if lines[i].startswith('11. '))
    _, body, k = read_table(lines, k)
    for r in body:
        r = [num(c) for c in r]
        ins = [('var_eTypeBrandKromme', 1), ('var_bIvormig', r[0]), ('var_bStainlessSteel', 0), ('var_bNominalFire', 1),
               ('var_t', r[1]), ('var_theta_a', r[2]), ('var_dt', 5), ('var_Pm', 10), ('var_Pm_b', 113.1), ('var_Phi', 1.0)]
        emit('EN3_P12_4_2_5_1_h1', EC, T, ins, [('test_k_sh', r[3]), ('test_rcode', r[4])])
    emit('EN3_P12_4_2_5_1_h4', EC, T, [], [('test_rcode', '5')])
    emit('EN3_P12_4_2_5_2_h3', EC, T, [], [('test_rcode', '30')])
    txt, _ = step(lines, s, e, '13. ')
    names = ('var_lambda_rel_LT', 'var_ky_theta_com', 'var_kE_theta_com')
    for ins, res in arrow_cases(txt):
        emit('EN3_P12_4_2_3_3_h5_lambda_rel_theta_com', EC, T, list(zip(names, ins)), [('test_rcode', res[0])])
    emit('EN3_P12_4_2_3_3_h5_lambda_rel_theta_com', EC, T, list(zip(names, ('0.4', '0.2', '0.1'))),
         [('test_rcode', repr(0.4 * math.sqrt(2)))])
    txt, _ = step(lines, s, e, '14. ')
    simple_arrows(txt, 'EN3_P12_4_2_3_3_h5_alpha', 'var_fy', EC, T)
    txt, _ = step(lines, s, e, '15. ')
    (a, b), = [c for c in arrow_cases(txt.split('`EN3_P12_4_2_3_3_h5_chi_LT_fi`')[0])]
    emit('EN3_P12_4_2_3_3_h5_phi_LT_theta_com', EC, T, list(zip(('var_alpha', 'var_lambda_rel_theta_com'), a)), [('test_rcode', b[0])])
    (a, b), = [c for c in arrow_cases(txt.split('`EN3_P12_4_2_3_3_h5_chi_LT_fi`')[1])]
    emit('EN3_P12_4_2_3_3_h5_chi_LT_fi', EC, T, list(zip(('var_phi_theta', 'var_lambda_rel_theta_com'), a)), [('test_rcode', b[0])])
    prose_arrows(lines, s, e, '16. ', 'EN3_P12_4_2_3_3_h4_en_h5_KipMomVars',
                 ('var_lambda_rel_LT', 'var_ky_theta_com', 'var_kE_theta_com', 'var_fy_reken'),
                 ('test_lambda_rel_theta_com', 'test_alpha_LT_theta', 'test_phi_LT_theta_com', 'test_chi_LT_theta'), EC, T)
    txt, _ = step(lines, s, e, '17. ')
    for part in txt.split('; `')[0:2]:
        f = re.search(r'`?(EN3_P12_\w+)`', part).group(1)
        names = params(part)
        for ins, res in arrow_cases(part):
            emit(f, EC, T, list(zip(names, ins)), [('test_rcode', res[0])])
    k = next(i for i in range(s, e) if lines[i].startswith('18. '))
    _, body, k = read_table(lines, k)
    for r in body:
        r = [num(c) for c in r]
        ins = [('var_lambda_rel', 0.9), ('var_ky_theta', 0.8), ('var_kE_theta', 0.7), ('var_A', 10000), ('var_fy', 235),
               ('var_Aeff', r[0]), ('var_sigma_plooi', r[1]), ('var_GammaM_fi_mech', 1.1)]
        emit('EN3_P12_4_2_3_2_h2', EC, T, ins, list(zip(('test_lambda_rel_theta', 'test_alpha', 'test_phi_theta', 'test_chi_fi'), r[2:])))
    k = next(i for i in range(s, e) if lines[i].startswith('19. '))
    _, body, k = read_table(lines, k)
    prev = None
    for r in body:
        f = clean(r[0])
        f = prev if f == 'same' else f
        names = params(r[1]) if r[1] != 'same' else names
        prev = f
        emit(f, EC, T, list(zip(names, [num(c) for c in r[2].split(',')])), [('test_rcode', num(r[3]))])
    emit('EN3_P12_4_2_3_6_h1_note_2', EC, T, [], [('test_rcode', '350')])


def fire_library(lines):
    s, e = section(lines, 'Fire material and section-factor tests')
    T = '0.01'
    NORMS_EC = (2, 3, 4)
    k = next(i for i in range(s, e) if lines[i].startswith('1. Reduction factors'))
    _, body, k = read_table(lines, k)
    for col, (kl, cold) in enumerate(((1, 0), (4, 0), (4, 1))):
        for r in body:
            emit('KPSTL_Brand_Bep_RedFactor_fy', NORMS_EC, T,
                 [('var_theta_a', num(r[0])), ('var_ePrfKlasse', kl), ('var_eKoudGevormdKlasse4', cold)],
                 [('test_rcode', num(r[1 + col]))])
    for r in body:
        emit('KPSTL_Brand_Bep_RedFactor_fp', NORMS_EC, T, [('var_theta_a', num(r[0]))], [('test_rcode', num(r[4]))])
    emit('KPSTL_Brand_Bep_GammaM_fi_mech', NORMS_EC, T, [], [('test_rcode', '1.0')])
    emit('KPSTL_Brand_Bep_GammaM_fi_therm', ALL, T, [], [('test_rcode', '1.0')])
    for kind, v in zip((1, 2, 3, 4, 5, 0), (400, 100, 100, 21, 300, 2000)):
        emit('KPSTL_Brand_Bep_theta_a_BrandNvt', ALL, T, [('var_eBrandType', kind)], [('test_rcode', v)])
    emit('KPSTL_Brand_Bep_BasisTemp_BrandNvt', ALL, T, [], [('test_rcode', 20)])
    emit('KPSTL_Brand_Bep_RedFactor_Emod', ALL, T, [('var_theta_a', 600)], [('test_rcode', 0.31)])
    emit('KPSTL_Brand_Bep_SpecifiekeWarmte_Ca', ALL, T, [('var_theta_a', 600)], [('test_rcode', 760.217)])
    emit('KPSTL_Brand_Bep_VolMassa_Rho_a', ALL, T, [], [('test_rcode', 7850)])
    emit('KPSTL_Brand_Bep_ResEmissieCoeff', ALL, T, [('var_bStainlessSteel', 1)], [('test_rcode', '0.4000000059604645')])
    emit('KPSTL_Brand_Bep_ResEmissieCoeff', ALL, T, [('var_bStainlessSteel', 0)], [('test_rcode', '0.699999988079071')])
    kst = [('var_nu', 1.0), ('var_chi', 0.6)]
    emit('KPSTL_Brand_Bep_KritischeStaalTemperatuur', ALL, T, kst + [('var_ePrfKlasse', 3)], [('test_rcode', 554.3)])
    emit('KPSTL_Brand_Bep_KritischeStaalTemperatuur', EC, T, kst + [('var_ePrfKlasse', 4)], [('test_rcode', 350)])
    emit('KPSTL_Brand_Bep_KritischeStaalTemperatuur', (3,), T, kst + [('var_ePrfKlasse', 4)], [('test_rcode', 0)])
    emit('KPSTL_Brand_Bep_AdaptatieFactoren', ALL, T, [('var_verhit', 3), ('var_bekleed', 0), ('var_statisch_bepaald', 0)],
         [('test_kappa_drsn', 0.7), ('test_kappa_lengte', 0.85)])
    emit('KPSTL_Brand_Bep_MaxTijdsInterval', ALL, T, [('var_bekleed', 0)], [('test_rcode', 5)])
    emit('KPSTL_Brand_Bep_MaxTijdsInterval', ALL, T, [('var_bekleed', 1)], [('test_rcode', 30)])
    emit('KPSTL_Brand_Bep_ConfiguratieFactor', ALL, T, [], [('test_rcode', 1.0)])
    txt, _ = step(lines, s, e, '14. ')
    for w, sides in re.findall(r'(\d) → \((\d), ', txt) and re.findall(r'(\d) → \(([\d, ]+)\)', txt):
        emit('KPSTL_Brand_Bep_VerhitteZijden', ALL, T, [('var_iVerhittingswijze', w)],
             list(zip(('#test_bovenzijde_verhit', '#test_onderzijde_verhit', '#test_linkerzijde_verhit',
                       '#test_rechterzijde_verhit'), [x.strip() for x in sides.split(',')])))
    k = next(i for i in range(s, e) if lines[i].startswith('15. '))
    _, body, k = read_table(lines, k)
    for r in body:
        r = [num(c) for c in r]
        ins = [('var_eTypeBrandKromme', 1), ('var_bIvormig', r[0]), ('var_bStainlessSteel', 0), ('var_bNominalFire', 1),
               ('var_t', r[1]), ('var_theta_at', r[2]), ('var_dt', 5), ('var_Pi', 10), ('var_Pi_box', 113.1), ('var_Phi', 1)]
        emit('KPSTL_Brand_Bep_ToenameStaalTemp_Onbekleed', ALL, T, ins, [('test_k_sh', r[3]), ('test_rcode', r[4])])
    outs = ('test_Oa', 'test_A', 'test_P', '#test_rcode')
    def factor_rows(func, naam, zijden, unit, vals):
        z = [x.strip() for x in zijden.split(',')]
        ins = [('var_szProfName', naam.replace(' ', '~'))] + list(zip(('var_bovenzijde_verhit', 'var_onderzijde_verhit',
                                                                         'var_linkerzijde_verhit', 'var_rechterzijde_verhit'), z))
        emit(func, ALL, T, ins + [('var_ePrfDimRequest', unit)], list(zip(outs, vals)))
    k = next(i for i in range(s, e) if lines[i].startswith('16. '))
    _, body, k = read_table(lines, k)
    for r in body:
        factor_rows(clean(r[0]), clean(r[1]), r[2], num(r[3]), [num(c) for c in r[4:8]])
    k = next(i for i in range(s, e) if lines[i].startswith('17. '))
    _, body, k = read_table(lines, k)
    for r in body:
        factor_rows('KPSTL_Brand_Bep_ProfielFactorOnbekleed', clean(r[0]), r[1], num(r[2]), [num(c) for c in r[3:7]])
    txt, _ = step(lines, s, e, '18. ')
    for part, func, out in ((1, 'KPSTL_Brand_GetIsoPresentatieEenheid', 'test_rcode'),
                            (2, 'KPSTL_Brand_GetIsoPresentatieDecimalen', '#test_rcode')):
        line = next(l for l in txt.split('\n') if func in l)
        for a, b in re.findall(r'(−?\d+) → ([\d.]+)', line):
            emit(func, ALL, T, [('var_eBeklType', num(a))], [(out, b)])
    line = next(l for l in txt.split('\n') if 'KPSTL_CheckRange' in l)
    for ins, res in arrow_cases(line):
        emit('KPSTL_CheckRange', ALL, T, list(zip(('var_dGetal', 'var_dGetalKleinste', 'var_dGetalGrootste'), ins)),
             [('#test_rcode', res[0])])
    k = next(i for i in range(s, e) if lines[i].startswith('20. '))
    _, body, k = read_table(lines, k)
    for r in body:
        factor_rows('KPSTL_Brand_JM_Sigmabeam_Profielfactor', clean(r[0]), '0, 1, 0, 0', num(r[1]), [num(c) for c in r[2:6]])


def fire_vectors(checks):
    lines = open(checks, encoding='utf-8').read().split('\n')
    fire_basis(lines)
    fire_materials(lines)
    fire_members(lines)
    fire_library(lines)
    sys.stdout.write('\n'.join(rows) + '\n')


# ---- hollow-section joints (EN 1993-1-8 chapter 7) and the tube connections ---------------------------

def joint_out(niud, krit, frm):
    return [('test_Niud', niud), ('#test_Niud_Kriterium', krit), ('#test_Formule', frm)]


def hollow_joints(lines):
    s, e = section(lines, 'Hollow-section joint tests')
    N = EC
    emit('EN3_P18_1_5_h5_Bep_n_of_np', N, '0.001', [('var_Sigma0Ed', -200), ('var_fy0', 235), ('var_GammaM5', 1.1)],
         [('test_rcode', 0.774)])
    T = '0.01'
    txt, _ = step(lines, s, e, '1. ')
    simple_arrows(txt, 'EN3_P18_7_1_1_h4', 'var_StaalSoort', N, T)
    for nr, f in (('2. ', 'EN3_P18_7_5_2_1_Tabel_7_10_kn'), ('3. ', 'EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn'),
                  ('12. ', 'EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn')):
        prose_arrows(lines, s, e, nr, f, ('var_fN', 'var_fBeta'), ('test_rcode',), N, T)
    prose_arrows(lines, s, e, '4. ', 'EN3_P18_7_5_2_1_h4_Tabel_7_13_beff',
                 ('var_t0', 'var_b0', 'var_fy0', 'var_ti', 'var_bi', 'var_fyi'), ('test_b_eff',), N, T)
    prose_arrows(lines, s, e, '5. ', 'EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av', ('var_h0', 'var_b0', 'var_t0', 'var_alpha'),
                 ('test_rcode',), N, T)
    prose_arrows(lines, s, e, '6. ', 'EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha', ('var_ePrfType', 'var_t0', 'var_g'),
                 ('test_rcode',), N, T)
    txt, _ = step(lines, s, e, '7. ')
    for f, v in re.findall(r'`(EN3_P18_7_1_\w+)` (?:\(no input\) )?→ ([\d.]+)', txt):
        emit(f, N, T, [], [('test_rcode', v)])
    for ins, res in arrow_cases(txt.split('`EN3_P18_7_1_2_h5_Bep_MinGap`')[1].split(';')[0]):
        emit('EN3_P18_7_1_2_h5_Bep_MinGap', N, T, list(zip(('var_t1', 'var_t2'), ins)), [('test_rcode', res[0])])
    for ins, res in arrow_cases(txt.split('`EN3_P18_7_1_2_h6_Bep_MaxOvlPerc`')[1]):
        emit('EN3_P18_7_1_2_h6_Bep_MaxOvlPerc', N, T, [('var_bVerborgenNaadGelast', ins[0])], [('test_rcode', res[0])])
    txt, k = step(lines, s, e, '8. ')
    order = {}
    for f in re.findall(r'`(EN3_P18_7_5_2_1_Tabel_7_10_KNovl_\w+)` with', txt):
        part = txt.split('`' + f + '` with')[1].split(';')[0]
        order[f] = params(part) if 'the same without' not in part else [p for p in order[prev] if p != 'var_LambdaOv']
        prev = f
    _, body, k = read_table(lines, k)
    for r in body:
        f = clean(r[0]) if clean(r[0]) != 'same' else f
        emit(f, N, T, list(zip(order[f], [num(c) for c in r[1].split(',')])), joint_out(num(r[2]), 71, num(r[3])))
    k = next(i for i in range(s, e) if lines[i].startswith('9. '))
    _, body, k = read_table(lines, k)
    for r in body:
        f = clean(r[0]) if clean(r[0]) != 'same' else f
        names = params(r[1]) if r[1] != 'same' else names
        vals = [num(c) for c in r[2].split(',')] if not r[2].startswith('as above') else vals[:-1] + ['1']
        n, crit, frm = [num(c) for c in r[3].split(',')]
        emit(f, N, T, list(zip(names, vals)), joint_out(n, crit, frm))
        if f.endswith('Tabel_7_2_X_ChordFaceFailure'):
            emit('EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd', N, T,
                 list(zip(('var_Njud', 'var_Aj', 'var_fyjd', 'var_Ai', 'var_fyid'), (1000000, 5000, 355, 6000, 275))),
                 [('test_rcode', 929600)])
    emit('EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse', N, T, [], [('#test_rcode', 2)])
    prose_arrows(lines, s, e, '11. ', 'EN3_P18_7_1_2_h7_VoldoetOverlapping', ('var_ti', 'var_fyi', 'var_tj', 'var_fyj'),
                 ('#test_bOverlappingOk', '#test_iArt'), N, T)
    txt, _ = step(lines, s, e, '13. ')
    simple_arrows(txt, 'EN3_P18_7_4_2_Tabel_7_2_kp', 'var_np', N, T)
    import math as _m
    sin30 = repr(float(__import__('struct').unpack('f', __import__('struct').pack('f', _m.sin(30 * _m.pi / 180)))[0]))
    for ti, v in ((20, 390), (120, 575)):
        emit('EN3_P18_7_6_Tabel_7_21_Bep_bw', N, T, list(zip(('var_tf0', 'var_r0', 'var_hi', 'var_ti', 'var_sinThetai'),
                                                             (10, 25, 200, ti, sin30))), [('test_rcode', v)])
    txt, _ = step(lines, s, e, '15. ')
    assert '511180, criterion 62, formula 44611' in txt
    emit('EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure', N, T,
         list(zip(('var_t0', 'var_sinThetai', 'var_fy0', 'var_GammaM5', 'var_gamma', 'var_beta', 'var_kp'),
                  (10, 0.5, 235, 1.1, 1.25, 0.9, 0.8))), joint_out(511180, 62, 44611))
    prose_arrows(lines, s, e, '16. ', 'EN3_P18_7_6_Tabel_7_21_BenuttGrd', ('var_Njud', 'var_Aj', 'var_fyjd', 'var_Ai', 'var_fyid'),
                 ('test_rcode',), N, T)
    prose_arrows(lines, s, e, '17. ', 'EN3_P18_7_4_2_Tabel_7_2_kg', ('var_fGamma', 'var_gap', 'var_t0'), ('test_rcode',), N, T)
    prose_arrows(lines, s, e, '18. ', 'EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av',
                 ('var_A0', 'var_b0', 'var_tw0', 'var_tf0', 'var_r0', 'var_alpha'), ('test_rcode',), N, T)
    prose_arrows(lines, s, e, '19. ', 'EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep', ('var_b0', 'var_t0', 'var_bi'), ('test_rcode',), N, T)
    prose_arrows(lines, s, e, '20. ', 'EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff',
                 ('var_b0', 'var_t0', 'var_fy0', 'var_bi', 'var_ti', 'var_fyi'), ('test_rcode',), N, T)


def tube_connections(lines):
    s, e = section(lines, 'Tube connections')
    T = '0.001'
    emit('KPJXQ_BepGammaModelBuisverbinding', EC, T, [], [('test_rcode', '1.0')])
    k = next(i for i in range(s, e) if lines[i].startswith('2. '))
    _, body, k = read_table(lines, k)
    for col, beta in ((1, 0.6), (2, 1.2)):
        for r in body:
            emit('KPJXQ_SHS_Bep_fN', (2, 3, 4), T, [('var_fN', num(r[0])), ('var_fBeta', beta)], [('test_rcode', num(r[col]))])
    emit('KPJXQ_BuisVerb_Bep_MaxDrsnKlasse', ALL, T, [], [('#test_rcode', 2)])
    for tj, ok in ((7.5, 0), (8.0, 1)):
        emit('KPJXQ_BuisVerb_VoldoetOverlapping', ALL, T, [('var_ti', 10), ('var_fyi', 355), ('var_tj', tj), ('var_fyj', 275)],
             [('#test_bOverlappingOk', ok), ('#test_iArt', 44381)])
    emit('KPJXQ_BuisVerb_Bep_MinGap', ALL, T, [('var_t1', 5), ('var_t2', 10)], [('test_rcode', 15)])
    emit('KPJXQ_BuisVerb_Bep_MinOvlPerc', ALL, T, [], [('test_rcode', 25)])
    k = next(i for i in range(s, e) if lines[i].startswith('7. '))
    _, body, k = read_table(lines, k)
    for r in body:
        emit('KPJXQ_RHS_Bep_fN', ALL, T, [('var_fNr', num(r[0])), ('var_fBeta', num(r[1]))], [('test_rcode', num(r[2]))])
    emit('KPJXQ_BuisVerb_Bep_tmax', ALL, T, [], [('test_rcode', 25)])
    emit('KPJXQ_BuisVerb_Bep_tmin', ALL, T, [], [('test_rcode', 2.5)])
    txt, _ = step(lines, s, e, '9. ')
    for a, b in re.findall(r'([-−]?[\d.]+) gives ([-−]?[\d.]+)', txt):
        emit('KPJXQ_CHS_Bep_fNr', ALL, T, [('var_fNr', num(a))], [('test_rcode', num(b))])
    for h0, frm, lo, hi in ((100, 1, -55, 25), (200, 2, -110, 50)):
        emit('KPJXQ_BuisVerb_GrensExcRandstaaf', ALL, T, [('var_h0', h0), ('var_iFrmNr', frm)],
             [('test_fExcMin', lo), ('test_fExcMax', hi)])
    txt, _ = step(lines, s, e, '11. ')
    for g, gap, t0, v in re.findall(r'fGamma ([\d.]+), gap ([\d.]+), t0 ([\d.]+) gives ([\d.]+)', txt):
        emit('KPJXQ_CHS_Bep_fn_gamma_gr', ALL, T, [('var_fGamma', g), ('var_gap', gap), ('var_t0', t0)], [('test_rcode', v)])
    emit('KPJXQ_BuisVerb_Bep_n_of_np', ALL, T, [('var_Sigma0Ed', -200), ('var_fy0', 235), ('var_GammaMj', 1.1)],
         [('test_rcode', 0.774)])
    emit('KPJXQ_BuisVerb_Bep_MinHoek', ALL, T, [], [('test_rcode', 30)])


def hollow_vectors(checks):
    lines = open(checks, encoding='utf-8').read().split('\n')
    hollow_joints(lines)
    tube_connections(lines)
    sys.stdout.write('\n'.join(rows) + '\n')


# ---- slim-floor beams: the bottom plate and the web temperatures of Sigmabeam sections ------------------

def slim_floor(lines):
    s, e = section(lines, 'Slim-floor bottom-plate checks')
    T = '0.01'
    k = next(i for i in range(s, e) if lines[i].startswith('1. `ECCS_83_Art_5_3_3_Frm_5_15`'))
    _, body, k = read_table(lines, k)
    for r in body:
        r = [num(c) for c in r]
        emit('ECCS_83_Art_5_3_3_Frm_5_15', ALL, T, list(zip(('var_sigmaxd', 'var_sigmayd', 'var_tauxyd'), r[:3])),
             [('test_rcode', r[3])])
    txt, _ = step(lines, s, e, '2. ')
    for qmin, q, v in re.findall(r'qmin (\d+), q (\d+) gives ([\d.]+)', txt):
        emit('ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance', ALL, T, [('var_qmax', 30), ('var_qmin', qmin), ('var_q', q)],
             [('test_rcode', v)])
    emit('ECCS_83_BerekenOutOfBalanceForceOpFlens_SFB', ALL, T,
         [('var_qmax', 30), ('var_qmin', 10), ('var_e1', 400), ('var_e2', 150)], [('test_rcode', -6.667)])
    outs = ('test_subuc1', 'test_subuc2', 'test_uctot')
    k = next(i for i in range(s, e) if lines[i].startswith('4. `ECCS_83_4_1_1_Frm_4_1`'))
    header, body, k = read_table(lines, k)
    for r in body:
        r = [num(c) for c in r]
        emit('ECCS_83_4_1_1_Frm_4_1', ALL, T, list(zip(('var_GammaM', 'var_q', 'var_ksi', 'var_fy_reken', 'var_t_unten',
                                                        'var_e1', 'var_e2'), r[:7])), list(zip(outs, r[7:])))
    k = next(i for i in range(s, e) if lines[i].startswith('1. `KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant`'))
    header, body, k = read_table(lines, k)
    for r in body:
        r = [num(c) for c in r]
        emit('KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant', ALL, T,
             [('var_GammaM', 1)] + list(zip(('var_q', 'var_ksi', 'var_fy_Theta', 'var_t_unten', 'var_e1', 'var_e2'), r[:6])),
             list(zip(outs, r[6:])))
    txt, _ = step(lines, s, e, '2. `KPSTL_Brand_TNO')
    for m in re.findall(r'q_max ([\d.]+), fy_Theta ([\d.]+), t_unten ([\d.]+), e1 ([\d.]+), e2 ([\d.]+) gives ([\d.]+), ([\d.]+), ([\d.]+)', txt):
        emit('KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2', ALL, T,
             list(zip(('var_q_max', 'var_fy_Theta', 'var_t_unten', 'var_e1', 'var_e2'), m[:5])), list(zip(outs, m[5:])))
    k = next(i for i in range(s, e) if lines[i].startswith('3. `KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_5`'))
    header, body, k = read_table(lines, k)
    for r in body:
        r = [num(c) for c in r]
        emit('KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_5', ALL, T,
             [('var_eVlakBrand', r[0]), ('var_oppervlakte', 600), ('var_bp', r[1]), ('var_tp', 10), ('var_e2', r[2]),
              ('var_C', 0.3), ('var_eSchotAanwezig', r[3])], [('test_rcode', r[4])])
    # the integrated-beam functions of the slim-floor entry (inputs named here: the cases do not log them)
    s, e = section(lines, 'Slim-floor beam test entry and integrated-beam cases')
    T = '0.01'
    txt, k = step(lines, s, e, '1. `KPSTL_IntLig_DefaultOplegBreedte`')
    emit('KPSTL_IntLig_DefaultOplegBreedte', ALL, T, [], [('test_rcode', num(re.search(r'expected ([\d.]+)', txt).group(1)))])
    txt, k = step(lines, s, e, '2. ')
    for a, b in re.findall(r'([\d.]+) gives ([\d.]+)', txt):
        emit('KPSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand', ALL, T, [('var_oplegBreedte', a)], [('test_rcode', num(b))])
    txt, k = step(lines, s, e, '3. ')
    for ins, res in re.findall(r'\(([\d., ]+)\) gives ([\d.]+)', txt):
        emit('KPSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer', ALL, T,
             list(zip(('var_b_boven', 'var_b_onder', 'var_speling'), [x.strip() for x in ins.split(',')])), [('test_rcode', num(res))])
    if SUITE_MODE:  # not built: the suite calls it in its place (the tally names it)
        txt, k = step(lines, s, e, '4. `KPSTL_IntLig_BepalingArm`')
        for ins, res in re.findall(r'\(([\d., ]+)\) gives ([\d.]+)', txt):
            emit('KPSTL_IntLig_BepalingArm', ALL, T, list(zip(('var_1', 'var_2', 'var_3'), [x.strip() for x in ins.split(',')])),
                 [('test_rcode', num(res))])
    k = next(i for i in range(s, e) if lines[i].startswith('5. `KPSTL_IntLig_BepaalRekenOplegBreedte`'))
    _, body, k = read_table(lines, k)
    for r in body:
        emit('KPSTL_IntLig_BepaalRekenOplegBreedte', ALL, T,
             [('var_ePrfType', r[1]), ('var_b_boven', r[2]), ('var_b_onder', r[3])], [('test_rcode', r[4])])
    for nr in ('6. ', '7. ', '8. ', '9. '):
        txt, k = step(lines, s, e, nr)
        f = re.search(r'`(\w+)`', txt).group(1)
        emit(f, ALL, T, [], [('test_rcode', num(re.search(r'expected ([\d.]+)', txt).group(1)))])
    k = next(i for i in range(s, e) if lines[i].startswith('10. `KPSTL_Brand_Gelaagd_VoldoetSigmabeamAfmetingAanTabel`'))
    header, body, k = read_table(lines, k)
    assert header[1:7] == ['hvloer', 'tw', 'bo', 'to', 'bu', 'tu'], header
    for r in body:
        emit('KPSTL_Brand_Gelaagd_VoldoetSigmabeamAfmetingAanTabel', ALL, T,
             [('var_' + n, v) for n, v in zip(header[1:7], r[1:7])], [('test_rcode', r[7])])
    txt, k = step(lines, s, e, '11. ')
    floats = re.search(r'the same eight floats ([\d., ]+?): first', txt).group(1).rstrip(',').split(', ')
    names = ['var_FvEd', 'var_ArmDamwand', 'var_h_tot', 'var_t_oben', 'var_b_oben', 'var_b_gat_oben', 'var_t_unten', 'var_b_unten']
    _, body, k = read_table(lines, k)
    for r in body:
        punten = range(0, 8) if r[1] == '0 to 7' else [int(x) for x in r[1].split(',')]
        for pnt in punten:
            emit('KPSTL_JM_Sigmabeam_BepTauVerhWelving', ALL, T,
                 [('var_eIsSchotAanwezigInDrsn', r[0]), ('var_ePunt', pnt)] + list(zip(names, floats)), [('test_rcode', r[2])])
    txt, k = step(lines, s, e, '12. ')
    ins, res = re.search(r'\(([-\d., ]+)\) gives ([-\d.]+)', txt).groups()
    emit('KPSTL_IntLig_BepaalSigmaInOnderflens_overig', ALL, T,
         list(zip(('var_q_max', 'var_arm_basis', 'var_t_unten'), [x.strip() for x in ins.split(',')])), [('test_rcode', num(res))])
    txt, k = step(lines, s, e, '13. `KPSTL_IntLig_BepaalSigmaInOnderflens_SFB`')
    loads = re.search(r'the loads \(([-\d., ]+)\)', txt).group(1).split(', ')
    sect = re.search(r'the section \(([-\d., ]+)\)', txt).group(1).split(', ')
    _, body, k = read_table(lines, k)
    for r in body:
        emit('KPSTL_IntLig_BepaalSigmaInOnderflens_SFB', ALL, T,
             list(zip(('var_Fd_links', 'var_arm_links', 'var_Fd_rechts', 'var_arm_rechts', 'var_bf', 'var_tf', 'var_tw',
                       'var_r'), loads + sect)) + [('var_eZijde', r[0])],
             [('test_Fd_flens', r[1]), ('test_arm_F_flens', r[2]), ('test_sigma_y', r[3])])
    # the web temperature tables: every grid point of every class, by the class function and the general one
    s, e = section(lines, 'Sigmabeam web temperature tables')
    k = s
    for cls in (30, 60, 90, 120):
        k = next(i for i in range(k, e) if lines[i].startswith(f'Class {cls} ('))
        header, body, k = read_table(lines, k)
        ts = [re.search(r'[\d.]+$', c).group(0) for c in header[3:]]
        for r in body:
            for t, v in zip(ts, r[3:]):
                ins = [('var_h', r[1]), ('var_t', t)]
                emit(f'KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis{cls}', (2,), '0.001', ins, [('test_rcode', v)])
                emit('KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis', (2,), '0.001', ins + [('var_klasse', cls)], [('test_rcode', v)])


def slim_floor_vectors(checks):
    slim_floor(open(checks, encoding='utf-8').read().split('\n'))
    sys.stdout.write('\n'.join(rows) + '\n')

# The steel suite's test procedures in running order, and the functions each one tests (first match).
SUITE_PROCEDURES = [
    ('TESTMAIN_KPSTL_EN3P11_3', r'EN3_P11_3_'), ('TESTMAIN_KPSTL_NA3P11_3', r'NA3_P11_3_'),
    ('TESTMAIN_KPSTL_EN3P11_5_2_2', r'EN3_P11_5_2_2'), ('TESTMAIN_KPSTL_EN3P11_5_3_2', r'EN3_P11_5_3_2'),
    ('TESTMAIN_KPSTL_EN3P11_5_5_2', r'EN3_P11_5_5_2'), ('TESTMAIN_KPSTL_NA3P11_5_3_2', r'NA3_P11_5_3_2'),
    ('TESTMAIN_KPSTL_NA3P11_61', r'NA3_P11_6_1'),
    ('TESTMAIN_KPSTL_EN3P11_62', r'EN3_P11_6_2|EN3_P11_IsDwarskrachtToetsing'),
    ('TESTMAIN_KPSTL_NA3P11_62', r'NA3_P11_6_2'),
    ('TESTMAIN_KPSTL_EN3P11_63', r'EN3_P11_6_3|EN3_P11_IsMomentenlijnLineair|EN3_P11_Bijlage_B|EN3_P11_Kipsteun'),
    ('TESTMAIN_KPSTL_NA3P11_63', r'NA3_P11_6_3'), ('TESTMAIN_KPSTL_NA3P11_6_5_3_4', r'NA3_P11_6_5'),
    ('TESTMAIN_KPSTL_NA3P11_7_2_2', r'NA3_P11_7_2_2'), ('TESTMAIN_KPSTL_NA3P11_7_2_1', r'NA3_P11_7_2_1'),
    ('TESTMAIN_KPSTL_NA3P11_NB_NA', r'NA3_P11_Bijlage_NB_NA'), ('TESTMAIN_KPSTL_NA3P11_NB_NB', r'NA3_P11_Bijlage_NB_NB'),
    ('TESTMAIN_KPSTL_EN3P12_2_2', r'EN3_P12_2'), ('TESTMAIN_KPSTL_NA3P12_2', r'NA3_P12_2'),
    ('TESTMAIN_KPSTL_EN3P12_3', r'EN3_P12_3|EN3_P12_Bijlage'), ('TESTMAIN_KPSTL_EN3P12_4', r'EN3_P12_4'),
    ('TESTMAIN_KPSTL_EN3P15_4_4', r'EN3_P15_4'), ('TESTMAIN_KPSTL_NA3P15_5_1', r'NA3_P15_5'),
    ('TESTMAIN_KPSTL_EN3P18_1_5', r'EN3_P18_1'), ('TESTMAIN_KPSTL_EN3P18_2', r'EN3_P18_2'),
    ('TESTMAIN_KPSTL_NA3P18_2', r'NA3_P18_2'), ('TESTMAIN_KPSTL_EN3P18_3', r'EN3_P18_3'),
    ('TESTMAIN_KPSTL_NA3P18_3', r'NA3_P18_3'), ('TESTMAIN_KPSTL_EN3P18_4', r'EN3_P18_4'),
    ('TESTMAIN_KPSTL_EN3P18_5', r'EN3_P18_5'), ('TESTMAIN_KPSTL_EN3P18_6', r'EN3_P18_6|NA3_P18_6'),
    ('TESTMAIN_KPSTL_EN3P18_7', r'EN3_P18_7'), ('TESTMAIN_JXQ_Voetplaat_z', r'KPJXQ_Voetplaat_z'),
    ('TESTMAIN_KPSTL_EN3P110_2_3_2', r'EN3_P110'), ('TESTMAIN_KPSTL_Check_EN2006', r'KPSTL_Check_EN2006'),
    ('TESTMAIN_KPSTL_STLBPCAP', r'KPSTL_BepDrukCapDrsn|KPJXQ_BepDrukCap|KPJXQ_SG_TC10A|KPSTL_[NVM]GrensWaarde|KPSTL_Bep_(fyd|ftd|Gamma|Tauyd|G_Mod|Eps)'
     r'|KPSTL_Bepal|KPSTL_BepaalFactor|KPSTL_Bereken|KPSTL_IsHogeSterkte|KPSTL_Bepaal_E'),
    ('TESTMAIN_KPSTL_Kip', r'KPSTL_Bep_Kip|KPSTL_IsLstNotatie|KPSTL_IsVolledigKipGesteund|KPSTL_CheckKipSteun'),
    ('TESTMAIN_KPSTL_Brand_Reeksen', r'KPSTL_JM_Sigmabeam_GetTemperatuurLijf'),
    ('TESTMAIN_KPSTL_Brand_TNO_2002', r'KPSTL_Brand_TNO'),
    ('TESTMAIN_KPSTL_brand', r'KPSTL_Brand_(?!Gelaagd_Voldoet)|KPSTL_CheckRange'),
    ('TESTMAIN_KPSTL_raat', r'KPSTL_raat'), ('TESTMAIN_KPSTL_ECCS_83', r'ECCS_83'),
    ('TESTMAIN_KPSTL_Vergelijkingsspanning', r'KPSTL_Toets_Vergelijk|KPSTL_Bepaling_3D|KPSTL_Bep_Slankheid'
     r'|KPSTL_TauElastisch|KPSTL_IsDwarskrachtToetsing|KPSTL_IsStaalWarning|KPSTL_IntLig_IsVlakBrandActief'),
    ('TESTMAIN_KPSTL_Doorbuiging', r'KPSTL_Bep_Doorb|KPSTL_Bep_HorVerpl'),
    ('TESTMAIN_KPSTL_Koker_Artikel_KipKnik', r'KPSTL_Koker|KPSTL_Bep_Soort_Artikel|EN3_P11_Bep_Soort_Artikel'),
    ('TESTMAIN_KPSTL_Lassen', r'KPSTL_Las|KPSTL_BepalingLasParameters'),
    ('TESTMAIN_KPSTL_Sigmabeam', r'KPSTL_IntLig_|KPSTL_JM_|KPSTL_Brand_Gelaagd_Voldoet'),
    ('TESTMAIN_JXQ_boutrijkrachten', r'KPJXQ_BepBoutrijKrachten'),
    ('TESTMAIN_JXQ_boutfuncties', r'KPJXQ_(BepBoutklasseGegevens|BepHoekstaalBeta3|BepOverlapteVerbEenBoutCap|BepPlooiGrenzen'
     r'|BepVerdelingsfactorAlpha|MaxDwarskrachtOpBout|Staaf_ToetsVervCap|ToetsBoutInteractie)$'),
    ('TESTMAIN_JXQ_ConstrA', r'KPJXQ_ConstrA'),
    ('TESTMAIN_JXQ_buisverb', r'KPJXQ_(BepGammaModelBuisverbinding|BuisVerb_|CHS_|RHS_|SHS_)'),
    ('TESTMAIN_JXQ_Voetplaat', r'KPJXQ_Voetplaat_kb|KPJXQ_BepAnkerType'),
    ('TESTMAIN_JXQ_diversen', r'KPJXQ_|JXQ_|ipGetAndereZijde|icGetAndereZijde|AndereZijde'),
    ('TESTMAIN_KPSTL_SB_88_106', r'SB_88'), ('TESTMAIN_KPSTL_EN10025', r'EN10025'),
]
# Functions whose names the patterns above would give to another procedure than the one whose tables hold them.
SUITE_PROCEDURE_OF = {
    'KPSTL_Bepaling_3D_Vergelijkingsspanning': 'TESTMAIN_KPSTL_Vergelijkingsspanning',
    'KPSTL_IntLig_IsVlakBrandActief': 'TESTMAIN_KPSTL_Vergelijkingsspanning',
    'KPSTL_BepalingLasParameters': 'TESTMAIN_KPSTL_Lassen',
    'KPSTL_Brand_Bep_RedFactor_fu': 'TESTMAIN_KPSTL_Lassen',
}


def suite_procedure_of(func):
    """The steel suite's procedure that runs the rows of a function (None: no procedure)."""
    if func in SUITE_PROCEDURE_OF:
        return SUITE_PROCEDURE_OF[func]
    return next((p for p, rx in SUITE_PROCEDURES if re.match(rx, func)), None)


# Rows 1 to 33 run unless the steel code is 3, row 53 only under code 2; the others always.
SUITE_ORDER = [p for p, _ in SUITE_PROCEDURES[:33]] + [
    'TESTMAIN_KPSTL_Check_EN2006', 'TESTMAIN_KPSTL_STLBPCAP', 'TESTMAIN_KPSTL_Kip', 'TESTMAIN_KPSTL_brand',
    'TESTMAIN_KPSTL_raat', 'TESTMAIN_KPSTL_ECCS_83', 'TESTMAIN_KPSTL_Vergelijkingsspanning', 'TESTMAIN_KPSTL_Doorbuiging',
    'TESTMAIN_KPSTL_Koker_Artikel_KipKnik', 'TESTMAIN_KPSTL_Lassen', 'TESTMAIN_KPSTL_Sigmabeam', 'TESTMAIN_JXQ_diversen',
    'TESTMAIN_JXQ_boutfuncties', 'TESTMAIN_JXQ_boutcapaciteiten', 'TESTMAIN_JXQ_ankercapaciteiten',
    'TESTMAIN_JXQ_boutrijkrachten', 'TESTMAIN_JXQ_Voetplaat', 'TESTMAIN_JXQ_buisverb', 'TESTMAIN_KPSTL_SB_88_106',
    'TESTMAIN_KPSTL_Brand_Reeksen', 'UnitTest_KPSTL_BepaalImperfectiesTweedeOrde',
    'UnitTest_KPSTL_BepaalImperfectiesTweedeOrde', 'TESTMAIN_KPSTL_EN10025', 'TESTMAIN_JXQ_ConstrA',
    'TESTMAIN_KPSTL_Brand_TNO_2002', 'TESTMAIN_UTL']
# Functions the suite tests by hand (unlogged), not through the table.
SUITE_BY_HAND = {'KPSTL_BepaalImperfectiesTweedeOrde'}
# The capacity tables: their rows are the sizes of a text the procedure compares as a whole.
SUITE_CAPACITY_TABLES = {'JXQ_boutcapaciteiten', 'JXQ_ankercapaciteiten'}
# Procedures written by hand in the program (the others run the table's rows).
SUITE_HAND_WRITTEN = {'UnitTest_KPSTL_BepaalImperfectiesTweedeOrde', 'TESTMAIN_UTL', 'TESTMAIN_KPSTL_EN3P18_2',
                      'TESTMAIN_JXQ_boutcapaciteiten', 'TESTMAIN_JXQ_ankercapaciteiten', 'TESTMAIN_KPSTL_Brand_Reeksen'}
# Cases written by hand in the program (direct calls, no wrapper): the table's function and the case's name.
SUITE_HAND_CASES = {'KPJXQ_BepBoutrijKrachten': 'JXQ_BoutrijKrachten'}
# Inputs the tables leave out that the wrapper passes unlogged (the Part's constant).
SUITE_EXTRA = {'KPSTL_Bep_Kip_Equiv_qlast': 'in12_arg=1'}
# Inputs the wrapper logs under another name than the vector table.
SUITE_RENAMED = {('EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd', 'var_N_vrb'): 'var_N_jxq',
                 ('KPJXQ_ConvertForces', 'test_N_vrb'): 'test_N_jxq', ('KPJXQ_ConvertForces', 'test_D_vrb'): 'test_D_jxq'}


def with_ypl_sweeps(rows_, doc):
    """The rows of the classification test with the traced sweep of the plastic neutral axis after the cases of
    each of its two sections (a case written by hand: direct calls, traced, never judged)."""
    s, e = section(doc, 'Cross-section classification test, sheet 1 and plastic neutral axis')
    txt = next(doc[k] for k in range(s, e) if 'then the sweep of that section: for i from' in doc[k])
    lo, hi = re.search(r'for i from \S+?(\d+) up to and including (\d+)', txt).groups()
    step_ = re.search(r'NEd = i × (\d+) / (\d+)', txt).groups()
    fixed = re.search(r'fy (\d+), this NEd, MzEd (\d+), NGrens (\d+) and MGrens (\d+)', txt).groups()
    out, section_no, pending = [], 0, None
    for k, row in enumerate(rows_):
        out.append(row)
        norm, func, ins, values = row
        nxt = rows_[k + 1] if k + 1 < len(rows_) else None
        if func != 'EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl':
            continue
        b = re.search(r'var_b=(\S+)', ins).group(1)
        if nxt is not None and nxt[1] == func and re.search(r'var_b=(\S+)', nxt[2]).group(1) == b:
            continue
        letter = 'AB'[section_no]
        section_no += 1
        dims = ' '.join(re.findall(r'var_(?:h|b|tw|tf|r|A|Wzel)=\S+', ins))
        for n in ('2', '4'):
            out.append((n, 'EN3_P11_Ypl_Sweep', 'sweep %s' % letter,
                        'var_sectie=%s %s var_fy=%s var_MzEd=%s var_NGrens=%s var_MGrens=%s var_van=-%s var_tot=%s '
                        'var_stap=%s var_deler=%s' % ((letter, dims) + fixed + (lo, hi) + step_)))
    assert section_no == 2, 'two sections of the plastic neutral axis'
    return out


def suite_table(checks, suite_doc, out):
    """Every steel and connections vector row, under the procedure of the suite that tests it."""
    import io
    import contextlib
    tables = {}
    with contextlib.redirect_stdout(io.StringIO()):
        main(checks, suite_doc)
        doc = open(checks, encoding='utf-8').read().split('\n')
        suite_doc_lines = doc
        for f in (bolts, annex_p18, welds, components, welds_and_plates):
            f(doc)
        fire_vectors(checks)
        slim_floor(doc)
        hollow_joints(doc)
        tube_connections(doc)
        base_plates(doc)
        bolt_functions(doc)
        welds_rows_plates(doc)
        connection_types(doc)
        capacity_tables(doc)
    unplaced = set()
    unwrapped = set()
    # every row as the tables give it, a row the tables repeat as often as they repeat it
    for row in rows:
        head, ins, outs = [p.strip() for p in row.split('|')]
        func, norm, tol = head.split()
        if func in SUITE_CAPACITY_TABLES:  # one line of the capacity text per size, compared as a whole
            values = '%s var_soort=%d %s' % (ins, 3 if 'anker' in func else 1, ' '.join(o.lstrip('#') for o in outs.split()))
            tables.setdefault('TESTMAIN_' + func, []).append(('*', 'JXQ_Capaciteitregel', ins, values))
            continue
        if func in SUITE_BY_HAND or norm not in ('2', '4'):  # the suite runs under codes 2 and 4 only
            continue
        # a '~' in a table value stands for a blank: the suite passes the text quoted
        ins = re.sub(r'(\w+)=(\S*~\S*)', lambda m: '%s="%s"' % (m.group(1), m.group(2).replace('~', ' ')), ins)
        for (f, old), new in SUITE_RENAMED.items():
            if f == func:
                ins = re.sub(r'\b%s=' % old, new + '=', ins)
                outs = re.sub(r'\b%s=' % old, new + '=', outs)
        if func in SUITE_HAND_CASES:
            proc = suite_procedure_of(func)
            values = ' '.join([ins, ' '.join(o.lstrip('#') for o in outs.split()), 'tol=%s' % tol])
            tables.setdefault(proc, []).append((norm, SUITE_HAND_CASES[func], ins, values))
            continue
        if not suite_rows.has_wrapper(func):
            unwrapped.add(func)
            continue
        proc = suite_procedure_of(func)
        if proc is None:
            unplaced.add(func)
            continue
        values = ' '.join([suite_rows.adapt_inputs(func, ins), SUITE_EXTRA.get(func, ''),' '.join(o.lstrip('#') for o in outs.split()),
                           'tol=%s' % tol]).strip()
        tables.setdefault(proc, []).append((norm, func, ins, values))
    if unwrapped:
        sys.stderr.write('suite table: tested by hand, not through a wrapper: %s\n' % ', '.join(sorted(unwrapped)))
    if unplaced:
        raise SystemExit('suite table: no procedure of the steel suite tests ' + ', '.join(sorted(unplaced)))
    table = suite_rows.Table()
    table.proc('UnitTest_KPSTL_Suite')
    empty = []
    for k, p in enumerate(SUITE_ORDER, 1):
        if p not in tables and p not in SUITE_HAND_WRITTEN:
            empty.append(p)  # no case of it is in the tables yet
            continue
        norms = '1,2,4' if k <= 33 else ('2' if k == 53 else '*')
        table.call(p, norms)
    if empty:
        sys.stderr.write('suite table: procedures without cases: %s\n' % ', '.join(sorted(set(empty))))
    for p in [p for p, _ in SUITE_PROCEDURES] + ['TESTMAIN_JXQ_boutcapaciteiten', 'TESTMAIN_JXQ_ankercapaciteiten']:
        table.proc(p)
        if p == 'TESTMAIN_JXQ_diversen':
            tables.setdefault(p, []).append(('*', '@TESTMAIN_JXQ_XmlFileVersie', '', ''))
        if p == 'TESTMAIN_KPSTL_Sigmabeam':  # first the three detail checks, written by hand
            tables[p] = [('*', '@' + t, '', '') for t in ('TESTMAIN_KPSTL_Sigmabeam_Las', 'TESTMAIN_KPSTL_Sigmabeam_Punt',
                                                          'TESTMAIN_KPSTL_Sigmabeam_BepMtgPuntEnLas')] + tables.get(p, [])
        rows_p = tables.get(p, [])
        if p == 'TESTMAIN_KPSTL_EN3P11_5_5_2':
            rows_p = with_ypl_sweeps(rows_p, suite_doc_lines)
        for norm, func, ins, values in rows_p:
            if func in ('JXQ_Capaciteitregel', 'EN3_P11_Ypl_Sweep') or func.startswith('@') or \
                    func in SUITE_HAND_CASES.values():
                table.add(norm, func, values, ins)
                continue
            if 'tol' not in suite_rows.output_names(func) and not suite_rows.wrapper(func).has_tol():
                values = re.sub(r' ?tol=\S+', '', values)
            table.add(norm, func, values, ins)
    table.write(out, 'steel library')


if __name__ == '__main__':
    if sys.argv[1] == '--suite':
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'src',
                                        'kpunittest', 'tools'))
        import suite_rows
        SUITE_MODE = True
        suite_table(sys.argv[2], sys.argv[3], sys.argv[4])
    elif sys.argv[1] == '--kpjxq':
        doc = open(sys.argv[2], encoding='utf-8').read().split('\n')
        base_plates(doc)
        capacities_jxq(doc)
        bolt_functions(doc)
        welds_rows_plates(doc)
        connection_types(doc)
        sys.stdout.write('\n'.join(rows) + '\n')
    elif sys.argv[1] == '--kpjxq-capaciteiten':
        capacity_tables(open(sys.argv[2], encoding='utf-8').read().split('\n'))
        sys.stdout.write('\n'.join(rows) + '\n')
    elif sys.argv[1] == '--fire':
        fire_vectors(sys.argv[2])
    elif sys.argv[1] == '--hollow':
        hollow_vectors(sys.argv[2])
    elif sys.argv[1] == '--slimfloor':
        slim_floor_vectors(sys.argv[2])
    elif sys.argv[1] == '--joints':
        main_joints(sys.argv[2])
    else:
        main(sys.argv[1], sys.argv[2])
