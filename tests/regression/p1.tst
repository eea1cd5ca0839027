# Tactical shapes from games against GNU Go level 1 (and two set-up positions): the fill
# that catches a three-liberty string just played, the diagonal cut that catches one of
# the two strings, the connection at a cutting point that would lose a string, the
# first-line block in the endgame, the capture of a cutting stone in atari, the atari
# that leaves a second-line stone only the first line, and the wedge through a knight's
# move. Every answer was checked with GNU Go level 10. In the entries marked * the rule
# proposes the point but a larger candidate wins at level 1. Coordinates: columns A..J
# (no I), rows 1..9 bottom up.

boardsize 9
komi 5.5

# Black's corner stones A9-C9 with three liberties: white C8 leaves two, and both escapes are caught.
clear_board
play B B9
play W J2
play B A9
play W D8
play B E5
play W B8
play B C9
1 genmove W
#? [C8]

# White fills H3 against black's three-liberty string just played beside it.
clear_board
play B A1
play W G5
play B D9
play W D4
play B E7
play W C7
play B B1
play W G7
play B H8
play W F8
play B H7
play W H6
play B G8
play W F7
play B E6
play W D5
play B D7
play W C6
play B B8
play W C8
play B B7
play W C9
play B D8
play W E5
play B F6
play W G6
play B B6
play W B5
play B A6
play W A5
play B C3
play W D2
play B F5
play W F4
play B E3
play W D3
play B E4
play W F3
play B F2
play W G2
play B G3
play W G4
play B H2
play W H3
play B G1
play W E2
play B G3
play W J2
play B C2
play W C4
play B H4
play W J3
play B H1
play W E1
play B J1
play W G2
play B F9
play W D6
play B G3
play W J4
play B J5
play W J6
play B H5
play W J3
play B F1
2 genmove W
#? [H3]

# Black fills C8 against white's three-liberty string on the top.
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
play W B1
play B B4
play W B5
play B C5
play W A4
play B C4
play W B6
play B D6
play W H4
play B F5
play W C1
play B C2
play W A2
play B D1
play W A5
play B B7
play W B8
play B C7
play W F6
play B G3
play W E5
play B G4
play W G5
play B F4
play W E6
play B G8
play W F7
play B F8
play W E8
play B D7
play W D8
3 genmove B
#? [C8]

# Black fills G8 and white's string, left with two liberties, cannot get out.
clear_board
play B F4
play W D1
play B G3
play W A4
play B D3
play W D7
play B F7
play W B4
play B D5
play W D2
play B B6
play W C4
play B C8
play W B7
play B C3
play W C6
play B E2
play W C5
play B B8
play W C7
play B D8
play W E8
play B E7
play W F8
4 genmove B
#? [G8]*

# Black fills H2 against white's new three-liberty string on the second line.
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
play W J4
play B E7
play W H4
5 genmove B
#? [H2]

# White fills H3 against black's string early in the game.
clear_board
play B C5
play W F3
play B J1
play W F5
play B H1
play W G2
play B H2
6 genmove W
#? [H3]

# Black cuts at G6 between white's diagonal stones and catches one of them.
clear_board
play B A3
play W A5
play B H9
play W A2
play B E5
play W H8
play B B3
play W B2
play B C2
play W B5
play B G8
play W C3
play B C4
play W D3
play B F3
play W H7
play B G5
play W B4
play B D2
play W E2
play B E3
play W F2
play B D4
play W G3
play B B7
play W G7
play B H4
play W F8
play B C6
play W A4
play B C3
play W G9
play B D8
play W G2
play B G4
play W F9
play B E7
play W D1
play B J2
play W B1
play B C1
play W F6
play B F7
play W E1
7 genmove B
#? [G6]

# White cuts at E7: one of black's two strings is caught.
clear_board
play B J9
play W E2
play B B7
play W E9
play B E5
play W F8
play B H9
play W G5
play B G3
play W F7
play B C8
play W D4
play B C3
play W F4
play B C2
play W H4
play B H3
play W F5
play B B4
play W D5
play B G4
play W H5
play B E6
play W D6
play B D7
8 genmove W
#? [E7]

# Black cuts at H5 and catches the short white string.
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
play W A5
play B A3
play W B5
play B H6
play W C3
play B C4
play W B2
play B C5
play W C6
play B D6
play W F5
play B F4
play W E5
play B B6
play W A2
play B C7
play W E7
play B D8
play W H9
play B G7
play W H8
play B G8
play W B3
play B D2
play W B1
play B D3
play W C2
play B D1
play W C1
play B A6
play W D7
play B F7
play W G5
play B E8
play W H4
9 genmove B
#? [H5]

# Black cuts at E3 between white's diagonal stones.
clear_board
play B H8
play W D3
play B F1
play W D4
play B F3
play W E6
play B F8
play W B5
play B G6
play W C6
play B D8
play W D7
play B C8
play W B7
play B D1
play W B2
play B F5
play W C7
play B B1
play W B8
play B C2
play W A2
play B B3
play W C3
play B A3
play W B4
play B A1
play W E8
play B E9
play W C9
play B E7
play W F7
play B E8
play W G7
play B F6
play W H7
play B H6
play W J7
play B D2
play W G8
play B G9
play W J8
play B H9
play W J6
play B J5
play W E2
10 genmove B
#? [E3]

