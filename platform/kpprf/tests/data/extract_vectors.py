#!/usr/bin/env python3
"""Extracts the profile-library reference vector tables from a markdown document into TSV files.

Usage: extract_vectors.py <document.md> <output folder>
       extract_vectors.py --suite <document.md> ../../../../src/kpunittest/data/kpprf_suites.tsv

Writes:
  profieltypen.tsv   name, function letter (G, T or N), expected type
  hoogtesparing.tsv  section bottom, top, hole bottom, top, reduced (0/1), remaining height
  torsie.tsv         function, inputs..., expected value
  gewichten.tsv      name, density, result unit, expected weight
  raat.tsv           name, a, hs, sn, base profile, height, status
  randligger.tsv     name, type, bu1, bu2, error, symmetry, top plate, bu1, bu2 (or "-" when not checked)
  rond.tsv           function, inputs (comma separated), expected value
  raatgem.tsv        h, b, tf, tw, r, A, hs, expected mean area of a castellated beam

Suite mode writes the profile suite's table cases for the program's built-in self-test: the weight
cases of the profile values test and the four sections of profile-type calls, in the order the suite
makes them, each call with the condition it runs under.
"""
import re
import sys
from pathlib import Path


def table_after(lines, marker):
    """Rows (lists of cells) of the first pipe table after the line containing marker."""
    start = next(i for i, l in enumerate(lines) if marker in l)
    rows = []
    for l in lines[start + 1:]:
        if l.startswith('|'):
            rows.append([c.strip() for c in l.strip().strip('|').split('|')])
        elif rows:
            break
    return rows[2:]  # without the header and the rule


def numbers(text):
    return re.findall(r'-?\d+(?:\.\d+)?', text)


def main():
    doc, out = Path(sys.argv[1]), Path(sys.argv[2])
    lines = doc.read_text(encoding='utf-8').splitlines()

    with open(out / 'profieltypen.tsv', 'w', encoding='utf-8') as f:
        for typ, _serie, names in table_after(lines, 'Expected types by value'):
            for name, letters in re.findall(r'"([^"]*)" ([GTN]+)', names):
                for letter in letters:
                    f.write(f'{name}\t{letter}\t{typ}\n')

    with open(out / 'hoogtesparing.tsv', 'w', encoding='utf-8') as f:
        for section, hole, reduced, remaining in table_after(lines, 'Step 45, '):
            s, h = numbers(section), numbers(hole)
            f.write('\t'.join(s + h + ['1' if reduced == 'TRUE' else '0', remaining]) + '\n')

    with open(out / 'torsie.tsv', 'w', encoding='utf-8') as f:
        for func, inputs, expected in table_after(lines, 'Step 7, torsion constants'):
            name = func.strip('`')
            f.write('\t'.join([name] + re.findall(r'[A-Za-z_][A-Za-z_0-9]*\s+(-?\d+(?:\.\d+)?)', inputs) + [expected]) + '\n')

    with open(out / 'gewichten.tsv', 'w', encoding='utf-8') as f:
        for name, _label, density, unit, expected in table_after(lines, '2. Weight cases.'):
            f.write('\t'.join([re.findall(r'"([^"]*)"', name)[0], density, unit.strip('"'), expected]) + '\n')

    with open(out / 'raat.tsv', 'w', encoding='utf-8') as f:
        for row in table_after(lines, 'Step 10, cellular-beam names'):
            f.write('\t'.join(c.strip('"') for c in row) + '\n')

    with open(out / 'raatgem.tsv', 'w', encoding='utf-8') as f:
        line = next(l for l in lines if l.startswith('- `KPPRF_raat_ber_Agemiddeld`'))
        inputs = re.findall(r'\b(?:h|b|tf|tw|r|A) (-?\d+(?:\.\d+)?)', line.split(':')[0])
        for hs, expected in re.findall(r'hs (-?\d+(?:\.\d+)?) gives (-?\d+(?:\.\d+)?)', line):
            f.write('\t'.join(inputs + [hs, expected]) + '\n')

    with open(out / 'randligger.tsv', 'w', encoding='utf-8') as f:
        for name, typ, names_, widths in table_after(lines, 'Step 49, integrated beams:'):
            conditional = 'only' in name
            name = re.findall(r'"([^"]*)"', name)[0]
            if conditional:
                continue  # checked only with a store that holds slim-floor products
            w = numbers(widths) if 'not checked' not in widths else ['-', '-', '-']
            f.write('\t'.join([name, typ] + numbers(names_) + w) + '\n')

    with open(out / 'rond.tsv', 'w', encoding='utf-8') as f:
        functions, cases = [], []
        for func, inputs, expected in table_after(lines, 'Step 35, round, square and rectangular sections'):
            functions = re.findall(r'`([A-Za-z_0-9]+)`', func) or functions
            parts = inputs.split('then')
            first = numbers(parts[0])
            if first:  # "the same two cases" keeps the cases of the row before
                cases = [first]
                for extra in parts[1:]:
                    more = numbers(extra)
                    cases.append(more if len(more) == len(first) else first[:len(first) - len(more)] + more)
            values = [v.strip() for v in expected.split(';')]
            if len(functions) > 1:  # one case, one value per function
                rows = [(fn, cases[0], v) for fn, v in zip(functions, values)]
            else:  # one function, one value per case ("both": the same value for all)
                results = numbers(expected)
                if 'both' in expected:
                    results = results * len(cases)
                rows = [(functions[0], c, v) for c, v in zip(cases, results)]
            for fn, case, v in rows:
                f.write(f'{fn}\t{",".join(case)}\t{v}\n')

