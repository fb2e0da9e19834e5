"""Rows of the built-in suite tables (src/kpunittest/data/<library>_suites.tsv), shared by the
extraction scripts of the libraries.

A suite table lists, per test procedure of a library's suite, the cases in the order the suite runs
them: one line per wrapper call, tab separated:

    procedure  norms  condition  function  key  values

- procedure: the test function that runs the row (`UnitTest_EN0`, `TESTMAIN_KPSTL_Lassen`, ...);
- norms: the norm codes the row runs under ("2", "2,4"), or "*" for every code;
- condition: "-" or the name of a condition the row runs under (for example "sigmabeam": the profile
  store holds slim-floor sections);
- function: the tested function (its wrapper is TESTPROC_<function>), or "@<procedure>" for a call of
  another procedure of the table or a hand-written one;
- key: the case key of the row as its vector table names it (matched against the deviation table);
- values: the wrapper's inputs and expected values by their log names ("var_x=1 test_rcode=2 tol=0.001").

Values given by position are named here from the wrapper table (inputs in the order of the function's
parameters, then the compared outputs, then the return value).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generate_wrappers  # noqa: E402

WRAPPERS_TSV = os.path.join(HERE, '..', 'data', 'wrappers.tsv')
_rows = None


def _load():
    global _rows
    if _rows is None:
        _rows = {r.name: r for r in generate_wrappers.read_rows(WRAPPERS_TSV)}
    return _rows


def has_wrapper(function):
    return function in _load()


def wrapper(function):
    _load()
    if function not in _rows:
        raise SystemExit('suite table: no wrapper for function %s' % function)
    return _rows[function]


def input_names(function):
    w = wrapper(function)
    return [w.log_in(v) for v in w.inputs]


def output_names(function):
    w = wrapper(function)
    names = ['test_' + o.name for o in w.outs]
    if w.rcode is not None and not w.nocompare:
        names.append('test_rcode')
    return names


def quote(value):
    v = str(value)
    return '"%s"' % v if (' ' in v or v == '') else v


def named(function, inputs, expected, tol=None):
    """The values text of a row whose inputs and expected values are given by position."""
    ins, outs = input_names(function), output_names(function)
    if len(inputs) != len(ins) or len(expected) != len(outs):
        raise SystemExit('suite table: %s takes %d inputs and %d expected values, the row has %d and %d'
                         % (function, len(ins), len(outs), len(inputs), len(expected)))
    parts = ['%s=%s' % (n, quote(v)) for n, v in zip(ins, inputs)]
    parts += ['%s=%s' % (n, quote(str(v).lstrip('#'))) for n, v in zip(outs, expected)]
    if tol is not None and wrapper(function).has_tol():
        parts.append('tol=%s' % tol)
    return ' '.join(parts)


class Table:
    """The rows of one library's suite table, in the order they are added."""

    def __init__(self):
        self.rows = []
        self.procedure = None
        self.condition = '-'

    def proc(self, name, condition='-'):
        self.procedure = name
        self.condition = condition

    def add(self, norms, function, values, key=''):
        if self.procedure is None:
            raise SystemExit('suite table: a row before its procedure')
        if isinstance(norms, (list, tuple)):
            norms = ','.join(str(n) for n in norms)
        key = re.sub(r'\s+', ' ', str(key)).strip() or '-'
        self.rows.append('\t'.join([self.procedure, str(norms), self.condition, function, key, values]))

    def call(self, procedure, norms='*'):
        self.add(norms, '@' + procedure, '')

    def text(self, library):
        head = ['# The %s suite: procedure, norms, condition, function, case key, values (written by the' % library,
                '# library\'s extraction script in its suite mode; do not edit).']
        return '\n'.join(head + self.rows) + '\n'

    def write(self, path, library):
        with open(path, 'w', encoding='utf-8') as f:
            f.write(self.text(library))


def wrapper_input_keys(function):
    """The names under which the wrapper's adapter takes the inputs, in parameter order."""
    w = wrapper(function)
    keys = []
    for ct, n, v, role in w.params():
        if role in ('in', 'intext'):
            keys.append(w.log_in(v) if v.name else n)
    return keys


def adapt_inputs(function, inputs):
    """Names a row's inputs ("var_x=1 var_y=2") as the wrapper takes them: a wrapper logging its inputs
    without "var_" takes them without it, one that takes them unnamed takes them in order."""
    keys = wrapper_input_keys(function)
    pairs = re.findall(r'(\w+)=("[^"]*"|\S*)', inputs)
    out = []
    for i, (name, value) in enumerate(pairs):
        if name in keys:
            out.append((name, value))
        elif name.startswith('var_') and name[4:] in keys:
            out.append((name[4:], value))
        elif i < len(keys) and re.match(r'in\d+_arg$', keys[i]):
            out.append((keys[i], value))
        else:
            out.append((name, value))  # left for the generator to refuse
    return ' '.join('%s=%s' % p for p in out)
