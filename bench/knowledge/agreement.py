#!/usr/bin/env python3
"""How often the knowledge stages' moves agree with GNU Go in real games: reads the
firings written by `knowledge_count SGF_DIR --list FILE`, loads each game up to the
position (GNU Go's loadsgf), asks GNU Go (level 10 unless --level) for its top moves for
the side to move and counts, per knowledge file, the proposals among them and the
proposals that are GNU Go's first choice. At most --per-file firings per file (default
40, spread over the list) are asked.

Usage: agreement.py FIRINGS [--level N] [--per-file K]
"""
import subprocess
import sys
from collections import defaultdict

COLS = 'ABCDEFGHJ'


class Gtp:
    def __init__(self, level):
        self.proc = subprocess.Popen(['/usr/games/gnugo', '--mode', 'gtp', '--level', str(level)],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, line):
        self.proc.stdin.write(line + '\n')
        self.proc.stdin.flush()
        reply = []
        while True:
            l = self.proc.stdout.readline()
            if not l.strip():
                if reply:
                    return reply[0]
                continue
            reply.append(l.strip())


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
    gtp = Gtp(level)
    print('file        asked  in GNU Go top moves  GNU Go first choice')
    for name in sorted(firings):
        items = firings[name]
        step = max(1, len(items) // per_file)
        sample = items[::step][:per_file]
        among = first = 0
        for sgf, moves, colour, record, a, b in sample:
            gtp.ask('loadsgf %s %d' % (sgf, moves + 1))
            vertex = '%s%d' % (COLS[a - 1], 10 - b)
            top = gtp.ask('top_moves_%s' % ('black' if colour == 'B' else 'white')).lstrip('= ').split()[0::2]
            among += vertex in top
            first += bool(top) and top[0] == vertex
        print('%-10s %6d %10d (%3.0f%%) %10d (%3.0f%%)' % (name, len(sample), among, 100.0 * among / max(1, len(sample)),
                                                       first, 100.0 * first / max(1, len(sample))))
        sys.stdout.flush()


if __name__ == '__main__':
    main()
