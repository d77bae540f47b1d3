#!/usr/bin/env python3
"""Reads the game window from a screenshot (binary PPM, 8 bits, as `import -depth 8 ppm:` writes).

    board_shot.py read SHOT N
        Finds the n x n board by its black grid and prints, one per line:
          origin X Y       the board's top-left pixel in the window
          empty-grid yes|no  whether the board is exactly an empty grid: black lines, white cells
          cells ROWS       n rows joined by '/', '.' for a white cell, 'o' for a ball
          strip K          how many of the three slots of the strip of next balls show a ball
        Exits 1 when no board of that size is in the picture.
    board_shot.py move SHOT N
        Picks a ball and an empty cell that it can reach through empty cells (left, right, up,
        down) and prints "FROM_COLUMN FROM_ROW TO_COLUMN TO_ROW". Exits 1 when there is none.
    board_shot.py same SHOT1 COLUMN1 ROW1 SHOT2 COLUMN2 ROW2 N
        Exits 0 when the ball square of the first cell in the first shot shows exactly the same
        pixels as the second cell in the second shot.

The geometry is the game's: cells 27 pixels apart, a ball square of 24 x 24 two pixels inside
its cell, the strip of next balls (72 x 26, three 24-pixel slots) 87 pixels left of the client
area's right edge and 35 above its bottom, the board at (8, 8) of a client area of
(27n + 18) x (27n + 53).
"""

import collections
import sys

PITCH = 27
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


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
            white = all(p == WHITE for p in shot.square(left, top, 24))
            text += "." if white else "o"
        rows.append(text)
    return rows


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


def reachable_move(rows):
    """A ball and the empty cell farthest from it, by steps through empty cells."""
    n = len(rows)
    best = None
    for row in range(n):
        for column in range(n):
            if rows[row][column] != "o":
                continue
            steps = {(column, row): 0}
            queue = collections.deque([(column, row)])
            while queue:
                c, r = queue.popleft()
                for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nc, nr = c + dc, r + dr
                    if 0 <= nc < n and 0 <= nr < n and rows[nr][nc] == "." and (nc, nr) not in steps:
                        steps[(nc, nr)] = steps[(c, r)] + 1
                        queue.append((nc, nr))
            for (c, r), k in steps.items():
                if k > 0 and (best is None or k > best[0]):
                    best = (k, column, row, c, r)
    return best


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "read" and len(argv) == 4:
        n = int(argv[3])
        shot, (x0, y0) = located(argv[2], n)
        print(f"origin {x0} {y0}")
        print("empty-grid " + ("yes" if is_empty_grid(shot, x0, y0, n) else "no"))
        print("cells " + "/".join(cells(shot, x0, y0, n)))
        print(f"strip {strip_balls(shot, x0, y0, n)}")
        return 0
    if command == "move" and len(argv) == 4:
        n = int(argv[3])
        shot, (x0, y0) = located(argv[2], n)
        move = reachable_move(cells(shot, x0, y0, n))
        if move is None:
            return 1
        print(*move[1:])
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