def quoted(text):
    return re.findall(r'"([^"]*)"', text)


def suite_table(doc, out):
    import os
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', '..', 'src',
                                    'kpunittest', 'tools'))
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import suite_rows
    lines = Path(doc).read_text(encoding='utf-8').splitlines()
    expected = {}
    for typ, _serie, names in table_after(lines, 'Expected types by value'):
        for name, letters in re.findall(r'"([^"]*)" ([GTN]+)', names):
            for letter in letters:
                expected[(name, letter)] = typ
    bullet = {k: next(l for l in lines if l.startswith('- %s: ' % k)) for k in 'ABCD'}
    a = ['IPE400', 'K200/200/20', 'STRIP200*20'] + ['b*h200*400'] * 3
    b_list = quoted(bullet['B'].split(', and last')[0])
    b = b_list + a
    sigma = [n for (n, letter), t in expected.items() if t == '50' and letter == 'T' and n != 'Sigmabeam']
    c = [('IPE444' if n == 'IPE400' else n) for n in a]
    for n in b:  # B's calls in B's order, its last six (the names of A) included
        if n in ('Sigmabeam H400/22/40', 'SIGMABEAM H400/22/40'):
            if n == 'Sigmabeam H400/22/40':
                c += sigma
            continue
        c.append(n)
        if n == 'K100*100*10':
            c += ['K100*100*10CF', 'K100*100*10HF', 'K100*100*10CFZ', 'K100*100*10HFZ']
        if n == 'HEMT340':
            c += ['HL1000A', 'HLZ1100A', 'HEC300', 'CC-K100*100*10CF', 'CC-B200/20']
    rest = bullet['C'].split('"HEC300", "CC-K100*100*10CF", "CC-B200/20" after "HEMT340"; then ')[1]
    named, bare = rest.split('and last the bare type designations:')
    c_named = quoted(named)
    c += c_named
    c_bare = quoted(bare)
    d = [n for n in c if n not in ('IFB150-500*10+HE300B', 'SFB395-HE360M+500*20')]
    d = [{'ZZ 28-700': 'ZZ 52-700', 'RC 8 700': 'RZ 8 600'}.get(n, n) for n in d]
    c += c_bare
    deltabeam = {'D26-400-8', 'DELTABEAM', 'D', 'DR'}

    def value(name, letters):
        for letter in letters:
            if (name, letter) in expected:
                return expected[(name, letter)]
        raise SystemExit('suite table: no expected type of %s for %s' % (name, letters))

    table = suite_rows.Table()
    weights = table_after(lines, '2. Weight cases.')
    table.proc('TESTMAIN_KPPRF_ProfielenTest')
    for name, label, density, unit, exp in weights:
        table.add('*', 'KPPRF_ProfielGewicht', 'var_naam="%s" var_label="%s" var_dichtheid=%s var_eenheid="%s" '
                  'test_gewicht=%s' % (quoted(name)[0], label.strip('"'), density, unit.strip('"'), exp), quoted(name)[0])
    for section, names, function, letters in (('A', a, 'KPPRF_GetType_profiel', 'G'),
                                               ('B', b, 'KPPRF_GetType_szProfiel', 'G'),
                                               ('C', c, 'KPPRF_BepaalProfielTypeUitNaam', 'T'),
                                               ('D', d, 'KPPRF_nrProfVanNaam', 'NT')):
        for n in names:
            cond = '-'
            if n in deltabeam and (section != 'D' or n == 'D26-400-8'):
                cond = 'deltabeam'
            elif section == 'B' and n in ('Sigmabeam H400/22/40', 'SIGMABEAM H400/22/40'):
                cond = 'sigmabeam'
            table.proc('UnitTest_KPPRF_ProfielTypen', cond)
            if function.startswith('KPPRF_GetType_'):
                values = 'var_profiel="%s" test_rcode=%s' % (n, value(n, letters))
            else:
                values = suite_rows.named(function, [n], [value(n, letters)])
            table.add('*', function, values, n)
    import suite_functies
    suite_functies.functies(lines, table, suite_rows)
    table.write(out, 'profile library')


if __name__ == '__main__':
    if sys.argv[1] == '--suite':
        suite_table(sys.argv[2], sys.argv[3])
    else:
        main()
