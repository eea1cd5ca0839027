# Boundary shapes: the net at the knight's move, and against the other's stone just played
# the connection against a peep and the block of a push into the mover's area. Positions
# from games against GNU Go level 1; each answer is GNU Go level 10's move. Columns A..J
# (no I), rows 1..9 bottom to top.
# Entries marked * are not found at level 1: the selector plays another candidate first.

boardsize 9
komi 5.5

# White connects at H2 against the other's peep just played (record 1/game001.sgf, move 62).
clear_board
play B B9
play W J2
play B A9
play W D8
play B E5
play W B8
play B A8
play W B7
play B A7
play W A6
play B B6
play W C9
play B C6
play W C3
play B E7
play W F3
play B F5
play W H3
play B A5
play W A7
play B B5
play W G6
play B C7
play W E8
play B C8
play W F7
play B D7
play W B4
play B B3
play W D5
play B C4
play W D4
play B A4
play W D3
play B C5
play W B2
play B A3
play W G5
play B A2
play W C2
play B E4
play W E6
play B F6
play W F9
play B D6
play W G8
play B B1
play W F4
play B E3
play W E2
play B E6
play W C1
play B D1
play W D2
play B F2
play W E1
play B F1
play W A1
play B G1
play W B4
play B H1
1 genmove W
#? [H2]

# White connects at G8 against the other's peep just played (record 1/game003.sgf, move 24).
clear_board
play B B7
play W H2
play B G5
play W G9
play B E5
play W G7
play B C4
play W F2
play B C8
play W D2
play B B3
play W E7
play B H6
play W H7
play B G6
play W D6
play B F7
play W F8
play B F6
play W D5
play B J7
play W E4
play B H8
2 genmove W
#? [G8]*

# White connects at E6 against the other's peep just played (record 1/game006.sgf, move 16).
clear_board
play B F4
play W C9
play B B4
play W H3
play B H4
play W F6
play B G2
play W C5
play B G3
play W J3
play B G7
play W H2
play B F7
play W D6
play B E7
3 genmove W
#? [E6]*

# White connects at C6 against the other's peep just played (record 1/game009.sgf, move 32).
clear_board
play B A1
play W G5
play B D9
play W D4
play B E7
play W C7
play B B1
play W G7
play B F3
play W C5
play B H8
play W F8
play B E8
play W G8
play B H7
play W H6
play B J7
play W J6
play B H9
play W E3
play B H3
play W F2
play B G3
play W F4
play B G2
play W E2
play B D7
play W C8
play B F9
play W G9
play B B6
4 genmove W
#? [C6]*

# White connects at E3 against the other's peep just played (record 1/game011.sgf, move 36).
clear_board
play B J4
play W B5
play B E6
play W A4
play B G5
play W E4
play B C7
play W C4
play B G7
play W G3
play B B7
play W B6
play B C6
play W A7
play B A8
play W A6
play B B8
play W H2
play B D5
play W D4
play B E5
play W H4
play B G4
play W H5
play B H6
play W J5
play B J6
play W H3
play B F4
play W F3
play B F5
play W C5
play B D2
play W E2
play B D3
5 genmove W
#? [E3]

# White connects at C3 against the other's peep just played (record 1/game014.sgf, move 34).
clear_board
play B A3
play W A5
play B H9
play W A2
play B E5
play W B3
play B F3
play W B2
play B D7
play W H8
play B G8
play W J8
play B G7
play W H7
play B H6
play W H5
play B G6
play W B6
play B B8
play W B7
play B C8
play W C6
play B D2
play W D3
play B E2
play W C2
play B D6
play W D1
play B E1
play W E3
play B F2
play W C1
play B C4
6 genmove W
#? [C3]

# White blocks at C9 the push just played into its area (record 1/game004.sgf, move 54).
clear_board
play B B7
play W H2
play B G5
play W G9
play B F2
play W D7
play B H4
play W D4
play B H6
play W G8
play B F4
play W C8
play B C3
play W C4
play B D3
play W C6
play B B4
play W B5
play B B3
play W B8
play B A5
play W A6
play B A4
play W B6
play B F7
play W E3
play B E4
play W E2
play B F3
play W D2
play B C2
play W D1
play B F1
play W C1
play B B1
play W D5
play B E8
play W A7
play B E6
play W E7
play B F8
play W D8
play B G7
play W J3
play B H3
play W J4
play B J5
play W J2
play B E5
play W H1
play B D6
play W C5
play B D9
7 genmove W
#? [C9]

# Black blocks at J6 the push just played into its area (record 1/game011.sgf, move 27).
clear_board
play B J4
play W B5
play B E6
play W A4
play B G5
play W E4
play B C7
play W C4
play B G7
play W G3
play B B7
play W B6
play B C6
play W A7
play B A8
play W A6
play B B8
play W H2
play B D5
play W D4
play B E5
play W H4
play B G4
play W H5
play B H6
play W J5
8 genmove B
#? [J6]

# White blocks at J2 the push just played into its area (record 1/game012.sgf, move 18).
clear_board
play B J4
play W B5
play B E6
play W A4
play B E4
play W H4
play B H5
play W G4
play B H3
play W C7
play B D7
play W G7
play B G5
play W G3
play B F8
play W H2
play B J3
9 genmove W
#? [J2]*

# Black blocks at J5 the push just played into its area (record 1/game017.sgf, move 21).
clear_board
play B H5
play W D2
play B G4
play W H3
play B G7
play W D4
play B D6
play W G3
play B B5
play W B3
play B B4
play W C3
play B C4
play W A4
play B A5
play W A3
play B D5
play W E4
play B H4
play W J4
10 genmove B
#? [J5]

# White blocks at F9 the push just played into its area (record 1/game019.sgf, move 66).
clear_board
play B H8
play W D3
play B F1
play W D4
play B F7
play W D7
play B E5
play W E2
play B F2
play W F3
play B G2
play W G3
play B G4
play W H2
play B G6
play W D5
play B E1
play W D1
play B C1
play W D2
play B C2
play W B2
play B C3
play W B3
play B C4
play W C5
play B B4
play W B1
play B B5
play W B6
play B A5
play W H4
play B G5
play W E6
play B A6
play W A7
play B F5
play W E8
play B B7
play W A4
play B E7
play W F8
play B G7
play W H5
play B C7
play W D8
play B A8
play W A6
play B B8
play W C8
play B B9
play W C6
play B C9
play W D9
play B H6
play W J7
play B J6
play W G8
play B J8
play W H9
play B H7
play W E4
play B J9
play W J5
play B G9
11 genmove W
#? [F9]

# White blocks at B9 the push just played into its area (record 1/game022.sgf, move 44).
clear_board
play B D2
play W G6
play B E3
play W A3
play B E7
play W B3
play B B2
play W A1
play B C3
play W A2
play B B4
play W B1
play B C5
play W C2
play B D1
play W C1
play B G4
play W A4
play B A5
play W A6
play B H5
play W B5
play B H6
play W B6
play B C4
play W C8
play B D8
play W B8
play B C7
play W B7
play B C6
play W F6
play B H7
play W D5
play B E5
play W D4
play B F7
play W F5
play B F4
play W E4
play B E6
play W D6
play B C9
12 genmove W
#? [B9]

# White nets black's corner stone J1 at the knight's move H3 (record 1/game036.sgf, move 20).
clear_board
play B C5
play W F3
play B J1
play W F5
play B H2
play W D7
play B B7
play W F7
play B D3
play W C8
play B H4
play W C7
play B B6
play W B8
play B F2
play W E2
play B E3
play W G2
play B G6
13 genmove W
#? [H3]*
