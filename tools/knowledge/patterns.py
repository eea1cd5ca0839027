#!/usr/bin/env python3
"""Writes the pattern knowledge sources (data/knowledge/midway*, yonhen0, yose*, yonsumi1,
pattern*) from the motif families below.

Every family is one piece of Go knowledge (a capture, an escape, a block, a connection
against a peep, an endgame hane ...); its variants put the same idea on another line, at
another length or with another neighbourhood that the idea still holds in. Each record is
drawn on the 9x9 board in the format of tools/knowledge (see knowledge_compiler.h); the
local drawings here use the same cells without blanks and are placed at an origin.

Usage: patterns.py OUT_DIR    (then run knowledgec, which checks and warns)
"""
import os
import sys

HEADERS = {
    'midway0': "Band patterns anywhere on the board, plain body test (selector, bonus).",
    'midway2': "Band patterns, guarded body test (selector, bonus): shape in the middle game.",
    'midway3': "Band patterns, guarded body test (driver after the selector): urgent tactics.",
    'midway4': "Band patterns, guarded body test (driver): connections and cuts.",
    'yonhen0': "Side patterns on the left edge, plain body test (selector): the side in the middle game.",
    'midway1': "Side patterns on the left edge, guarded body test (driver): urgent tactics near the edge.",
    'yose1': "Endgame patterns on the left edge, guarded (driver): first- and second-line endgame.",
    'yose2': "Endgame patterns on the left edge, guarded (driver): answers to the enemy's endgame moves.",
    'yonsumi1': "Corner patterns at absolute points in the top-left corner (the loader turns them).",
    'pattern1': "Area patterns of the opening (driver, played at once): the first moves in an empty corner.",
    'pattern2': "Corner area patterns (selector): answers in a corner that holds only the drawn stones.",
}


def board(rows, origin):
    """The 9x9 diagram with the local rows placed at origin (row, col), 1-based."""
    grid = [['.'] * 9 for _ in range(9)]
    r0, c0 = origin
    for i, line in enumerate(rows):
        for j, ch in enumerate(line):
            if ch != ' ' and ch != '.':
                r, c = r0 + i, c0 + j
                if not (1 <= r <= 9 and 1 <= c <= 9):
                    raise ValueError('cell off the board: %r at %r' % (ch, origin))
                grid[r - 1][c - 1] = ch
    return '\n'.join(' '.join(row) for row in grid)


class File:
    def __init__(self, name):
        self.name = name
        self.records = []
        self.refused = 0  # drawings GNU Go did not confirm

    def add(self, title, comment, rows, origin, screened=False, screen_as=None, **fields):
        """Adds a record; a screened (generated) one only when GNU Go has not refused it
        (its drawing, or the drawing `screen_as` that GNU Go was shown for it)."""
        drawn = board(screen_as or rows, origin).replace(' ', '').replace('\n', '')
        key = drawn + ('/other' if fields.get('anchor') == 'other' else '')
        if screened and VERDICTS.get(key) == '0':
            self.refused += 1
            return
        self.records.append((title, comment, rows, origin, fields))

    def text(self):
        out = ['# Written by tools/knowledge/patterns.py; edit the families there and rerun it.',
               '# ' + HEADERS[self.name], '']
        for title, comment, rows, origin, fields in self.records:
            out.append('record ' + title)
            for line in comment.strip().split('\n'):
                out.append('# ' + line.strip())
            for key in ('d', 'ref', 'anchor', 'area'):
                if key in fields:
                    v = fields[key]
                    out.append('%s %s' % (key, ' '.join(str(x) for x in v) if isinstance(v, (list, tuple)) else v))
            out.append('board')
            out.append(board(rows, origin))
            out.append('end')
            out.append('')
        return '\n'.join(out)


# ---------------------------------------------------------------- strings in atari
# Small strings (one to four stones) whose every neighbour but one is taken: the enemy's
# to be captured, ours to be extended into open space. Shapes are enumerated once per
# orientation class; the loader supplies the turned and mirrored forms.

def turned(r, c, t):
    """The offset (r, c) under symmetry t (0..7): bit 1 swaps, bit 2 and bit 4 mirror."""
    if t & 1: r, c = c, r
    if t & 2: r = -r
    if t & 4: c = -c
    return r, c


