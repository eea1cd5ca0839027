# Shapes around strings with two liberties: captures that free a short string, ataris
# under a stone cut off from its wall, extensions toward a friend.
# Coordinates: columns A..J (no I) left to right, rows 1..9 bottom to top.

boardsize 9
komi 5.5

# Black's pair C5-D5 is short; taking white's dead stone E5 at E4 frees it and joins the
# short string F5-F3.
clear_board
play B E7
play W C6
play W D6
play B E6
play W F6
play W B5
play B C5
play B D5
play W E5
play B F5
play W G5
play B F4
play W G4
play B F3
play W G3
play W F2
1 genmove B
#? [E4]

# Black's third-line stone F3 stands apart from its wall G4-J3: white ataris it from
# below.
clear_board
play B C8
play W G5
play W H5
play W F4
play B G4
play B H4
play W J4
play W E3
play B F3
play B H3
play B J3
2 genmove W
#? [F2]

# Black's stone E5 would be in atari at E4, the last liberty of white's pair F5-F4:
# black takes the pair.
clear_board
play B F6
play W D5
play B E5
play W F5
play B G5
play W D4
play W F4
play B G4
play W E3
play B F3
3 genmove B
#? [E4]

# The same with white to move: white connects the pair at E4.
clear_board
play B F6
play W D5
play B E5
play W F5
play B G5
play W D4
play W F4
play B G4
play W E3
play B F3
4 genmove W
#? [E4]

# Black's stone E5, pressed from above and the left, extends to F5 above its stone F3
# (GNU Go rates G5 the same).
clear_board
play W C7
play W E6
play W D5
play B E5
play B C3
play B F3
5 genmove B
#? [F5|G5]

# White's short pair D5-D4 with its living friend two points away at F5: black cuts at
# E5, an atari whose escape at D3 runs into a ladder.
clear_board
play W G7
play B D6
play B E6
play B C5
play W D5
play W F5
play W G5
play B C4
play W D4
play B E4
play W G4
play B E3
6 genmove B
#? [E5]

# Black's third-line stone G5 under white's three-liberty stone G6, with white's F5
# beside it: white blocks at G4.
# Known failure: the block scores the white group's size (1 here), less than other
# moves.
clear_board
play W G6
play W F5
play B G5
play B D3
7 genmove W
#? [G4]*
# Black's stone E5 wedged between white's short stone D5 and white's F5: black ataris D5
# from the diagonal (D4 or D6) rather than extending.
clear_board
play B C5
play W D5
play B E5
play W F5
8 genmove B
#? [D4|D6]
