# First positions of the regression suite: captures and escapes every player must see.
# Coordinates: columns A..J (no I) left to right, rows 1..9 bottom to top.

# A white stone in atari in the open: capture it.
boardsize 9
clear_board
komi 5.5
play B D5
play W E5
play B F5
play W C3
play B E4
play W G7
1 genmove B
#? [E6]

# White's stone in atari, white to move: run out (E6) and it is free.
clear_board
play B D5
play W E5
play B F5
play W C3
play B E4
play W G7
play B C7
2 genmove W
#? [E6]

# Black's corner stone C2 has one liberty left; D2 saves it with four liberties.
clear_board
play B C2
play W B2
play B G7
play W C3
play B G3
play W C1
3 genmove B
#? [D2]*