def variants(cells):
    """The cells under the eight symmetries in order t = 0..7, each as a sorted tuple moved
    to start at row 0 and column 0."""
    out = []
    for t in range(8):
        v = [turned(r, c, t) for r, c in cells]
        r0 = min(r for r, c in v); c0 = min(c for r, c in v)
        out.append(tuple(sorted((r - r0, c - c0) for r, c in v)))
    return out


def shapes(size):
    """Free polyominoes of `size` cells as sorted tuples of (row, col) from (0, 0)."""
    current = {((0, 0),)}
    for _ in range(size - 1):
        grown = set()
        for cells in current:
            for r, c in cells:
                for d in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    n = (r + d[0], c + d[1])
                    if n not in cells:
                        grown.add(min(variants(cells + (n,))))
        current = grown
    return sorted(current)


def neighbours(p):
    r, c = p
    return [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]


def boundary(cells):
    return sorted({n for p in cells for n in neighbours(p) if n not in cells})


def on_board(p):
    return 1 <= p[0] <= 9 and 1 <= p[1] <= 9


def drawing(cells):
    """Local rows from a dict {(row, col): symbol} on the 9x9 board (absolute cells)."""
    rows = [['.'] * 9 for _ in range(9)]
    for (r, c), ch in cells.items():
        rows[r - 1][c - 1] = ch
    return [''.join(row) for row in rows]


def canonical(cells, relative_to, symmetries=range(8)):
    """A key of a drawing under the given symmetries (all eight by default; 0 and 2 keep an
    edge where it is), offsets from `relative_to`."""
    ar, ac = relative_to
    best = None
    for t in symmetries:
        v = []
        for (r, c), ch in cells.items():
            dr, dc = turned(r - ar, c - ac, t)
            v.append((dr, dc, ch))
        v = tuple(sorted(v))
        best = v if best is None or v < best else best
    return best


def atari_cases(max_size, edge_col):
    """(stones, liberty, others) for strings with exactly one liberty: placed in the centre
    (edge_col None) or touching column edge_col, the other neighbours on the board."""
    for size in range(1, max_size + 1):
        for shape in shapes(size):
            for o in sorted(set(variants(shape))):
                col0 = 4 if edge_col is None else edge_col
                stones = [(r + 4, c + col0) for r, c in o]
                if any(not on_board(p) for p in stones):
                    continue
                if edge_col is not None and min(c for r, c in stones) != edge_col:
                    continue
                around = [p for p in boundary(stones) if on_board(p)]
                for lib in around:
                    yield stones, lib, [p for p in around if p != lib]


def capture_records(f, max_size, edge_col, anchor_other, title_where, seen, limit=None, **fields):
    """Capture an enemy string with one liberty; the anchor is our stone, or the enemy's.
    Stops when the file holds `limit` records."""
    count = 0
    for stones, lib, others in atari_cases(max_size, edge_col):
        if limit and len(f.records) >= limit:
            break
        # Only strings that would run out through their liberty: two or more empty points
        # next to it, so that capturing now is urgent, not the removal of dead stones.
        outer = [p for p in neighbours(lib) if on_board(p) and p not in stones]
        if not others or len(outer) < 2 or any(p in others for p in outer):
            continue
        cells = {p: 'O' for p in stones}
        cells.update({p: 'X' for p in others})
        cells.update({p: 'e' for p in outer})
        cells[lib] = '1'
        anchor = stones[0] if anchor_other else others[0]
        cells[anchor] = '@'
        key = canonical(cells, anchor, range(8) if edge_col is None else (0, 2))
        if key in seen:
            continue
        seen.add(key)
        n = len(stones)
        what = 'a single enemy stone' if n == 1 else '%d enemy stones' % n
        count += 1
        ref = dict(fields)
        if edge_col is not None:
            ref['ref'] = (8, anchor[1])
        if anchor_other:
            ref['anchor'] = 'other'
        f.add('Capture %s in atari %s, no. %d' % (what.replace('a single ', ''), title_where, count),
              "%s %s%s, our stones on every other side: one liberty left, and open space\n"
              "beyond it to run into. Capture now, before the cut or the weakness %s made escapes." %
              (what[0].upper() + what[1:], title_where, ' (just played)' if anchor_other else '',
               'it' if n == 1 else 'they'),
              drawing(cells), (1, 1), screened=True, **ref)


