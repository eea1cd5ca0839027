#!/usr/bin/env python3
"""Runs the regression positions (*.tst) through a GTP engine and compares its answers.

A .tst file is a list of GTP commands that set up positions (boardsize, clear_board, komi,
play ...). A numbered `N genmove COLOUR` asks for a move; the line after it gives the
answers that count as right:

    12 genmove B
    #? [E5|D4]        one of these moves
    #? [!A1|PASS]     anything but these
    #? [E5]*          known failure: the engine does not find it yet

The move asked for is taken back (`undo`) so the position stays as set up. With --gnugo the
file is checked against GNU Go instead (reg_genmove at the given level), which is how the
expected answers were confirmed.

Exit status 1 when an entry without `*` fails (a regression); a `*` entry that passes is
reported as an unexpected pass so its mark can be removed. Python standard library only.
"""

import argparse
import os
import re
import subprocess
import sys

ANSWER = re.compile(r"^#\?\s*\[(!?)([^\]]*)\](\*?)\s*$")
NUMBERED = re.compile(r"^(\d+)\s+(genmove|reg_genmove)\s+(\S+)\s*$", re.I)


class Engine:
    """One GTP engine process over pipes."""

    def __init__(self, argv):
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def ask(self, command):
        """Sends a command; returns (ok, reply text)."""
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if line == "":
                raise RuntimeError("engine died on %r" % command)
            line = line.rstrip("\r\n")
            if line == "":
                if lines:
                    break
                continue
            lines.append(line)
        head = lines[0]
        ok = head.startswith("=")
        lines[0] = head[1:].lstrip("0123456789").strip()
        return ok, "\n".join(lines).strip()

    def close(self):
        try:
            self.ask("quit")
        except (RuntimeError, BrokenPipeError, OSError):
            pass
        self.proc.wait(timeout=10)


def entries(path):
    """Yields ('cmd', text, line) and ('test', number, colour, negate, moves, expected_fail, line)."""
    pending = None
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.strip()
            m = ANSWER.match(line)
            if m and pending:
                moves = {x.strip().upper() for x in m.group(2).split("|") if x.strip()}
                yield ("test", pending[0], pending[1], m.group(1) == "!", moves, m.group(3) == "*", lineno)
                pending = None
                continue
            if not line or line.startswith("#"):
                continue
            n = NUMBERED.match(line)
            if n:
                pending = (int(n.group(1)), n.group(3))
                continue
            yield ("cmd", line, lineno)


def run_file(path, engine, gnugo):
    """Runs one file; returns (passed, total, regressions, unexpected passes) as lists of text."""
    passed, total, bad, surprise = 0, 0, [], []
    for e in entries(path):
        if e[0] == "cmd":
            ok, reply = engine.ask(e[1])
            if not ok:
                bad.append("%s:%d: %r -> ? %s" % (path, e[2], e[1], reply))
            continue
        _, number, colour, negate, moves, expected_fail, lineno = e
        ok, move = engine.ask(("reg_genmove " if gnugo else "genmove ") + colour)
        move = move.upper()
        if ok and not gnugo and move not in ("PASS", "RESIGN"):
            engine.ask("undo")
        right = ok and ((move not in moves) if negate else (move in moves))
        total += 1
        passed += right
        where = "%s:%d test %d: %s, expected %s[%s]" % (os.path.basename(path), lineno, number, move,
                                                     "!" if negate else "", "|".join(sorted(moves)))
        if not right and not expected_fail:
            bad.append("FAIL " + where)
        elif right and expected_fail:
            surprise.append("unexpected pass " + where)
    return passed, total, bad, surprise


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("files", nargs="*", help=".tst files (default: every one in this folder)")
    ap.add_argument("--engine", default=os.path.join(here, "..", "..", "build", "gtp", "gomaru-gtp"))
    ap.add_argument("--level", type=int, default=1)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--gnugo", action="store_true", help="check the file with GNU Go instead")
    ap.add_argument("--gnugo-level", type=int, default=10)
    ap.add_argument("--no-fail", action="store_true", help="report only; exit 0 on failures")
    args = ap.parse_args()
    files = args.files or sorted(os.path.join(here, f) for f in os.listdir(here) if f.endswith(".tst"))
    if args.gnugo:
        argv = ["/usr/games/gnugo", "--mode", "gtp", "--level", str(args.gnugo_level)]
    else:
        argv = [args.engine, "--level", str(args.level), "--seed", str(args.seed)]
    all_passed = all_total = 0
    failed = False
    for path in files:
        engine = Engine(argv)
        try:
            passed, total, bad, surprise = run_file(path, engine, args.gnugo)
        finally:
            engine.close()
        all_passed += passed
        all_total += total
        for line in bad + surprise:
            print(line)
        print("%s: %d/%d right" % (os.path.basename(path), passed, total))
        failed = failed or bool(bad)
    who = "gnugo level %d" % args.gnugo_level if args.gnugo else "gomaru level %d" % args.level
    share = 100.0 * all_passed / all_total if all_total else 0.0
    print("%s: %d/%d right (%.0f%%)" % (who, all_passed, all_total, share))
    return 1 if failed and not args.no_fail else 0


if __name__ == "__main__":
    sys.exit(main())
