"""The profile suite's function test: its checks in the order the suite makes them, read from the
reference document's vector tables and lists (the suite mode of extract_vectors.py calls it).

Each check is one row of the suite table under the procedure `UnitTest_KPPRF_ProfielFuncties`:
a wrapper call with the inputs and expected values by their log names and the tolerance 0.01, or a
case written by hand in the program (the picture file, the type name, the normalisation, the
unlogged name and material checks). Rows that hold only with some profile stores carry the condition
they run under: "deltabeam", "sigmabeam", "familie2" / "nietfamilie2" (the current product family),
"plaatjes" (the profile store lies in the application-data folder), "typenamen" (the Dutch
display-name table is there).
"""
import re

PROC = 'UnitTest_KPPRF_ProfielFuncties'
TOL = 0.01


def _line(lines, start):
    return next(l for l in lines if l.startswith(start))


def _table_after(lines, marker):
    start = next(i for i, l in enumerate(lines) if marker in l)
    rows = []
    for l in lines[start + 1:]:
        if l.startswith('|'):
            rows.append([c.strip() for c in l.strip().strip('|').split('|')])
        elif rows:
            break
    return rows[2:]


def _truth(v):
    return {'TRUE': '1', 'FALSE': '0', 'JA': '1', 'NEE': '0'}.get(v, v)


def _num(v):
    v = str(v).strip()
    return _truth(v)


def _quoted(text):
    return re.findall(r'"([^"]*)"', text)


def _name_values(text):
    """Pairs of a name and its expected value from a list like '"IPE400" 1; the empty name -1'."""
    out = []
    for q, empty, v in re.findall(r'(?:"([^"]*)"|(the empty name)) (-?\d+|TRUE|FALSE|JA|NEE)\b', text):
        out.append(('' if empty else q, _truth(v)))
    return out


def _ranges(text):
    """'3, 4, 28 to 32, 52 (Deltabeam databases only)' as (number, condition) pairs."""
    out = []
    for part in text.split(','):
        part = part.strip()
        if not part:
            continue
        cond = 'deltabeam' if 'Deltabeam' in part else '-'
        m = re.match(r'(\d+) to (\d+)', part)
        if m:
            out += [(str(n), cond) for n in range(int(m.group(1)), int(m.group(2)) + 1)]
        else:
            out.append((re.match(r'\d+', part).group(0), cond))
    return out


class _Rows:
    def __init__(self, table, suite_rows):
        self.table, self.sr = table, suite_rows

    def wrap(self, function, inputs, expected, key=None, cond='-'):
        self.table.proc(PROC, cond)
        values = self.sr.named(function, [str(i) for i in inputs], [_num(e) for e in expected], TOL)
        values = self.sr.adapt_inputs(function, values)
        self.table.add('*', function, values, key if key is not None else ';'.join(str(i) for i in inputs))

    def case(self, name, values, key, cond='-'):
        self.table.proc(PROC, cond)
        self.table.add('*', name, values, key)

    def call(self, procedure):
        self.table.proc(PROC)
        self.table.call(procedure)


