#!/usr/bin/env python3
"""Finds the program's sounds in a recording of the sound server's null sink (raw, signed 16-bit
little-endian, mono, 11025 frames a second, as `parec --raw --format=s16le --channels=1
--rate=11025` writes it). The recording's length is the clock: a script notes the recording's
frame count at each of its actions.

    sound_check.py frames RECORDING
        Prints the number of frames recorded so far.
    sound_check.py settled RECORDING FROM
        Exits 0 when something was heard after frame FROM and the last 100 ms are silent.
    sound_check.py quiet RECORDING
        Exits 0 when the last 300 ms are silent.
    sound_check.py check RECORDING SOUNDS EVENTS
        SOUNDS is the folder of the program's wave files. EVENTS has one line "FRAME KIND" per
        action of the script, in the order of the recording; each action owns the recording from
        its frame to the next action's frame. Every sound heard is named by the wave it matches
        best ("invalid" Lowbatt.wav, "line" WHOOSH.WAV, "clap" CLAP.WAV), and each KIND says what
        its stretch must hold:
          invalid     one invalid-move sound, starting within 1.5 s of the action
          line        one removed-line sound
          lines       one or more removed-line sounds, nothing else
          clap        one clap, heard for its whole length
          quiet       nothing
        Prints every sound heard with its place, and exits 1 with the reasons when a stretch
        holds anything else.
"""

import os
import struct
import sys
import wave

RATE = 11025
THRESHOLD = 24  # anything louder is sound, so that quiet fades still count
GAP = RATE * 60 // 1000  # silence that parts two sounds: more than any pause inside our sounds
SOUNDS = {"invalid": "Lowbatt.wav", "line": "WHOOSH.WAV", "clap": "CLAP.WAV"}
BLOCK = RATE * 5 // 1000  # sounds are compared by their loudness in blocks of 5 ms
SHIFT = 4  # blocks that the loudness curves may be out of step


def recorded(path, start=0):
    with open(path, "rb") as f:
        f.seek(2 * start)
        data = f.read()
    count = len(data) // 2
    return list(struct.unpack(f"<{count}h", data[: 2 * count]))


def load_wave(path):
    with wave.open(path) as w:
        raw = w.readframes(w.getnframes())
        if w.getsampwidth() == 1:
            return [(b - 128) * 256 for b in raw]
        return list(struct.unpack(f"<{len(raw) // 2}h", raw))


def stretches(samples):
    """(first, end) of each sound: loud frames parted by less than GAP of silence."""
    found = []
    for i, s in enumerate(samples):
        if abs(s) > THRESHOLD:
            if found and i - found[-1][1] < GAP:
                found[-1][1] = i + 1
            else:
                found.append([i, i + 1])
    return [tuple(f) for f in found]


def likeness(a, b):
    """The correlation of two curves of the same length, from -1 to 1."""
    mean_a, mean_b = sum(a) / len(a), sum(b) / len(b)
    a = [x - mean_a for x in a]
    b = [y - mean_b for y in b]
    dot = sum(x * y for x, y in zip(a, b))
    norm = (sum(x * x for x in a) * sum(y * y for y in b)) ** 0.5
    return dot / norm if norm else 0.0


def loudness(samples):
    """The root mean square of each block: what a sound keeps through resampling and filters."""
    return [
        (sum(s * s for s in samples[i : i + BLOCK]) / BLOCK) ** 0.5
        for i in range(0, len(samples) - BLOCK + 1, BLOCK)
    ]


def name_of(samples, first, end, templates):
    """The program's sound whose loudness over time the sound heard follows best, and how well.
    A sound may have been stopped early by the next one, so only the part heard is compared; it
    is never longer than the sound."""
    heard = loudness(samples[max(first - SHIFT * BLOCK, 0) : end + SHIFT * BLOCK])
    best = ("?", 0.0)
    for name, curve in templates.items():
        if (end - first) // BLOCK > len(curve) + SHIFT:
            continue
        length = min(len(curve), (end - first) // BLOCK)
        for shift in range(0, 2 * SHIFT + 1):
            part = heard[shift : shift + length]
            if len(part) == length and length > 0:
                score = likeness(curve[:length], part)
                if score > best[1]:
                    best = (name, score)
    return best


def audible(template):
    loud = [i for i, s in enumerate(template) if abs(s) > THRESHOLD]
    return loud[0], loud[-1] + 1


def check(recording, folder, events_path):
    samples = recorded(recording)
    templates = {}
    lengths = {}
    for name, file in SOUNDS.items():
        template = load_wave(os.path.join(folder, file))
        onset, end = audible(template)
        templates[name] = loudness(template[onset:end])
        lengths[name] = end - onset
    events = []
    with open(events_path) as f:
        for line in f:
            if line.strip():
                frame, kind = line.split()
                events.append((int(frame), kind))
    heard = []
    for first, end in stretches(samples):
        name, score = name_of(samples, first, end, templates)
        heard.append((first, end, name if score >= 0.6 else "?"))
        print(f"{first / RATE:8.3f} s  {(end - first) * 1000 // RATE:5d} ms  {name} ({score:.2f})")
    problems = []
    if not events:
        problems.append("no actions")
    before = [h for h in heard if events and h[0] < events[0][0]]
    if before:
        problems.append(f"{len(before)} sounds before the first action")
    for i, (frame, kind) in enumerate(events):
        until = events[i + 1][0] if i + 1 < len(events) else len(samples)
        mine = [h for h in heard if frame <= h[0] < until]
        names = [h[2] for h in mine]
        where = f"action {i + 1} ({kind} at {frame / RATE:.3f} s)"
        if kind == "quiet":
            ok = not mine
        elif kind == "lines":
            ok = bool(mine) and all(n == "line" for n in names)
        elif kind in ("invalid", "line", "clap"):
            ok = names == [kind]
        else:
            problems.append(f"{where}: unknown kind")
            continue
        if not ok:
            problems.append(f"{where}: heard {names or 'nothing'}")
            continue
        if kind == "invalid" and mine[0][0] - frame > RATE * 3 // 2:
            problems.append(f"{where}: heard only {(mine[0][0] - frame) / RATE:.3f} s later")
        if kind == "clap" and abs((mine[0][1] - mine[0][0]) - lengths["clap"]) > RATE // 10:
            problems.append(f"{where}: clap of {(mine[0][1] - mine[0][0]) * 1000 // RATE} ms")
    for p in problems:
        print("FAIL: " + p, file=sys.stderr)
    return 1 if problems else 0


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "frames" and len(argv) == 3:
        print(os.path.getsize(argv[2]) // 2)
        return 0
    if command == "settled" and len(argv) == 4:
        samples = recorded(argv[2], int(argv[3]))
        tail = RATE // 10
        loud = any(abs(s) > THRESHOLD for s in samples[:-tail])
        return 0 if loud and all(abs(s) <= THRESHOLD for s in samples[-tail:]) else 1
    if command == "quiet" and len(argv) == 3:
        tail = RATE * 3 // 10
        size = os.path.getsize(argv[2]) // 2
        samples = recorded(argv[2], max(size - tail, 0))
        return 0 if len(samples) >= tail and all(abs(s) <= THRESHOLD for s in samples) else 1
    if command == "check" and len(argv) == 5:
        return check(argv[2], argv[3], argv[4])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
