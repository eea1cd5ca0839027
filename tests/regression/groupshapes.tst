# Group shapes: vital points of eye spaces, the points that make or take the eyes of a group.
# Coordinates: columns A..J (no I) left to right, rows 1..9 bottom to top. Walls across the
# board settle the rest, so the group's life is the biggest point.

boardsize 9
komi 5.5

# White's straight three on the edge (A1 B1 C1) inside black's wall: black kills at its middle.
clear_board
play B A3
play W A5
play B B3
play W B5
play B C3
play W C5
play B D3
play W D5
play B E3
play W E5
play B F3
play W F5
play B G3
play W G5
play B H3
play W H5
play B J3
play W J5
play B E2
play W A2
play B E1
play W B2
play B A4
play W C2
play B B4
play W D2
play B C4
play W D1
1 genmove B
#? [B1]

# The same straight three, white to move: white makes two eyes at the middle.
clear_board
play B A3
play W A5
play B B3
play W B5
play B C3
play W C5
play B D3
play W D5
play B E3
play W E5
play B F3
play W F5
play B G3
play W G5
play B H3
play W H5
play B J3
play W J5
play B E2
play W A2
play B E1
play W B2
play B A4
play W C2
play B B4
play W D2
play B C4
play W D1
play B D4
2 genmove W
#? [B1]

# White's bent three in the corner (A1 A2 B1): black kills at its middle, the corner point.
clear_board
play B A4
play W A6
play B B4
play W B6
play B C4
play W C6
play B D4
play W D6
play B E4
play W E6
play B F4
play W F6
play B G4
play W G6
play B H4
play W H6
play B J4
play W J6
play B C3
play W A3
play B D3
play W B3
play B D2
play W B2
play B D1
play W C2
play B A5
play W C1
3 genmove B
#? [A1]

# The same bent three, white to move: white lives at the corner point.
clear_board
play B A4
play W A6
play B B4
play W B6
play B C4
play W C6
play B D4
play W D6
play B E4
play W E6
play B F4
play W F6
play B G4
play W G6
play B H4
play W H6
play B J4
play W J6
play B C3
play W A3
play B D3
play W B3
play B D2
play W B2
play B D1
play W C2
play B A5
play W C1
play B B5
4 genmove W
#? [A1]

# Black's group on the top edge with a straight three (D9 E9 F9): black lives at the middle.
clear_board
play B A5
play W A7
play B B5
play W B7
play B C5
play W C7
play B D5
play W D7
play B E5
play W E7
play B F5
play W F7
play B G5
play W G7
play B H5
play W H7
play B J5
play W J7
play B C9
play W B9
play B C8
play W B8
play B D8
play W H8
play B E8
play W H9
play B F8
play W A6
play B G8
play W B6
play B G9
play W C6
5 genmove B
#? [E9]

# The same group, white to move: white takes the vital point.
clear_board
play B A5
play W A7
play B B5
play W B7
play B C5
play W C7
play B D5
play W D7
play B E5
play W E7
play B F5
play W F7
play B G5
play W G7
play B H5
play W H7
play B J5
play W J7
play B C9
play W B9
play B C8
play W B8
play B D8
play W H8
play B E8
play W H9
play B F8
play W A6
play B G8
play W B6
play B G9
play W C6
play B J6
6 genmove W
#? [E9]

# White's pyramid four on the edge (A1 B1 C1 B2): black kills at its centre.
clear_board
play B A4
play W A6
play B B4
play W B6
play B C4
play W C6
play B D4
play W D6
play B E4
play W E6
play B F4
play W F6
play B G4
play W G6
play B H4
play W H6
play B J4
play W J6
play B D3
play W A2
play B E3
play W A3
play B E2
play W B3
play B E1
play W C3
play B A5
play W C2
play B B5
play W D2
play B C5
play W D1
7 genmove B
#? [B1]

# The same pyramid four, white to move: white lives at the centre.
clear_board
play B A4
play W A6
play B B4
play W B6
play B C4
play W C6
play B D4
play W D6
play B E4
play W E6
play B F4
play W F6
play B G4
play W G6
play B H4
play W H6
play B J4
play W J6
play B D3
play W A2
play B E3
play W A3
play B E2
play W B3
play B E1
play W C3
play B A5
play W C2
play B B5
play W D2
play B C5
play W D1
play B D5
8 genmove W
#? [B1]

# Black's top-left group has one eye at B9 and a half eye at D9 whose mouth is E9: black closes
# the mouth and lives.
clear_board
play B A9
play B C9
play W F9
play B A8
play B B8
play B C8
play B D8
play B E8
play W F8
play W A7
play W B7
play W C7
play W D7
play W E7
play W F7
play W A6
play W B6
play W C6
play W D6
play W E6
play W F6
play W G6
play W H6
play W J6
play B A5
play B B5
play B C5
play B D5
play B E5
play B F5
play B G5
play B H5
play B J5
9 genmove B
#? [E9]

