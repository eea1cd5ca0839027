#!/usr/bin/env python3
"""Writes positions.txt, the fixed positions of the move-time benchmark: GNU Go level 1
plays itself from random two-move openings (seeded), and the positions after 6, 20 and
40 moves of the first four games without a pass or resignation before move 40 are kept. Run once; the file is committed so that every run measures the
same positions."""

import os
import random

from gtpclient import Board, gnugo, point_of, vertex_of

STAGES = (6, 20, 40)


def main():
    rng = random.Random(2024)
    lines = []
    game = 0
    while len(lines) < 4 * len(STAGES):
        board, moves, kept = Board(), [], []
        for _ in range(2):
            colour = 1 + len(moves) % 2
            p = board.random_move(colour, rng)
            board.play(colour, p)
            moves.append(vertex_of(p))
        engine = gnugo(1)
        for cmd in ("boardsize 9", "clear_board", "komi 5.5"):
            engine.ask(cmd)
        for i, v in enumerate(moves):
            engine.ask("play %s %s" % ("bw"[i % 2], v))
        while len(moves) < max(STAGES):
            colour = 1 + len(moves) % 2
            v = engine.ask("genmove " + "bw"[colour - 1])
            if v.lower() in ("resign", "pass"):
                break
            board.play(colour, point_of(v))
            moves.append(v)
            if len(moves) in STAGES:
                kept.append("game%d-move%d\t%s" % (game + 1, len(moves), " ".join(moves)))
        engine.close()
        if len(kept) == len(STAGES):
            lines += kept
            game += 1
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "positions.txt")
    with open(path, "w") as f:
        f.write("# name<TAB>moves from the empty board, black first (written by make_positions.py)\n")
        f.write("\n".join(lines) + "\n")
    print("%d positions written to %s" % (len(lines), path))


if __name__ == "__main__":
    main()
