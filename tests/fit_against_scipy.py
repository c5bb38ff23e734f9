#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's fit held against SciPy's least_squares: the same
recurrence, the same measured values (made by the model under each rule,
with and without a disturbance, each read to a millilitre), k1 and k2
bounded to [0, 1], SciPy started from several points. The program's sum of
squares may be at most 0.5 % above SciPy's best.

    fit_against_scipy.py build/tests/fit_peer"""

import random
import subprocess
import sys

import numpy
from scipy.optimize import least_squares

PEER = sys.argv[1]


def run(a, b, k1, k2, turns, at_once, disturbance=None):
    """The model's counts after each turn, with the simulation's arithmetic
    and grouping; a disturbance (turn, change of A, change of B) after its
    turn."""
    counts = [(a, b)]
    for turn in range(turns):
        if disturbance and disturbance[0] == turn:
            a, b = a + disturbance[1], b + disturbance[2]
        a_to_b = k1 * a
        if at_once:
            b_to_a = k2 * b
            a, b = (a - a_to_b) + b_to_a, (b + a_to_b) - b_to_a
        else:
            b = b + a_to_b
            b_to_a = k2 * b
            b = b - b_to_a
            a = (a - a_to_b) + b_to_a
        counts.append((a, b))
    return counts


def measured(k1, k2, at_once, disturbance, generator):
    """Every second turn of 30, A and B read off to a millilitre with an
    error of up to one either way."""
    values = []
    for turn, (a, b) in enumerate(run(100.0, 0.0, k1, k2, 30, at_once, disturbance)):
        if turn % 2 == 0:
            error = (0.0, 0.0) if turn == 0 else (generator.randint(-1, 1), generator.randint(-1, 1))
            values.append((turn, round(a) + error[0], round(b) + error[1]))
    return values


def squares(k, values, at_once, disturbance):
    counts = run(values[0][1], values[0][2], k[0], k[1], values[-1][0], at_once, disturbance)
    return numpy.array([model - value for turn, a, b in values[1:] for model, value in
                        ((counts[turn][0], a), (counts[turn][1], b))])


def main():
    generator = random.Random(20260102)
    worst = 0.0
    for at_once in (False, True):
        for disturbance in (None, (12, 0.0, 40.0)):
            values = measured(0.3, 0.1, at_once, disturbance, generator)
            text = "".join(f"{t};{a};{b}\n" for t, a, b in values)
            arguments = [PEER, "gleichzeitig" if at_once else "nacheinander"]
            if disturbance:
                arguments.append(f"s={disturbance[0]}__{disturbance[2]:g}__")
            done = subprocess.run(arguments, input=text, capture_output=True, text=True, check=True)
            k1, k2 = (float(x) for x in done.stdout.split())
            ours = float(numpy.sum(squares((k1, k2), values, at_once, disturbance) ** 2))
            best = None
            for start in ((0.5, 0.5), (0.1, 0.9), (0.9, 0.1), (0.2, 0.2), (0.8, 0.8)):
                found = least_squares(squares, start, bounds=([0.0, 0.0], [1.0, 1.0]),
                                      args=(values, at_once, disturbance), xtol=1e-12, ftol=1e-12, gtol=1e-12)
                total = float(numpy.sum(found.fun ** 2))
                if best is None or total < best[0]:
                    best = (total, found.x)
            above = (ours - best[0]) / best[0] if best[0] > 0 else 0.0
            worst = max(worst, above)
            print(f"{'gleichzeitig' if at_once else 'nacheinander'}, "
                  f"{'a disturbance' if disturbance else 'undisturbed'}: program k1 = {k1:.6f}, k2 = {k2:.6f}, "
                  f"sum of squares {ours:.6f}; SciPy k1 = {best[1][0]:.6f}, k2 = {best[1][1]:.6f}, "
                  f"sum of squares {best[0]:.6f}; {100 * above:+.4f} %")
            if above > 0.005:
                sys.exit("the program's fit is more than 0.5 % worse than SciPy's")
    print(f"at most {100 * worst:+.4f} % against SciPy")


if __name__ == "__main__":
    main()