def functies(lines, table, suite_rows):
    r = _Rows(table, suite_rows)
    q = suite_rows.quote

    # 1. names from dimensions
    for func, inputs, expected in _table_after(lines, 'Step 1, names from dimensions'):
        func = func.strip('`')
        names = _quoted(expected)
        if func == 'KPPRF_MakeProfNameVerlI':
            nums = re.findall(r'-?\d+(?:\.\d+)?', inputs)
            r.wrap(func, ['48'] + nums, names)
            continue
        if func == 'KPPRF_MakeProfNameRaat':
            nums = re.findall(r'-?\d+(?:\.\d+)?', inputs)
            r.wrap(func, ['48'] + nums, [names[0], '0'])
            continue
        text = _quoted(inputs)[0]
        head, methods = inputs.split('method')
        nums = re.findall(r'-?\d+(?:\.\d+)?', head.replace('"%s"' % text, ''))
        for method, name in zip(re.findall(r'\d+', methods), names):
            r.wrap(func, ['48', text] + nums + [method], [name, '0'])

    # 2. I-section values
    line = _line(lines, 'Step 2, I-section values.')
    dims = re.findall(r'\b(?:h|b|tf|tw|r) (\d+(?:\.\d+)?)', line.split('(floats)')[0])
    for func, value in re.findall(r'`(KPPRF_I_\w+)` (?:with formula selector 2 \(`KPPRF_IT_FORMULE`, passed after r\) )?(\d+)', line):
        r.wrap(func, dims + (['2'] if func == 'KPPRF_I_It' else []), [value])

    # 3. tapered I-sections: the unlogged direct calls (written by hand), then the two wrappers
    base, texts = None, []
    for func, inputs, expected in _table_after(lines, 'Step 3, tapered I-sections.'):
        func = func.strip('`')
        nums = re.findall(r'-?\d+(?:\.\d+)?', inputs)
        if inputs.startswith('the same, place'):  # the row before with another place
            cases, names = [base[:4] + nums + base[5:]], _quoted(expected)
        elif 'place 0, 0.5, 1' in inputs:  # one call per place, the texts of the three rows before
            cases, names = [nums[:4] + [p] + nums[7:] for p in nums[4:7]], list(texts)
        else:
            cases, names = [nums], _quoted(expected)
            base = nums
        if func == 'KPPRF_MakeProfNameVerlI' and 'the same three' not in expected:
            texts += names
        for c, t in zip(cases, names):
            r.case('KPPRF_NaamZonderLog', 'var_functie=%s var_getallen=%s test_naam=%s' % (func, ';'.join(c), q(t)),
                   ';'.join(c))
    step3 = next(l for l in lines if l.startswith('Then through wrappers: `KPPRF_MakeProfNameVerlI`'))
    for part in step3.split(';'):
        func = re.search(r'`(\w+)`', part).group(1)
        nums = re.findall(r'-?\d+(?:\.\d+)?', part.split('expects')[0])
        r.wrap(func, ['48'] + nums, _quoted(part))

    # 4. directions in names
    richting = _line(lines, '- `KPPRF_BepaalProfielRichtingUitProfielnaam`')
    for name, v in _name_values(richting):
        r.wrap('KPPRF_BepaalProfielRichtingUitProfielnaam', [name], [v])
    strip = _line(lines, '- `KPPRF_Strip_Rich`')
    gives = {n: (e, d) for n, e, d in re.findall(r'"([^"]*)" gives "([^"]*)" and (\d)', strip)}
    for name in _quoted(strip.split('in the order')[1]):
        r.wrap('KPPRF_Strip_Rich', [name, '0'], list(gives[name]))
    add = {}
    for names, rich, typ, expected in _table_after(lines, '- `KPPRF_AddRichtingLetter`'):
        for n in _quoted(names):
            for d in re.findall(r'\d', rich):
                add[(n, d)] = (typ, _quoted(expected)[0])
    order = next(l for l in lines if l.strip().startswith('The checks run in this order: "HEM200"'))
    calls = [(n, '0') for n in ('HEM200', 'HE200M', 'HEM200Z', 'HE200MZ')]
    calls += [(n, '1') for n in ('HEM200', 'HE200M', 'HEM200Z', 'HE200MZ')]
    calls += [('STRIP400*40', '0'), ('STRIP400*40', '1'), ('STRIP400*40Z', '0'), ('STRIP400*40Z', '1'),
              ('ROND50', '0'), ('ROND50Z', '0')]
    assert all(n in order for n, _ in calls)
    for n, d in calls:
        typ, expected = add[(n, d)]
        r.wrap('KPPRF_AddRichtingLetter', [n, '48', d, typ], [expected])

    # 5. unit per metre and material kinds
    line = _line(lines, '- `KPPRF_IsProfielEenheidPerMeter`')
    for types, v in re.findall(r'((?:\d+(?:, | and )?)+) (TRUE|FALSE)', line.split(':', 1)[1]):
        for t in re.findall(r'\d+', types):
            r.wrap('KPPRF_IsProfielEenheidPerMeter', [t], [v])
    line = _line(lines, '- `KPPRF_GetMatFromPrfType_Smart`')
    for args, v in re.findall(r'\((\d+, \w+, \w+, \w+)\) (\d+)', line):
        r.wrap('KPPRF_GetMatFromPrfType_Smart', [_truth(a.strip()) for a in args.split(',')], [v])

    # 6. type mapping between the profile library and the steel library
    for func in ('KPPRF_M2S_Type', 'KPPRF_S2M_Type'):
        line = _line(lines, '- `%s`' % func).split('in this order:')[1]
        pairs = []
        for part in re.split(r', (?:then |and last )?', line):
            m = re.search(r'(\d+)→(\d+)', part)
            if m:
                pairs.append(m.groups())
                continue
            m = re.search(r'every type from (\d+) to (\d+) to itself', part)
            if m:
                pairs += [(str(t), str(t)) for t in range(int(m.group(1)), int(m.group(2)) + 1)]
        for a, b in pairs:
            r.wrap(func, [a], [b])

    # 7. torsion constants, the Roark factors after the slim-floor row
    roark = _line(lines, '`KPPRF_GetRoarkTorsionalFactorsOTW` (b, t, expected alpha, expected beta)')
    for func, inputs, expected in _table_after(lines, 'Step 7, torsion constants'):
        func = func.strip('`')
        nums = re.findall(r'[A-Za-z_][A-Za-z_0-9]*\s+(-?\d+(?:\.\d+)?)', inputs)
        r.wrap(func, nums, [expected])
        if func == 'KPPRF_JM_Sigmabeam_It':
            for b, t, a, be in re.findall(r'\((\d+), (\d+)\) ([\d.]+) and ([\d.]+)', roark):
                r.wrap('KPPRF_GetRoarkTorsionalFactorsOTW', [b, t], [a, be])

    # 8. sheet piles
    line = _line(lines, 'Step 8, sheet piles:')
    half = re.search(r'both give ([\d.]+) for types ([\d and]+?) and ([\d.]+) for types ([\d, and]+);', line)
    for func in ('KPPRF_BepDefaultBetaD_voor_I', 'KPPRF_BepDefaultBetaB_voor_W'):
        for value, types in ((half.group(1), half.group(2)), (half.group(3), half.group(4))):
            for t in re.findall(r'\d+', types):
                r.wrap(func, [t], [value])
    gev = re.search(r'gives TRUE for ([\d and]+) and FALSE for ([\d, and]+)\.', line)
    for value, types in (('1', gev.group(1)), ('0', gev.group(2))):
        for t in re.findall(r'\d+', types):
            r.wrap('KPPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging', [t], [value])

    # 9. solid rectangular beam
    line = _line(lines, 'Step 9, solid rectangular beam')
    for func, cases in re.findall(r'`(KPPRF_Balk_\w+)` ([^`]*)', line):
        for b, h, v in re.findall(r'\((\d+), (\d+)\) (\d+)', cases):
            r.wrap(func, [b, h], [v])

    # 10. cellular-beam names
    for row in _table_after(lines, 'Step 10, cellular-beam names'):
        name = row[0].strip('"')
        r.wrap('KPPRF_raat_afm', [name, '7'], [row[1], row[2], row[3], row[4].strip('"'), row[5], row[6]])

    # 11. tube and box production method
    for name, v in _name_values(_line(lines, 'Step 11, `KPPRF_GetBuisKokerProdMethodeUitNaam`').split(':', 1)[1]):
        r.wrap('KPPRF_GetBuisKokerProdMethodeUitNaam', [name], [v])

    # 12. report status
    r.wrap('KPPRF_SetReportStatus', ['1'], [])
    r.wrap('KPPRF_GetReportStatus', [], ['1'])

    # 13. shape features
    for pred, ja, nee in _table_after(lines, 'Step 13, shape features'):
        pred = pred.strip('`')
        ja_t, nee_t = [t for t, _ in _ranges(ja)], [t for t, _ in _ranges(nee)]
        if pred == 'KPPRF_IsProfKenmerk_I_Vormig':
            order = [(t, '1') for t in ja_t[:ja_t.index('19') + 1]] + [('20', '0'), ('50', '1')] + \
                    [(t, '0') for t in nee_t if t != '20']
        elif pred in ('KPPRF_IsProfKenmerk_RaatProfiel', 'KPPRF_IsProfKenmerk_GeintegreerdProfiel'):
            order = [(t, '0') for t in nee_t] + [(t, '1') for t in ja_t]
        else:
            order = [(t, '1') for t in ja_t] + [(t, '0') for t in nee_t]
        for t, v in order:
            r.wrap(pred, [t], [v])
    line = _line(lines, '`KPPRF_IsProfKenmerk` (type, feature selector')
    for t, s, v in re.findall(r'\((\d+), (\d+)\) (\d+)', line):
        r.wrap('KPPRF_IsProfKenmerk', [t, s], [v])

    # 14. sheet-pile shape and process
    line = _line(lines, 'Step 14:')
    vorm, procede = line.split('`KPPRF_GetDamwandProcede`')
    for t, v in re.findall(r'(\d+) gives (\d+)', vorm.split(':', 1)[1]):
        r.wrap('KPPRF_GetDamwandVorm', [t], [v])
    for types, v in re.findall(r'([\d and]+?) give (\d+)', procede.split(':', 1)[1]):
        for t in re.findall(r'\d+', types):
            r.wrap('KPPRF_GetDamwandProcede', [t], [v])

    # 15. production methods from names
    for name, v in _name_values(_line(lines, '- `KPPRF_GetDefaultGewalstOfGelast`').split(':', 1)[1]):
        r.wrap('KPPRF_GetDefaultGewalstOfGelast', [name], [v])
    line = _line(lines, '- `KPPRF_GetDefaultProdMethode`').split(':', 1)[1]
    for names, a, b in re.findall(r'((?:"[^"]*",? ?)+) give (JA|NEE) and (\d)', line):
        for n in _quoted(names):
            r.wrap('KPPRF_GetDefaultProdMethode', [n], [_truth(a), b])
    for name, v in _name_values(_line(lines, '- `KPPRF_GetDefaultStaalProdMethode`').split(':', 1)[1]):
        r.wrap('KPPRF_GetDefaultStaalProdMethode', [name], [v])

    # 16. normalisation (written by hand)
    line = _line(lines, 'Step 16, normalisation')
    for a, b in re.findall(r'"([^"]*)" becomes "([^"]*)"', line):
        r.case('KPPRF_ProfielNormalize', 'var_szProfiel=%s test_szProfiel=%s' % (q(a), q(b)), a)

    # 17. database settings
    r.case('KPPRF_GetAlgemeen_Standaard', 'var_eDBS=1', '1')
    r.wrap('KPPRF_GetAlgemeen', ['2'], ['2', '0'])
    r.wrap('KPPRF_SetAlgemeen', ['2', '2'], ['0'])
    r.wrap('KPPRF_GetAlgemeen', ['2'], ['2', '0'])

    # 18. section moduli
    line = _line(lines, 'Step 18, section moduli')
    isy = re.search(r'`KPPRF_I_Sy` \(h (\d+), b (\d+), tf ([\d.]+), tw ([\d.]+), r (\d+)\) (\d+)', line).groups()
    r.wrap('KPPRF_I_Sy', isy[:5], [isy[5]])
    r.wrap('KPPRF_I_Sz', isy[:5], [re.search(r'`KPPRF_I_Sz` \(same\) (\d+)', line).group(1)])
    for args, v in re.findall(r'\((\d+, \d+, \d+, \d+, \d+)\) (\d+)', line):
        r.wrap('KPPRF_K_Sy', [a.strip() for a in args.split(',')], [v])

    # 19. norm names
    for n, name in re.findall(r'(\d) "([^"]*)"', _line(lines, 'Step 19, `KPPRF_GetNormNaam`').split(':', 1)[1]):
        r.wrap('KPPRF_GetNormNaam', [n, '20'], [name])

    # 20. corner radii of hollow sections
    line = _line(lines, 'Step 20, corner radii')
    for func, cases in re.findall(r'`(KPPRF_EN_\w+)` ([^`]*)', line):
        for t, a, b in re.findall(r't (\d+) gives (\d+) and (\d+)', cases):
            r.wrap(func, [t], [a, b])

    # 21. sheet-pile picture prefixes
    for t, name in re.findall(r'(\d+) "([^"]*)"', _line(lines, 'Step 21, `KPPRF_GetDamwandPrefixBitmap`').split(':', 1)[1]):
        r.wrap('KPPRF_GetDamwandPrefixBitmap', [t, '48'], [name])

    # 22. torsion and warping moduli
    line = _line(lines, 'Step 22:')
    m = re.search(r'`KPPRF_I_Wt` \(h (\d+), b (\d+), tf ([\d.]+), tw ([\d.]+), r (\d+), floats\) expects the double (\d+)', line)
    r.wrap('KPPRF_I_Wt', m.groups()[:5], [m.group(6)])
    m = re.search(r'`KPPRF_K_Wt` \(h (\d+), b (\d+), tw (\d+), r1 (\d+), r2 (\d+), floats\) expects (\d+)', line)
    r.wrap('KPPRF_K_Wt', m.groups()[:5], [m.group(6)])
    m = re.search(r'`KPPRF_I_WelvingX` \(type (\d+), h (\d+), b (\d+), tw ([\d.]+), tf ([\d.]+), floats\) expects (\d+)', line)
    r.wrap('KPPRF_I_WelvingX', m.groups()[:5], [m.group(6)])

    # 23. type names from types (written by hand)
    names = {}
    for row in _table_after(lines, 'The type numbers, names and type designations that the name checks fix'):
        if _quoted(row[2]):
            names[row[0]] = _quoted(row[2])[0]
    line = _line(lines, 'Step 23, `TESTPROC_KPPRF_BepaalProfielNaamUitType`')
    for t, cond in _ranges(line.split('order of types:')[1].split(';')[0]):
        r.case('KPPRF_BepaalProfielNaamUitType', 'var_ePrfType=%s test_strProfielType=%s' % (t, q(names[t])), t, cond)

    # 24. I-section spelling
    for a, b in re.findall(r'"([^"]*)" (?:becomes|stays) "([^"]*)"', _line(lines, 'Step 24, `KPPRF_I_Vorm`')):
        r.wrap('KPPRF_I_Vorm', [a], [b])

    # 25. cellular beams
    line = _line(lines, '- `KPPRF_Raatligger_Steek_Gaten`')
    for args, a, b, s in re.findall(r'\((\d+, \d+, \d+)\) (\d+), (\d+), (\d+)', line):
        r.wrap('KPPRF_Raatligger_Steek_Gaten', [x.strip() for x in args.split(',')], [a, b, s])
    line = _line(lines, '- `KPPRF_raat_ber_Agemiddeld`')
    dims = re.findall(r'\b(?:h|b|tf|tw|r|A) (\d+(?:\.\d+)?)', line.split('hs;')[0])
    for hs, v in re.findall(r'hs (\d+) gives (\d+)', line):
        r.wrap('KPPRF_raat_ber_Agemiddeld', dims + [hs], [v])

    # 26. weights
    line = _line(lines, 'Step 26, `KPPRF_BepaalProfielGewicht`')
    for a, sg, ua, usg, ug, v in re.findall(r'\(([\d.]+), ([\d.]+), "([^"]*)", "([^"]*)", "([^"]*)"\) ([\d.]+)', line):
        r.wrap('KPPRF_BepaalProfielGewicht', [a, sg, ua, usg, ug], [v.rstrip('.')])

    # 27. housekeeping
    r.wrap('KPPRF_KillProfielDataBuffer', [], [])
    r.wrap('Init_of_Exit_KPPRF', ['VRTEST', '1'], [])
    r.wrap('KPPRF_MSVS_CheckVersie', [], [re.search(r'`KPPRF_MSVS_CheckVersie` expects (\d+)',
                                                    _line(lines, 'Step 27, housekeeping')).group(1)])

    # 28. timber and concrete sections
    rows = _table_after(lines, 'Step 28, section kinds')
    head = [c for c in next(l for l in lines if l.startswith('| Type | 1 | 2 | 13')).strip().strip('|').split('|')][1:]
    head = [h.strip() for h in head]
    for row in rows:
        for t, v in zip(head, row[1:]):
            r.wrap(row[0].strip('`'), [t], [v])

    # 29. material names
    line = _line(lines, 'Step 29, material names:')
    for func, rest in re.findall(r'`(KPPRF_Is\w+)` \(name, expected `NEE_JA`\): ([^`]*)', line):
        for name, v in _name_values(rest):
            r.wrap(func, [name], [v])

    # 30. profile kinds by type
    line = _line(lines, 'Step 30, profile kinds').split('in order:')[1]
    for func, rest in re.findall(r'`(KPPRF_Is\w+)` ([^`]*)', line):
        for types, v in re.findall(r'([\d, and]+?) (TRUE|FALSE)', rest):
            for t in re.findall(r'\d+', types):
                r.wrap(func, [t], [v])

    # 31. welded I-sections
    for name, v in _name_values(_line(lines, 'Step 31, `KPPRF_IsGelastIvormigProfiel`').split(':', 1)[1]):
        r.wrap('KPPRF_IsGelastIvormigProfiel', [name], [v])

    # 32. regular and composed steel types
    line = _line(lines, 'Step 32:')
    for func, rest in re.findall(r'`(KPPRF_Is\w+)` ([^`]*)', line):
        for types, v in re.findall(r'([\d, and]+?) (TRUE|FALSE)', rest):
            for t in re.findall(r'\d+', types):
                r.wrap(func, [t], [v])

    # 33. composed profile names
    line = _line(lines, 'Step 33, `KPPRF_IsSamenGesteldProf`').split(':', 1)[1]
    for part, v in re.findall(r'([^;]*?) (TRUE|FALSE)', line):
        for n in _quoted(part) + ([''] if 'the empty name' in part else []):
            r.wrap('KPPRF_IsSamenGesteldProf', [n], [v])

    # 34. beam types
    line = _line(lines, 'Step 34:')
    for types, v in re.findall(r'([\d, and]+?) (TRUE|FALSE)', line.split('`KPPRF_IsBalkProfiel`')[1]):
        for t in re.findall(r'\d+', types):
            r.wrap('KPPRF_IsBalkProfiel', [t], [v])

    # 35. round, square and rectangular sections
    for fn, case, v in round_sections(lines):
        r.wrap(fn, case, [v])

    # 36. production method, sheet-pile feature, material
    line = _line(lines, '- `KPPRF_ConvertProductieMethode`')
    for a, b, v in re.findall(r'\((NEE|JA), (\d)\) (-?\d)', line):
        r.wrap('KPPRF_ConvertProductieMethode', [_truth(a), b], [v])
    for t, v in re.findall(r'(\d+) gives (-?\d+)', _line(lines, '- `KPPRF_GetDamwandKenmerk`').split(':', 1)[1]):
        r.wrap('KPPRF_GetDamwandKenmerk', [t, '9'], [v])
    for func in ('KPPRF_GetMatFromPrfType', 'KPPRF_SoortFromType'):
        for t, v in re.findall(r'(\d+) gives (-?\d+)', _line(lines, '- `%s`' % func).split(':', 1)[1]):
            r.wrap(func, [t], [v])

    # 37. the unlogged sweep of material against kind (written by hand)
    r.call('UnitTest_KPPRF_MateriaalSweep')

    # 38. type numbers from type designations
    line = _line(lines, 'Step 38, `KPPRF_GetProfielTypeFromProfTypeNaam`').split('in this order:')[1]
    before, delta, after = re.split(r'; then, with a Deltabeam database, |; then ', line)[:3]
    for name, v in _name_values(before):
        r.wrap('KPPRF_GetProfielTypeFromProfTypeNaam', [name], [v])
    for name in _quoted(delta):
        r.wrap('KPPRF_GetProfielTypeFromProfTypeNaam', [name], ['52'], cond='deltabeam')
    for name, v in _name_values(after):
        r.wrap('KPPRF_GetProfielTypeFromProfTypeNaam', [name], [v])

    # 39. directions again
    for name, v in _name_values(richting):
        r.wrap('KPPRF_BepaalProfielRichtingUitProfielnaam', [name], [v])

    # 40. values from the data allowed
    line = _line(lines, 'Step 40, `KPPRF_MagProfWaardenUitGeg`').split('in order:')[1]
    false_part, true_part = line.split('; TRUE for')
    for t, cond in _ranges(false_part.replace('FALSE for', '').replace('151 (twice)', '151, 151')):
        r.wrap('KPPRF_MagProfWaardenUitGeg', [t], ['0'], cond=cond)
    for t, cond in _ranges(true_part.rstrip('.')):
        r.wrap('KPPRF_MagProfWaardenUitGeg', [t], ['1'], cond=cond)

    # 41. directions by calculation module
    line = _line(lines, 'Step 41, `KPPRF_GetRichtingUitNaam`').split(':', 1)[1]
    want = {}
    for m in re.finditer(r'"STRIP400\*40" gives (\d) with module 3 and (\d) with module 2', line):
        want[('STRIP400*40', '3')], want[('STRIP400*40', '2')] = m.groups()
    for names, v in re.findall(r'((?:"[^"]*"(?:, | and )?)+) gives? (\d) with both', line):
        for n in _quoted(names):
            want[(n, '3')] = want[(n, '2')] = v
    m = re.search(r'"IPE500" gives (\d) and "IPE500Z" gives (\d) with both', line)
    for n, v in (('IPE500', m.group(1)), ('IPE500Z', m.group(2))):
        want[(n, '3')] = want[(n, '2')] = v
    names = list(dict.fromkeys(n for n, _ in want))
    for a, b in zip(names[::2], names[1::2]):
        for n, mod in ((a, '3'), (b, '3'), (a, '2'), (b, '2')):
            r.wrap('KPPRF_GetRichtingUitNaam', [n, mod], [want[(n, mod)]])

    # 42. equal-legged names
    for name, v in _name_values(_line(lines, 'Step 42, `KPPRF_IsGelijkbenigProfiel`').split(':', 1)[1]):
        r.wrap('KPPRF_IsGelijkbenigProfiel', [name], [v])

    # 43. simple box torsion
    line = _line(lines, 'Step 43, `KPPRF_Koker_It_Simpel`')
    first = re.search(r'\((\d+), (\d+), (\d+), (\d+)\) expects the value .* which is (\d+);', line)
    r.wrap('KPPRF_Koker_It_Simpel', first.groups()[:4], [first.group(5)])
    for args, v in re.findall(r'\((\d+, \d+, \d+, \d+)\) expects (\d+)', line):
        r.wrap('KPPRF_Koker_It_Simpel', [a.strip() for a in args.split(',')], [v])

    # 44. numbers as text
    for value, switch, cases in _table_after(lines, 'Step 44, `KPPRF_ConvertDoubleToText`'):
        for digits, text in re.findall(r'(\d) "([^"]*)"', cases):
            r.wrap('KPPRF_ConvertDoubleToText', ['20', value, digits, switch.split()[0]], [text])

    # 45. height reduced by a hole
    for section, hole, reduced, remaining in _table_after(lines, 'Step 45, '):
        s = re.findall(r'-?\d+(?:\.\d+)?', section)
        h = re.findall(r'-?\d+(?:\.\d+)?', hole)
        r.wrap('KPPRF_ReduceerHoogteMetSparing', s + h, [reduced, remaining])

    # 46. valid and regular I types
    line = _line(lines, 'Step 46:')
    for t, v in re.findall(r'(\d+) (NEE|JA)', line):
        r.wrap('KPPRF_IsGeldigProfielTypeNummer_Normaal', [t], [v])
    for types, v in re.findall(r'([\d, and]+?) (TRUE|FALSE)', line.split('`KPPRF_IsRegulierIvormigProfiel`')[1]):
        for t in re.findall(r'\d+', types):
            r.wrap('KPPRF_IsRegulierIvormigProfiel', [t], [v])

    # 47. the store with slim-floor sections, asked directly and through the wrapper (written by hand)
    r.case('KPPRF_IsMDBmetSigmabeam_Direct', '', '-')

    # 48. simple names
    line = _line(lines, 'Step 48, simple names')
    m = re.search(r'`KPPRF_MakeProfName1` with type text "(\w+)", (\d+) \(float\), digits (\d) gives "([^"]*)"', line)
    r.wrap('KPPRF_MakeProfName1', ['48', m.group(1), m.group(2), m.group(3)], [m.group(4), '0'])
    for t, v1, sep, v2, d, name in re.findall(r'with "(\w+)", (\d+), separator "(.)", (\d+), digits (\d) gives "([^"]*)"', line):
        r.wrap('KPPRF_MakeProfName2', ['48', t, v1, sep, v2, d], [name, '0'])
    m = re.search(r'`KPPRF_MakeProfName3` with "(\w+)", (\d+), (\d+), (\d+), digits (\d) gives "([^"]*)"', line)
    r.wrap('KPPRF_MakeProfName3', ['48'] + list(m.groups()[:5]), [m.group(6), '0'])

    # 49. integrated-beam names
    rows = _table_after(lines, 'Step 49, integrated beams:')
    for name, typ, names_, widths in rows:
        cond = 'deltabeam' if 'Deltabeam' in name else ('sigmabeam' if 'Sigmabeam' in name else '-')
        r.wrap('KPPRF_Intlig_IsRandligNameType', [_quoted(name)[0], typ], re.findall(r'\d+', names_), cond=cond)
    for name, typ, names_, widths in rows:
        if 'not checked' in widths:
            continue
        cond = 'deltabeam' if 'Deltabeam' in name else ('sigmabeam' if 'Sigmabeam' in name else '-')
        r.wrap('KPPRF_Intlig_Get_BovenEnOnderplaatBreedte', [_quoted(name)[0]], re.findall(r'\d+', widths), cond=cond)

    # 50. picture files (written by hand; the expected folder is the store's)
    start = next(i for i, l in enumerate(lines) if l.startswith('Step 50, picture files.'))
    sub = re.search(r'followed by "([^"]*)"', lines[start]).group(1).replace('\\\\', '\\')
    for l in lines[start + 1:start + 5]:
        m = re.match(r'- "(\w+)", type (\d+), buffer (\d+): (the expected file name|an empty file name), result (TRUE|FALSE)', l)
        if m:
            name, t, dim, which, v = m.groups()
            r.case('KPPRF_GetBitmapFileName', 'var_szProfNaam=%s var_ePrfType=%s var_dimBitmapFileName=%s var_bestand=%s '
                   'test_rcode=%s' % (name, t, dim, q(sub if which.startswith('the') else ''), _truth(v)), name,
                   cond='plaatjes')

    # 51. display names of types (only with the Dutch table)
    display = {}
    for row in _table_after(lines, 'The type numbers, names and type designations that the name checks fix'):
        if _quoted(row[4]):
            display[row[0]] = _quoted(row[4])[0]
    line = _line(lines, 'Step 51, display names.')
    order = line.split('in this order of types:')[1].split('.')[0]
    for t, cond in _ranges(order):
        passed = {'40': 'CC_K', '41': 'CC_B'}.get(t, display[t])
        r.wrap('KPPRF_VertaalProfielTypeNaam', [t, passed, '48'], [display[t]],
               cond='typenamen+deltabeam' if cond == 'deltabeam' else 'typenamen')

    # 52. inner area of a box
    for args, v in re.findall(r'\((\d+, \d+, \d+, \d+, \d+)\) ([\d.]+)', _line(lines, 'Step 52, `KPPRF_K_A_intern`')):
        r.wrap('KPPRF_K_A_intern', [a.strip() for a in args.split(',')], [v.rstrip('.')])

    # 53. rigid pseudo-profiles (their answer depends on the product family)
    line = _line(lines, 'Step 53, `KPPRF_IsStijfProfiel`').split('.', 2)[2]
    for part in line.split(';'):
        names = _quoted(part)
        if 'when the family code is 2' in part:
            for n in names:
                r.wrap('KPPRF_IsStijfProfiel', [n], ['1'], cond='familie2')
                r.wrap('KPPRF_IsStijfProfiel', [n], ['0'], cond='nietfamilie2')
        else:
            for n in names:
                r.wrap('KPPRF_IsStijfProfiel', [n], [_truth(re.search(r'(TRUE|FALSE)', part).group(1))])

    # 54. open-section torsion
    line = _line(lines, 'Step 54:')
    m = re.search(r'\(h (\d+), b (\d+), t (\d+), r (\d+)\) (\d+), with r 0 (\d+)', line)
    h, b, t, rr, v1, v2 = m.groups()
    r.wrap('KPPRF_Hoekstaal_It', [h, b, t, rr], [v1])
    r.wrap('KPPRF_Hoekstaal_It', [h, b, t, '0'], [v2])
    for d, t, v in re.findall(r"\((?:length )?(\d+), (?:thickness )?(\d+)\) (\d+)", line.split("`KPPRF_OpenSection_It`")[1]):
        r.wrap('KPPRF_OpenSection_It', [d, t], [v])


