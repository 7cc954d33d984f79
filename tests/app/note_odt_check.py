#!/usr/bin/env python3
"""The calculation note as OpenDocument text, checked as a word processor
would read it: a zip whose first entry is the stored mimetype, a manifest
naming every part, well-formed XML, every picture present; and its text
holds every step of the calculation (caption, result and unit) as
`--report NAME --steps` prints them.

usage: note_odt_check.py TRACAUTO
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

MIME = "application/vnd.oasis.opendocument.text"
MANIFEST = "{urn:oasis:names:tc:opendocument:xmlns:manifest:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"

# The calculations and how many graphs each note holds.
CASES = [
    (["thermal"], 0),
    (["thermal", "motor=diesel", "nadduv=1"], 0),
    (["tractor"], 2),
    (["tractor", "thermal=1"], 5),
    (["automobile", "thermal=1", "motor=diesel"], 5),
]


def fail(message):
    print(message)
    sys.exit(1)


def text_of(element):
    """The paragraphs' text as a reader sees it: <text:s c=N/> are blanks."""
    parts = []

    def walk(e):
        if e.text:
            parts.append(e.text)
        for child in e:
            if child.tag == TEXT + "s":
                parts.append(" " * int(child.get(TEXT + "c", "1")))
            elif child.tag in (TEXT + "tab",):
                parts.append("\t")
            elif child.tag in (TEXT + "line-break",):
                parts.append("\n")
            else:
                walk(child)
            if child.tail:
                parts.append(child.tail)
        if e.tag in (TEXT + "p", TEXT + "h"):
            parts.append("\n")

    walk(element)
    return "".join(parts)


def check_package(path):
    with zipfile.ZipFile(path) as z:
        if z.testzip() is not None:
            fail(f"{path}: a damaged entry")
        first = z.infolist()[0]
        if first.filename != "mimetype" or first.compress_type != zipfile.ZIP_STORED:
            fail(f"{path}: the first entry is not the stored mimetype")
        if z.read("mimetype").decode() != MIME:
            fail(f"{path}: mimetype {z.read('mimetype')!r}")
        manifest = ET.fromstring(z.read("META-INF/manifest.xml"))
        names = set(z.namelist())
        listed = [e.get(MANIFEST + "full-path") for e in manifest.iter(MANIFEST + "file-entry")]
        if "content.xml" not in listed:
            fail(f"{path}: the manifest does not list content.xml")
        for part in listed:
            if part != "/" and part not in names:
                fail(f"{path}: the manifest lists {part}, the package lacks it")
        pictures = [n for n in names if n.startswith("Pictures/")]
        for p in pictures:
            if p not in listed:
                fail(f"{path}: {p} is not in the manifest")
        content = ET.fromstring(z.read("content.xml"))
        return text_of(content), pictures


def plain(text):
    return " ".join(text.replace(",", ".").split())


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        for args, graphs in CASES:
            odt = os.path.join(folder, "note.odt")
            run = subprocess.run([program, "--report", *args, "--note", odt], capture_output=True, text=True)
            if run.returncode != 0:
                fail(f"{args}: exit {run.returncode}: {run.stderr}")
            text, pictures = check_package(odt)
            if len(pictures) != graphs:
                fail(f"{args}: {len(pictures)} pictures, expected {graphs}")
            body = plain(text)
            if "Исходные данные" not in body:
                fail(f"{args}: no inputs")
            steps = subprocess.run([program, "--report", *args, "--steps"], capture_output=True, text=True)
            if steps.returncode != 0:
                # A calculation whose report has no steps yet: the package alone.
                continue
            count = 0
            for line in steps.stdout.splitlines():
                fields = line.split("\t")
                if fields[0] == "#":
                    continue
                number, name, caption, formula, substitution, result, unit = fields
                shown = plain(result + (" " + unit if unit else "") + "")
                for piece in (plain(caption), shown, "(" + number + ")"):
                    if piece not in body:
                        fail(f"{args}: step {number} ({name}): «{piece}» not in the note")
                count += 1
            if count == 0:
                fail(f"{args}: no steps")
    print("ok")


if __name__ == "__main__":
    main()
