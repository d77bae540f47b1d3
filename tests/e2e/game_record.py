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


def differ(a, b):
    return {(c, r) for r in range(N) for c in range(N) if a[r][c] != b[r][c]}


class Game:
    def __init__(self, state):
        self.state = state

    def score(self, lines, balls, in_row):
        s = self.state
        s["score"] += in_row * s["bonus"] + 2 * (lines + balls - 6) ** 2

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
            if differ(board, after):
                raise SystemExit("the board after the line is not the board before without it")
            self.state["in_row"] += lines
            self.score(lines, balls, self.state["in_row"])
            self.grow()
            return "line"
        self.state["in_row"] = 0
        free = sum(r.count(".") for r in board)
        changed = differ(board, after)
        thrown = {(c, r) for c, r in changed if board[r][c] == "."}
        gone = {(c, r) for c, r in changed if after[r][c] == "."}
        if changed - thrown - gone:
            raise SystemExit(f"balls changed colour: {sorted(changed - thrown - gone)}")
        if not gone:
            if len(thrown) != min(3, free):
                raise SystemExit(f"{len(thrown)} balls thrown onto {free} empty cells")
            return "quiet"
        return self.thrown_line(board, after, thrown, gone)

    def thrown_line(self, board, after, thrown, gone):
        """One thrown ball, never seen, completed the lines of the balls gone."""
        found = []
        for r in range(N):
            for c in range(N):
                if board[r][c] != "." or after[r][c] != ".":
                    continue
                for colour in {board[y][x] for x, y in gone}:
                    board[r][c] = colour
                    lines, balls, cells = lines_through(board, c, r)
                    board[r][c] = "."
                    if lines and cells == gone | {(c, r)}:
                        found.append((lines, balls))
        if len(found) != 1 or len(thrown) != 2:
            raise SystemExit(f"cannot tell which thrown ball completed the lines: {found}")
        lines, balls = found[0]
        self.state["in_row"] = lines
        self.score(lines, balls, lines)
        return "lines"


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
