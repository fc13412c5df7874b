"""Searches a starter round of patterned matches {a, -a} against {c, -c}.

Such a match is its own image under multiplication by -1. Its teams' partner
differences are 2a and 2c, so over all representatives a of the difference
classes every partner class occurs once by itself; its opponents differ by
c - a and c + a, each twice. What is left is an exact cover: pair the
representatives so that the classes of c - a and c + a meet every class once.
For an even count the fixed player's team {inf, 0} meets {a0, -a0}, whose
opponents both differ by a0.
"""

from cnf import Formula, satisfy
from whist_design import INFINITY, difference_class, modulus


def solve(n, seconds):
    """The starter's matches as points; False when there is none, None when
    the solver could not tell in time."""
    m = modulus(n)
    representatives = range(1, m // 2 + 1)
    formula = Formula()
    options = []  # (variable, representatives covered, classes covered, match)
    for a in representatives:
        for c in representatives:
            if a < c:
                covered = {difference_class(m, a, c), difference_class(m, -a, c)}
                options.append((formula.new(), (a, c), covered, [a, m - a, c, m - c]))
        if n % 2 == 0:
            options.append((formula.new(), (a,), {a}, [INFINITY, 0, a, m - a]))
    for a in representatives:
        formula.exactly_one([variable for variable, uses, _, _ in options if a in uses])
    for c in representatives:
        formula.exactly_one([variable for variable, _, covered, _ in options if c in covered])
    if n % 2 == 0:
        formula.exactly_one([variable for variable, uses, _, _ in options if len(uses) == 1])
    true_variables = satisfy(formula, seconds)
    if not true_variables:
        return true_variables
    return [match for variable, _, _, match in options if variable in true_variables]
