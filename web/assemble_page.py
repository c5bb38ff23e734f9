#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the page together into one self-contained file: the template with
the window's texts (escaped for HTML), the style sheet, the core
(gzip-compressed) and the page's JavaScript modules, inlined. The modules are joined into one: their
one-line imports of each other are dropped, their exports become plain
declarations, and terser shortens the whole. The Content-Security-Policy allows exactly these inline
script and style blocks, by their SHA-256, and nothing from elsewhere. The
same inputs give the same bytes.

    assemble_page.py --template T --style CSS --core CORE_JS --wasm CORE_WASM
                     --qr-reader READER_JS --qr-reader-wasm READER_WASM --texts JSON
                     --icon SVG --gpl TEXT --lgpl TEXT --values KEY=VALUE... --terser TERSER --zopfli ZOPFLI
                     --output HTML
                     MODULE.js...   (dependencies first, the entry last)"""

import argparse
import base64
import gzip
import hashlib
import html
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

IMPORT = re.compile(r"^import\s*\{[^}]*\}\s*from\s*\"\./[a-z_]+\.js\";\s*$")
EXPORT = re.compile(r"^export\s+(?=(class|function|const|let|async function)\b)")


def joined_modules(paths):
    """The modules joined, without their lines of comment and their
    indentation, which the page need not carry; a module's text that spans
    lines (a template literal) would change, so none may."""
    parts = []
    for path in paths:
        lines = []
        for number, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
            if line.count("`") % 2:
                sys.exit(f"{path}:{number}: a template literal spans lines")
            line = line.strip()
            if not line or line.startswith("//"):
                continue
            if line.startswith("import"):
                if not IMPORT.match(line):
                    sys.exit(f"{path}:{number}: imports are one line each, from a module of the page")
                continue
            if line.startswith("export") and not EXPORT.match(line):
                sys.exit(f"{path}:{number}: only declarations are exported")
            lines.append(EXPORT.sub("", line))
        parts.append("\n".join(lines).strip("\n"))
    return "\n\n".join(parts)


def minified(script, terser, module=True):
    """The joined modules as Debian's terser shortens them: a third fewer
    bytes, the same behaviour. Its modules are Debian's, which a Node.js from
    elsewhere finds only by NODE_PATH. A classic script (emscripten's loader,
    whose own minifier keeps its long local names) keeps its top-level
    names, which the page calls."""
    environment = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    done = subprocess.run([terser] + (["--module"] if module else []) + ["--compress", "--mangle"], input=script,
                          capture_output=True, text=True, encoding="utf-8", env=environment)
    if done.returncode != 0 or not done.stdout.strip():
        sys.exit(f"terser failed: {done.stderr.strip()}")
    return done.stdout.strip()


def compact_style(text):
    """The style sheet without its comments, indentation, line breaks and
    the blank after a property's colon, which the page need not carry."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    compact = ""
    for line in (line.strip() for line in text.splitlines()):
        if not line:
            continue
        line = re.sub(r"^((?:--)?-?[a-z][a-z0-9-]*): ", r"\1:", line)
        if line.endswith(" {"):
            line = line[:-2] + "{"
        compact += ("" if not compact or compact[-1] in "{};," else " ") + line
    return compact


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


def inline(text, closing):
    if closing in text.lower():
        sys.exit(f"an inlined block holds '{closing}'")
    return text


def packed(data, zopfli):
    """The data gzip-compressed by Debian's zopfli, a twentieth smaller than
    zlib's best and read by the same inflater; its header has no time or
    name, so the same data give the same bytes."""
    with tempfile.NamedTemporaryFile() as raw:
        raw.write(data)
        raw.flush()
        done = subprocess.run([zopfli, "--gzip", "--i15", "-c", raw.name], capture_output=True)
    if done.returncode != 0 or gzip.decompress(done.stdout) != data:
        sys.exit(f"zopfli failed: {done.stderr.decode(errors='replace').strip()}")
    return as_text(done.stdout)


# The values of seven bits that a block's character may not be: NUL and CR,
# which the HTML parser changes, DEL, and those the template's escaping would.
FORBIDDEN = (0, 13, 34, 38, 39, 60, 62, 127)


