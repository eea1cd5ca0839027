# Strings short of liberties in a fight: ko threats and the attacks and defences they
# rely on. Columns A..J (no I), rows 1..9 bottom to top. GNU Go at level 10 (reg_genmove)
# answers within every set.
boardsize 9
komi 5.5

# Black's wall has a ko at E5 that white has just taken with D5. Black's push at E7 has
# left white's E8-E9 with the liberties F8 and F9: the atari at F8 is a threat white must
# answer at F9, and without the ko black would simply connect at D5.
clear_board
play B D9
play W E9
play W G9
play B D8
play W E8
play W G8
play B D7
play B E7
play W F7
play W G7
play B D6
play W E6
play B C5
play W F5
play B D4
play W E4
play B D3
play W E3
play B D2
play W E2
play B D1
play W E1
play B E5
play W D5
1 genmove B
#? [F8]

# The same fight with the colours exchanged: white has lost the ko at E5 and ataris
# black's E8-E9 at F8 as its threat.
clear_board
play W D9
play B E9
play B G9
play W D8
play B E8
play B G8
play W D7
play W E7
play B F7
play B G7
play W D6
play B E6
play W C5
play B F5
play W D4
play B E4
play W D3
play B E3
play W D2
play B E2
play W D1
play B E1
play W E5
play B D5
2 genmove W
#? [F8]
