# The first-line boundary where both sides' second-line stones meet in front of the
# mover's settled edge (cleanup rule 25), from games against GNU Go level 1: the hane
# under the other's stone, or the descent when the hane fails. Where an earlier cleanup
# rule (the neutral-point fills) answers first the entry is marked as not solved yet. Coordinates: columns A..J
# (no I) left to right, rows 1..9 bottom to top.

boardsize 9
komi 5.5

# Black's second-line F2 meets white's E2 before black's settled G1: the first-line hane at E1.
clear_board
play B B5
play W J4
play B J3
play W C8
play B G5
play W H3
play B H4
play W J5
play B H2
play W G3
play B J2
play W H6
play B G2
play W F7
play B F3
play W E5
play B G6
play W G7
play B H5
play W D3
play B H7
play W B7
play B H8
play W F8
play B G8
play W E2
play B F2
play W E3
play B B6
play W C6
play B F5
play W G9
play B H9
play W F9
play B F6
play W E6
play B F4
play W E4
play B E7
play W E8
play B D7
play W D8
1 genmove B
#? [E1]*

# Later in the same game the hane at E1 is still the point.
clear_board
play B B5
play W J4
play B J3
play W C8
play B G5
play W H3
play B H4
play W J5
play B H2
play W G3
play B J2
play W H6
play B G2
play W F7
play B F3
play W E5
play B G6
play W G7
play B H5
play W D3
play B H7
play W B7
play B H8
play W F8
play B G8
play W E2
play B F2
play W E3
play B B6
play W C6
play B F5
play W G9
play B H9
play W F9
play B F6
play W E6
play B F4
play W E4
play B E7
play W E8
play B D7
play W D8
play B C5
play W B3
play B C2
play W C3
play B D6
play W D5
2 genmove B
#? [E1]*

# Black's second-line C8 meets white's D8 before black's settled B9: the hane at D9.
clear_board
play B J2
play W E4
play B J1
play W C6
play B G6
play W H3
play B H2
play W G2
play B F3
play W F4
play B G3
play W J3
play B J4
play W H1
play B H4
play W G4
play B J2
play W H2
play B F2
play W D2
play B H5
play W E2
play B G5
play W E7
play B E3
play W D3
play B B5
play W G8
play B B6
play W B7
play B B8
play W H7
play B C7
play W D7
play B A7
play W B3
play B D6
play W E6
play B C8
play W D5
play B C5
play W D8
play B C4
play W B4
play B A4
play W A3
play B C3
play W B2
play B C2
play W C1
play B A5
play W D6
3 genmove B
#? [D9]*

# White's second-line B2 meets black's C2 before white's settled A1: the hane at C1.
clear_board
play B A5
play W B4
play B G4
play W G2
play B G7
play W C7
play B E4
play W B5
play B E2
play W A4
play B E8
play W A6
play B D6
play W C8
play B C2
play W B2
play B C3
play W B3
play B D8
play W C6
play B C9
play W B9
play B D9
play W B8
play B C4
play W C5
play B D5
4 genmove W
#? [C1]*

# Black's B1 beside white's B2, on the second line from the left edge, before white's
# settled A3: the hane at A1 would be self-atari, so white blocks at A2.
clear_board
play B A5
play W B4
play B G4
play W G2
play B G7
play W C7
play B E4
play W B5
play B E2
play W A4
play B E8
play W A6
play B D6
play W C8
play B C2
play W B2
play B C3
play W B3
play B D8
play W C6
play B C9
play W B9
play B D9
play W B8
play B C4
play W C5
play B D5
play W E7
play B D7
play W F7
play B F6
play W E6
play B G6
play W F8
play B E5
play W G8
play B H8
play W H9
play B J7
play W G9
play B B1
5 genmove W
#? [A2]

# The connection against a cut that would catch a two-liberty string (cleanup rule 20) and
# the hane into the other's settled area (cleanup rule 30), from games against GNU Go and
# the random player.

# Black's F8 joins two black strings where white's cut, touching its own stone, would
# catch a two-liberty string (cleanup rule 20's point; the move is found before the
# cleanup list).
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
play W C6
play B B4
play W E3
play B E4
play W C5
play B B6
play W E2
play B F3
play W D2
play B B3
play W C2
play B B2
play W C1
play B F7
play W B5
play B A5
play W E1
play B B1
play W F1
play B E8
play W G1
play B C7
play W D6
play B B8
play W D8
play B B9
play W E7
6 genmove B
#? [F8]

