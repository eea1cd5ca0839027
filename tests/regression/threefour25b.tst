# The hane at a fresh attachment, from games: the other side's lone stone has just
# attached to a stone of the side to move, which hanes around it on the open side,
# diagonal to its own stone. Coordinates: columns A..J (no I) left to right, rows 1..9
# bottom to top.

boardsize 9
komi 5.5

# White's C4 has just attached to black's B4: black hanes at C5.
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
1 genmove B
#? [C5]

# Black's G6 has just attached to white's F6: white hanes at G7.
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
2 genmove W
#? [G7]

# White's E6 has just attached to black's E5: black hanes at D6.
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
3 genmove B
#? [D6]

# White's B3 has just attached to black's C3: black hanes at B2.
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
4 genmove B
#? [B2]

# White's G3 has just attached to black's G4: black hanes at H3.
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
5 genmove B
#? [H3]

# Black's H3 has just attached to white's G3: white hanes at H4.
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
6 genmove W
#? [H4]

# White's G2 has just attached to black's G3: black hanes at H2.
clear_board
play B J9
play W E2
play B B7
play W E9
play B E5
play W F8
play B C4
play W G5
play B G3
play W F6
play B J8
play W G2
7 genmove B
#? [H2]
