# Stone shapes around every stone: an opponent stone has attached to a stone, and two more
# wait on the diagonal behind its open side and two points along that side: the mover
# closes the stone in at the point beside it. Coordinates: columns A..J (no I) left to
# right, rows 1..9 bottom to top.

boardsize 9
komi 5.5

# Set up: white has attached at E4 under black's E5 and waits at F6 and G5: white
# closes black in at F5.
clear_board
play B C7
play W F6
play B E5
play W E4
play B C4
play W G5
1 genmove W
#? [F5]

# Game position (gnugo-1 game010.sgf, after move 20): B closes in at G4.
clear_board
play B A1
play W G5
play B D9
play W D4
play B C8
play W C6
play B B6
play W B5
play B B8
play W B7
play B G3
play W C7
play B H4
play W B1
play B B2
play W A2
play B F5
play W A3
play B G6
play W H5
2 genmove B
#? [G4]*

# Game position (gnugo-1 game010.sgf, after move 22): B closes in at G4.
clear_board
play B A1
play W G5
play B D9
play W D4
play B C8
play W C6
play B B6
play W B5
play B B8
play W B7
play B G3
play W C7
play B H4
play W B1
play B B2
play W A2
play B F5
play W A3
play B G6
play W H5
play B G7
play W H6
3 genmove B
#? [G4]*

# Game position (gnugo-1 game021.sgf, after move 29): W closes in at C6.
clear_board
play B D2
play W G6
play B E3
play W A3
play B E5
play W G3
play B B3
play W C7
play B A2
play W E6
play B B2
play W D5
play B E4
play W F6
play B A4
play W B6
play B H2
play W G2
play B H3
play W G4
play B H4
play W H5
play B E8
play W D8
play B B5
play W A6
play B A5
play W D4
play B C5
4 genmove W
#? [C6]

# Game position (gnugo-3 game021.sgf, after move 34): B closes in at C3.
clear_board
play B D2
play W G6
play B E3
play W A3
play B E5
play W G3
play B C6
play W F7
play B B3
play W F4
play B E4
play W F2
play B F5
play W G5
play B F3
play W G4
play B E2
play W G2
play B F1
play W G1
play B E1
play W F6
play B D8
play W E8
play B C8
play W D7
play B C7
play W D6
play B B5
play W D5
play B C4
play W D4
play B D9
play W D3
5 genmove B
#? [C3]*

# Game position (gnugo-3 game039.sgf, after move 43): W closes in at G4.
clear_board
play B C3
play W H5
play B F7
play W F4
play B C7
play W H3
play B D8
play W G8
play B D6
play W G7
play B B6
play W F8
play B F6
play W E3
play B G6
play W H6
play B D2
play W E2
play B D3
play W D4
play B E8
play W C4
play B B4
play W D1
play B C1
play W B3
play B E1
play W B2
play B B5
play W E5
play B E6
play W G5
play B F1
play W C2
play B D1
play W F2
play B G1
play W B1
play B H1
play W H2
play B G2
play W E9
play B G3
6 genmove W
#? [G4]*

# Game position (gnugo-7 game027.sgf, after move 39): W closes in at C6.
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
play W A6
play B H5
play W F7
play B F6
play W D5
play B J6
play W J7
play B J5
play W E4
play B F3
play W E2
play B F2
play W G7
play B D6
7 genmove W
#? [C6]
