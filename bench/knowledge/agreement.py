#!/usr/bin/env python3
"""How often the knowledge stages' moves agree with GNU Go in real games: reads the
firings written by `knowledge_count SGF_DIR --list FILE`, loads each game up to the
position (GNU Go's loadsgf), asks GNU Go (level 10 unless --level) for its top moves for
the side to move and counts, per knowledge file, the proposals among them and the
proposals that are GNU Go's first choice. At most --per-file firings per file (default
40, spread over the list) are asked.

Usage: agreement.py FIRINGS [--level N] [--per-file K]
"""
import os
import sys
from collections import defaultdict

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'gtp'))
from gtpclient import COLUMNS as COLS, gnugo  # noqa: E402



def main():
    args = sys.argv[1:]
    path = args.pop(0)
    level, per_file = 10, 40
    while args:
        if args[0] == '--level':
            level = int(args[1])
        elif args[0] == '--per-file':
            per_file = int(args[1])
        args = args[2:]
    firings = defaultdict(list)
    for line in open(path):
        f = line.split()
        # sgf, moves before the position, colour to move, file, record, grid row - 5, grid column - 5
        firings[f[3]].append((f[0], int(f[1]), f[2], f[4], int(f[5]), int(f[6])))
    gtp = gnugo(level)
    print('file        asked  in GNU Go top moves  GNU Go first choice')
    for name in sorted(firings):
        items = firings[name]
        step = max(1, len(items) // per_file)
        sample = items[::step][:per_file]
        among = first = 0
        for sgf, moves, colour, record, a, b in sample:
            gtp.ask('loadsgf %s %d' % (sgf, moves + 1))
            vertex = '%s%d' % (COLS[a - 1], 10 - b)
            top = gtp.ask('top_moves_%s' % ('black' if colour == 'B' else 'white')).split()[0::2]
            among += vertex in top
            first += bool(top) and top[0] == vertex
        print('%-10s %6d %10d (%3.0f%%) %10d (%3.0f%%)' % (name, len(sample), among, 100.0 * among / max(1, len(sample)),
                                                       first, 100.0 * first / max(1, len(sample))))
        sys.stdout.flush()
    gtp.close()


if __name__ == '__main__':
    main()
