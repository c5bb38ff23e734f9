# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Clicks on "Berechnung" for the checks that every build decides alike: the
project's case table (tests/cases.txt), the seed corpora of the fuzz targets
and generated clicks, written as a case file (one click a line, the five
field texts separated by tabs, with \\t, \\n, \\r, \\\\ and \\xHH escaped)."""

import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2]
WORKED = ["100", "0", "0.5", "0.5", "3"]


def escaped(text):
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch in "\t\n\r" or (ch < " ") or (ch == "#" and not out):
            out.append("\\x%02x" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


def unescaped(line):
    """The five texts of a case line, as the programs read them."""
    fields = (line.split("\t") + [""] * 5)[:5]
    result = []
    for field in fields:
        data = bytearray()
        i = 0
        raw = field.encode("utf-8")
        while i < len(raw):
            c = raw[i]
            if c == 0x5C and i + 1 < len(raw):
                code = raw[i + 1]
                if code == ord("t"):
                    data += b"\t"
                elif code == ord("n"):
                    data += b"\n"
                elif code == ord("r"):
                    data += b"\r"
                elif code == ord("x") and i + 3 < len(raw):
                    data.append(int(raw[i + 2:i + 4], 16))
                    i += 2
                else:
                    data.append(code)
                i += 2
            else:
                data.append(c)
                i += 1
        result.append(data.decode("utf-8", errors="replace"))
    return result


def table_cases():
    lines = (ROOT / "tests" / "cases.txt").read_text(encoding="utf-8").splitlines()
    return [line for line in lines if line and not line.startswith("#")]


def corpus_cases():
    cases = []
    for seed in sorted((ROOT / "tests" / "fuzz" / "corpus" / "compute").iterdir()):
        texts = seed.read_bytes().decode("utf-8", errors="replace").split("\0")
        cases.append("\t".join(escaped(t) for t in (texts + [""] * 5)[:5]))
    for seed in sorted((ROOT / "tests" / "fuzz" / "corpus" / "numbers").iterdir()):
        text = seed.read_bytes().decode("utf-8", errors="replace").replace("\0", "")
        for field in range(5):
            fields = list(WORKED)
            fields[field] = text
            cases.append("\t".join(escaped(t) for t in fields))
    return cases


def number_text(rng, digits=25, exponent=True):
    text = rng.choice(["", "", "", "-", "+"])
    text += "".join(rng.choice("0123456789") for _ in range(rng.randint(0, digits)))
    if rng.random() < 0.5:
        text += "." + "".join(rng.choice("0123456789") for _ in range(rng.randint(0, digits)))
    if exponent and rng.random() < 0.3:
        text += rng.choice("eE") + rng.choice(["", "-", "+"]) + str(rng.randint(0, 400))
    return text


def noisy(rng, text):
    """What a hand might do to a number: blanks, a comma, letters after it."""
    roll = rng.random()
    if roll < 0.1 and text:
        at = rng.randint(0, len(text))
        text = text[:at] + rng.choice([" ", "  ", "\t", "\n"]) + text[at:]
    elif roll < 0.15:
        text = text.replace(".", ",")
    elif roll < 0.2:
        text += rng.choice(["abc", "%", " Teilchen", "ü", "\u00a0", "\uff11"])
    elif roll < 0.23:
        text = rng.choice(["", " ", "abc", "nan", "inf", "1e999", "-1e999", "&H10", "9" * rng.randint(40, 400)])
    return text


def generated_cases(count, seed=2026):
    rng = random.Random(seed)
    cases = []
    for _ in range(count):
        a = rng.choice([str(rng.randint(0, 2000)), str(rng.randint(-40000, 40000)), number_text(rng, 6)])
        b = rng.choice(["0", "0", str(rng.randint(0, 2000)), number_text(rng, 8)])
        k1 = rng.choice(["0." + str(rng.randint(0, 999)), str(rng.random()), number_text(rng, 4), str(rng.randint(0, 9))])
        k2 = rng.choice(["0." + str(rng.randint(0, 999)), str(rng.random()), number_text(rng, 4), "0"])
        roll = rng.random()
        if roll < 0.7:
            z = str(rng.randint(1, 300))
        elif roll < 0.75:
            z = rng.choice(["10000", "1e4", "10 000", "9999"])
        elif roll < 0.82:
            z = str(rng.randint(300, 3000))
        else:
            z = number_text(rng, 5)
        fields = [noisy(rng, t) for t in (a, b, k1, k2, z)]
        cases.append("\t".join(escaped(t) for t in fields))
    return cases


def write_cases(path, generated=3000):
    cases = table_cases() + corpus_cases() + generated_cases(generated)
    pathlib.Path(path).write_text("\n".join(cases) + "\n", encoding="utf-8")
    return len(cases)
