#!/usr/bin/env python3
"""The move-source tally of the strength benchmark, on traces as gomaru-gtp writes them."""

import unittest

from stages import ENDGAME, RANDOM, SELECTOR, StageTally, carried_over, stage_of

# Traces of whole moves: the selector's own lines, then (when it gave nothing) a stage's.
SEARCHED = "前局面形勢\n38  2  36\n30 目半勝ち\n-----------\n着手リスト\n6  5   6\n------------\n"
CARRIED_OVER = SEARCHED + "Com Pass\n11  10\n3  1  5\n- 繰り越し -\n------------\n"


class StageOfTest(unittest.TestCase):
    def test_sources(self):
        cases = [
            ("selector's own choice", SEARCHED, SELECTOR),
            ("empty trace (tree search)", "", SELECTOR),
            ("opening", " -- 空隅 --\n3   3\n------------\n", "opening"),
            ("area pattern", "S(1)--No.12\n4   4\n------------\n", "area patterns"),
            ("carry-over then boundary rule", CARRIED_OVER + "P(2)--No.27\n9   3\n------------\n",
             "boundary rules"),
            ("carry-over then endgame", CARRIED_OVER + "終盤 --No.6\n2   7\n------------\n", ENDGAME),
            ("endgame pass", "終盤 --No.9\n-5   -5\n------------\n", ENDGAME),
            ("invasion", "- 勝負(1) -\n3   3\n------------\n", "invasion"),
            ("ko threat", "- 勝負(2) -\n3   7\n------------\n", "ko threat"),
            # The driver chose a point the position refuses: the random choice played.
            ("refused point, random", CARRIED_OVER + "P(4)--No.8\n1   1\n------------\n乱数選び\n---------\n",
             RANDOM),
        ]
        for name, trace, expected in cases:
            with self.subTest(name):
                self.assertEqual(stage_of(trace), expected)

    def test_selector_lines_that_look_like_labels_do_not_count(self):
        # A candidate line or the Com Pass coordinates never start with a stage label.
        self.assertEqual(stage_of("着手リスト\n1  2   3\n------------\nCom Pass\n6  14\n"), SELECTOR)


    def test_carry_over_is_seen_only_on_its_own_line(self):
        self.assertTrue(carried_over(CARRIED_OVER))
        self.assertFalse(carried_over(SEARCHED + "Com Pass\n11  10\n3  5  1\n------------\n"))


class TallyTest(unittest.TestCase):
    def test_shares_count_only_moves_before_the_limit(self):
        t = StageTally(early_limit=30)
        for move, stage in [(5, SELECTOR), (7, RANDOM), (9, ENDGAME), (11, SELECTOR), (29, SELECTOR),
                            (30, ENDGAME), (31, RANDOM)]:
            t.add(move, stage, carried=stage == ENDGAME)
        self.assertAlmostEqual(t.share(RANDOM), 1 / 5)
        self.assertAlmostEqual(t.share(ENDGAME), 1 / 5)
        self.assertAlmostEqual(t.share(ENDGAME, early=False), 2 / 7)
        self.assertEqual(t.summary()[0],
                         "moves before move 30: 5; random choice 1 (20.0%), endgame fallback 1 (20.0%)")
        self.assertIn("carried over): 2 of all moves, 1 before move 30", t.summary()[1])

    def test_no_moves_gives_zero_shares(self):
        t = StageTally()
        self.assertEqual(t.share(RANDOM), 0.0)
        self.assertIn("moves before move 30: 0;", t.summary()[0])


if __name__ == "__main__":
    unittest.main()
