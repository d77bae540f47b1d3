#!/usr/bin/env python3
"""Reads the program's settings file as plain INI text: "[Section]" lines, then "key=value" lines.
Values are UTF-8; one in double quotes, and backslash escapes, are read as Qt writes them.

    settings.py get FILE SECTION KEY
        Prints the value. Exits 1 when the file has no such value.
    settings.py dump FILE
        Prints every value as "Section/key=value", sorted, one per line, and every section that
        holds no value as "[Section]": the content of the file without its layout.
    settings.py replace FILE OUT LINE NEW
        Writes FILE to OUT with its one line LINE replaced by NEW, both given as bytes with
        Python's escapes (\\x00 for a NUL byte, \\\\ for a backslash). Exits 1 when FILE does
        not hold LINE exactly once.
"""

import codecs
import sys

ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
           "0": "\0", "\\": "\\", '"': '"', "'": "'", "?": "?", ";": ";", ",": ","}


def unescape(raw):
    text = raw.strip()
    quoted = len(text) >= 2 and text[0] == '"' and text[-1] == '"'
    if quoted:
        text = text[1:-1]
    out = []
    i = 0
    while i < len(text):
        ch = text[i]
        if ch == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            if nxt == "x":
                j = i + 2
                while j < len(text) and j < i + 6 and text[j] in "0123456789abcdefABCDEF":
                    j += 1
                out.append(chr(int(text[i + 2 : j], 16)))
                i = j
                continue
            out.append(ESCAPES.get(nxt, nxt))
            i += 2
            continue
        out.append(ch)
        i += 1
    return "".join(out)


def read(path):
    """{section: {key: value}}, sections in the order of the file."""
    sections = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            stripped = line.strip()
            if not stripped or stripped[0] in ";#":
                continue
            if stripped.startswith("[") and stripped.endswith("]"):
                current = sections.setdefault(stripped[1:-1], {})
                continue
            if current is None or "=" not in line:
                continue
            key, value = line.split("=", 1)
            current[key.strip()] = unescape(value)
    return sections


def main(argv):
    if len(argv) == 5 and argv[1] == "get":
        values = read(argv[2]).get(argv[3], {})
        if argv[4] not in values:
            return 1
        print(values[argv[4]])
        return 0
    if len(argv) == 3 and argv[1] == "dump":
        lines = []
        for section, values in read(argv[2]).items():
            lines += [f"{section}/{key}={value}" for key, value in values.items()]
            if not values:
                lines.append(f"[{section}]")
        print("\n".join(sorted(lines)))
        return 0
    if len(argv) == 6 and argv[1] == "replace":
        with open(argv[2], "rb") as f:
            lines = f.read().split(b"\n")
        line, new = (codecs.escape_decode(arg.encode())[0] for arg in argv[4:6])
        if lines.count(line) != 1:
            print(f"{argv[2]} holds {argv[4]!r} {lines.count(line)} times", file=sys.stderr)
            return 1
        lines[lines.index(line)] = new
        with open(argv[3], "wb") as f:
            f.write(b"\n".join(lines))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