# White connects at D5 against black's cut that would catch a two-liberty string (cleanup
# rule 20's point; found before the cleanup list).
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
play W E3
play B H5
play W H6
play B H4
play W F4
play B C7
play W G7
play B A7
play W C5
play B F2
play W E2
play B H2
play W F8
play B E1
play W D1
play B F1
play W D2
play B D7
play W B1
play B A5
play W B4
play B A4
play W A2
play B A3
play W B2
play B B3
play W C3
play B A6
play W F3
play B D6
7 genmove W
#? [D5]

# White connects at C4 against the cut that would catch a two-liberty string (cleanup rule
# 20's point; found before the cleanup list).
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
play B G2
play W F3
play B H3
play W F2
play B H2
play W H5
play B H4
play W H7
play B G1
play W J4
play B G5
play W G6
play B J8
play W D8
play B J3
play W J5
play B H8
play W J1
play B F5
play W C3
play B E5
play W D5
play B D6
play W C5
play B D7
play W F1
play B J6
play W H6
play B B5
play W G8
play B D4
8 genmove W
#? [C4]

# The hane at G8 into white's settled area, safe and with the cut behind it failing
# (cleanup rule 30); an earlier stage answers first, so not solved yet.
clear_board
play B A4
play W F6
play B G4
play W J9
play B C7
play W F2
play B C4
play W A9
play B B4
play W D8
play B A6
play W H4
play B B8
play W A2
play B C8
play W E1
play B E2
play W G2
play B A3
play W G6
play B B3
play W A1
play B C6
play W H9
play B C3
play W D1
play B B2
play W G1
play B C2
play W J6
play B D2
play W E5
play B D7
play W J1
play B D6
play W C5
play B D5
play W J2
play B D3
play W B5
play B B6
play W G9
play B E9
play W A8
play B D9
play W G5
play B F9
play W A7
9 genmove B
#? [G8]*

# The hane at E8 into white's settled area (cleanup rule 30); an earlier stage answers
# first, so not solved yet.
clear_board
play B H2
play W F6
play B J6
play W A5
play B C5
play W A9
play B E3
play W G6
play B A7
play W C7
play B A8
play W D4
play B B9
play W H7
play B B8
play W J9
play B A3
play W H1
play B F2
play W G9
play B A4
play W B2
play B A2
play W E7
play B D7
play W G8
play B E6
play W C2
play B D6
play W J8
10 genmove B
#? [E8]*

# White's atari from above at C7 on black's second-line string, whose first-line liberty
# is settled, drives it along the edge into capture (cleanup rule 29's point; found before
# the cleanup list).
clear_board
play B A3
play W A5
play B H9
play W A2
play B G7
play W B3
play B E3
play W G3
play B G9
play W F4
play B A8
play W E4
play B A9
play W B8
play B B7
play W C8
play B B6
play W D6
play B A6
play W B5
play B C5
play W C4
play B C3
play W C2
play B D3
play W F2
play B D9
play W H5
play B C9
play W C6
play B B9
11 genmove W
#? [C7]

# Black's atari from above at C3 on white's second-line string beside black's strong group
# (cleanup rule 29's point; found before the cleanup list).
clear_board
play B H8
play W D3
play B F1
play W D4
play B F7
play W G1
play B E5
play W G3
play B G2
play W B4
play B F2
play W D5
play B A8
play W F4
play B A7
play W D8
play B E4
play W C9
play B D6
play W J5
play B D7
play W F3
play B H3
play W H5
play B E3
play W H9
play B D2
play W E2
play B H2
play W B8
play B E6
play W J8
play B H7
play W B1
play B A5
play W E8
play B E7
play W H1
play B F8
play W B9
play B C7
play W B6
play B C6
play W G5
play B A6
play W A4
play B B5
play W J1
play B B7
play W J7
play B C2
play W B2
play B C4
play W G8
play B G7
play W H4
play B C1
play W F5
play B E1
play W F9
play B G9
play W A9
play B E9
play W B3
play B F6
play W A1
play B G6
play W D9
play B C8
play W E8
play B H6
play W C9
play B B9
play W J3
play B J2
play W D8
play B PASS
play W A2
play B PASS
play W G1
play B PASS
play W C5
12 genmove B
#? [C3]