def escape_records(f, max_size, edge_col, title_where, seen, **fields):
    """Extend our string in atari where the extension has room: it gets three liberties."""
    count = 0
    for stones, lib, others in atari_cases(max_size, edge_col):
        if not others:
            continue
        outer = [p for p in neighbours(lib) if on_board(p) and p not in stones]
        if len(outer) < 3 or any(p in others for p in outer):
            continue
        cells = {p: 'X' for p in stones}
        cells.update({p: 'O' for p in others})
        cells.update({p: 'e' for p in outer})
        cells[lib] = '1'
        anchor = stones[0]
        cells[anchor] = '@'
        key = canonical(cells, anchor, range(8) if edge_col is None else (0, 2))
        if key in seen:
            continue
        seen.add(key)
        count += 1
        ref = dict(fields)
        if edge_col is not None:
            ref['ref'] = (8, anchor[1])
        n = len(stones)
        f.add('Extend %s in atari %s, no. %d' % ('a stone' if n == 1 else '%d stones' % n, title_where, count),
              "Our %s %s %s in atari, enemy stones on every other side; the point of escape\n"
              "has three empty neighbours, so extending there gives three liberties and the stones live on." %
              ('stone' if n == 1 else '%d stones' % n, title_where, 'is' if n == 1 else 'are'),
              drawing(cells), (1, 1), screened=True, **ref)


def corner_capture_records(f, max_size, area, limit=None):
    """Capture an enemy string with one liberty that touches the corner's edges (absolute
    points in the top-left corner; area files also get the string's surroundings as box),
    up to `limit` records in the file."""
    seen = set()
    count = 0
    for size in range(1, max_size + 1):
        for shape in shapes(size):
            for v in variants(shape):
                for dr, dc in ((1, 1), (1, 2), (2, 1)):
                    stones = sorted((r + dr, c + dc) for r, c in v)
                    if max(max(p) for p in stones) > 3:
                        continue
                    around = [p for p in boundary(stones) if on_board(p)]
                    for lib in around:
                        others = [p for p in around if p != lib]
                        # Our stones around need a liberty of their own (an unknown or empty point).
                        if any(all(q in stones or q == lib or not on_board(q) for q in neighbours(x)) for x in others):
                            continue
                        # As in the open: only strings that could run out through their liberty.
                        outer = [p for p in neighbours(lib) if on_board(p) and p not in stones]
                        if len(outer) < 2 or any(p in others for p in outer):
                            continue
                        cells = {p: 'O' for p in stones}
                        cells.update({p: 'X' for p in others})
                        cells.update({p: 'e' for p in outer})
                        cells[lib] = '1'
                        key = min(tuple(sorted(cells.items())), tuple(sorted(((c, r), ch) for (r, c), ch in cells.items())))
                        if key in seen or not others or (limit and len(f.records) >= limit):
                            continue
                        seen.add(key)
                        count += 1
                        n = len(stones)
                        fields = {}
                        shown = drawing(cells)
                        if area:
                            # The area holds the drawing, its empty points included: they stay
                            # empty because the area may hold no other stones; the cells
                            # themselves carry no 'e' in an area file.
                            pts = list(cells)
                            fields['area'] = (min(r for r, c in pts), min(c for r, c in pts),
                                              max(r for r, c in pts), max(c for r, c in pts))
                            cells = {p: ch for p, ch in cells.items() if ch != 'e'}
                        f.add('Capture %s in atari in the corner, no. %d' % ('a stone' if n == 1 else '%d stones' % n, count),
                              "%s in the corner with our stones on every other side: one liberty left and\n"
                              "open points beyond it; capture %s now, before the string runs out of the corner." %
                              ('An enemy stone' if n == 1 else '%d enemy stones' % n, 'it' if n == 1 else 'them'),
                              drawing(cells), (1, 1), screened=True, screen_as=shown, **fields)


