#!/usr/bin/env python3
"""Reads the game window from a screenshot (binary PPM, 8 bits, as `import -depth 8 ppm:` writes).

    board_shot.py read SHOT N [SPRITES]
        Finds the n x n board by its black grid and prints, one per line:
          origin X Y       the board's top-left pixel in the window
          empty-grid yes|no  whether the board is exactly an empty grid: black lines, white cells
          cells ROWS       n rows joined by '/', '.' for a white cell, 'o' for a ball
          colours ROWS     with SPRITES (the ball pictures, imgDots, as a PPM): the same rows with
                           the ball's value, '0' to '6' a colour, 'M' the magic ball, '?' no ball
                           picture of ours
          strip K          how many of the three slots of the strip of next balls show a ball
        Exits 1 when no board of that size is in the picture.
    board_shot.py move SHOT N
        Picks a ball and an empty cell that it can reach through empty cells (left, right, up,
        down) and prints "FROM_COLUMN FROM_ROW TO_COLUMN TO_ROW". Exits 1 when there is none.
    board_shot.py plan SHOT N SPRITES build|fill
        Picks a move as a player would and prints "FROM_COLUMN FROM_ROW TO_COLUMN TO_ROW LINE",
        LINE 1 when the move completes a line of five. "build" moves the ball that makes the
        longest run of its colour; "fill" never completes a line and takes the shortest walk, so
        that the board fills up soon. Exits 1 when no ball can move.
    board_shot.py empty SHOT N
        Prints "COLUMN ROW" of an empty cell. Exits 1 when there is none.
    board_shot.py cue SHOT N
        Prints "COLUMN ROW" of the cell that shows the keyboard's focus cue, "none" when no cell
        does.

    board_shot.py empty-point SHOT N
        Prints "X Y", the window pixel at the centre of an empty cell, for a click. Exits 1 when
        there is none.
    board_shot.py area-same SHOT1 X1 Y1 WIDTH HEIGHT SHOT2 X2 Y2
        Exits 0 when the area of the first shot shows exactly the pixels of the same size at
        (X2, Y2) of the second.
    board_shot.py same SHOT1 COLUMN1 ROW1 SHOT2 COLUMN2 ROW2 N
        Exits 0 when the ball square of the first cell in the first shot shows exactly the same
        pixels as the second cell in the second shot.

The geometry is the game's: cells 27 pixels apart, a ball square of 24 x 24 two pixels inside
its cell, the keyboard's focus cue a dashed magenta ring over the outer two pixels of a ball
square (dashes of three pixels, gaps of four, a dash in each corner), the strip of next balls
(72 x 26, three 24-pixel slots) 87 pixels left of the client area's right edge and 35 above its
bottom, the board at (8, 8) of a client area of (27n + 18) x (27n + 53).
"""

import collections
import random
import sys

PITCH = 27
LINE = 5  # on the 9 x 9 board
AXES = ((1, 0), (0, 1), (1, 1), (1, -1))
MAGIC = 7
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
CUE = (255, 0, 255)
# What shows no ball: the white of a cell, or the cue drawn over it.
BLANK = (WHITE, CUE)


class Shot:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos : pos + 1].isspace():
                pos += 1
            if data[pos : pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end : end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise SystemExit(f"{path}: not an 8-bit binary PPM")
        self.width = int(fields[1])
        self.height = int(fields[2])
        self.pixels = data[pos + 1 : pos + 1 + 3 * self.width * self.height]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i : i + 3])

    def square(self, left, top, side):
        return [self.at(x, y) for y in range(top, top + side) for x in range(left, left + side)]


def is_grid_at(shot, x0, y0, n):
    """Whether the black lines of an n x n grid start at (x0, y0)."""
    span = PITCH * n
    if x0 + span + 1 >= shot.width or y0 + span + 1 >= shot.height:
        return False
    # A larger board would go on past the closing lines.
    if shot.at(x0 + span + 1, y0) == BLACK or shot.at(x0, y0 + span + 1) == BLACK:
        return False
    for i in range(n + 1):
        for t in range(span):
            if shot.at(x0 + t, y0 + PITCH * i) != BLACK or shot.at(x0 + PITCH * i, y0 + t) != BLACK:
                return False
    return True


def find_grid(shot, n):
    for y in range(shot.height):
        for x in range(shot.width):
            if shot.at(x, y) == BLACK and is_grid_at(shot, x, y, n):
                return x, y
    return None


