# The block on the empty point between the other side's stone just played and the mover's
# living stone, where the push would walk on into the mover's area. Positions from games against
# GNU Go level 1. Each answer holds GNU Go level 10's move; a second answer is the block where GNU Go
# values it within 10% of its own move. Columns A..J (no I), rows 1..9 bottom to top.
# Entries marked * are not found at the level named: another rule or candidate comes first.

boardsize 9
komi 5.5

# Black's D5 was just played: white's E5 blocks it before it pushes on to E6 in white's area (record 7/game032.sgf, move 58).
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
play B C7
play W C6
play B F8
play W D7
play B C8
play W E7
play B E2
play W E4
play B D2
play W G6
play B H6
play W G8
play B D8
play W H7
play B F9
play W G4
play B B9
play W H3
play B G3
play W F3
play B G2
play W H5
play B J3
play W H4
play B J4
play W J7
play B B2
play W F4
play B B7
play W F5
play B D3
play W J5
play B J2
play W G9
play B C4
play W B4
play B B3
play W A3
play B A2
play W A4
play B B6
play W C5
play B D4
play W A6
play B D5
1 genmove W
#? [A7|E5]

# Black's D6 was just played: white's E6 blocks it before it pushes on to E5 in white's area (record 1/game018.sgf, move 22).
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
play W H2
play B H7
play W G2
play B E7
play W G6
play B C7
play W F6
play B C4
play W H6
play B J6
play W B8
play B D6
2 genmove W
#? [G5|E6]

# Black's D5 was just played: white's E5 blocks it before it pushes on to E6 in white's area (record 3/game032.sgf, move 48).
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
play B C7
play W C6
play B F8
play W D7
play B C8
play W E7
play B E2
play W E4
play B D2
play W G6
play B H6
play W G8
play B D8
play W H7
play B F9
play W G4
play B B9
play W F5
play B J5
play W G9
play B B2
play W H5
play B B7
play W J4
play B D3
play W J3
play B J2
play W H3
play B G3
play W J7
play B F3
play W J5
play B D4
play W F4
play B D5
3 genmove W
#? [E5]*

# Black's D4 was just played: white's D5 blocks it before it pushes on to E5 in white's area (record 7/game032.sgf, move 56).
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
play B C7
play W C6
play B F8
play W D7
play B C8
play W E7
play B E2
play W E4
play B D2
play W G6
play B H6
play W G8
play B D8
play W H7
play B F9
play W G4
play B B9
play W H3
play B G3
play W F3
play B G2
play W H5
play B J3
play W H4
play B J4
play W J7
play B B2
play W F4
play B B7
play W F5
play B D3
play W J5
play B J2
play W G9
play B C4
play W B4
play B B3
play W A3
play B A2
play W A4
play B B6
play W C5
play B D4
4 genmove W
#? [D5]*