# ---------------------------------------------------------------- open areas
# A part of the board with no stone at all, or with a single stone, is worth more than
# most local moves: the next stone there takes or spoils the most territory. Each record is
# a box (the area of the record, which must hold no other stone) and the point GNU Go level
# 10 most often lists among its best moves when the box holds just that, as measured by
# open_area_survey.py on records of this program's games against GNU Go level 1 (about
# 2,400 positions between moves 5 and 51): the point was listed in the share of positions
# given in each comment. The first record that fits wins: empty boxes first, bigger ones
# before smaller. Boxes where no point was listed in at least 45% of the positions (a
# strip on the third line, a 3x3 corner), or where the point listed gave up more than ten
# points on average, are left out. So are the empty sides (a whole side 4x7 at its 3-4
# point, 58%, and its middle 4x5 at the middle third-line point, 51%): in games the
# corners alone did as well, and in set-up positions with an urgent fight the side point
# was played instead of the fight more often than the corner point.

OPEN_AREAS = [
    ("Take the empty quarter at the centre", (1, 1, 5, 5), None, (5, 5),
     "A whole quarter of the board, centre included, is empty: the centre point faces all of\n"
     "it and both neighbouring sides (listed by GNU Go in 56% of such positions)."),
    ("Take the empty corner at the 3-4 point", (1, 1, 4, 5), None, (3, 4),
     "The corner and its long side are empty up to the fourth line: the 3-4 point takes the\n"
     "corner and faces the open side (46%)."),
    ("Take the empty corner at the 3-3 point", (1, 1, 4, 4), None, (3, 3),
     "The corner is empty up to the fourth line: the 3-3 point takes it for sure (45%)."),
    ("Take the corner beside the other's side stone", (1, 1, 5, 5), ((5, 3), 'O'), (3, 3),
     "The other's lone stone on the third line at the middle of a side leaves the corner\n"
     "beside it empty: the 3-3 point takes that corner (89%)."),
    ("Extend from the centre stone to the third line", (1, 1, 5, 5), ((5, 5), 'X'), (3, 5),
     "Our lone stone on the centre point faces an empty quarter: the third-line point in\n"
     "front of it on the side stakes the side out (66%)."),
    ("Take the corner beside the other's high side stone", (1, 1, 5, 5), ((5, 4), 'O'), (3, 4),
     "The other's lone stone on the fourth line at the middle of a side leaves the corner\n"
     "beside it empty: the 3-4 point takes that corner (57%)."),
    ("Enclose the corner from the fourth-line stone", (1, 1, 4, 5), ((4, 3), 'X'), (3, 5),
     "Our lone 3-4 stone in an otherwise empty corner: the knight's move onto the third line\n"
     "along the long side closes the corner (62%)."),
]


def open_area_records(f):
    for title, area, stone, (r, c), comment in OPEN_AREAS:
        cells = {(r, c): '1'}
        if stone:
            cells[stone[0]] = stone[1]
        f.add(title, comment, drawing(cells), (1, 1), area=area)


def opening_records(f, lines):
    """Opening answers confirmed by GNU Go at level 10 (opening_moves.py): the whole board
    holds exactly the drawn stones."""
    for number, line in enumerate(lines, 1):
        stones, answer = line.split('->')
        mover = answer.split()[0]
        cells = {}
        for part in filter(None, (x.strip() for x in stones.split(';'))):
            colour, r, c = part.split()
            cells[(int(r), int(c))] = 'X' if colour == mover else 'O'
        _, r, c = answer.split()
        cells[(int(r), int(c))] = '1'
        what = {0: 'On the empty board', 1: 'After the enemy\'s first stone'}.get(len(cells) - 1, 'After one stone each')
        f.add('Opening answer no. %d' % number,
              "%s the move at %s-%s takes the most balanced share of the 9x9 board:\n"
              "GNU Go at level 10 chose it in this position. Applies while the board holds only these stones."
              % (what, r, c), drawing(cells), (1, 1), area=(1, 1, 9, 9))