def as_text(data):
    """The bytes as text that the page carries in a script element: their
    count, a space, then seven bits a character. Seven bits that may not
    stand alone go with the next seven into one character from U+0100 on
    (two bytes in UTF-8), so the text is about 8/7 of the data where base64
    is 4/3."""
    bits = "".join(f"{byte:08b}" for byte in data)
    bits += "0" * (-len(bits) % 7)
    values = [int(bits[i:i + 7], 2) for i in range(0, len(bits), 7)]
    out = []
    i = 0
    while i < len(values):
        value = values[i]
        if value in FORBIDDEN:
            after = values[i + 1] if i + 1 < len(values) else 0
            out.append(chr(0x100 + FORBIDDEN.index(value) * 128 + after))
            i += 2
        else:
            out.append(chr(value))
            i += 1
    return f"{len(data)} " + "".join(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--core", required=True)
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--qr-reader", required=True)
    parser.add_argument("--qr-reader-wasm", required=True)
    parser.add_argument("--texts", required=True)
    parser.add_argument("--icon", required=True)
    parser.add_argument("--gpl", required=True)
    parser.add_argument("--lgpl", required=True)
    parser.add_argument("--values", nargs="*", default=[])
    parser.add_argument("--terser", required=True)
    parser.add_argument("--zopfli", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("modules", nargs="+")
    options = parser.parse_args()

    style = inline(compact_style(pathlib.Path(options.style).read_text(encoding="utf-8")), "</style")
    core = inline(minified(pathlib.Path(options.core).read_text(encoding="utf-8"), options.terser, False), "</script")
    qr_reader = inline(minified(pathlib.Path(options.qr_reader).read_text(encoding="utf-8"), options.terser, False),
                       "</script")
    page = inline(minified(joined_modules(options.modules), options.terser), "</script")
    svg = pathlib.Path(options.icon).read_text(encoding="utf-8")
    svg = re.sub(r"<\?xml[^>]*\?>|<!--.*?-->", "", svg, flags=re.S)
    svg = " ".join(svg.split())

    texts = json.loads(pathlib.Path(options.texts).read_text(encoding="utf-8"))
    for value in options.values:
        key, _, text = value.partition("=")
        texts[key] = text
    # The core gzip-compressed: less than half as much for the page to carry.
    texts["core_wasm"] = packed(pathlib.Path(options.wasm).read_bytes(), options.zopfli)
    # The QR reader the same way, unpacked only when the camera starts.
    texts["qr_reader_wasm"] = packed(pathlib.Path(options.qr_reader_wasm).read_bytes(), options.zopfli)
    # The licences' long English texts too, unpacked when they are shown.
    texts["gpl_packed"] = packed(pathlib.Path(options.gpl).read_text(encoding="utf-8").strip("\n").encode("utf-8"),
                                 options.zopfli)
    texts["lgpl_packed"] = packed(pathlib.Path(options.lgpl).read_text(encoding="utf-8").strip("\n").encode("utf-8"),
                                  options.zopfli)
    texts["icon_data_url"] = "data:image/svg+xml;base64," + base64.b64encode(svg.encode("utf-8")).decode("ascii")
    texts["content_security_policy"] = "; ".join([
        "default-src 'none'",
        f"script-src {digest(core)} {digest(qr_reader)} {digest(page)} 'wasm-unsafe-eval'",
        f"style-src {digest(style)}",
        "img-src 'self' data: blob:",
        "manifest-src 'self'",
        "worker-src 'self'",
        "base-uri 'none'",
        "form-action 'none'",
    ])

    template = pathlib.Path(options.template).read_text(encoding="utf-8")
    # The texts the page alone says, each where its script finds it.
    template = template.replace("{{seitentexte}}", "".join(
        f'<template id="text_{key[6:]}">{{{{{key}}}}}</template>' for key in texts if key.startswith("seite:")))
    # The template's own comment about its placeholders stays out of the page.
    template = re.sub(r"<!-- The page around the core\..*?-->\n", "", template, flags=re.S)

    def filled(match):
        key = match.group(1)
        if key not in texts:
            sys.exit(f"the template asks for '{key}', which nothing gives")
        return html.escape(texts[key], quote=True)

    page_html = re.sub(r"\{\{([a-z_0-9:A-Z]+)\}\}", filled, template.replace("{{style}}", "\0style\0")
                       .replace("{{core_script}}", "\0core\0").replace("{{qr_reader_script}}", "\0qr\0")
                       .replace("{{page_script}}", "\0page\0"))
    page_html = (page_html.replace("\0style\0", style).replace("\0core\0", core).replace("\0qr\0", qr_reader)
                 .replace("\0page\0", page))
    pathlib.Path(options.output).write_bytes(page_html.encode("utf-8"))


if __name__ == "__main__":
    main()
