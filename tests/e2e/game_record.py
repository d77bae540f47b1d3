#!/usr/bin/env python3
"""Follows a game on the 9 x 9 board from the boards a player sees before and after each move, and
keeps the score the game must have by its rules: a line of five or more balls of one colour
vanishes and scores the line bonus for every line since the last throw began, plus twice the
square of (lines + balls - 6); the bonus is 10 - 2 * (7 - colours); a move that completes a line
adds a colour for every 500 points. Magic balls are not followed. Boards are rows joined by '/',
as `board_shot.py read` prints their colours.

    game_record.py start STATE COLOURS BOARD
        A new game with COLOURS colours whose opening throw shows BOARD.
    game_record.py turn STATE BEFORE FROM_COLUMN FROM_ROW TO_COLUMN TO_ROW AFTER
        The move from BEFORE and the board AFTER the turn. Prints what the turn must have sounded
        like: "line" (the move completed lines), "lines" (thrown balls did), "quiet". Exits 1
        when AFTER cannot follow from BEFORE and the move.
    game_record.py score STATE
        Prints the score.
"""

import json
import sys

N = 9
LINE = 5
AXES = ((1, 0), (0, 1), (1, 1), (1, -1))


def grid(text):
    rows = [list(row) for row in text.split("/")]
    if len(rows) != N or any(len(row) != N for row in rows):
        raise SystemExit(f"not a {N} x {N} board: {text}")
    return rows


def lines_through(rows, column, row):
    """The lines of the ball on the cell: (number of lines, balls summed line by line, cells)."""
    colour = rows[row][column]
    lines = balls = 0
    cells = set()
    for dc, dr in AXES:
        run = [(column, row)]
        for sign in (1, -1):
            c, r = column + sign * dc, row + sign * dr
            while 0 <= c < N and 0 <= r < N and rows[r][c] == colour:
                run.append((c, r))
                c, r = c + sign * dc, r + sign * dr
        if len(run) >= LINE:
            lines += 1
            balls += len(run)
            cells |= set(run)
    return lines, balls, cells


class Game:
    def __init__(self, state):
        self.state = state

    def grow(self):
        s = self.state
        if s["colours"] < 7 and s["score"] // 500 > 0:
            s["colours"] = min(7, s["base"] + s["score"] // 500)
            s["bonus"] = 10 - 2 * (7 - s["colours"])

    def turn(self, before, move, after):
        column, row, to_column, to_row = move
        board = [list(r) for r in before]
        board[to_row][to_column], board[row][column] = board[row][column], "."
        lines, balls, cells = lines_through(board, to_column, to_row)
        if lines:
            for c, r in cells:
                board[r][c] = "."
            if board != after:
                raise SystemExit("the board after the line is not the board before without it")
            s = self.state
            s["in_row"] += lines
            s["score"] += s["in_row"] * s["bonus"] + 2 * (lines + balls - 6) ** 2
            self.grow()
            return "line"
        gains = throws(board, after, 3, 0, self.state["bonus"])
        if len(gains) != 1:
            raise SystemExit(f"no throw of balls leads to the board after, or several: {gains}")
        gain, in_row = gains.pop()
        self.state["score"] += gain
        self.state["in_row"] = in_row
        return "lines" if in_row else "quiet"


def throws(board, after, left, in_row, bonus):
    """The (points, lines since the throw began) of every throw of `left` balls, one at a time
    onto empty cells, that turns the board into `after`. A thrown ball either stays where `after`
    shows it, or vanishes in a line that it or a later ball of the throw completes; such a line
    holds at least two balls of the board, which `after` shows gone, so the vanishing balls land
    in line with those and in one of their colours."""
    empty = [(c, r) for r in range(N) for c in range(N) if board[r][c] == "."]
    if left == 0 or not empty:
        return {(0, in_row)} if board == after else set()
    wanted = sum(1 for r in range(N) for c in range(N)
                 if after[r][c] != "." and board[r][c] != after[r][c])
    if wanted > left:
        return set()
    places = {(c, r, after[r][c]) for c, r in empty if after[r][c] != "."}
    for r in range(N):
        for c in range(N):
            if board[r][c] == "." or after[r][c] != ".":
                continue
            for dc, dr in AXES:
                for step in range(1 - LINE, LINE):
                    x, y = c + step * dc, r + step * dr
                    if 0 <= x < N and 0 <= y < N and board[y][x] == ".":
                        places.add((x, y, board[r][c]))
    results = set()
    for c, r, colour in places:
        trial = [list(row) for row in board]
        trial[r][c] = colour
        lines, balls, cells = lines_through(trial, c, r)
        points = 0
        if lines:
            for x, y in cells:
                trial[y][x] = "."
            points = (in_row + lines) * bonus + 2 * (lines + balls - 6) ** 2
        for rest, lines_after in throws(trial, after, left - 1, in_row + lines, bonus):
            results.add((points + rest, lines_after))
    return results


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "start" and len(argv) == 5:
        colours = int(argv[3])
        board = grid(argv[4])
        if sum(r.count(".") for r in board) != N * N - 5:
            raise SystemExit("the opening throw does not show five balls")
        state = {"score": 0, "in_row": 0, "colours": colours, "base": colours,
                 "bonus": 10 - 2 * (7 - colours)}
    elif command == "turn" and len(argv) == 9:
        with open(argv[2]) as f:
            state = json.load(f)
        move = tuple(int(v) for v in argv[4:8])
        print(Game(state).turn(grid(argv[3]), move, grid(argv[8])))
    elif command == "score" and len(argv) == 3:
        with open(argv[2]) as f:
            print(json.load(f)["score"])
        return 0
    else:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[2], "w") as f:
        json.dump(state, f)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
