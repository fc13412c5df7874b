"""CNF formulas for the SAT solver `cadical`, and running it."""

import os
import subprocess
import tempfile


class Formula:
    def __init__(self):
        self.variables = 0
        self.clauses = []

    def new(self):
        self.variables += 1
        return self.variables

    def add(self, *literals):
        self.clauses.append(literals)

    def at_most(self, literals, bound):
        """Sequential counter; a literal listed twice counts twice."""
        if len(literals) <= bound:
            return
        if bound == 0:
            for literal in literals:
                self.add(-literal)
            return
        previous = None
        for index, literal in enumerate(literals):
            counter = [self.new() for _ in range(bound)]
            self.add(-literal, counter[0])
            if previous:
                for j in range(bound):
                    self.add(-previous[j], counter[j])
                for j in range(1, bound):
                    self.add(-literal, -previous[j - 1], counter[j])
                self.add(-literal, -previous[bound - 1])
            previous = counter

    def exactly_one(self, literals):
        self.add(*literals)
        self.at_most(literals, 1)

    def dimacs(self):
        lines = ["p cnf %d %d" % (self.variables, len(self.clauses))]
        lines.extend(" ".join(map(str, clause)) + " 0" for clause in self.clauses)
        return "\n".join(lines) + "\n"


def satisfy(formula, seconds):
    """The set of variables true in a model; False when there is none, None
    when the solver could not tell in time."""
    handle, path = tempfile.mkstemp(suffix=".cnf")
    try:
        with os.fdopen(handle, "w") as file:
            file.write(formula.dimacs())
        run = subprocess.run(["cadical", "-q", "-t", str(max(1, int(seconds))), path], capture_output=True, text=True)
    finally:
        os.remove(path)
    if run.returncode == 20:
        return False
    if run.returncode != 10:
        return None
    true_variables = set()
    for line in run.stdout.splitlines():
        if line.startswith("v "):
            true_variables.update(int(word) for word in line.split()[1:] if int(word) > 0)
    return true_variables
