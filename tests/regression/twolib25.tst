# Two-liberty shapes met in games against GNU Go: the connection where the other's
# cut would catch a short string, the block of a first-line hane just played, and the
# atari from the side where the attacker keeps its liberties.
# Coordinates: columns A..J (no I) left to right, rows 1..9 bottom to top.

boardsize 9
komi 5.5

# White connects at G8, where the cut would catch its short string (game record move 32).
clear_board
play B H2
play W F6
play B J6
play W A5
play B C5
play W C7
play B E3
play W B6
play B H6
play W E6
play B C3
play W F3
play B F2
play W F4
play B B4
play W H4
play B E2
play W E4
play B E8
play W D6
play B C6
play W D7
play B B5
play W G7
play B H5
play W G5
play B B7
play W D8
play B H7
play W H8
play B J8
1 genmove W
#? [G8]

# White connects at B2, where the cut would catch its short string (game record move 52).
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
play W D7
play B E8
play W B7
play B D6
play W E5
play B C7
play W C6
play B D8
play W D5
play B B8
play W H6
play B B6
play W J6
play B H2
play W D7
play B C8
play W H8
play B H9
play W B5
play B A7
play W J8
play B F2
play W J3
play B J5
play W C5
play B E2
play W C2
play B E3
play W J9
play B D3
play W E1
play B F1
play W D1
play B C3
2 genmove W
#? [B2]

# White connects at G5, where the cut would catch its short string (game record move 50).
clear_board
play B E3
play W E1
play B J6
play W H3
play B E6
play W C7
play B E2
play W D2
play B H6
play W G2
play B B8
play W D5
play B D3
play W D1
play B D8
play W F4
play B C2
play W D6
play B C8
play W B6
play B F1
play W B4
play B F2
play W B2
play B C3
play W E5
play B B3
play W G7
play B E7
play W F8
play B E8
play W G6
play B C4
play W B5
play B F7
play W G8
play B H7
play W E9
play B H8
play W H5
play B D9
play W F9
play B A2
play W A8
play B A3
play W F3
play B A7
play W B7
play B F6
3 genmove W
#? [G5]

# White connects at B3, where the cut would catch its short string (game record move 42).
clear_board
play B H2
play W F6
play B J6
play W A5
play B G5
play W D6
play B G7
play W E3
play B E8
play W C3
play B F2
play W G6
play B H6
play W G4
play B H4
play W F7
play B C7
play W A7
play B B8
play W G3
play B F8
play W H7
play B G8
play W F5
play B E2
play W D2
play B G2
play W C6
play B B7
play W H5
play B H3
play W J7
play B B6
play W H8
play B B5
play W A4
play B A6
play W B4
play B C4
play W D4
play B C5
4 genmove W
#? [B3]

# White connects at B6, where the cut would catch its short string (game record move 24).
clear_board
play B B9
play W J2
play B A9
play W D8
play B E5
play W B8
play B C4
play W G2
play B F7
play W H5
play B A8
play W E6
play B C8
play W F6
play B A7
play W E7
play B F8
play W H8
play B B7
play W B5
play B B4
play W C6
play B C5
5 genmove W
#? [B6]

# White blocks the first-line hane just played, at E9 (game record move 26).
clear_board
play B H2
play W G1
play B H4
play W C7
play B E6
play W C4
play B F4
play W E8
play B G6
play W E3
play B G2
play W G8
play B H1
play W H7
play B F1
play W C2
play B B8
play W B6
play B C8
play W D7
play B A7
play W H6
play B B7
play W D8
play B D9
6 genmove W
#? [E9]*