# The same, white to move: white takes the mouth E9 and the half eye never becomes an eye.
clear_board
play B A9
play B C9
play W F9
play B A8
play B B8
play B C8
play B D8
play B E8
play W F8
play W A7
play W B7
play W C7
play W D7
play W E7
play W F7
play W A6
play W B6
play W C6
play W D6
play W E6
play W F6
play W G6
play W H6
play W J6
play B A5
play B B5
play B C5
play B D5
play B E5
play B F5
play B G5
play B H5
play B J5
10 genmove W
#? [E9]

# White's five stones on the second line (C2-G2) under black's third-line wall: black narrows
# the base with the hane under its shoulder stone at either end.
clear_board
play W A6
play W B6
play W C6
play W D6
play W E6
play W F6
play W G6
play W H6
play W J6
play B A5
play B B5
play B C5
play B D5
play B E5
play B F5
play B G5
play B H5
play B J5
play B B3
play B C3
play B D3
play B E3
play B F3
play B G3
play B H3
play W C2
play W D2
play W E2
play W F2
play W G2
11 genmove B
#? [B2|H2]

# The same, white to move: white extends under the shoulder stone at one end first.
clear_board
play W A6
play W B6
play W C6
play W D6
play W E6
play W F6
play W G6
play W H6
play W J6
play B A5
play B B5
play B C5
play B D5
play B E5
play B F5
play B G5
play B H5
play B J5
play B B3
play B C3
play B D3
play B E3
play B F3
play B G3
play B H3
play W C2
play W D2
play W E2
play W F2
play W G2
12 genmove W
#? [B2|H2]*

# White has peeped at D2 between black's diagonal stones C2 and D3: black connects at C3.
clear_board
play W A6
play W B6
play W C6
play W D6
play W E6
play W F6
play W G6
play W H6
play W J6
play B A5
play B B5
play B C5
play B D5
play B E5
play B F5
play B G5
play B H5
play B J5
play B D3
play W E3
play B C2
play W D2
play B F2
13 genmove B
#? [C3]*

# The same, white to move: white cuts at C3.
clear_board
play W A6
play W B6
play W C6
play W D6
play W E6
play W F6
play W G6
play W H6
play W J6
play B A5
play B B5
play B C5
play B D5
play B E5
play B F5
play B G5
play B H5
play B J5
play B D3
play W E3
play B C2
play W D2
play B F2
14 genmove W
#? [C3]*

# White's bulky five in the corner (A1 B1 C1 A2 B2): black kills with the placement at its
# centre B1. The eye-space centre rule proposes it; level 1 also finds it without that rule.
clear_board
play B A4
play W A6
play B B4
play W B6
play B C4
play W C6
play B D4
play W D6
play B E4
play W E6
play B F4
play W F6
play B G4
play W G6
play B H4
play W H6
play B J4
play W J6
play B D3
play W A3
play B E3
play W B3
play B E2
play W C3
play B E1
play W C2
play B A5
play W D2
play B B5
play W D1
play B C5
play W J5
15 genmove B
#? [B1]

# The same bulky five, white to move: white lives at the centre.
clear_board
play B A4
play W A6
play B B4
play W B6
play B C4
play W C6
play B D4
play W D6
play B E4
play W E6
play B F4
play W F6
play B G4
play W G6
play B H4
play W H6
play B J4
play W J6
play B D3
play W A3
play B E3
play W B3
play B E2
play W C3
play B E1
play W C2
play B A5
play W D2
play B B5
play W D1
play B C5
play W J5
play B D5
16 genmove W
#? [B1]

# Black's corner group has the straight three A1-A3 and the eye point C1, which white's D2
# makes false; D2 is in atari: black captures at E2 and C1 becomes a real eye. The false-eye rule proposes it; the
# atari generators find it at level 1 without that rule too.
clear_board
play B A6
play W A4
play B B6
play W B4
play B C6
play W C4
play B D6
play W D4
play B E6
play W E4
play B F6
play W F4
play B G6
play W G4
play B H6
play W H4
play B J6
play W J4
play B B3
play W E3
play B C3
play W F2
play B D3
play W F1
play B B2
play W D2
play B C2
play W G3
play B B1
play W H3
play B D1
play W J3
play B E1
play W G2
17 genmove B
#? [E2]

# The same, white to move: white saves D2 by connecting at E2, and C1 stays false.
clear_board
play B A6
play W A4
play B B6
play W B4
play B C6
play W C4
play B D6
play W D4
play B E6
play W E4
play B F6
play W F4
play B G6
play W G4
play B H6
play W H4
play B J6
play W J4
play B B3
play W E3
play B C3
play W F2
play B D3
play W F1
play B B2
play W D2
play B C2
play W G3
play B B1
play W H3
play B D1
play W J3
play B E1
play W G2
play B H5
18 genmove W
#? [E2]
