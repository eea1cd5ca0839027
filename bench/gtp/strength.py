#!/usr/bin/env python3
"""Playing strength of gomaru-gtp against GNU Go or a random legal player.

Plays N games alternating colours (komi 5.5); each pair of games starts from the same
few random opening moves, once with gomaru as black and once as white. Games end by two
passes, a resignation, or the move cap; finished games are scored by a separate GNU Go
process as referee. Every game is written as an SGF file. Prints the wins of gomaru
with a 95% Wilson interval, and counts of illegal moves, engine errors and capped games.
"""

import argparse
import os
import random
import sys
import time

from gtpclient import (Board, Engine, GtpError, default_engine, gnugo, gomaru, point_of, sgf_of,
                       vertex_of, wilson)
from stages import StageTally, carried_over, stage_of

KOMI = 5.5


class RandomPlayer:
    """A random legal player (never fills its own one-point eye), kept in step by play/genmove."""

    name = "random"

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.board = Board()

    def ask(self, command):
        words = command.split()
        if words[0] == "genmove":
            colour = 1 if words[1] == "b" else 2
            p = self.board.random_move(colour, self.rng)
            self.board.play(colour, p)
            return vertex_of(p)
        if words[0] == "play":
            self.board.play(1 if words[1] == "b" else 2, point_of(words[2]))
        if words[0] == "clear_board":
            self.board = Board()
        return ""

    def close(self):
        pass


def referee_score(moves, with_dead=False):
    """GNU Go's final_score of the finished game (and its list of dead stones)."""
    ref = gnugo(10)
    try:
        for cmd in ("boardsize 9", "clear_board", "komi %s" % KOMI):
            ref.ask(cmd)
        for colour, p in moves:
            ref.ask("play %s %s" % ("b" if colour == 1 else "w", vertex_of(p)))
        score = ref.ask("final_score")
        dead = ref.ask("final_status_list dead") if with_dead else ""
        return score, dead
    finally:
        ref.close()


def write_sgf(path, moves, black, white, result, opening, notes=None):
    """notes: move index -> comment (the source that chose gomaru's move)."""
    notes = notes or {}
    body = "".join(";%s[%s]%s" % ("B" if c == 1 else "W", sgf_of(p), "C[%s]" % notes[i] if i in notes else "")
                   for i, (c, p) in enumerate(moves))
    with open(path, "w") as f:
        f.write("(;GM[1]FF[4]CA[UTF-8]SZ[9]KM[%s]RU[Japanese]PB[%s]PW[%s]RE[%s]C[%d shared opening moves]\n%s)\n"
                % (KOMI, black, white, result, opening, body))


def opening_moves(count, rng):
    """`count` random legal moves from the empty board, alternating colours."""
    board, moves = Board(), []
    while len(moves) < count:
        colour = 1 if len(moves) % 2 == 0 else 2
        p = board.random_move(colour, rng)
        board.play(colour, p)
        moves.append((colour, p))
    return moves


def play_game(black, white, opening, cap, stats, traced=None, notes=None):
    """Plays one game; returns (moves, how it ended, winner colour or None). With `traced`
    (gomaru's engine), the source of each of its moves goes into stats["stages"] and `notes`."""
    board, moves, passes = Board(), [], 0
    players = {1: black, 2: white}
    for e in (black, white):
        for cmd in ("boardsize 9", "clear_board", "komi %s" % KOMI):
            e.ask(cmd)
    for colour, p in opening:
        for e in (black, white):
            e.ask("play %s %s" % ("b" if colour == 1 else "w", vertex_of(p)))
        board.play(colour, p)
        moves.append((colour, p))
    colour = 1 if len(moves) % 2 == 0 else 2
    while len(moves) < cap:
        mover, other = players[colour], players[3 - colour]
        word = "b" if colour == 1 else "w"
        answer = mover.ask("genmove " + word)
        if answer.lower() == "resign":
            return moves, "resign", 3 - colour
        p = point_of(answer)
        if mover is traced:
            trace = mover.ask("gomaru-trace")
            stage = stage_of(trace)
            stats["stages"].add(len(moves) + 1, stage, carried_over(trace))
            notes[len(moves)] = stage
        if not board.is_legal(colour, p):
            stats["illegal"] += 1
            print("  illegal move %s by %s at move %d" % (answer, mover.name, len(moves) + 1), file=sys.stderr)
            return moves, "illegal", 3 - colour
        other.ask("play %s %s" % (word, answer))
        board.play(colour, p)
        moves.append((colour, p))
        passes = passes + 1 if p is None else 0
        if passes == 2:
            return moves, "passes", None
        colour = 3 - colour
    stats["capped"] += 1
    return moves, "cap", None


