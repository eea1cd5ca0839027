# Tactical positions: ladders with and without a breaker, nets, attacks and defences of strings
# with two and three liberties, double ataris and captures. Columns A..J (no I), rows 1..9
# bottom to top. GNU Go at level 10 (reg_genmove) answers within every set.
boardsize 9
komi 5.5

# White's lone stone at E5 has two liberties and room to run: the loose net at F6 holds it.
clear_board
play B E6
play W pass
play B D5
play W E5
1 genmove B
#? [F6]*

# White's stone at D2 has two liberties: the atari at E2 drives it along the first line.
clear_board
play B C3
play W pass
play B D3
play W pass
play B C2
play W D2
2 genmove B
#? [E2]*

# White's cutting stone at E5 with a white stone at G7 nearby: the net at F6 still catches it.
clear_board
play B E6
play W G7
play B D5
play W E5
3 genmove B
#? [F6]*

# White's cutting stone at E5 after black's E4: it extends at F5, where the ladder fails (white H7).
clear_board
play B E6
play W H7
play B D5
play W E5
play B E4
4 genmove W
#? [F5]

# White's second-line stone at E2 has three liberties: E4 shuts its way out upward.
clear_board
play B D4
play W pass
play B D3
play W pass
play B F3
play W pass
play B D2
play W E2
5 genmove B
#? [E4]*

# White's stone at F5 in atari inside black's stones: G4 captures it in a net.
clear_board
play B E6
play W pass
play B F6
play W pass
play B E5
play W pass
play B G5
play W pass
play B E4
play W F5
6 genmove B
#? [G4]*

# White's stone at E3 is in atari: capture it at F3.
clear_board
play B E4
play W pass
play B D3
play W pass
play B E2
play W E3
7 genmove B
#? [F3]*

# Black's stones at D4-D5 and E6 are cut; capturing the white stone in atari at F5 joins them.
clear_board
play B E6
play W F6
play B D5
play W E5
play B D4
play W G5
play B F4
play W E4
play B E3
play W G4
play B pass
play W F3
8 genmove B
#? [F5]

# White's two stones at E5-E6 have two liberties: the atari at E7 starts a working ladder.
clear_board
play B D6
play W E6
play B D5
play W E5
play B F5
play W pass
play B E4
play W pass
9 genmove B
#? [E7]

# The cut at D5 ataris two white stones at once (double atari).
clear_board
play B E6
play W D6
play B C5
play W E5
play B D4
play W pass
10 genmove B
#? [D5]

# White ataris black's stone at E4: connecting at E5 saves it.
clear_board
play B D5
play W E6
play B F5
play W D4
play B E4
play W F4
play B pass
play W E3
11 genmove B
#? [E5]

# White's cutting stone at E5: the ladder from E4 runs into black's stone at G7 and works.
clear_board
play B G7
play W pass
play B E6
play W pass
play B D5
play W E5
12 genmove B
#? [E4]*

# White's three stones on the third line have three liberties: the approach at F2 (or D2) leaves them short.
clear_board
play B D4
play W D3
play B E4
play W E3
play B F4
play W F3
play B C3
play W pass
play B G3
play W pass
13 genmove B
#? [F2|D2]

# White's five stones have two liberties: the atari drives them into black's wall.
clear_board
play B C7
play W C6
play B D7
play W D6
play B E7
play W E6
play B F7
play W F6
play B B6
play W C5
play B G6
play W pass
play B B5
play W pass
play B D5
play W pass
play B C4
play W pass
14 genmove B
#? [F5|E5]

# Black's five stones have two liberties against white's cutting stone at D5: E4 keeps D5 from escaping.
clear_board
play B C6
play W C7
play B D6
play W D7
play B E6
play W E7
play B F6
play W F7
play B C5
play W B6
play B pass
play W G6
play B pass
play W B5
play B pass
play W D5
play B pass
play W C4
15 genmove B
#? [E4]*

# White's three stones at D6-F6 have three liberties: the approach at F5 leaves them two.
clear_board
play B D7
play W D6
play B E7
play W E6
play B F7
play W F6
play B C6
play W pass
play B G6
play W pass
play B C5
play W pass
play B G5
play W pass
play B D4
play W pass
16 genmove B
#? [F5]*

# Black's stones at D4-D6 and E6-F6 are short of liberties around white's E5: F4 cuts them off.
clear_board
play B D6
play W D7
play B E6
play W E7
play B F6
play W F7
play B D5
play W C6
play B F5
play W G6
play B D4
play W C5
play B pass
play W E5
play B pass
play W G5
play B pass
play W C4
play B pass
play W G4
play B pass
17 genmove W
#? [F4]

