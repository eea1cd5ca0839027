#!/usr/bin/env python3
"""The survey's boxes in every orientation and its tally of GNU Go's lists."""

import collections
import unittest

from open_area_survey import BOXES, empty_boxes, tally, turned


class BoxesTest(unittest.TestCase):
    def test_an_empty_board_has_every_distinct_placement(self):
        found = collections.Counter(name for name, _ in empty_boxes(set()))
        # Corner boxes that are not square have 8 placements, square ones 4; side boxes 4.
        self.assertEqual(found, {'quarter 5x5': 4, 'side 4x7': 4, 'corner 4x5': 8, 'corner 4x4': 4, 'corner 3x5': 8,
                                 'side 4x5': 4, 'side 3x5': 4, 'side 3x4': 8})

    def test_a_stone_spoils_only_the_boxes_that_hold_it(self):
        # A stone on the 3-3 point of the top-left corner.
        found = set(empty_boxes({(3, 3)}))
        for name, t in found:
            placed = {turned(r, c, t) for r, c in BOXES[name]}
            self.assertNotIn((3, 3), placed)
        self.assertNotIn(('corner 4x4', 0), found)
        self.assertIn(('corner 4x4', 3), found)


class TallyTest(unittest.TestCase):
    def test_first_choice_listed_and_loss_in_the_drawn_frame(self):
        stats = collections.defaultdict(lambda: collections.defaultdict(lambda: [0, 0, 0.0]))
        boxes = collections.Counter()
        # The box turned by symmetry 1 (rows mirrored): its drawn 3-4 point is (7, 4).
        tally(stats, boxes, [('corner 4x5', 1)], {(7, 4): 12.0, (3, 3): 14.0})
        self.assertEqual(boxes['corner 4x5'], 1)
        self.assertEqual(stats['corner 4x5'][(3, 4)], [0, 1, 2.0])
        self.assertEqual(stats['corner 4x5'][(3, 3)], [0, 0, 0.0])  # (7, 3) was not listed


if __name__ == '__main__':
    unittest.main()