def is_empty_grid(shot, x0, y0, n):
    """Every pixel of the (27n + 1)-square board as an empty board shows it."""
    side = PITCH * n + 1
    for y in range(side):
        for x in range(side):
            line = (x % PITCH == 0 and y < side - 1) or (y % PITCH == 0 and x < side - 1)
            if shot.at(x0 + x, y0 + y) != (BLACK if line else WHITE):
                return False
    return True


def ball_square(x0, y0, column, row):
    return x0 + PITCH * column + 2, y0 + PITCH * row + 2


def cells(shot, x0, y0, n):
    rows = []
    for row in range(n):
        text = ""
        for column in range(n):
            left, top = ball_square(x0, y0, column, row)
            white = all(p in BLANK for p in shot.square(left, top, 24))
            text += "." if white else "o"
        rows.append(text)
    return rows


def sprite_centres(path):
    """The middle of each ball picture, which every ball of that value shows on the board."""
    sprites = Shot(path)
    return [sprites.square(25 * value + 6, 6, 12) for value in range(sprites.width // 25)]


def colours(shot, x0, y0, n, centres):
    rows = []
    for row in range(n):
        text = ""
        for column in range(n):
            left, top = ball_square(x0, y0, column, row)
            middle = shot.square(left + 6, top + 6, 12)
            if all(p in BLANK for p in shot.square(left, top, 24)):
                text += "."
            elif middle in centres:
                value = centres.index(middle)
                text += "M" if value == MAGIC else str(value)
            else:
                text += "?"
        rows.append(text)
    return rows


def cue_pixels(left, top):
    """The pixels of the cue over the ball square at (left, top)."""
    dash = [t % 7 < 3 for t in range(24)]
    return [(left + dx, top + dy) for dy in range(24) for dx in range(24)
            if ((dy < 2 or dy >= 22) and dash[dx]) or ((dx < 2 or dx >= 22) and dash[dy])]


def cue_cell(shot, x0, y0, n):
    for row in range(n):
        for column in range(n):
            left, top = ball_square(x0, y0, column, row)
            if all(shot.at(x, y) == CUE for x, y in cue_pixels(left, top)):
                return column, row
    return None


def strip_balls(shot, x0, y0, n):
    client_x, client_y = x0 - 8, y0 - 8
    left = client_x + PITCH * n + 18 - 87
    top = client_y + PITCH * n + 53 - 35
    return sum(
        1
        for slot in range(3)
        if any(p != WHITE for p in shot.square(left + 24 * slot, top, 24))
    )


def located(path, n):
    shot = Shot(path)
    origin = find_grid(shot, n)
    if origin is None:
        print(f"no {n} x {n} board in {path}", file=sys.stderr)
        sys.exit(1)
    return shot, origin


def walks(rows, column, row):
    """Steps from the cell to every empty cell it reaches through empty cells."""
    n = len(rows)
    steps = {(column, row): 0}
    queue = collections.deque([(column, row)])
    while queue:
        c, r = queue.popleft()
        for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            nc, nr = c + dc, r + dr
            if 0 <= nc < n and 0 <= nr < n and rows[nr][nc] == "." and (nc, nr) not in steps:
                steps[(nc, nr)] = steps[(c, r)] + 1
                queue.append((nc, nr))
    del steps[(column, row)]
    return steps


def run_through(rows, colour, column, row, leaving):
    """The longest run of the colour through the cell, with the moving ball gone from its cell."""
    n = len(rows)
    longest = 0
    for dc, dr in AXES:
        length = 1
        for sign in (1, -1):
            c, r = column + sign * dc, row + sign * dr
            while 0 <= c < n and 0 <= r < n and (c, r) != leaving and rows[r][c] == colour:
                length += 1
                c, r = c + sign * dc, r + sign * dr
        longest = max(longest, length)
    return longest


def room(rows, colour, column, row, leaving):
    """How many windows of five along the axes through the cell could still become a line."""
    n = len(rows)
    total = 0
    for dc, dr in AXES:
        for start in range(1 - LINE, 1):
            window = [(column + i * dc, row + i * dr) for i in range(start, start + LINE)]
            if all(0 <= c < n and 0 <= r < n for c, r in window):
                shown = [colour if (c, r) == (column, row) else
                         "." if (c, r) == leaving else rows[r][c] for c, r in window]
                if all(v in (colour, ".") for v in shown):
                    total += 1 + shown.count(colour)
    return total


def threats(rows, cells):
    """Windows of five through any of the cells that one thrown ball of a colour would complete."""
    n = len(rows)
    found = set()
    for column, row in cells:
        for dc, dr in AXES:
            for start in range(1 - LINE, 1):
                window = tuple((column + i * dc, row + i * dr) for i in range(start, start + LINE))
                if all(0 <= c < n and 0 <= r < n for c, r in window):
                    shown = [rows[r][c] for c, r in window]
                    if shown.count(".") == 1 and len(set(shown) - {"."}) == 1:
                        found.add(window)
    return len(found)


def moved(rows, column, row, c, r):
    after = [list(text) for text in rows]
    after[r][c], after[row][column] = after[row][column], "."
    return ["".join(text) for text in after]


def plan(rows, mode):
    """(from column, from row, to column, to row, whether it completes a line), or None."""
    best = None
    for row, text in enumerate(rows):
        for column, colour in enumerate(text):
            if colour in ".?":
                continue
            for (c, r), steps in walks(rows, column, row).items():
                run = 1 if colour == "M" else run_through(rows, colour, c, r, (column, row))
                if mode == "build":
                    key = (run, room(rows, colour, c, r, (column, row)), -steps, random.random())
                elif run >= LINE:
                    continue
                else:
                    # The fewest threats on the board after the move: only windows through the two
                    # cells it changes can change.
                    ends = ((column, row), (c, r))
                    change = threats(moved(rows, column, row, c, r), ends) - threats(rows, ends)
                    key = (-change, -steps, random.random())
                if best is None or key > best[0]:
                    best = (key, (column, row, c, r, int(run >= LINE)))
    return None if best is None else best[1]


def reachable_move(rows):
    """A ball and the empty cell farthest from it, by steps through empty cells."""
    best = None
    for row, text in enumerate(rows):
        for column, value in enumerate(text):
            if value != "o":
                continue
            for (c, r), steps in walks(rows, column, row).items():
                if best is None or steps > best[0]:
                    best = (steps, column, row, c, r)
    return best


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "read" and len(argv) in (4, 5):
        n = int(argv[3])
        shot, (x0, y0) = located(argv[2], n)
        print(f"origin {x0} {y0}")
        print("empty-grid " + ("yes" if is_empty_grid(shot, x0, y0, n) else "no"))
        print("cells " + "/".join(cells(shot, x0, y0, n)))
        if len(argv) == 5:
            print("colours " + "/".join(colours(shot, x0, y0, n, sprite_centres(argv[4]))))
        print(f"strip {strip_balls(shot, x0, y0, n)}")
        return 0
    if command == "plan" and len(argv) == 6 and argv[5] in ("build", "fill"):
        n = int(argv[3])
        shot, (x0, y0) = located(argv[2], n)
        move = plan(colours(shot, x0, y0, n, sprite_centres(argv[4])), argv[5])
        if move is None:
            return 1
        print(*move)
        return 0
    if command in ("empty", "empty-point") and len(argv) == 4:
        n = int(argv[3])
        shot, (x0, y0) = located(argv[2], n)
        free = [(c, r) for r, text in enumerate(cells(shot, x0, y0, n))
                for c, v in enumerate(text) if v == "."]
        if not free:
            return 1
        column, row = random.choice(free)
        if command == "empty":
            print(column, row)
        else:
            print(x0 + 27 * column + 13, y0 + 27 * row + 13)
        return 0
    if command == "cue" and len(argv) == 4:
        n = int(argv[3])
        shot, (x0, y0) = located(argv[2], n)
        cell = cue_cell(shot, x0, y0, n)
        print("none" if cell is None else f"{cell[0]} {cell[1]}")
        return 0
    if command == "move" and len(argv) == 4:
        n = int(argv[3])
        shot, (x0, y0) = located(argv[2], n)
        move = reachable_move(cells(shot, x0, y0, n))
        if move is None:
            return 1
        print(*move[1:])
        return 0
    if command == "area-same" and len(argv) == 10:
        first, second = Shot(argv[2]), Shot(argv[7])
        x1, y1, width, height, x2, y2 = (int(v) for v in argv[3:7] + argv[8:10])
        for dy in range(height):
            for dx in range(width):
                if first.at(x1 + dx, y1 + dy) != second.at(x2 + dx, y2 + dy):
                    return 1
        return 0
    if command == "same" and len(argv) == 9:
        n = int(argv[8])
        squares = []
        for path, column, row in ((argv[2], argv[3], argv[4]), (argv[5], argv[6], argv[7])):
            shot, (x0, y0) = located(path, n)
            squares.append(shot.square(*ball_square(x0, y0, int(column), int(row)), 24))
        return 0 if squares[0] == squares[1] else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
