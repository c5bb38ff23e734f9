#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tables the program copies, read by LibreOffice Calc as it reads a
pasted HTML table, under a German and an English locale: every number is
a number there, with the value shown, and every word stays text.
Usage: spreadsheet_paste.py COPIED_TABLES WORK_FOLDER"""
import pathlib
import re
import subprocess
import sys
import tempfile

copied_tables, work = sys.argv[1], pathlib.Path(sys.argv[2])
work.mkdir(parents=True, exist_ok=True)
tables = [work / "liste.html", work / "messreihe.html"]
subprocess.run([copied_tables, *map(str, tables)], check=True)



def shown(table):
    """The cells as the program wrote them: German text, a number as its
    value in the spreadsheet's sense."""
    rows = []
    for row in re.findall(r"<tr>(.*?)</tr>", table.read_text(encoding="utf-8")):
        rows.append([float(text.replace(",", ".")) if re.fullmatch(r"-?\d+(,\d+)?(e[+-]?\d+)?", text) else text
                     for text in re.findall(r"<t[dh][^>]*>(.*?)</t[dh]>", row)])
    return rows


def cells(fods):
    text = fods.read_text(encoding="utf-8")
    rows = []
    for row in re.findall(r"<table:table-row[^>]*>(.*?)</table:table-row>", text, re.S):
        found = []
        for attributes, content in re.findall(r"<table:table-cell([^>]*?)(?:/>|>(.*?)</table:table-cell>)", row, re.S):
            repeated = re.search(r'table:number-columns-repeated="(\d+)"', attributes)
            if 'office:value-type="float"' in attributes:
                value = float(re.search(r'office:value="([^"]+)"', attributes).group(1))
            elif content:
                value = re.sub(r"<[^>]+>", "", content).strip()
            else:
                continue
            found.extend([value] * (int(repeated.group(1)) if repeated else 1))
        if found:
            rows.append(found)
    return rows


failed = 0
for language in ("de_DE.UTF-8", "en_US.UTF-8"):
    with tempfile.TemporaryDirectory() as profile:
        out = work / language
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless", "--infilter=HTML (StarCalc)",
                        "--convert-to", "fods", "--outdir", str(out), *map(str, tables)],
                       env={"PATH": "/usr/bin:/bin", "HOME": profile, "LANG": language, "LC_ALL": language},
                       check=True, capture_output=True, timeout=300)
    for table in tables:
        read = cells(out / f"{table.stem}.fods")
        expected = shown(table)
        # k1 of the first row, written "0,1": a number in every locale.
        assert table.stem != "messreihe" or expected[1][3] == 0.1
        ok = read == expected
        failed += not ok
        print(f"spreadsheet ({language}, {table.stem}): {'as numbers' if ok else f'read {read}, expected {expected}'}")
print(f"{4 - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