# ---------------------------------------------------------------- band motifs
# Drawn around the centre; 'd 2' and 'ref 8 8' keep the anchor off the first line, and
# the 'e' points (which must be on the board and empty) keep the shape where it holds.
# Every proposal has an empty neighbour among them, so that it is never a suicide or a
# ko retake: the plain body test of midway0 looks only at the board.

BAND = dict(d=2, ref=(8, 8))

CONNECTIONS = [
    ("Connect against a peep at a one-point jump", ['.O.', '@1X', '.e.'],
     "The enemy peeps into the gap of our one-point jump: connect solidly before it becomes a cut."),
    ("Connect the bamboo joint under a push", ['.@X', 'e1O', '.XX'],
     "The enemy pushes into one gap of our bamboo joint: connect at the other gap and the joint holds.", (4, 3)),
    ("Connect against the wedge", ['.X@', 'e1O', '.Xe'],
     "The enemy wedged between our stones: connect on the side that keeps our stones together.", (4, 3)),
    ("Connect a peeped one-point jump between two-stone strings", ['.O.', '@1X', 'XeX'],
     "The enemy peeps between our two two-stone strings: connect, a cut would leave two weak groups."),
    ("Connect the one-point jump under the enemy's wall", ['OOO', '@1X', '.e.'],
     "Our one-point jump runs under an enemy wall: connect before the wedge cuts it from the wall side."),
    ("Connect the diagonal against the hane and the peep", ['.@O', 'e1X', '.Oe'],
     "Enemy stones stand on both sides of our diagonal step's cutting point: connect there at once.", (4, 3)),
]

SHAPES = [
    ("Hane at the head of two stones", ['..e.', '.e1e', '.@O.', '.XO.'],
     "Two enemy stones side by side with our two: the hane at their head keeps them low and strengthens us."),
    ("Hane at the head of three stones", ['..e.', '.e1e', '.@O.', '.XO.', '.XO.'],
     "Three enemy stones beside our three: the head of the three is the vital point for both sides."),
    ("Hane at the head of two stones beside our three", ['..e.', '.e1e', '.@O.', '.XO.', '.X..'],
     "Two enemy stones beside our longer wall: the hane at their head presses them against our strength."),
]


def band_motifs(f, motifs):
    for title, rows, comment, *origin in motifs:
        f.add(title, comment, rows, origin[0] if origin else (4, 4), **BAND)


# ---------------------------------------------------------------- edge motifs
# Drawn on the left edge: column 1 is the first line. The anchor's column is the
# reference column; the anchor may stand on rows 2..8 along that line.

def edge(f, title, comment, rows, row=3, anchor_other=False):
    col = [r.index('@') + 1 for r in rows if '@' in r][0]
    extra = {'anchor': 'other'} if anchor_other else {}
    f.add(title, comment, rows, (row, 1), d=2, ref=(8, col), **extra)


def edge_side(f):
    for line in (2, 3):
        pad = '.' * (line - 1)
        edge(f, "Block the crawl on line %d" % line,
             "The enemy crawls along line %d under our wall on line %d: block in front so it stays low." % (line, line + 1),
             [pad + 'OX', pad + 'O@', pad + '1X', pad + 'e.'])
        edge(f, "Block the single crawl on line %d" % line,
             "One enemy stone under our stone on line %d can push along the empty line: block in front of it." % (line + 1),
             [pad + 'O@', '.' * (line - 2) + 'e1X', pad + 'e.'])
        edge(f, "Connect against the peep on line %d" % line,
             "The enemy peeps at our one-point jump along line %d: connect, or the side is cut in two." % line,
             [pad + 'X.', '.' * (line - 2) + 'e1O', pad + '@.'])
        edge(f, "Hane at the head of the enemy on line %d" % line,
             "Two enemy stones on line %d against ours on line %d: the hane at their head keeps them on the edge."
             % (line, line + 1), ['.' * (line - 2) + 'e1e', pad + 'O@.', pad + 'OX.'])


def edge_diagonal(f):
    edge(f, "Connect the diagonal on the second line",
         "The enemy has taken one of the two cutting points of our diagonal on the second\n"
         "line: connect at the other one at once, or the stones are cut apart along the edge.",
         ['.@O', 'e1X', '.e.'], row=4)


