"""A whist schedule for a prime power q = 4t + 1 over the field of q elements,
for counts whose ring of integers mod q has no cyclical table.

With x primitive and w = x^t (so w * w = -1), the starter round plays
(a, -a) against (w a, -w a) for a = x^0 .. x^(t-1) while 0 rests. Its partner
differences are 2a times the fourth roots of unity, its opponent differences
(1 - w) a times them, each twice: developed by adding every field element,
every pair partners once and meets twice. Adding field elements is no
rotation of the player list, so the schedule is stored whole (direct).
"""


def prime_power(q):
    """(p, k) with q = p^k, or None."""
    for p in range(2, q + 1):
        if q % p == 0:
            k, rest = 0, q
            while rest % p == 0:
                rest //= p
                k += 1
            return (p, k) if rest == 1 else None
    return None


class Field:
    """Elements are the integers 0 .. q - 1, read as polynomials over Z_p in
    base p; products reduce by a monic polynomial of degree k in which x is
    primitive."""

    def __init__(self, p, k):
        self.p, self.k, self.q = p, k, p ** k
        self.modulus = []
        if k == 1:
            self.x = next(g for g in range(1, p) if self.order(g) == p - 1)
            return
        for tail in range(self.q):
            self.modulus = self.digits(tail)  # x^k = -(tail's polynomial); x is the element p
            if self.order(p) == self.q - 1:
                self.x = p
                return
        raise ValueError("no primitive polynomial of degree %d over %d" % (k, p))

    def digits(self, value):
        return [(value // self.p ** i) % self.p for i in range(self.k)]

    def number(self, digits):
        return sum(d * self.p ** i for i, d in enumerate(digits))

    def add(self, a, b):
        return self.number([(u + v) % self.p for u, v in zip(self.digits(a), self.digits(b))])

    def negate(self, a):
        return self.number([-d % self.p for d in self.digits(a)])

    def multiply(self, a, b):
        if self.k == 1:
            return a * b % self.p
        product = [0] * (2 * self.k - 1)
        for i, u in enumerate(self.digits(a)):
            for j, v in enumerate(self.digits(b)):
                product[i + j] = (product[i + j] + u * v) % self.p
        for high in range(2 * self.k - 2, self.k - 1, -1):  # x^k = -modulus
            coefficient, product[high] = product[high], 0
            for i, d in enumerate(self.modulus):
                product[high - self.k + i] = (product[high - self.k + i] - coefficient * d) % self.p
        return self.number(product[:self.k])

    def order(self, a):
        power, steps = a, 1
        while power != 1:
            power = self.multiply(power, a)
            steps += 1
            if power == 0 or steps > self.q:
                return 0
        return steps


def field_table(q):
    """The direct table (all rounds, four positions a match) for q players."""
    found = prime_power(q)
    if q % 4 != 1 or not found:
        raise ValueError("%d is no prime power of the form 4t + 1" % q)
    field = Field(*found)
    t = (q - 1) // 4
    w = 1
    for _ in range(t):
        w = field.multiply(w, field.x)
    starter = []
    a = 1
    for _ in range(t):
        wa = field.multiply(w, a)
        starter.append((a, field.negate(a), wa, field.negate(wa)))
        a = field.multiply(a, field.x)
    return [field.add(point, shift) for shift in range(q) for match in starter for point in match]