# White's four stones at C5-E6 have three liberties (white's B2 is near): black's C4 closes the way out.
clear_board
play B C7
play W C6
play B D7
play W D6
play B E7
play W E6
play B B6
play W C5
play B F6
play W B2
play B B5
play W pass
play B F5
play W pass
play B F4
play W pass
18 genmove B
#? [C4]

# White's corner stones have two liberties and no eye: B1 takes the last eye space.
clear_board
play B A5
play W A4
play B B5
play W B4
play B C5
play W C4
play B D5
play W C3
play B D4
play W A2
play B D3
play W C2
play B D2
play W pass
play B D1
play W pass
19 genmove B
#? [B1]*

# White's four stones under black's wall have two liberties: the atari at E5 captures.
clear_board
play B C7
play W C6
play B D7
play W D6
play B E7
play W E6
play B F7
play W C5
play B B6
play W pass
play B F6
play W pass
play B B5
play W pass
play B F5
play W pass
play B B4
play W pass
play B C4
play W pass
20 genmove B
#? [E5]

# Black's three stones at D3-E3-E2 have three liberties under white's wall: G2 gives them room along the second line.
clear_board
play B D3
play W D4
play B E3
play W E4
play B E2
play W F4
play B pass
play W C3
play B pass
play W C2
play B pass
play W D2
21 genmove B
#? [G2]*

# White's cutting stone at E5 has two liberties: the ladder toward black's G3 works either way.
clear_board
play B E6
play W E5
play B D5
play W pass
play B F4
play W pass
play B G3
play W pass
22 genmove B
#? [E4|F5]

# White's stone at E5 is in atari: capture it at E4.
clear_board
play B E6
play W E5
play B D5
play W G3
play B F5
play W pass
23 genmove B
#? [E4]

# The cut at E5 ataris two white strings at once.
clear_board
play B D7
play W E7
play B C6
play W D6
play B E6
play W D5
play B D4
play W F5
play B F4
play W E4
play B E3
play W pass
24 genmove B
#? [E5]

# White's two stones at D3-E3 have three liberties: C2 takes the first-line side away.
clear_board
play B D4
play W D3
play B E4
play W E3
play B F4
play W pass
play B C3
play W pass
play B G3
play W pass
play B F2
play W pass
25 genmove B
#? [C2]*

# White's group has a three-point eye space in a row: the middle point D3 kills it.
clear_board
play B B5
play W B4
play B C5
play W C4
play B D5
play W D4
play B E5
play W E4
play B F5
play W F4
play B A4
play W B3
play B G4
play W F3
play B A3
play W B2
play B G3
play W C2
play B A2
play W D2
play B G2
play W E2
play B A1
play W F2
play B B1
play W pass
play B C1
play W pass
play B D1
play W pass
play B E1
play W pass
play B F1
play W pass
play B G1
play W pass
26 genmove B
#? [D3]

# Black's stone at E5 is in atari: extend at E4.
clear_board
play B E5
play W E6
play B F3
play W D5
play B pass
play W F5
27 genmove B
#? [E4]

# White's two stones at D5-E5 have two liberties: the atari at F5 starts a ladder that works.
clear_board
play B D6
play W D5
play B E6
play W E5
play B C5
play W pass
play B D4
play W pass
28 genmove B
#? [F5]

# White's cut at D5 and E4 against black's stones: E3 ataris E4 and keeps black connected.
clear_board
play B D6
play W D5
play B E6
play W E4
play B E5
play W pass
play B F4
play W pass
29 genmove B
#? [E3]*

# Colours exchanged: black's stone at E3 is in atari and white captures it at F3.
clear_board
play B pass
play W E4
play B pass
play W D3
play B pass
play W E2
play B E3
30 genmove W
#? [F3]*

# Colours exchanged: white's cut at D5 ataris two black stones at once.
clear_board
play B D6
play W E6
play B E5
play W C5
play B pass
play W D4
play B pass
31 genmove W
#? [D5]

# Colours exchanged: white's stone at E5 is in atari and extends at E4.
clear_board
play B E6
play W E5
play B D5
play W F3
play B F5
32 genmove W
#? [E4]

# Colours exchanged: black's stone at D2 has two liberties and white's atari at E2 drives it along the edge.
clear_board
play B pass
play W C3
play B pass
play W D3
play B pass
play W C2
play B D2
33 genmove W
#? [E2]*
