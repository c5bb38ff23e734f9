#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The core decides the same in the native and the WebAssembly build: for
the project's case table, the fuzz corpora and generated clicks, both builds
of core_outcome must write the same bytes. On a difference the first
differing case is shown in full.
    same_outcome.py NATIVE_CORE_OUTCOME WASM_CORE_OUTCOME_JS WORK_DIR [GENERATED]"""

import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cases  # noqa: E402


def run(program, case_file, output, full=False):
    command = ([program] if not program.endswith(".js")
               else ["node", "--no-experimental-fetch", "--stack-size=4000", program])
    subprocess.run(command + [str(case_file), str(output)] + (["--full"] if full else []), check=True)
    return output.read_bytes()


def main():
    native, wasm, work = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    generated = int(sys.argv[4]) if len(sys.argv) > 4 else 3000
    work.mkdir(parents=True, exist_ok=True)
    case_file = work / "cases.all"
    count = cases.write_cases(case_file, generated)
    native_out = run(native, case_file, work / "native.digests")
    wasm_out = run(wasm, case_file, work / "wasm.digests")
    if native_out == wasm_out:
        print(f"same_outcome: {count} clicks, the native and the WebAssembly core agree byte for byte")
        return 0
    native_lines, wasm_lines = native_out.decode().splitlines(), wasm_out.decode().splitlines()
    first = next((i for i, (n, w) in enumerate(zip(native_lines, wasm_lines)) if n != w), None)
    print(f"same_outcome: the builds differ, first at case {first + 1 if first is not None else '?'}", file=sys.stderr)
    if first is not None:
        line = case_file.read_text(encoding="utf-8").splitlines()[first]
        one = work / "one.case"
        one.write_text(line + "\n", encoding="utf-8")
        full_native = run(native, one, work / "native.full", True).decode(errors="replace").splitlines()
        full_wasm = run(wasm, one, work / "wasm.full", True).decode(errors="replace").splitlines()
        print(f"  case: {line[:300]}", file=sys.stderr)
        for n, w in zip(full_native, full_wasm):
            if n != w:
                print(f"  native: {n[:300]}\n  wasm:   {w[:300]}", file=sys.stderr)
                break
    return 1


if __name__ == "__main__":
    sys.exit(main())
