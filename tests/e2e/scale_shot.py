#!/usr/bin/env python3
"""Reads the board from a screenshot of the game shown at K device pixels per board pixel.

    scale_shot.py read SHOT N K IMGDOTS MASK [X Y]
        Finds the n x n board (at the device pixel X, Y when given, else anywhere) and prints:
          origin X Y       the device pixel where the board's top-left pixel starts
          blocks yes|no    whether every K x K block of the board shows one colour, so that each
                           board pixel is a K-times copy: grid lines K device pixels wide, every
                           cell 27 K apart
          empty-grid yes|no  whether, one pixel per block, it is exactly an empty grid
          cells ROWS       n rows joined by '/', '.' for a white cell, 'o' for a ball
          sprites yes|no   whether every ball shows a ball picture of IMGDOTS (with its mask MASK,
                           both binary PPM) exactly, pixel for pixel
          frames LIST      the cells, "COLUMN,ROW" joined by ';', that show a red frame ("none")
        Exits 1 when no such board is there. Blocks are checked only when X and Y are not given,
        since a board found anew is read whole; a board at a known place is only sampled.

The board of the game: cells 27 pixels apart with black grid lines, a 24 x 24 ball square two
pixels inside each cell, the frame the one-pixel ring just inside the grid lines.
"""

import sys

from board_shot import Shot

PITCH = 27
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)


def is_grid_at(shot, x0, y0, n, k):
    """Whether black grid lines K pixels wide and 27 K apart start at (x0, y0)."""
    span = PITCH * n * k
    if x0 + span + k > shot.width or y0 + span + k > shot.height:
        return False
    for i in range(n + 1):
        for d in range(k):
            for t in range(0, span, k):
                if shot.at(x0 + t, y0 + PITCH * k * i + d) != BLACK:
                    return False
                if shot.at(x0 + PITCH * k * i + d, y0 + t) != BLACK:
                    return False
    return True


def find_grid(shot, n, k):
    for y in range(shot.height):
        for x in range(shot.width):
            if shot.at(x, y) == BLACK and is_grid_at(shot, x, y, n, k):
                return x, y
    return None


def blocks_whole(shot, x0, y0, side, k):
    """Whether each K x K block of the side x side board is of one colour."""
    for j in range(side):
        for i in range(side):
            first = shot.at(x0 + k * i, y0 + k * j)
            for dy in range(k):
                for dx in range(k):
                    if shot.at(x0 + k * i + dx, y0 + k * j + dy) != first:
                        return False
    return True


def board_pixels(shot, x0, y0, side, k):
    """The board read back, one pixel per block."""
    return [[shot.at(x0 + k * i, y0 + k * j) for i in range(side)] for j in range(side)]


def is_empty_grid(pixels, n):
    side = PITCH * n + 1
    for y in range(side):
        for x in range(side):
            line = (x % PITCH == 0 and y < side - 1) or (y % PITCH == 0 and x < side - 1)
            if pixels[y][x] != (BLACK if line else WHITE):
                return False
    return True


def ball_square(pixels, column, row):
    left, top = PITCH * column + 2, PITCH * row + 2
    return [pixels[top + y][left + x] for y in range(24) for x in range(24)]


def ring(pixels, column, row):
    left, top = PITCH * column + 1, PITCH * row + 1
    return [pixels[top + y][left + x] for y in range(26) for x in range(26)
            if x in (0, 25) or y in (0, 25)]


def ball_pictures(colour_path, mask_path):
    """Each ball as the board shows it: the picture where its mask is dark and it is not yellow,
    white elsewhere, cut to its top-left 24 x 24 pixels."""
    colours, mask = Shot(colour_path), Shot(mask_path)
    pictures = []
    for value in range(colours.width // 25):
        picture = []
        for y in range(24):
            for x in range(24):
                pixel = colours.at(25 * value + x, y)
                opaque = sum(mask.at(25 * value + x, y)) < 3 * 128
                picture.append(pixel if opaque and pixel != YELLOW else WHITE)
        pictures.append(picture)
    return pictures


def main(argv):
    if len(argv) not in (7, 9) or argv[1] != "read":
        print(__doc__, file=sys.stderr)
        return 2
    shot = Shot(argv[2])
    n, k = int(argv[3]), int(argv[4])
    side = PITCH * n + 1
    if len(argv) == 9:
        origin = int(argv[7]), int(argv[8])
        if not is_grid_at(shot, *origin, n, k):
            origin = None
    else:
        origin = find_grid(shot, n, k)
    if origin is None:
        print(f"no {n} x {n} board at {k} device pixels per pixel in {argv[2]}", file=sys.stderr)
        return 1
    x0, y0 = origin
    pixels = board_pixels(shot, x0, y0, side, k)
    print(f"origin {x0} {y0}")
    if len(argv) == 7:
        print("blocks " + ("yes" if blocks_whole(shot, x0, y0, side, k) else "no"))
    print("empty-grid " + ("yes" if is_empty_grid(pixels, n) else "no"))
    rows, framed, sprites = [], [], True
    pictures = ball_pictures(argv[5], argv[6])
    for row in range(n):
        text = ""
        for column in range(n):
            square = ball_square(pixels, column, row)
            ball = any(p != WHITE for p in square)
            text += "o" if ball else "."
            sprites = sprites and (not ball or square in pictures)
            if all(p == RED for p in ring(pixels, column, row)):
                framed.append(f"{column},{row}")
        rows.append(text)
    print("cells " + "/".join(rows))
    print("sprites " + ("yes" if sprites else "no"))
    print("frames " + (";".join(framed) if framed else "none"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