# Black blocks the first-line hane just played, at J7 (game record move 61).
clear_board
play B A3
play W A5
play B H9
play W A2
play B G7
play W B3
play B E3
play W G3
play B D7
play W G5
play B B2
play W C2
play B B4
play W A4
play B C3
play W B1
play B F2
play W C4
play B D3
play W B5
play B H6
play W G2
play B F3
play W H5
play B G6
play W C8
play B D2
play W F5
play B G4
play W F4
play B D4
play W D5
play B G1
play W C7
play B H2
play W D8
play B D6
play W E6
play B E7
play W C6
play B F6
play W E5
play B E8
play W H3
play B J3
play W H4
play B J2
play W H1
play B J1
play W J4
play B F1
play W D1
play B E1
play W C1
play B H8
play W E9
play B F8
play W F9
play B G8
play W J6
7 genmove B
#? [J7]

# Black blocks the first-line hane just played, at A8 (game record move 15).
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
8 genmove B
#? [A8]

# White blocks the first-line hane just played, at J7 (game record move 64).
clear_board
play B J4
play W B5
play B E6
play W A4
play B E4
play W H4
play B H5
play W C7
play B D7
play W J3
play B C6
play W C8
play B B7
play W G7
play B F8
play W B6
play B B8
play W D8
play B E8
play W G4
play B C4
play W J5
play B C5
play W B9
play B D9
play W A8
play B C9
play W B4
play B C3
play W B3
play B B2
play W H6
play B F3
play W A6
play B A2
play W J6
play B G8
play W H8
play B H2
play W H3
play B G2
play W H7
play B H9
play W F5
play B E5
play W F4
play B J2
play W G3
play B F6
play W E3
play B F2
play W A7
play B A3
play W C2
play B D2
play W C8
play B C7
play W D3
play B G6
play W G5
play B F7
play W D4
play B J8
9 genmove W
#? [J7]

# Black blocks the first-line hane just played, at G9 (game record move 27).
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
play W B5
play B E4
play W D5
play B F6
play W C3
play B D8
play W C8
play B D2
play W E8
play B F8
play W E7
play B E9
play W D7
play B D9
play W C9
play B C2
play W F9
10 genmove B
#? [G9]

# White ataris from the open side at B7, where the string would get away (game record move 34).
clear_board
play B A4
play W F6
play B G4
play W J9
play B C7
play W E4
play B B4
play W E6
play B H9
play W H8
play B J8
play W G3
play B H3
play W F3
play B J7
play W H2
play B H4
play W C3
play B H7
play W B6
play B G8
play W C6
play B J2
play W D8
play B G2
play W F2
play B H1
play W D7
play B C8
play W B8
play B C9
play W D9
play B B9
11 genmove W
#? [B7]

# Black ataris from the open side at D2, where the string would get away (game record move 31).
clear_board
play B A4
play W F6
play B G4
play W J9
play B E4
play W D5
play B D4
play W B4
play B B3
play W B5
play B D3
play W A5
play B G6
play W A3
play B G7
play W E5
play B F5
play W E6
play B B2
play W A2
play B E8
play W H9
play B B6
play W H8
play B C5
play W C4
play B C6
play W C2
play B C3
play W B1
12 genmove B
#? [D2]

# White ataris from the open side at B5, where the string would get away (game record move 68).
clear_board
play B F9
play W J1
play B B4
play W C7
play B F5
play W E7
play B D4
play W G7
play B F8
play W F7
play B D8
play W H5
play B E8
play W D7
play B C8
play W B8
play B G8
play W H8
play B C9
play W G3
play B J8
play W H7
play B A8
play W B7
play B H9
play W E4
play B B9
play W E3
play B J2
play W C2
play B H2
play W G2
play B H3
play W H4
play B H1
play W G1
play B J3
play W C5
play B J4
play W C4
play B D5
play W E5
play B D3
play W C3
play B D6
play W C6
play B D2
play W G5
play B J5
play W J6
play B F4
play W F3
play B F6
play W E6
play B E2
play W E1
play B D1
play W F1
play B C1
play W B1
play B G6
play W H6
play B B2
play W B3
play B A1
play W F2
play B A3
13 genmove W
#? [B5]
