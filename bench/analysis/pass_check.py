#!/usr/bin/env python3
"""Finds the passes of gomaru in game records (bench/gtp/strength.py's SGF folder) made
while one of its strings was in atari and could have been saved: by extending at its
liberty to two or more liberties, or by capturing a neighbouring string in atari.
Such a pass costs something only when the other side's capture would stand: a capture
that leaves the capturing stones in atari is taken back, so those passes are counted
apart ("capture stands" in the summary and a note on each line).

    python3 bench/analysis/pass_check.py [--gnugo] strength-sgf/*.sgf

With --gnugo each such position is also given to GNU Go level 10 (reg_genmove): when GNU
Go passes there too, the string is lost whatever is played, and the pass is counted apart.

Prints each such pass (game, move number, the strings' stones) and a summary line."""

import sys
import os

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "gtp"))
from gtpclient import Board, gnugo, gomaru_colour, record_moves, vertex_of  # noqa: E402


def savable_strings_in_atari(board, colour):
    """The strings of colour in atari that one move of colour would save."""
    found, seen = [], set()
    for p, c in list(board.cells.items()):
        if c != colour or p in seen:
            continue
        stones, libs = board.group(p)
        seen |= stones
        if len(libs) != 1:
            continue
        (liberty,) = libs
        after = board._after(colour, liberty)
        saved = after is not None and len(board.group(liberty, after[0])[1]) >= 2
        for s in stones:
            for n in board.neighbours(s):
                if board.cells.get(n) == 3 - colour and len(board.group(n)[1]) == 1:
                    saved = True
        if saved:
            found.append((sorted(stones), capture_stands(board, colour, liberty)))
    return found


def capture_stands(board, colour, liberty):
    """True when the other side, taking the string at its liberty, keeps two or more
    liberties (its capture cannot be taken back at once)."""
    after = board._after(3 - colour, liberty)
    return after is not None and len(board.group(liberty, after[0])[1]) >= 2


def gnugo_passes(judge, moves, colour):
    """True when GNU Go, given the position after `moves`, passes for colour."""
    judge.ask("boardsize 9")
    judge.ask("clear_board")
    judge.ask("komi 5.5")
    for c, p in moves:
        judge.ask("play %s %s" % ("b" if c == 1 else "w", "pass" if p is None else vertex_of(p)))
    return judge.ask("reg_genmove %s" % ("b" if colour == 1 else "w")).lower() == "pass"


def main():
    args = [a for a in sys.argv[1:] if a != "--gnugo"]
    judge = gnugo(10) if "--gnugo" in sys.argv[1:] else None
    bad = passes = standing = agreed = 0
    for path in args:
        text = open(path).read()
        ours = gomaru_colour(text) or 2
        board = Board()
        played = []
        for number, (colour, p) in enumerate(((c, p) for c, p, _ in record_moves(text)), 1):
            if colour == ours and p is None:
                passes += 1
                strings = savable_strings_in_atari(board, ours)
                if strings:
                    bad += 1
                    stands = any(st for _, st in strings)
                    standing += 1 if stands else 0
                    same = judge is not None and stands and gnugo_passes(judge, played, ours)
                    agreed += 1 if same else 0
                    print("%s move %d: pass with %s%s%s" % (os.path.basename(path), number,
                          "; ".join(" ".join(vertex_of(s) for s in st) for st, _ in strings),
                          "" if stands else " (the capture would be taken back)",
                          " (GNU Go passes too)" if same else ""))
            board.play(colour, p)
            played.append((colour, p))
    summary = "gomaru passes: %d, with a savable string in atari: %d, of which the capture stands: %d" % (
        passes, bad, standing)
    if judge is not None:
        judge.close()
        summary += ", and GNU Go level 10 would not pass: %d" % (standing - agreed)
    print(summary)


if __name__ == "__main__":
    main()
