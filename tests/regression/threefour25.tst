# Strings with three liberties, from games: the connection beside a wedge and the
# extension of a short string beside a three-liberty string. Coordinates: columns A..J
# (no I) left to right, rows 1..9 bottom to top.

boardsize 9
komi 5.5

# Black's E5-F5 has wedged in between white's F6 and F4, and white's G5 closes the
# wedge from the side. A black cut at G4, backed by G3, would threaten F4 and G5 at
# once; white connects there (the cut at G6 threatens less).
clear_board
play B J9
play W E2
play B B7
play W E9
play B E5
play W F8
play B H9
play W G5
play B C4
play W B3
play B G3
play W C3
play B C6
play W F6
play B B4
play W F4
play B F5
1 genmove W
#? [G4]

# Black's F3 has wedged in between white's F4-F5 and F2-F1, with white's G3 beside
# it. Black's cut at G2 would threaten both F2-F1 and G3: white connects there.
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
play B A2
play W F5
play B A4
play W E6
play B D5
play W D8
play B E4
play W B7
play B H2
play W F2
play B E2
play W F1
play B F3
2 genmove W
#? [G2]

# Black's hane at C6 leaves white's C7 two liberties beside black's three-liberty
# stones C6 and D7, and black could take it: white extends at B7 to four liberties.
clear_board
play B J4
play W B5
play B E6
play W A4
play B E4
play W H4
play B H5
play W C7
play B D7
play W H3
play B C6
3 genmove W
#? [B7]

# Black's H3 leaves white's G3 two liberties beside black's three-liberty H3 and G4;
# white extends at F3, where it has four liberties.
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
play B H3
4 genmove W
#? [F3]

# White's B5 leaves black's C5-C4-B4 two liberties beside white's three-liberty
# string, and white could take it; black extends at D5 and joins D6.
clear_board
play B A3
play W A5
play B H9
play W A2
play B E5
play W B3
play B F3
play W B2
play B D7
play W H8
play B G8
play W J8
play B G7
play W H7
play B H6
play W H5
play B G6
play W B6
play B B8
play W B7
play B C8
play W C6
play B D2
play W D3
play B E2
play W C2
play B D6
play W D1
play B E1
play W E3
play B F2
play W C1
play B C4
play W C3
play B C5
play W F4
play B B4
play W A4
play B G4
play W E4
play B A7
play W B5
5 genmove B
#? [D5]

# Black's B3-B2 is down to two liberties beside white's first-line string A1-B1-C1,
# and white could take it: black extends at A3 and joins A4-A5.
clear_board
play B E3
play W E1
play B J6
play W H3
play B F5
play W E7
play B H4
play W E2
play B G3
play W H2
play B F2
play W G4
play B F4
play W G2
play B F3
play W G5
play B G6
play W H5
play B J4
play W J3
play B J5
play W J7
play B H6
play W H7
play B G7
play W H8
play B F1
play W G8
play B C7
play W D2
play B D3
play W C2
play B B2
play W C3
play B B3
play W C4
play B B5
play W B4
play B A4
play W C1
play B C5
play W D4
play B D5
play W B1
play B A5
play W A1
6 genmove B
#? [A3]

# Black's C8-D8-C7-C6 is down to two liberties beside a white three-liberty string,
# and white could take it: black extends at D9 and joins E9-F9.
clear_board
play B B3
play W G4
play B H5
play W B6
play B E3
play W F6
play B G7
play W E5
play B F7
play W H4
play B G6
play W G5
play B J6
play W F5
play B D8
play W C2
play B C3
play W C4
play B D2
play W D7
play B F8
play W E6
play B C8
play W B8
play B G2
play W B7
play B D4
play W B4
play B D5
play W A3
play B C7
play W B2
play B D3
play W E7
play B C6
play W A4
play B B9
play W E8
play B C1
play W A2
play B B1
play W C5
play B H2
play W D6
play B E9
play W A8
play B F9
play W A9
7 genmove B
#? [D9]
