"""The arithmetic of cyclical whist tables, shared by the search and its checks.

A cyclical table is one starter round read at rotated positions. For an odd
count n the rotation moves the first player to the end, so table entry t is
the residue t of the integers mod n, developed by +1 each round; the entry
missing from the table is the player who rests. For an even count the first
player stays and the second moves to the end, so entry 0 is the fixed player
and entry t >= 1 is the residue t - 1 of the integers mod n - 1.
"""

INFINITY = "inf"


def modulus(n):
    return n if n % 2 else n - 1


def round_count(n):
    return n if n % 2 else n - 1


def point_of_entry(n, entry):
    if n % 2:
        return entry
    return INFINITY if entry == 0 else entry - 1


def entry_of_point(n, point):
    if n % 2:
        return point
    return 0 if point == INFINITY else point + 1


def difference_class(m, a, b):
    d = (b - a) % m
    return min(d, m - d)


def starter_faults(n, table):
    """Why the table's starter round does not develop into a whist schedule;
    empty when it does. Pairs with the fixed player are left out: developing
    them meets every residue once as partner and twice as opponent anyway."""
    faults = []
    if len(table) != (n if n % 2 == 0 else n - 1) or len(table) % 4:
        return ["table of %d entries for %d players" % (len(table), n)]
    if len(set(table)) != len(table) or not all(0 <= entry < n for entry in table):
        return ["entries repeat or fall outside 0..%d" % (n - 1)]
    m = modulus(n)
    points = [point_of_entry(n, entry) for entry in table]
    partners = {c: 0 for c in range(1, m // 2 + 1)}
    opponents = dict(partners)
    for start in range(0, len(points), 4):
        a, b, c, d = points[start:start + 4]
        for pair, counts in (((a, b), partners), ((c, d), partners), ((a, c), opponents), ((a, d), opponents),
                             ((b, c), opponents), ((b, d), opponents)):
            if INFINITY not in pair:
                counts[difference_class(m, *pair)] += 1
    for name, counts, wanted in (("partner", partners, 1), ("opponent", opponents, 2)):
        for difference, count in counts.items():
            if count != wanted:
                faults.append("%s difference %d occurs %d times" % (name, difference, count))
    return faults


def rotated(players, steps):
    """The player list after `steps` rotation steps, as the engine rotates it."""
    players = list(players)
    for _ in range(steps):
        moved = players.pop(1 if len(players) % 2 == 0 else 0)
        players.append(moved)
    return players


def schedule(n, kind, table):
    """The rounds of matches ((p, q), (r, s)) a table yields for players 0..n-1."""
    rounds = round_count(n)
    if kind == "cyclical":
        positions = []
        for steps in range(rounds):
            order = rotated(range(n), steps)
            positions.extend(order[entry] for entry in table)
    else:
        positions = list(table)
    teams = [tuple(positions[i:i + 2]) for i in range(0, len(positions), 2)]
    matches = [(teams[i], teams[i + 1]) for i in range(0, len(teams) - 1, 2)]
    per_round = len(matches) // rounds
    return [matches[i * per_round:(i + 1) * per_round] for i in range(rounds)]


def schedule_faults(n, kind, table):
    """Why the schedule is not a whist schedule: floor(n / 4) matches a round,
    nobody twice in a round, odd counts rest once each, every pair partners
    once and opponents twice."""
    faults = []
    rounds = schedule(n, kind, table)
    if len(rounds) != round_count(n):
        faults.append("%d rounds" % len(rounds))
    partners = {}
    opponents = {}
    rests = {player: 0 for player in range(n)}
    for number, matches in enumerate(rounds):
        if len(matches) != n // 4:
            faults.append("round %d has %d matches" % (number, len(matches)))
        seated = [player for match in matches for team in match for player in team]
        if len(set(seated)) != len(seated):
            faults.append("round %d seats a player twice" % number)
        for player in set(range(n)) - set(seated):
            rests[player] += 1
        for left, right in matches:
            for team in (left, right):
                key = tuple(sorted(team))
                partners[key] = partners.get(key, 0) + 1
            for p in left:
                for q in right:
                    key = tuple(sorted((p, q)))
                    opponents[key] = opponents.get(key, 0) + 1
    if n % 2 and any(count != 1 for count in rests.values()):
        faults.append("not every player rests exactly once")
    for p in range(n):
        for q in range(p + 1, n):
            if partners.get((p, q), 0) != 1:
                faults.append("players %d and %d partner %d times" % (p, q, partners.get((p, q), 0)))
            if opponents.get((p, q), 0) != 2:
                faults.append("players %d and %d meet %d times" % (p, q, opponents.get((p, q), 0)))
    return faults
