#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's fit of a reaction's k1 and k2 held against SciPy's
least_squares: the same model of mass action (a turn that would take more
than there is or carry Q past K_c refused), the same measured amounts (made
by the model, read to a thousandth of a mol with an error of up to two
thousandths), log10 k1 and log10 k2 bounded to [-6, 3], SciPy started from
several points. The program's sum of squares may be at most 0.5 % above
SciPy's best.

    reaction_fit_against_scipy.py build/tests/reaction_fit_peer"""

import math
import random
import subprocess
import sys

import numpy
from scipy.optimize import least_squares

PEER = sys.argv[1]


def run(left, right, start, volume, k1, k2, turns):
    """Each species' amount after each turn, or None where a turn is
    refused."""
    n = list(start)
    nu = [-c for c in left] + list(right)
    kc = k1 / k2
    amounts = [list(n)]

    def side(coefficients, offset, amounts_now):
        p = 1.0
        for i, c in enumerate(coefficients):
            for _ in range(c):
                p *= amounts_now[offset + i] / volume
        return p

    def quotient(amounts_now):
        below = side(left, 0, amounts_now)
        above = side(right, len(left), amounts_now)
        return math.inf if below == 0 else above / below

    for _ in range(turns):
        forward = k1 * volume * side(left, 0, n)
        back = k2 * volume * side(right, len(left), n)
        change = forward - back
        new = [n[i] + nu[i] * change for i in range(len(n))]
        for i, x in enumerate(new):
            if x < 0:
                if x < -1e-12 * max(1.0, n[i]):
                    return None
                new[i] = 0.0
        if change != 0:
            before, after = quotient(n), quotient(new)
            if (change > 0 and before < kc and after > kc * (1 + 1e-9)) or \
                    (change < 0 and before > kc and after < kc * (1 - 1e-9)):
                return None
        n = new
        amounts.append(list(n))
    return amounts


def residuals(exponents, case, values):
    left, right, start, volume = case
    amounts = run(left, right, start, volume, 10 ** exponents[0], 10 ** exponents[1], values[-1][0])
    if amounts is None:
        return numpy.full(len(values), 1e6)
    return numpy.array([amounts[turn][species] - amount for turn, species, amount in values])


CASES = [
    # equation, (left, right), start, volume, k1, k2
    ("Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser", ([1, 1], [1, 1]), [1.0, 1.0, 0.0, 0.0], 1.0, 0.08, 0.02),
    ("2 A + B ⇌ 3 C + D", ([2, 1], [3, 1]), [2.0, 1.0, 0.2, 0.1], 5.0, 0.4, 0.03),
]


def main():
    generator = random.Random(20270104)
    worst = 0.0
    for equation, (left, right), start, volume, k1, k2 in CASES:
        amounts = run(left, right, start, volume, k1, k2, 40)
        values = [(turn, species, round(amounts[turn][species], 3) + generator.randint(-2, 2) / 1000)
                  for turn in range(4, 41, 4) for species in range(len(start))]
        text = "".join(f"{t} {s} {a!r}\n" for t, s, a in values)
        done = subprocess.run([PEER, equation, str(volume)] + [str(x) for x in start], input=text,
                              capture_output=True, text=True, check=True)
        ours_k = [float(x) for x in done.stdout.split()]
        case = (left, right, start, volume)
        ours = float(numpy.sum(residuals([math.log10(k) for k in ours_k], case, values) ** 2))
        best = None
        for e1 in (-3.0, -1.0, 0.0):
            for e2 in (-3.0, -1.0, 0.0):
                found = least_squares(residuals, (e1, e2), bounds=([-6.0, -6.0], [3.0, 3.0]), args=(case, values),
                                      xtol=1e-12, ftol=1e-12, gtol=1e-12)
                total = float(numpy.sum(found.fun ** 2))
                if best is None or total < best[0]:
                    best = (total, 10 ** found.x)
        above = (ours - best[0]) / best[0] if best[0] > 0 else 0.0
        worst = max(worst, above)
        print(f"{equation}: program k1 = {ours_k[0]:.6g}, k2 = {ours_k[1]:.6g}, sum of squares {ours:.6g}; "
              f"SciPy k1 = {best[1][0]:.6g}, k2 = {best[1][1]:.6g}, sum of squares {best[0]:.6g}; "
              f"{100 * above:+.4f} %")
        if above > 0.005:
            sys.exit("the program's fit is more than 0.5 % worse than SciPy's")
    print(f"at most {100 * worst:+.4f} % against SciPy")


if __name__ == "__main__":
    main()
