#!/usr/bin/env python3
"""Reads what Orca spoke from its debug log: every "SPEECH OUTPUT: 'text'" line, numbered from 1 in
the order spoken.

    orca_speech.py after LOG N PATTERN
        Prints the number of the first utterance after the N-th that matches the regular
        expression PATTERN whole (PATTERN "=TEXT": exactly TEXT); exits 1 when none does (yet).
    orca_speech.py since LOG N
        Prints every utterance after the N-th, one a line.
"""

import re
import sys

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\{.*\})?$")


def utterances(log):
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            found = SPEECH.search(line.rstrip("\n"))
            if found:
                yield found.group(1)


def main():
    command, log, first = sys.argv[1], sys.argv[2], int(sys.argv[3])
    spoken = list(utterances(log))
    if command == "since":
        for text in spoken[first:]:
            print(text)
        return 0
    wanted = sys.argv[4]
    pattern = re.compile(re.escape(wanted[1:]) if wanted.startswith("=") else wanted)
    for number, text in enumerate(spoken[first:], start=first + 1):
        if pattern.fullmatch(text):
            print(number)
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
