"""Shared pieces of the GTP benchmarks: an engine process, a small 9x9 referee board
(captures, suicide refused, simple ko) and the Wilson interval. Python standard library only."""

import math
import os
import re
import subprocess

COLUMNS = "ABCDEFGHJ"
GNUGO = "/usr/games/gnugo"


def default_engine():
    """Path of gomaru-gtp in the build tree next to this folder."""
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, "..", "..", "build", "gtp", "gomaru-gtp"))


class GtpError(Exception):
    """An engine answered '?', died, or broke the protocol."""


class Engine:
    """One GTP engine process, spoken to over pipes."""

    def __init__(self, argv, name):
        self.name = name
        self.argv = argv
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL if name.startswith("gnugo") else None,
                                     text=True, bufsize=1)

    def ask(self, command):
        """Sends one command and returns the reply text; GtpError on '?' or a dead engine."""
        try:
            self.proc.stdin.write(command + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError) as e:
            raise GtpError("%s: cannot send %r: %s" % (self.name, command, e))
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if line == "":
                raise GtpError("%s: no reply to %r (exit code %s)" % (self.name, command, self.proc.poll()))
            line = line.rstrip("\r\n")
            if line == "" and lines:
                break
            if line == "" and not lines:
                continue
            lines.append(line)
        head = lines[0]
        if head.startswith("?"):
            raise GtpError("%s: %r -> %s" % (self.name, command, "\n".join(lines)))
        if not head.startswith("="):
            raise GtpError("%s: %r -> malformed reply %r" % (self.name, command, head))
        lines[0] = head[1:].lstrip("0123456789").lstrip(" ")
        return "\n".join(lines).strip()

    def close(self):
        try:
            self.ask("quit")
        except GtpError:
            pass
        try:
            self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def gomaru(path, level, seed):
    return Engine([path, "--level", str(level), "--seed", str(seed)], "gomaru level %d" % level)


def gnugo(level):
    return Engine([GNUGO, "--mode", "gtp", "--level", str(level)], "gnugo level %d" % level)


def point_of(vertex):
    """(x, y) for a GTP vertex, None for pass."""
    v = vertex.strip().upper()
    if v == "PASS":
        return None
    if len(v) < 2 or v[0] not in COLUMNS or not v[1:].isdigit():
        raise ValueError("bad vertex %r" % vertex)
    x, y = COLUMNS.index(v[0]), int(v[1:])
    if not 1 <= y <= 9:
        raise ValueError("bad vertex %r" % vertex)
    return (x, y)


def vertex_of(p):
    return "pass" if p is None else "%s%d" % (COLUMNS[p[0]], p[1])


def record_moves(text):
    """(colour, point or None, comment or None) for each move of an SGF record written by
    the benchmarks; colour 1 black, 2 white."""
    out = []
    for colour, value, comment in re.findall(r";([BW])\[([a-i]{0,2})\](?:C\[([^\]]*)\])?", text):
        point = None if value == "" else ("abcdefghi".index(value[0]), 9 - "abcdefghi".index(value[1]))
        out.append((1 if colour == "B" else 2, point, comment or None))
    return out


def gomaru_colour(text):
    """1 when gomaru played black in an SGF record, 2 when white, None when it did not play."""
    if "PB[gomaru" in text:
        return 1
    if "PW[gomaru" in text:
        return 2
    return None


def sgf_of(p):
    """SGF coordinates: column letter from the left, row letter from the top."""
    return "" if p is None else "abcdefghi"[p[0]] + "abcdefghi"[9 - p[1]]


class Board:
    """A 9x9 board for refereeing legality: captures, no suicide, simple ko."""

    def __init__(self):
        self.cells = {}
        self.ko = None

    def neighbours(self, p):
        x, y = p
        for q in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if 0 <= q[0] < 9 and 1 <= q[1] <= 9:
                yield q

    def group(self, p, cells=None):
        cells = self.cells if cells is None else cells
        colour, stones, liberties, todo = cells[p], {p}, set(), [p]
        while todo:
            s = todo.pop()
            for n in self.neighbours(s):
                c = cells.get(n)
                if c is None:
                    liberties.add(n)
                elif c == colour and n not in stones:
                    stones.add(n)
                    todo.append(n)
        return stones, liberties

    def _after(self, colour, p):
        """The cells after colour plays p, and the stones it captured; None when illegal."""
        if p in self.cells or p == self.ko:
            return None
        cells = dict(self.cells)
        cells[p] = colour
        captured = set()
        for n in self.neighbours(p):
            if cells.get(n) == 3 - colour:
                stones, libs = self.group(n, cells)
                if not libs:
                    captured |= stones
        for s in captured:
            del cells[s]
        if not self.group(p, cells)[1]:
            return None
        return cells, captured

    def is_legal(self, colour, p):
        return p is None or self._after(colour, p) is not None

    def play(self, colour, p):
        """Plays a legal move (1 black, 2 white); returns the stones captured."""
        if p is None:
            self.ko = None
            return set()
        cells, captured = self._after(colour, p)
        self.cells = cells
        stones, libs = self.group(p)
        self.ko = next(iter(captured)) if len(captured) == 1 and len(stones) == 1 and len(libs) == 1 else None
        return captured

    def is_own_eye(self, colour, p):
        return all(self.cells.get(n) == colour for n in self.neighbours(p))

    def random_move(self, colour, rng):
        """A random legal move that does not fill the mover's own eye; None (pass) when none."""
        moves = [(x, y) for x in range(9) for y in range(1, 10)
                 if (x, y) not in self.cells and not self.is_own_eye(colour, (x, y)) and self.is_legal(colour, (x, y))]
        return rng.choice(moves) if moves else None


def wilson(wins, n, z=1.96):
    """95% Wilson score interval of a win rate, as (low, high)."""
    if n == 0:
        return (0.0, 1.0)
    p = wins / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return (max(0.0, centre - half), min(1.0, centre + half))
