# The first stone in an empty part of the board (the open-area records of the corner
# area patterns), from games against GNU Go level 1: GNU Go level 10 takes the point
# the record proposes. The record only adds the knowledge bonus to the point, so the
# computer still prefers other candidates here (marked as not solved). Coordinates:
# columns A..J (no I) left to right, rows 1..9 bottom to top.

boardsize 9
komi 5.5

# Black to move; the empty part of the board the record names is taken at D3.
clear_board
play B H2
play W G1
play B H4
play W C7
play B E6
play W C4
play B F4
play W E8
1 genmove B
#? [D3]*

# Black to move; the empty part of the board the record names is taken at D7.
clear_board
play B H9
play W H4
play B H2
play W J7
play B E6
play W F4
play B D4
play W F6
2 genmove B
#? [D7]*

# White to move; the empty part of the board the record names is taken at D7.
clear_board
play B H5
play W D2
play B G4
play W H3
play B G3
play W F7
play B G8
play W E4
play B F8
play W B3
play B E7
play W G7
play B F6
play W G6
play B G5
play W E6
play B F5
3 genmove W
#? [D7]*

# Black to move; the empty part of the board the record names is taken at F7.
clear_board
play B H2
play W G1
play B H4
play W C7
play B F2
play W G6
play B F5
play W E5
4 genmove B
#? [F7]*