# Endgame: black blocks white's run along the right edge at J5.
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
play W A5
play B A3
play W B5
play B H6
play W C3
play B C4
play W B2
play B C5
play W C6
play B D6
play W F5
play B F4
play W E5
play B B6
play W A2
play B C7
play W E7
play B D8
play W H9
play B G7
play W H8
play B G8
play W B3
play B D2
play W B1
play B D3
play W C2
play B D1
play W C1
play B A6
play W D7
play B F7
play W G5
play B E8
play W H4
play B H5
play W J4
11 genmove B
#? [J5]*

# Endgame: white blocks black's run up the left edge at A5.
clear_board
play B H8
play W D3
play B F1
play W D4
play B F3
play W E6
play B F8
play W B5
play B G6
play W C6
play B D8
play W D7
play B C8
play W B7
play B D1
play W B2
play B F5
play W C7
play B B1
play W B8
play B C2
play W A2
play B B3
play W C3
play B A3
play W B4
play B A1
play W E8
play B E9
play W C9
play B E7
play W F7
play B E8
play W G7
play B F6
play W H7
play B H6
play W J7
play B D2
play W G8
play B G9
play W J8
play B H9
play W J6
play B J5
play W E2
play B E3
play W E5
play B E4
play W D5
play B A4
12 genmove W
#? [A5]*

# Endgame: white blocks black's run along the first line at G1.
clear_board
play B G8
play W D5
play B F8
play W G2
play B F3
play W G3
play B D3
play W G6
play B H3
play W H4
play B H2
play W J3
play B J2
play W H1
play B J4
play W H5
play B J5
play W J6
play B J7
play W D8
play B H6
play W F4
play B J8
play W E3
play B B3
play W C6
play B H7
play W H9
play B G9
play W D2
play B C3
play W B1
play B B5
play W B6
play B C4
play W A5
play B E2
play W C5
play B E4
play W F5
play B B4
play W A4
play B D1
play W B8
play B B2
play W A3
play B E6
play W E5
play B F1
13 genmove W
#? [G1]

# Endgame: white blocks at B9.
clear_board
play B G8
play W D5
play B F8
play W G2
play B F5
play W B6
play B G5
play W C8
play B F3
play W D7
play B H3
play W G3
play B F2
play W H2
play B G1
play W G4
play B F4
play W J3
play B H1
play W H5
play B H6
play W J5
play B H4
play W J6
play B J2
play W G6
play B H7
play W C4
play B D2
play W B3
play B B2
play W B4
play B E6
play W J7
play B J8
play W G7
play B H8
play W D6
play B E7
play W D3
play B E8
play W E3
play B D8
play W B8
play B E2
play W C2
play B C1
play W A2
play B B1
play W A3
play B C9
14 genmove W
#? [B9]

# White's cut at F5 would leave black's F4-G4 two liberties and no way out: black connects at F5.
clear_board
play B F4
play W C9
play B B4
play W H3
play B G7
play W F2
play B E5
play W H5
play B C8
play W D2
play B D9
play W H7
play B E7
play W G8
play B F7
play W B2
play B E9
play W C4
play B F8
play W B5
play B C5
play W B3
play B D5
play W B6
play B H8
play W J7
play B H9
play W D4
play B B9
play W G6
play B J8
play W C6
play B J6
play W H6
play B C7
play W B7
play B B8
play W G3
play B G4
play W H4
play B A7
play W E4
17 genmove B
#? [F5]

# Set-up position: white D6 in atari cuts black D7, C6 and E6 apart and would get out at
# D5: black takes it there.
clear_board
play B D7
play W G4
play B C6
play W C3
play B E6
play W D6
15 genmove B
#? [D5]

# Set-up position: white's second-line stone E8 against black D9, D8 and E7: the atari at
# F8 leaves it only E9 on the first line, where it has one liberty.
clear_board
play B D9
play W H5
play B D8
play W C3
play B E7
play W G3
play B C7
play W G5
play B B5
play W B2
play B J8
play W E8
16 genmove B
#? [F8]

# Black F4 wedges through white's knight's move E5-G4 beside G5: a cut at F5 loses G4.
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
play W C8
play B G5
play W G2
1 genmove B
#? [F4]*

# White B7 wedges through black's knight's move B6-C8 beside C6.
clear_board
play B A1
play W G5
play B D9
play W D4
play B C8
play W C6
play B B6
1 genmove W
#? [B7]*

# Black G6 wedges through white's knight's move F5-H6 beside H5: the cut at G5 is caught.
clear_board
play B C5
play W F3
play B J1
play W F5
play B H2
play W B8
play B F7
play W E8
play B E7
play W F8
play B G7
play W D7
play B H5
play W B7
play B D3
play W B5
play B E6
play W C6
play B E2
play W C4
play B C3
play W D4
play B G8
play W D5
play B F2
play W E4
play B F9
play W D8
play B B3
play W E5
play B G3
play W F4
play B B4
play W G4
play B H4
play W E9
play B G9
play W F6
play B A5
play W B6
play B A6
play W A7
play B A4
play W H6
1 genmove B
#? [G6]

# White F7 wedges through black's knight's move F6-G8 beside G6.
clear_board
play B G8
play W D5
play B F8
play W G2
play B F3
play W G3
play B D3
play W G6
play B B4
play W E7
play B B7
play W E8
play B C8
play W H7
play B C5
play W D1
play B E2
play W E1
play B C2
play W D6
play B D4
play W F4
play B F2
play W F1
play B D2
play W C1
play B B1
play W G1
play B B2
play W E4
play B F6
1 genmove W
#? [F7]*
