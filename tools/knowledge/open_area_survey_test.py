#!/usr/bin/env python3
"""The survey's boxes in every orientation and its tally of GNU Go's lists."""

import collections
import unittest

from open_area_survey import box_contents, tally


class BoxesTest(unittest.TestCase):
    def test_an_empty_board_has_every_distinct_placement(self):
        found = collections.Counter(name for name, held, _ in box_contents({}))
        # Corner boxes that are not square have 8 placements, square ones 4; side boxes 4.
        self.assertEqual(found, {'quarter 5x5': 4, 'side 4x7': 4, 'corner 4x5': 8, 'corner 4x4': 4,
                                 'corner 3x5': 8, 'side 4x5': 4, 'side 3x5': 4, 'side 3x4': 8})

    def test_one_stone_is_drawn_in_the_box_frame_and_two_spoil_the_box(self):
        # The other's stone on the 3-3 point of the bottom-right corner.
        found = set(box_contents({(7, 7): 'O'}))
        self.assertIn(('corner 4x4', 'O 3-3', 3), found)
        self.assertIn(('corner 4x4', '', 0), found)
        self.assertNotIn(('corner 4x4', '', 3), found)
        # With an own stone beside it that corner is no longer surveyed.
        found = set(box_contents({(7, 7): 'O', (7, 6): 'X'}))
        self.assertFalse([f for f in found if f[0] == 'corner 4x4' and f[2] == 3])


class TallyTest(unittest.TestCase):
    def test_first_choice_listed_and_loss_in_the_drawn_frame(self):
        stats = collections.defaultdict(lambda: collections.defaultdict(lambda: [0, 0, 0.0]))
        boxes = collections.Counter()
        # The box turned by symmetry 1 (rows mirrored) holds the mover's stone on (7, 3):
        # its drawn 3-4 point is (7, 4), and the stone's own point is not tallied.
        key = ('corner 4x5', 'X 3-3')
        tally(stats, boxes, [key + (1,)], {(7, 4): 12.0, (3, 3): 14.0}, {(7, 3): 'X'})
        self.assertEqual(boxes[key], 1)
        self.assertEqual(stats[key][(3, 4)], [0, 1, 2.0])
        self.assertEqual(stats[key][(3, 5)], [0, 0, 0.0])
        self.assertNotIn((3, 3), stats[key])


if __name__ == '__main__':
    unittest.main()
