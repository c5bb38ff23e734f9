#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks an SPDX 2.2 tag-value document made by release-manifest.sh against
the rules of SPDX 2.2 that matter for it, as no SPDX validator is
packaged for Debian 12: the required fields of the document, its packages
and files; unique, well-formed SPDX identifiers and relationships that name
them; every licence expression against the SPDX licence list (Debian's
python3-license-expression); each package verification code, recomputed
from its files; and each release file's SHA-256 against the file itself and
SHA256SUMS.
    check-sbom.py FOLDER/dornavel-VERSION-KIND.spdx
"""
import hashlib
import pathlib
import re
import sys

from license_expression import get_spdx_licensing

RELATIONSHIPS = {"DESCRIBES", "CONTAINS", "DEPENDS_ON"}
IDENTIFIER = re.compile(r"SPDXRef-[A-Za-z0-9.-]+\Z")
SPECIAL = {"NOASSERTION", "NONE"}


def read_tags(path):
    """The document's (tag, value) pairs; a <text> value may span lines."""
    pairs, lines = [], iter(path.read_text(encoding="utf-8").splitlines())
    for number, line in enumerate(lines, 1):
        if not line.strip():
            continue
        tag, colon, value = line.partition(": ")
        if not colon:
            raise SystemExit(f"{path}:{number}: not a 'Tag: value' line: {line!r}")
        while value.startswith("<text>") and "</text>" not in value:
            value += "\n" + next(lines)
        pairs.append((tag, value))
    return pairs


def main(path):
    path = pathlib.Path(path)
    folder = path.parent
    errors = []
    licensing = get_spdx_licensing()
    pairs = read_tags(path)
    header = dict(pairs[:8])

    for tag, wanted in (("SPDXVersion", "SPDX-2.2"), ("DataLicense", "CC0-1.0"), ("SPDXID", "SPDXRef-DOCUMENT")):
        if header.get(tag) != wanted:
            errors.append(f"document: {tag} must be {wanted}")
    for tag in ("DocumentName", "DocumentNamespace", "Creator", "Created"):
        if tag not in header:
            errors.append(f"document: no {tag}")
    if not re.fullmatch(r"https?://[^#\s]+", header.get("DocumentNamespace", "")):
        errors.append("document: DocumentNamespace must be a URI without '#'")
    if not re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ", header.get("Created", "")):
        errors.append("document: Created must be YYYY-MM-DDThh:mm:ssZ")

    # Sections: the document's own fields, then each package and each file.
    sections, current = [], None
    for tag, value in pairs:
        if tag in ("PackageName", "FileName"):
            current = {"kind": tag, "fields": {}, "licences": [], "files": []}
            sections.append(current)
            if tag == "FileName" and packages(sections):
                packages(sections)[-1]["files"].append(current)
        if current is not None and tag != "Relationship":
            current["fields"].setdefault(tag, value)
            if tag in ("PackageLicenseInfoFromFiles", "LicenseInfoInFile"):
                current["licences"].append(value)

    required = {
        "PackageName": ["SPDXID", "PackageDownloadLocation", "FilesAnalyzed", "PackageLicenseConcluded",
                        "PackageLicenseDeclared", "PackageCopyrightText"],
        "FileName": ["SPDXID", "FileChecksum", "LicenseConcluded", "LicenseInfoInFile", "FileCopyrightText"],
    }
    identifiers = {"SPDXRef-DOCUMENT"}
    for section in sections:
        fields, name = section["fields"], section["fields"][section["kind"]]
        for tag in required[section["kind"]]:
            if tag not in fields:
                errors.append(f"{name}: no {tag}")
        identifier = fields.get("SPDXID", "")
        if not IDENTIFIER.match(identifier) or identifier in identifiers:
            errors.append(f"{name}: SPDXID {identifier!r} is malformed or not unique")
        identifiers.add(identifier)
        for tag in ("PackageLicenseConcluded", "PackageLicenseDeclared", "LicenseConcluded"):
            if tag in fields:
                section["licences"].append(fields[tag])
        for expression in section["licences"]:
            if expression not in SPECIAL and licensing.validate(expression).errors:
                errors.append(f"{name}: licence {expression!r}: {licensing.validate(expression).errors}")
        if section["kind"] == "PackageName":
            check_package(section, folder, errors)

    for tag, value in pairs:
        if tag == "Relationship":
            parts = value.split()
            if len(parts) != 3 or parts[1] not in RELATIONSHIPS or not {parts[0], parts[2]} <= identifiers:
                errors.append(f"relationship {value!r} names an unknown element or kind")
    if not any(tag == "Relationship" and value.startswith("SPDXRef-DOCUMENT DESCRIBES ") for tag, value in pairs):
        errors.append("document: describes nothing")

    for error in errors:
        print(f"check-sbom: {path.name}: {error}", file=sys.stderr)
    if errors:
        return 1
    print(f"check-sbom: {path.name}: {len(sections)} packages and files, no error")
    return 0


def packages(sections):
    return [section for section in sections if section["kind"] == "PackageName"]


def check_package(section, folder, errors):
    fields, name = section["fields"], section["fields"]["PackageName"]
    if fields.get("FilesAnalyzed") == "true":
        sha1s = sorted(file["fields"].get("FileChecksum", "").removeprefix("SHA1: ") for file in section["files"])
        code = hashlib.sha1("".join(sha1s).encode()).hexdigest()
        if fields.get("PackageVerificationCode") != code:
            errors.append(f"{name}: PackageVerificationCode is not {code}")
    if "PackageFileName" in fields:
        release = folder / fields["PackageFileName"]
        digest = hashlib.sha256(release.read_bytes()).hexdigest() if release.is_file() else "missing"
        if fields.get("PackageChecksum") != f"SHA256: {digest}":
            errors.append(f"{name}: PackageChecksum does not match the file ({digest})")
        sums = (folder / "SHA256SUMS").read_text().split("\n")
        if f"{digest}  {fields['PackageFileName']}" not in sums:
            errors.append(f"{name}: not in SHA256SUMS with {digest}")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
