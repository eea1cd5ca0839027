# Move choice: which proposal wins when several generators speak. Columns A..J (no I),
# rows 1..9 bottom to top.
boardsize 9
komi 5.5

# White's cutting stone at E5 between black's three stones: the ladder takes it (F5 or
# E4). The diagonal pair D5/E6 could extend into open space, but that quiet move must
# not win over the capture of the stone that cuts black apart.
clear_board
play B E6
play W pass
play B D5
play W pass
play B F4
play W E5
1 genmove B
#? [F5|E4]

# The same shape mirrored: the cutting stone at E5 between E6, F5 and D4.
clear_board
play B E6
play W pass
play B F5
play W pass
play B D4
play W E5
2 genmove B
#? [D5|E4]

# The same shape one point to the left and turned: the cutting stone at D5 between
# D4, E5 and C6. A group-shape key point for black's stone at D4 (E3) still outscores the
# ladder here.
clear_board
play B D4
play W pass
play B E5
play W pass
play B C6
play W D5
3 genmove B
#? [C5|D6]*
