# Stone shapes at the edge: blocking a white stone that slides along the first line
# toward black's area beside a third-line stone. Coordinates: columns A..J (no I) left to
# right, rows 1..9 bottom to top.

boardsize 9
komi 5.5

# White's D9 on the first line sits diagonally under black's E7, black's area beyond it:
# black blocks on the second line at F8.
clear_board
play B E7
play W D9
play B G7
play W C8
play B E6
play W C7
play B F6
play W C6
play B G6
play W B5
play B H6
play W C5
play B J6
play W D5
play W E5
play W F5
play W G5
play W H5
play W J5
1 genmove B
#? [F8]

# White's C9 slides along the first line toward black's area beside E7: black blocks in
# front of it at D8.
clear_board
play B E7
play W C9
play B E6
play W B8
play B F6
play W B7
play B G6
play W B6
play B H6
play W B5
play B J6
play W C5
play W D5
play W E5
play W F5
play W G5
play W H5
play W J5
2 genmove B
#? [D8]

# The same slide with black's wall E7-J7 on the third line and a black column D6-D1
# between white's stones: black still blocks at D8.
clear_board
play B E7
play W C9
play B F7
play W B8
play B G7
play W B7
play B H7
play W B6
play B J7
play W E6
play B D6
play W F6
play B D5
play W G6
play B D4
play W H6
play B D3
play W J6
play B D2
play W B5
play B D1
play W E5
play W B4
play W C4
play W E4
play W C3
play W E3
play W C2
play W E2
play W C1
play W E1
3 genmove B
#? [D8]

# Black's E8 on the second line is pinched between white D8 and F8; black's E7 leaves
# white's F8-F7 pair, held by black G7 and F6, short of liberties and caught.
clear_board
play B E8
play W D8
play B G7
play W F8
play B F6
play W F7
play B A5
play W A4
play B B5
play W B4
play B C5
play W C4
play B D5
play W D4
play B E5
play W E4
play B F5
play W F4
play B G5
play W G4
play B H5
play W H4
play B J5
play W J4
4 genmove B
#? [E7]

# Black's two-point jump D3-D6 with white C5 and E4 beside the gap: white wedges at D4,
# next to its E4 stone, where it cannot be caught.
clear_board
play B D6
play W C5
play B D3
play W E4
play B F6
play W C3
play B F3
play W G7
5 genmove W
#? [D4]

# White's D5 attaches to black's D4 on the way to black's D7, white's F5 guarding the
# right: black hanes at C5 on the open side.
clear_board
play B D4
play W D5
play B D7
play W F5
play B C3
play W G3
6 genmove B
#? [C5]

# Black's six stones A2-F2 on the second line under white's third-line wall (the top
# half settled by the walls on rows 5 and 6); white G2 blocks and white F1 has haned
# under F2: black blocks at E1 to live, white pushes on at E1 to kill. (black to play)
clear_board
play W A5
play B B6
play W B5
play B C6
play W C5
play B D6
play W D5
play B E6
play W E5
play B F6
play W F5
play B G6
play W G5
play B H6
play W H5
play B J6
play W J5
play B A6
play B A2
play W A3
play B B2
play W B3
play B C2
play W C3
play B D2
play W D3
play B E2
play W E3
play B F2
play W F3
play B H9
play W G3
play B J9
play W G2
play B J8
play W F1
play B H8
play W A4
7 genmove B
#? [E1]

# Black's six stones A2-F2 on the second line under white's third-line wall (the top
# half settled by the walls on rows 5 and 6); white G2 blocks and white F1 has haned
# under F2: black blocks at E1 to live, white pushes on at E1 to kill. (white to play)
clear_board
play W A5
play B B6
play W B5
play B C6
play W C5
play B D6
play W D5
play B E6
play W E5
play B F6
play W F5
play B G6
play W G5
play B H6
play W H5
play B J6
play W J5
play B A6
play B A2
play W A3
play B B2
play W B3
play B C2
play W C3
play B D2
play W D3
play B E2
play W E3
play B F2
play W F3
play B H9
play W G3
play B J9
play W G2
play B J8
play W F1
play B H8
play W A4
play B G9
8 genmove W
#? [E1]

# Black's five stones A2-E2 under the same wall, white F2 blocking beside E2 and the
# first line open: black descends at E1 to live, white hanes there to kill. (black to play)
clear_board
play W A5
play B B6
play W B5
play B C6
play W C5
play B D6
play W D5
play B E6
play W E5
play B F6
play W F5
play B G6
play W G5
play B H6
play W H5
play B J6
play W J5
play B A6
play B A2
play W A3
play B B2
play W B3
play B C2
play W C3
play B D2
play W D3
play B E2
play W E3
play B H8
play W F3
play B H9
play W F2
play B J8
play W A4
play B J9
play W G3
9 genmove B
#? [E1]*

# Black's five stones A2-E2 under the same wall, white F2 blocking beside E2 and the
# first line open: black descends at E1 to live, white hanes there to kill. (white to play)
clear_board
play W A5
play B B6
play W B5
play B C6
play W C5
play B D6
play W D5
play B E6
play W E5
play B F6
play W F5
play B G6
play W G5
play B H6
play W H5
play B J6
play W J5
play B A6
play B A2
play W A3
play B B2
play W B3
play B C2
play W C3
play B D2
play W D3
play B E2
play W E3
play B H8
play W F3
play B H9
play W F2
play B J8
play W A4
play B J9
play W G3
play B G8
10 genmove W
#? [E1]
