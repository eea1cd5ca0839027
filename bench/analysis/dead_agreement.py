#!/usr/bin/env python3
"""How often gomaru's dead-stone judgement (`final_status_list dead`) agrees with GNU Go
level 10 on finished games that still have dead stones on the board.

The games are generated once and kept in a file (--games-file), so that two engines
(before and after a change) are compared on the same positions: a seeded number of
random legal moves, then GNU Go level 1 plays both sides until two passes. Only games
where GNU Go level 10 finds dead stones are kept; its answer is stored with the game.

    python3 bench/analysis/dead_agreement.py [--engine PATH] [--data DIR] [--games 40]

Prints per game the stones judged dead by each side when they differ, then the number
of positions with identical dead sets and the stone-level agreement (stones on the
board whose dead/alive verdict is the same), as a percentage."""

import argparse
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "gtp"))
from gtpclient import Board, Engine, GtpError, default_engine, gnugo, point_of, vertex_of  # noqa: E402

KOMI = 5.5


def generate_game(rng, random_moves, cap=160):
    """Moves (colour, vertex) of one finished game: random moves, then GNU Go both sides."""
    board, moves, colour = Board(), [], 1
    for _ in range(random_moves):
        p = board.random_move(colour, rng)
        board.play(colour, p)
        moves.append((colour, vertex_of(p)))
        colour = 3 - colour
    engine = gnugo(1)
    try:
        engine.ask("boardsize 9")
        engine.ask("komi %s" % KOMI)
        for c, v in moves:
            engine.ask("play %s %s" % ("b" if c == 1 else "w", v))
        passes = 0
        while passes < 2 and len(moves) < cap:
            v = engine.ask("genmove %s" % ("b" if colour == 1 else "w"))
            p = point_of(v)
            board.play(colour, p)
            moves.append((colour, "pass" if p is None else vertex_of(p)))
            passes = passes + 1 if p is None else 0
            colour = 3 - colour
    finally:
        engine.close()
    return moves if passes == 2 else None


def replay(engine, moves):
    engine.ask("boardsize 9")
    engine.ask("clear_board")
    engine.ask("komi %s" % KOMI)
    for c, v in moves:
        engine.ask("play %s %s" % ("b" if c == 1 else "w", v))


def dead_set(engine, moves):
    replay(engine, moves)
    return set(engine.ask("final_status_list dead").split())


def stones_on_board(moves):
    board = Board()
    for c, v in moves:
        board.play(c, point_of(v))
    return {vertex_of(p) for p in board.cells}


def make_games(path, count, seed):
    rng = random.Random(seed)
    judge = gnugo(10)
    games = []
    try:
        for attempt in range(count * 6):
            if len(games) >= count:
                break
            moves = generate_game(rng, rng.randint(6, 24))
            if moves is None:
                continue
            dead = dead_set(judge, moves)
            if dead:
                games.append({"moves": moves, "dead": sorted(dead)})
    finally:
        judge.close()
    with open(path, "w") as f:
        json.dump(games, f)
    return games


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--engine", default=default_engine(), help="path of gomaru-gtp")
    ap.add_argument("--data", default=None, help="folder holding myschool/ for the engine")
    ap.add_argument("--games", type=int, default=40)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--games-file", default="dead-agreement-games.json")
    ap.add_argument("--quiet", action="store_true", help="only the summary line")
    args = ap.parse_args()

    if os.path.exists(args.games_file):
        with open(args.games_file) as f:
            games = json.load(f)
    else:
        games = make_games(args.games_file, args.games, args.seed)

    argv = [args.engine] + (["--data", args.data] if args.data else [])
    ours = Engine(argv, "gomaru")
    identical = agree = total = 0
    try:
        for i, game in enumerate(games, 1):
            theirs = set(game["dead"])
            mine = dead_set(ours, [tuple(m) for m in game["moves"]])
            stones = stones_on_board([tuple(m) for m in game["moves"]])
            total += len(stones)
            agree += sum(1 for s in stones if (s in mine) == (s in theirs))
            if mine == theirs:
                identical += 1
            elif not args.quiet:
                print("game %3d: gnugo only %s; gomaru only %s" %
                      (i, " ".join(sorted(theirs - mine)) or "-", " ".join(sorted(mine - theirs)) or "-"))
    finally:
        ours.close()
    print("dead stones vs gnugo level 10: %d/%d positions identical, %.1f%% of %d stones agree" %
          (identical, len(games), 100.0 * agree / max(total, 1), total))


if __name__ == "__main__":
    main()
