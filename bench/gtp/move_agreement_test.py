#!/usr/bin/env python3
"""Reading the benchmark's records and tallying agreement with GNU Go's top moves."""

import unittest

from gtpclient import gomaru_colour, record_moves
from move_agreement import Tally, parse_top_moves

RECORD = ("(;GM[1]FF[4]SZ[9]PB[gnugo level 1]PW[gomaru level 3]C[4 shared opening moves]\n"
          ";B[ee];W[cc]C[selector];B[];W[gg]C[P(4)--No.8])")


class RecordTest(unittest.TestCase):
    def test_moves_passes_and_sources(self):
        self.assertEqual(record_moves(RECORD),
                         [(1, (4, 5), None), (2, (2, 7), "selector"), (1, None, None), (2, (6, 3), "P(4)--No.8")])
        self.assertEqual(gomaru_colour(RECORD), 2)
        self.assertIsNone(gomaru_colour("(;PB[gnugo]PW[random])"))


class TallyTest(unittest.TestCase):
    def test_listed_missing_and_empty(self):
        tally = Tally()
        top = parse_top_moves("D4 16.41 h5 15.55 C3 12.00")
        tally.add("selector", "H5", top, ("g1", 6))   # listed, 0.86 below the best
        tally.add("selector", "D4", top, ("g1", 8))   # GNU Go's own choice
        tally.add("P(4)", "A1", top, ("g1", 10))      # not listed
        tally.add("P(4)", "A2", {}, ("g1", 12))       # GNU Go had no list: not judged
        self.assertEqual((tally.moves["selector"], tally.listed["selector"]), (2, 2))
        self.assertAlmostEqual(tally.loss["selector"], 0.86)
        self.assertEqual((tally.moves["P(4)"], tally.listed["P(4)"]), (1, 0))
        self.assertEqual(tally.misses, ["g1 move 10 A1 by P(4); GNU Go: D4 16.4, H5 15.6, C3 12.0"])
        self.assertEqual(tally.lines()[0], "moves judged: 3, in GNU Go's top moves 2 (67%)")


if __name__ == "__main__":
    unittest.main()
