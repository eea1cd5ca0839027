# The block of a first-line descent, from games: the other side has just descended
# to the first line from its second-line stone, beside a second-line stone of the side
# to move that a third-line stone backs; the side to move blocks on the first line
# under its own stone. Coordinates: columns A..J (no I) left to right, rows 1..9
# bottom to top.

boardsize 9
komi 5.5

# Black's C9 has just descended from C8 beside white's D8, backed by D7: white blocks at D9.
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
1 genmove W
#? [D9]*

# Black's G1 has just descended from G2 beside white's F2, backed by F3: white blocks at F1.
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
play W D5
play B B7
play W A8
play B A7
play W A6
play B G1
2 genmove W
#? [F1]

# Black's A8 has just descended from B8 beside white's B7, backed by C7: white blocks at A7.
clear_board
play B C5
play W F3
play B J1
play W F5
play B H1
play W G2
play B H2
play W H3
play B G1
play W F1
play B E1
play W E2
play B F2
play W G3
play B D2
play W F1
play B D1
play W D3
play B F2
play W C3
play B C2
play W C7
play B E3
play W E4
play B B3
play W D6
play B D4
play W E2
play B C4
play W F1
play B E3
play W F2
play B D3
play W D5
play B F7
play W G6
play B B8
play W B7
play B C8
play W D8
play B C9
play W D9
play B A8
3 genmove W
#? [A7]

# White's A5 has just descended from B5 beside black's B4, backed by C4: black blocks at A4.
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
4 genmove B
#? [A4]*

# Black's J5 has just descended from H5 beside white's H6, backed by G6: white blocks at J6.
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
play B H3
play W H4
play B H2
play W E6
play B D5
play W F5
play B B5
play W B7
play B G4
play W F4
play B G5
play W G6
play B H5
play W H6
play B J4
play W F6
play B G7
play W E8
play B J5
5 genmove W
#? [J6]*

# Black's J3 has just descended from H3 beside white's H2, backed by G2: white blocks at J2.
clear_board
play B G8
play W D5
play B F8
play W G2
play B F5
play W D7
play B C3
play W H5
play B B5
play W B2
play B B3
play W C2
play B C4
play W D3
play B D4
play W E3
play B E5
play W C6
play B E4
play W C5
play B B7
play W C7
play B C8
play W D8
play B B6
play W B8
play B A8
play W C9
play B E6
play W G3
play B G4
play W H7
play B B9
play W C8
play B F3
play W F2
play B H4
play W E2
play B H3
play W H2
play B A2
play W G6
play B A4
play W H6
play B E7
play W J4
play B J3
6 genmove W
#? [J2]