def winner_of(score):
    if score.startswith("B+"):
        return 1
    if score.startswith("W+"):
        return 2
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--games", type=int, default=20, help="number of games (rounded up to pairs)")
    ap.add_argument("--level", type=int, default=1, help="gomaru level 1..9 (8 and 9 search the tree)")
    ap.add_argument("--opponent", choices=("gnugo", "random"), default="gnugo")
    ap.add_argument("--gnugo-level", type=int, default=1)
    ap.add_argument("--opening", type=int, default=4, help="shared random opening moves per pair")
    ap.add_argument("--cap", type=int, default=200, help="move cap per game")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--sgf-dir", default="strength-sgf")
    ap.add_argument("--engine", default=default_engine(), help="path of gomaru-gtp")
    ap.add_argument("--stages", action="store_true",
                    help="read gomaru's move trace after each of its moves and report which source chose "
                         "them (the random choice and the endgame fallback before move 30)")
    ap.add_argument("--strict", action="store_true",
                    help="exit with status 1 after an illegal move, an engine error or an own count "
                         "that differs from the referee's")
    args = ap.parse_args()

    os.makedirs(args.sgf_dir, exist_ok=True)
    rng = random.Random(args.seed)
    pairs = (args.games + 1) // 2
    stats = {"illegal": 0, "capped": 0, "errors": 0, "stages": StageTally()}
    wins = played = agree = compared = 0
    opponent_name = "gnugo level %d" % args.gnugo_level if args.opponent == "gnugo" else "random"
    start = time.time()
    for pair in range(pairs):
        opening = opening_moves(args.opening, rng)
        for swap in (0, 1):
            game = 2 * pair + swap
            ours = gomaru(args.engine, args.level, args.seed * 1000 + game)
            theirs = gnugo(args.gnugo_level) if args.opponent == "gnugo" else RandomPlayer(args.seed * 1000 + game)
            ours_colour = 1 if swap == 0 else 2
            black, white = (ours, theirs) if ours_colour == 1 else (theirs, ours)
            notes = {}
            try:
                moves, ending, winner = play_game(black, white, opening, args.cap, stats,
                                                  ours if args.stages else None, notes)
                result = {1: "B+R", 2: "W+R"}.get(winner, "?")
                note = ending
                if ending in ("passes", "cap"):
                    score, dead = referee_score(moves, with_dead=True)
                    result, winner = score, winner_of(score)
                    if ending == "passes" and dead.strip() == "":
                        compared += 1
                        try:
                            own = ours.ask("final_score")
                            agree += own == score
                            note += ", own count %s" % own
                        except GtpError as e:
                            note += ", own count unavailable (%s)" % str(e).split("->")[-1].strip()
                won = winner == ours_colour
            except GtpError as e:
                stats["errors"] += 1
                print("  game %d: %s" % (game + 1, e), file=sys.stderr)
                moves, result, won, note = [], "error", False, "engine error"
            finally:
                ours.close()
                theirs.close()
            played += 1
            wins += won
            name = os.path.join(args.sgf_dir, "game%03d.sgf" % (game + 1))
            write_sgf(name, moves, black.name, white.name, result, args.opening, notes)
            print("game %3d  gomaru %s  %-8s %3d moves  %-6s  %s" % (
                game + 1, "black" if ours_colour == 1 else "white", result, len(moves),
                "win" if won else "loss", note), flush=True)
    low, high = wilson(wins, played)
    print("gomaru level %d vs %s: %d/%d wins (%.1f%%), 95%% Wilson interval %.1f%%-%.1f%%; "
          "illegal moves %d, engine errors %d, capped games %d, own count agrees %d/%d; %.0f s"
          % (args.level, opponent_name, wins, played, 100.0 * wins / max(played, 1), 100 * low, 100 * high,
             stats["illegal"], stats["errors"], stats["capped"], agree, compared, time.time() - start))
    if args.stages:
        print("\n".join(stats["stages"].summary()))
    if args.strict and (stats["illegal"] or stats["errors"] or agree != compared):
        sys.exit(1)


if __name__ == "__main__":
    main()
