"""Searches a starter round under the difference conditions with a SAT solver.

A shape fixes how much of the starter is tied down: `images` matches at a
time are images of one base match under multiplication by a unit u (match i
holds u^i times the base match's points, place by place; u has that order,
or twice it for a patterned shape), and `free` matches are searched without
that tie. Invariance under u makes every base match stand for `images`
matches, so the solver sees far fewer choices.
For an odd count the residue 0 rests; for an even count the fixed player
takes the first place of the first free match.
"""

from cnf import Formula, satisfy
from whist_design import INFINITY, difference_class, modulus

PAIRS = (((0, 1), True), ((2, 3), True), ((0, 2), False), ((0, 3), False), ((1, 2), False), ((1, 3), False))


def orbit_is_full(m, unit, order, point):
    value = point
    for _ in range(1, order):
        value = value * unit % m
        if value == point:
            return False
    return True


def encode(n, unit, images, free, patterned=False):
    """The formula and a decoder from a model to the starter's points, match by
    match. A patterned shape has base matches {a, -a} against {c, -c} and a
    unit of order 2 * images whose power `images` is -1, which maps each such
    match to itself."""
    m = modulus(n)
    matches = n // 4
    base_count = (matches - free) // images
    even = n % 2 == 0
    formula = Formula()
    inverse = pow(unit, -1, m)

    # place -> {point: variable}; a place is (kind, match, seat) with kind "base" or "free".
    places = {}
    group_order = 2 * images if patterned else images
    for b in range(base_count):
        for seat in range(4):
            if patterned and seat % 2:
                places[("base", b, seat)] = {m - p: v for p, v in places[("base", b, seat - 1)].items()}
                continue
            places[("base", b, seat)] = {
                p: formula.new() for p in range(1, m) if orbit_is_full(m, unit, group_order, p)
            }
    for f in range(free):
        for seat in range(4):
            if even and f == 0 and seat == 0:
                continue
            places[("free", f, seat)] = {p: formula.new() for p in range(0 if even else 1, m)}
    for choices in places.values():
        formula.exactly_one(list(choices.values()))

    # Adding a constant, or multiplying by a unit, turns one solution into
    # another; fixing a point or two spares the solver those copies.
    prime = all(m % d for d in range(2, int(m ** 0.5) + 1))
    if base_count == 0 and even:
        formula.add(places[("free", 0, 1)][0])
        if prime:
            formula.add(places[("free", 0, 2)][1])
    elif prime:
        formula.add(places[("base", 0, 0)][1] if base_count else places[("free", 0, 0)][1])

    # Every point that plays is seated exactly once in the developed starter.
    for point in range(0 if even else 1, m):
        seats = []
        for (kind, _, _), choices in places.items():
            if kind == "base":
                for i in range(images):
                    source = point * pow(inverse, i, m) % m
                    if source in choices:
                        seats.append(choices[source])
            elif point in choices:
                seats.append(choices[point])
        formula.exactly_one(seats)

    # Every pair of places in a match gets the class of its difference.
    classes = range(1, m // 2 + 1)
    pair_classes = []  # (kind, partner, {class: variable})
    for kind, count in (("base", base_count), ("free", free)):
        for match in range(count):
            for (first, second), partner in PAIRS:
                a = places.get((kind, match, first))
                b = places.get((kind, match, second))
                if a is None or b is None:
                    continue  # a pair with the fixed player
                marks = {c: formula.new() for c in classes}
                for p, pv in a.items():
                    for q, qv in b.items():
                        if p != q:
                            formula.add(-pv, -qv, marks[difference_class(m, p, q)])
                # A pair's class and one of its points leave two places for the other.
                for one, other in ((a, b), (b, a)):
                    for p, pv in one.items():
                        for c, mark in marks.items():
                            formula.add(-mark, -pv, *[other[q] for q in {(p + c) % m, (p - c) % m} if q in other])
                formula.add(*marks.values())
                formula.at_most(list(marks.values()), 1)
                pair_classes.append((kind, partner, marks))

    # Partner differences once, opponent differences twice: the totals then
    # leave no room for a pair marked with a class it does not have.
    for c in classes:
        for partner, bound in ((True, 1), (False, 2)):
            terms = []
            for kind, is_partner, marks in pair_classes:
                if is_partner != partner:
                    continue
                if kind == "base":
                    terms.extend(marks[difference_class(m, 0, c * pow(inverse, i, m))] for i in range(images))
                else:
                    terms.append(marks[c])
            formula.add(*terms)
            formula.at_most(terms, bound)

    def decode(true_variables):
        def seated(kind, match, seat, factor):
            choices = places.get((kind, match, seat))
            if choices is None:
                return INFINITY
            point = next(p for p, v in choices.items() if v in true_variables)
            return point * factor % m

        starter = []
        for b in range(base_count):
            for i in range(images):
                starter.append([seated("base", b, seat, pow(unit, i, m)) for seat in range(4)])
        for f in range(free):
            starter.append([seated("free", f, seat, 1) for seat in range(4)])
        return starter

    return formula, decode


def solve(n, unit, images, free, patterned, seconds):
    """The starter's matches as points; False when there is none, None when
    the solver could not tell in time."""
    formula, decode = encode(n, unit, images, free, patterned)
    true_variables = satisfy(formula, seconds)
    return decode(true_variables) if true_variables else true_variables