def corner_joseki(f):
    f.add("Block the 3-3 invasion under a 4-4 stone",
          "The enemy has invaded at the 3-3 point under our 4-4 stone: block on one side;\n"
          "the invader crawls along the other.",
          ['....', '...e', '..O1e', '..2X'], (1, 1))


def yose_hane(f):
    edge(f, "First-line hane",
         "Our second-line stone faces the enemy's: the first-line hane is a sente endgame move worth two points or more.",
         ['.X', '.@', '1O', 'eO', 'e.'])
    edge(f, "First-line hane and connect",
         "After our first-line hane the enemy blocked below (atari): connect behind the hane, keeping sente.",
         ['.X', '3@', '1O', '2O', 'e.'])
    edge(f, "Second-line hane",
         "Our third-line stone faces the enemy's: the second-line hane pushes the boundary back, a large endgame move.",
         ['..X', '..@', '.1O', '.eO', '.e.'])


def yose_answers(f):
    edge(f, "Block the first-line hane",
         "The enemy has played a hane on the first line under our second-line stones: block it on the first line.",
         ['1@', 'OX', '.O'])
    edge(f, "Block the second-line hane",
         "The enemy hanes on the second line under our third-line stones: block it before it crawls in.",
         ['.1@', '.OX', '..O'])
    edge(f, "Connect against the first-line hane",
         "The enemy's first-line hane threatens to cut under our second-line stone: connect on the first line.",
         ['1@', 'O.', ])


FILES = {}
# GNU Go's verdicts on the drawings (check_with_gnugo.py --verdicts): a drawing marked 0,
# whose move GNU Go did not choose in the diagram's position, is left out.
VERDICT_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'knowledge',
                            'gnugo_verdicts.txt')
VERDICTS = {}
if os.path.exists(VERDICT_FILE):
    for line in open(VERDICT_FILE):
        key, verdict, _ = line.rstrip('\n').split('\t', 2)
        VERDICTS[key] = verdict
OPENINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'knowledge', 'opening_moves.txt')


def build():
    def new(name):
        FILES[name] = File(name)
        return FILES[name]

    def band(f, anchor_other=False, capture_size=4, escape_size=3, limit=None):
        seen = set()
        band_motifs(f, CONNECTIONS + SHAPES)
        capture_records(f, capture_size, None, anchor_other, 'in the open', seen, limit=limit, **BAND)
        escape_records(f, escape_size, None, 'in the open', seen, **BAND)

    def side(f, anchor_other=False):
        seen = set()
        capture_records(f, 4, 1, anchor_other, 'on the first line', seen, d=2)
        capture_records(f, 3, 2, anchor_other, 'on the second line', seen, d=2)
        capture_records(f, 2, 3, anchor_other, 'on the third line', seen, d=2)
        escape_records(f, 3, 2, 'on the second line', seen, d=2)
        escape_records(f, 2, 3, 'on the third line', seen, d=2)

    corner = new('yonsumi1'); corner_joseki(corner); corner_capture_records(corner, 5, False)
    p2 = new('pattern2'); corner_capture_records(p2, 5, True, limit=60); open_area_records(p2)
    with open(OPENINGS) as moves:
        opening_records(new('pattern1'), [l for l in moves if '->' in l])
    band(new('midway0'))
    band(new('midway2'))
    m3 = new('midway3')
    band(m3, anchor_other=True)
    capture_records(m3, 3, None, False, 'in the open', set(), **BAND)
    m4 = new('midway4')
    band(m4, limit=42)
    capture_records(m4, 3, None, True, 'in the open after its move', set(), **BAND)
    y0 = new('yonhen0'); edge_side(y0); side(y0)
    m1 = new('midway1'); edge_diagonal(m1); side(m1, anchor_other=True); edge_side(m1)
    y1 = new('yose1'); yose_hane(y1); side(y1)
    y2 = new('yose2'); yose_answers(y2); side(y2, anchor_other=True)


if __name__ == '__main__':
    build()
    for name, f in FILES.items():
        with open('%s/%s.txt' % (sys.argv[1], name), 'w') as out:
            out.write(f.text())
        print(name, len(f.records), 'records,', f.refused, 'left out (GNU Go did not confirm)')
