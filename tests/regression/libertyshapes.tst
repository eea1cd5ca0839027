# Shapes around short strings: strings with two, three and four liberties squeezed,
# extended and cut. Coordinates: columns A..J (no I) left to right, rows 1..9 bottom to top.

boardsize 9
komi 5.5

# White's two-liberty stone J8 sits between black H8 (also short) and the white stone
# F8, beside white's H7: black J7 squeezes it against the edge and saves H8.
clear_board
play B J6
play W J8
play B J5
play W E5
play B D6
play W E3
play B C3
play W E6
play B D7
play W D5
play B B5
play W F8
play B H8
play W H7
1 genmove B
#? [J7]
