# Shape positions: extending out of two liberties, ataris that cut, the cut of a knight's move,
# blocks and first-line ataris. Coordinates: columns A..J (no I) left to right, rows 1..9 bottom to top.

boardsize 9
komi 5.5

# A black stone between two white stones has two liberties: black steps out.
clear_board
play B E5
play W D5
play B C3
play W F5
1 genmove B
#? [E6|E4]

# The same stone with white to move: white ataris from below.
clear_board
play B E5
play W D5
play B C3
play W F5
play B G3
2 genmove W
#? [E4]

# White E4 has two liberties and a friend at C5: black's D4 ataris it and cuts them apart.
clear_board
play B E5
play W E4
play B F4
play W C5
3 genmove B
#? [D4]*

# Black's knight's move D7-E5 with white pressing at F7: white cuts at D6.
clear_board
play B D7
play W F7
play B E5
play W C7
play B G3
play W C3
play B G5
4 genmove W
#? [D6]

# Black's wall E3-F3-D4 against white D3-E4-C4: black blocks at D5 above white's stones.
clear_board
play B E3
play W D3
play B F3
play W E4
play B D4
play W C4
5 genmove B
#? [D5]*

# Black C2 on the second line has two liberties next to white B2 and C3: extend along the edge.
clear_board
play B C2
play W B2
play B G7
play W C3
6 genmove B
#? [D2]*

# The same with white B3 added: D2 is still the extension.
clear_board
play B C2
play W B2
play B G7
play W C3
play B G3
play W B3
7 genmove B
#? [D2]*

# White D6 pushes into black's knight's move D7-E5: black connects at E6.
clear_board
play B D7
play W F6
play B E5
play W D6
8 genmove B
#? [E6]*

# White's D2-D3 string is short of liberties between black C2 and E2: black's first-line atari D1.
clear_board
play B C2
play W D2
play B E2
play W D3
play B E3
play W C3
play B G6
play W F2
9 genmove B
#? [D1]*
