"""Searches a starter round in two steps: partners first, then who meets whom.

The partner pairs of a starter split the nonzero residues into pairs whose
differences cover every class once (for an even count the fixed player
partners 0, for an odd count 0 rests). Such a split is drawn at random,
invariant under multiplication by a subgroup H = <u> of units: its teams
come in orbits t, u t, u^2 t ... A SAT solver then pairs the teams into
matches so that every opponent difference occurs twice. The matching may be
asked to be invariant under u as well, except for a few free orbits (and the
fixed player's team), which shrinks the problem much as H does; when it
fails, the next split. For a count q + 1 with q a prime 3 mod 4 there is
also the split of the residue teams, one for each non-residue.
"""

from cnf import Formula, satisfy
from whist_design import INFINITY, difference_class, modulus

BRANCHES = 4  # candidates tried at each choice before the split gives up


def random_partners(m, group, rng):
    """Team orbits (lists of pairs, u mapping each to the next) covering every
    difference class once; classes without a full orbit get one-team orbits.
    None when the draw fails."""
    free = set(range(1, m))
    todo = []  # (class, whether its whole orbit is placed at once)
    seen = set()
    classes = list(range(1, m // 2 + 1))
    rng.shuffle(classes)
    for c in classes:
        if c in seen:
            continue
        orbit = {difference_class(m, 0, c * h) for h in group}
        seen |= orbit
        if len(orbit) == len(group) > 1:
            todo.append((c, True))
        else:
            todo.extend((each, False) for each in orbit)
    todo.sort(key=lambda item: not item[1])
    orbits = []

    def placed(c, whole, x):
        factors = group if whole else [1]
        new = [(x * h % m, (x + c) * h % m) for h in factors]
        points = [p for pair in new for p in pair]
        if len(set(points)) != len(points) or not free.issuperset(points):
            return None
        return new

    def place(index):
        if index == len(todo):
            return True
        c, whole = todo[index]
        candidates = list(free)
        rng.shuffle(candidates)
        tried = 0
        for x in candidates:
            orbit = placed(c, whole, x)
            if orbit is None:
                continue
            for pair in orbit:
                free.difference_update(pair)
            orbits.append(orbit)
            if place(index + 1):
                return True
            orbits.pop()
            for pair in orbit:
                free.update(pair)
            tried += 1
            if tried == BRANCHES:
                break
        return False

    return orbits if place(0) else None


def matched(n, orbits, free_orbits, seconds):
    """Teams paired into matches with every opponent difference twice, or None.
    Teams of the orbits from `free_orbits` on pair among themselves freely;
    the others only with each other, and u t meets u t' whenever t meets t'."""
    m = modulus(n)
    teams, orbit_of, image = [], [], []
    for number, orbit in enumerate(orbits):
        for place, team in enumerate(orbit):
            teams.append(team)
            orbit_of.append(number)
            image.append(len(teams) - place + (place + 1) % len(orbit) - 1)
    tied = [orbit_of[t] < free_orbits for t in range(len(teams))]
    formula = Formula()
    choices = {}
    meetings = {c: [] for c in range(1, m // 2 + 1)}
    for i in range(len(teams)):
        for j in range(i + 1, len(teams)):
            if tied[i] != tied[j]:
                continue
            classes = [difference_class(m, a, b) for a in teams[i] for b in teams[j] if INFINITY not in (a, b)]
            if any(classes.count(c) > 2 for c in classes):
                continue
            choice = formula.new()
            choices[(i, j)] = choice
            for c in classes:
                meetings[c].append(choice)
    for (i, j), choice in choices.items():
        if tied[i]:
            moved = choices.get(tuple(sorted((image[i], image[j]))))
            if moved is None:
                formula.add(-choice)
            else:
                formula.add(-choice, moved)
    for team in range(len(teams)):
        formula.exactly_one([choice for pair, choice in choices.items() if team in pair])
    for terms in meetings.values():
        formula.add(*terms)
        formula.at_most(terms, 2)
    true_variables = satisfy(formula, seconds)
    if not true_variables:
        return None
    return [list(teams[i]) + list(teams[j]) for (i, j), choice in choices.items() if choice in true_variables]


def solve(n, group, spare, rng, seconds):
    """One drawn partner split and its matching, the matching tied to u but
    for `spare` more free orbits than parity asks: the starter's matches as
    points, or None."""
    orbits = random_partners(modulus(n), group, rng)
    if orbits is None:
        return None
    if n % 2 == 0:
        orbits.append([(INFINITY, 0)])
    full = [orbit for orbit in orbits if len(orbit) > 1]
    short = [orbit for orbit in orbits if len(orbit) == 1]
    rng.shuffle(full)
    # Tied orbits pair up among themselves and the free teams must be even in number.
    for freed in range(spare, len(full) + 1):
        if (len(full) - freed) % 2 == 0 and (len(short) + freed * len(group)) % 2 == 0:
            tied = full[freed:]
            return matched(n, tied + full[:freed] + short, len(tied), seconds)
    return None


def non_residues(n):
    """The non-residues b mod q when n = q + 1 for a prime q = 3 mod 4; none otherwise."""
    q = n - 1
    if n % 4 or q < 7 or any(q % d == 0 for d in range(2, int(q ** 0.5) + 1)):
        return []
    residues = {x * x % q for x in range(1, q)}
    return [b for b in range(2, q) if b not in residues]


def solve_residue_split(n, b, seconds):
    """The teams (r, r b) for the quadratic residues r, and (inf, 0), matched
    without ties: -1 is a non-residue, so each difference class holds one
    residue and the partner differences r (b - 1) meet every class once."""
    q = n - 1
    residues = sorted({x * x % q for x in range(1, q)})
    return matched(n, [[(r, r * b % q)] for r in residues] + [[(INFINITY, 0)]], 0, seconds)