def round_sections(lines):
    """The round, square and rectangular section rows of step 35 as (function, inputs, expected)."""
    out = []
    functions, cases = [], []
    for func, inputs, expected in _table_after(lines, 'Step 35, round, square and rectangular sections'):
        functions = re.findall(r'`([A-Za-z_0-9]+)`', func) or functions
        parts = inputs.split('then')
        first = re.findall(r'-?\d+(?:\.\d+)?', parts[0])
        if first:
            cases = [first]
            for extra in parts[1:]:
                more = re.findall(r'-?\d+(?:\.\d+)?', extra)
                cases.append(more if len(more) == len(first) else first[:len(first) - len(more)] + more)
        values = [v.strip() for v in expected.split(';')]
        if len(functions) > 1:
            for fn, v in zip(functions, values):
                case = cases[0] if fn not in ('KPPRF_Rond_Omtrek', 'KPPRF_Buis_Omtrek') else cases[0][:1]
                if fn.startswith('KPPRF_Vierkant') or fn.startswith('KPPRF_Rond_'):
                    case = cases[0][:1]
                out.append((fn, case, v))
        else:
            results = re.findall(r'-?\d+(?:\.\d+)?', expected)
            if 'both' in expected:
                results = results * len(cases)
            out += [(functions[0], c, v) for c, v in zip(cases, results)]
    return out
