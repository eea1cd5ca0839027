# Boundary shapes against the other side's stone just played: the escape over a first-line hane
# that ataris it, the first-line hane under a second-line contact and the hane on top of a
# second-line stone. Positions from games against GNU Go level 1; each answer is GNU Go
# level 10's move. Columns A..J (no I), rows 1..9 bottom to top.
# Entries marked * are not found at level 1: another rule or candidate comes first.

boardsize 9
komi 5.5

# White escapes at H7 over black's hane J7, which ataris it (record 1/game015.sgf, move 32).
clear_board
play B F4
play W D1
play B G3
play W A4
play B G5
play W D3
play B D6
play W G7
play B B4
play W H6
play B A3
play W J3
play B H3
play W J4
play B H5
play W H8
play B B3
play W D8
play B C2
play W J5
play B D2
play W D7
play B H4
play W C7
play B J2
play W J6
play B H2
play W E6
play B G6
play W E5
play B J7
1 genmove W
#? [H7]

# White escapes at H6 over black's hane J6, which ataris it (record 3/game007.sgf, move 28).
clear_board
play B A4
play W F6
play B G4
play W J9
play B C7
play W E4
play B B4
play W E6
play B B6
play W G3
play B H3
play W F3
play B G2
play W F2
play B H2
play W H5
play B H4
play W H7
play B G1
play W J4
play B G5
play W G6
play B J3
play W D8
play B J8
play W J5
play B J6
2 genmove W
#? [H6]

# White escapes at C2 over black's hane C1, which ataris it (record 3/game007.sgf, move 68).
clear_board
play B A4
play W F6
play B G4
play W J9
play B C7
play W E4
play B B4
play W E6
play B B6
play W G3
play B H3
play W F3
play B G2
play W F2
play B H2
play W H5
play B H4
play W H7
play B G1
play W J4
play B G5
play W G6
play B J3
play W D8
play B J8
play W J5
play B J6
play W H6
play B H8
play W J1
play B G8
play W E8
play B F8
play W C3
play B B5
play W C8
play B J7
play W F7
play B E9
play W D9
play B F9
play W H9
play B B8
play W B2
play B B7
play W B9
play B C4
play W B3
play B A8
play W A6
play B D7
play W E7
play B G9
play W D6
play B D3
play W D4
play B E2
play W D2
play B A9
play W D5
play B F1
play W D1
play B E1
play W F5
play B E3
play W F4
play B C1
3 genmove W
#? [C2]*

# White escapes at B7 over black's hane A7, which ataris it (record 3/game023.sgf, move 50).
clear_board
play B F9
play W J1
play B B4
play W C7
play B F5
play W E7
play B D4
play W G7
play B D8
play W H5
play B C3
play W D7
play B C8
play W B8
play B E8
play W G3
play B C6
play W E3
play B F8
play W F7
play B G8
play W H8
play B J2
play W B6
play B J8
play W H7
play B H2
play W H3
play B G2
play W F2
play B H1
play W J3
play B C5
play W D2
play B D6
play W B2
play B G1
play W E5
play B E6
play W E4
play B F6
play W C2
play B F1
play W E1
play B B5
play W A6
play B A5
play W B3
play B A7
4 genmove W
#? [B7]

# Black escapes at E2 over white's hane E1, which ataris it (record 3/game028.sgf, move 63).
clear_board
play B H2
play W G1
play B H4
play W C7
play B F2
play W G6
play B F5
play W E5
play B F7
play W C4
play B D2
play W B5
play B D8
play W C8
play B F6
play W E8
play B F8
play W E7
play B E9
play W D7
play B D9
play W E6
play B B3
play W F4
play B C9
play W B9
play B F9
play W G3
play B G5
play W H6
play B H8
play W G2
play B C3
play W H3
play B H5
play W G7
play B D4
play W J5
play B J4
play W B8
play B J3
play W E4
play B E3
play W D5
play B B4
play W H7
play B C5
play W C6
play B C4
play W A5
play B A4
play W H1
play B B6
play W J8
play B G8
play W B7
play B A6
play W A7
play B J2
play W F3
play B F1
play W E1
5 genmove B
#? [E2]

# Black hanes at A5 under white's second-line contact B5 (record 3/game033.sgf, move 21).
clear_board
play B G8
play W D5
play B F8
play W G2
play B F3
play W G3
play B D3
play W G6
play B D7
play W F5
play B B6
play W C4
play B D6
play W C3
play B B4
play W B3
play B A4
play W E6
play B E8
play W B5
6 genmove B
#? [A5]*

# Black hanes at H1 under white's second-line contact H2 (record 3/game038.sgf, move 45).
clear_board
play B B3
play W G4
play B H5
play W B6
play B E3
play W F6
play B G7
play W E5
play B F7
play W H4
play B G6
play W G5
play B J6
play W E6
play B G2
play W E7
play B F8
play W C7
play B E8
play W D8
play B D4
play W B4
play B C4
play W A4
play B A3
play W B5
play B F3
play W D5
play B D9
play W C8
play B C9
play W B9
play B E9
play W B8
play B J4
play W J3
play B J5
play W J7
play B H8
play W H6
play B G9
play W C5
play B H3
play W H2
7 genmove B
#? [H1]*

# Black hanes at E9 under white's second-line contact E8 (record 7/game020.sgf, move 27).
clear_board
play B H8
play W D3
play B F1
play W D4
play B F3
play W E6
play B F8
play W C6
play B G6
play W E2
play B G3
play W F2
play B G2
play W E1
play B G1
play W E3
play B D8
play W B7
play B F4
play W B8
play B C8
play W D7
play B B9
play W C7
play B F5
play W E8
8 genmove B
#? [E9]

# White hanes at C3 on top of black's second-line stone C2 just played (record 1/game019.sgf, move 22).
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
9 genmove W
#? [C3]

# Black hanes at G7 on top of white's second-line stone H7 just played (record 1/game030.sgf, move 25).
clear_board
play B E3
play W E1
play B J6
play W H3
play B F5
play W E7
play B H4
play W E2
play B G3
play W H2
play B F2
play W G4
play B F4
play W G2
play B F3
play W G5
play B G6
play W H5
play B J4
play W J3
play B J5
play W J7
play B H6
play W H7
10 genmove B
#? [G7]

# White hanes at C8 on top of black's second-line stone B8 just played (record 3/game006.sgf, move 46).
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
play W H2
play B G7
play W F7
play B G6
play W G8
play B H8
play W D7
play B C4
play W G5
play B F5
play W H5
play B H6
play W J6
play B H7
play W J4
play B G4
play W J7
play B D4
play W J8
play B J5
play W H5
play B H9
play W J5
play B H1
play W G5
play B F8
play W E8
play B G9
play W E6
play B A7
play W B7
play B A6
play W B6
play B A5
play W D5
play B B8
11 genmove W
#? [C8]

# Black hanes at C7 on top of white's second-line stone C8 just played (record 3/game020.sgf, move 23).
clear_board
play B H8
play W D3
play B F1
play W D4
play B F3
play W E6
play B F8
play W C6
play B G6
play W E2
play B G3
play W F2
play B G2
play W E3
play B D8
play W E1
play B B7
play W G1
play B F4
play W H1
play B B6
play W C8
12 genmove B
#? [C7]*

