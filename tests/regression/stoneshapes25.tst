# Stone shapes around every stone, from this program's game records against GNU Go.
# Coordinates: columns A..J (no I) left to right, rows 1..9 bottom to top.

boardsize 9
komi 5.5

# Game position (gnugo-3 game006.sgf, after move 33): white's short second-line stone beside black's; W extends it along the second line at F8.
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
1 genmove W
#? [F8]*

# Game position (gnugo-7 game032.sgf, after move 41): W extends its short second-line stone at B3.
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
1 genmove W
#? [B3]

# Game position (gnugo-7 game033.sgf, after move 35): W extends its short second-line stone at C8.
clear_board
play B G8
play W D5
play B F8
play W G2
play B F3
play W G3
play B D7
play W F4
play B D3
play W D4
play B E3
play W C3
play B C2
play W B3
play B D2
play W G4
play B B2
play W F2
play B E2
play W H6
play B H7
play W C6
play B G6
play W C7
play B H5
play W G5
play B J5
play W D8
play B E7
play W F6
play B J3
play W G7
play B J6
play W F7
play B E8
1 genmove W
#? [C8]*

# Game position (gnugo-3 game004.sgf, after move 35): white's C8 has two liberties on the diagonal of D7 and black's B7 pushes in: W connects at C7.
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
play W B3
play B B2
play W E3
play B E4
play W D2
play B C2
play W A3
play B B5
play W C1
play B E2
play W B1
play B D1
play W A2
play B D2
play W B4
play B E8
play W C5
play B B8
play W A5
play B D8
1 genmove W
#? [C7]

# Game position (gnugo-1 game024.sgf, after move 27): white's stone has attached to black's, another waits diagonally behind, and the point beyond lies on the first line: W closes black in at B6.
clear_board
play B F9
play W J1
play B B4
play W C7
play B H1
play W E5
play B E3
play W F8
play B G8
play W E8
play B G7
play W G1
play B H2
play W G2
play B H3
play W E9
play B G4
play W F2
play B D3
play W G9
play B F5
play W H9
play B E6
play W D5
play B D6
play W B5
play B C6
1 genmove W
#? [B6]*

# Game position (gnugo-1 game032.sgf, after move 12): B closes white's stone in at F8 above the first line.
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
play W B5
play B F2
play W F7
1 genmove B
#? [F8]

# Game position (gnugo-3 game006.sgf, after move 45): W closes black in at C8, with its second stone one point further out.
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
1 genmove W
#? [C8]

