# Shapes around strings with three and four liberties. Coordinates: columns A..J (no I)
# left to right, rows 1..9 bottom to top.

boardsize 9
komi 5.5

# White's second-line stone C2 beside black's strong D2 has three liberties: black's
# hane at C3 leaves it two on the second line, where it cannot get out.
clear_board
play W C7
play W F7
play B G6
play W C5
play B G5
play B E4
play B F3
play W C2
play B D2
1 genmove B
#? [C3]

# Black's third-line stone G5 under white's F4 and G4, with black's G7 above: black's
# stones are not in danger, and the descent to H5 (or white's hane at H4) is small.
clear_board
play W C7
play W F7
play B G7
play B C5
play B G5
play W F4
play W G4
play B D3
2 genmove B
#? [!H5|H4]

# White's C9 slides along the first line toward black's D8: black blocks at D9.
clear_board
play W C9
play B D8
play W E8
play B C7
play W F7
play B C5
play W F5
play B C3
play W F3
3 genmove B
#? [D9]

# The same slide with black's C7 missing: GNU Go still blocks at D9, the computer
# pushes at C8.
clear_board
play W C9
play B D8
play W E8
play W F7
play B C6
play W F5
play B C4
play W F3
4 genmove B
#? [D9]*

# Black's second-line H5 with G5 behind it, white's H4 and G4 below and white's G6 cut
# off above: white runs out at H6 and leaves black's two stones two liberties.
clear_board
play B F7
play B F6
play W G6
play B D5
play B G5
play B H5
play W G4
play W H4
play W F3
5 genmove W
#? [H6]

# Black's H5 and G5 on the second line under white's wall, black's F4 a knight's move
# behind G5 and white's E5-F5 beside it: black connects at G4.
clear_board
play W E6
play W G6
play W H6
play W J6
play W E5
play W F5
play B G5
play B H5
play B F4
play B E3
6 genmove B
#? [G4]

# White's lone H3 inside black's stones, with black's H5 two points ahead and G4 on the
# diagonal: the hane at J4 only makes it heavier; the big points come first.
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
7 genmove W
#? [!J4]

# White's B2-B1 against black's A2 and C2 in the corner: black's A2 has no future, and
# running out at A3 only adds a stone; black presses at B3 instead.
clear_board
play B H4
play W F5
play B A2
play W B1
play B C2
play W D7
play B G6
play W E4
play B F3
play W B2
8 genmove B
#? [B3]
