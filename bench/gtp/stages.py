"""Which source decided each of gomaru's moves, read from its move trace (`gomaru-trace`).

The driver writes the label of the stage that chose the move (" -- 空隅 --", "S(1)--No.3",
"P(2)--No.7", "終盤 --No.2" ...); the selector writes its candidate list and, when it
searched, a line per refused pass; the random choice writes "乱数選び". A move whose trace
holds no stage label was chosen by the selector itself.
"""

import collections

RANDOM = "random"
ENDGAME = "endgame"
SELECTOR = "selector"

# Trace label prefixes of the driver's stages, with the name the tally uses.
STAGE_PREFIXES = (
    (" -- 空隅 --", "opening"),
    ("S(1)--No.", "area patterns"),
    ("E(1)--No.", "edge patterns 1"),
    ("P(2)--No.", "boundary rules"),
    ("E(2)--No.", "edge patterns 2"),
    ("A(3)--No.", "band patterns 3"),
    ("P(3)--No.", "territory rules"),
    ("- 勝負(1) -", "invasion"),
    ("A(4)--No.", "band patterns 4"),
    ("E(3)--No.", "edge patterns 3"),
    ("P(4)--No.", "cleanup rules"),
    ("- 勝負(2) -", "ko threat"),
    ("終盤 --No.", ENDGAME),
)


CARRY_OVER = "- 繰り越し -"


def carried_over(trace):
    """True when the selector refused its best move because passing looked better."""
    return any(line.strip() == CARRY_OVER for line in trace.splitlines())


def stage_of(trace):
    """The source that decided the move whose trace lines are `trace` (a string)."""
    lines = trace.splitlines()
    if any(line.strip() == "乱数選び" for line in lines):
        return RANDOM
    decided = SELECTOR
    for line in lines:
        for prefix, name in STAGE_PREFIXES:
            if line.startswith(prefix):
                decided = name
    return decided


class StageTally:
    """Counts the deciding source of gomaru's moves, before a move number and in all."""

    def __init__(self, early_limit=30):
        self.early_limit = early_limit
        self.early = collections.Counter()
        self.total = collections.Counter()
        self.carried = [0, 0]  # carry-overs before the limit, in all

    def add(self, move_number, stage, carried=False):
        """Counts one move of gomaru; move_number is the game's move number (1-based);
        carried: the selector's best move was refused before the stage chose."""
        self.total[stage] += 1
        self.carried[1] += carried
        if move_number < self.early_limit:
            self.early[stage] += 1
            self.carried[0] += carried

    def share(self, stage, early=True):
        counts = self.early if early else self.total
        n = sum(counts.values())
        return counts[stage] / n if n else 0.0

    def summary(self):
        """Lines: random and endgame shares before the limit, then every source's count."""
        n_early = sum(self.early.values())
        lines = ["moves before move %d: %d; random choice %d (%.1f%%), endgame fallback %d (%.1f%%)" % (
            self.early_limit, n_early, self.early[RANDOM], 100 * self.share(RANDOM),
            self.early[ENDGAME], 100 * self.share(ENDGAME)),
                 "  selector's move refused for a pass (carried over): %d of all moves, %d before move %d" % (
                     self.carried[1], self.carried[0], self.early_limit)]
        for name, count in self.total.most_common():
            lines.append("  %-16s %5d of all moves, %5d before move %d" % (
                name, count, self.early[name], self.early_limit))
        return lines
