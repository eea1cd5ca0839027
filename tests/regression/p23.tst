# Boundary and territory blocks at the edge of settled area (rule lists). Columns A..J
# (no I) left to right, rows 1..9 bottom to top. Answers checked with GNU Go level 10.

boardsize 9
komi 5.5

# White's first-line hane D1 under black's D2: block at C1.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W E3
play B D3
play W G3
play B D2
play W E2
play B pass
play W D1
1 genmove B
#? [C1]

# White's D2 came in under black's wall D3 from E3: block in front at C2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W E3
play B D3
play W G3
play B pass
play W D2
2 genmove B
#? [C2]

# White's D2-E2 push under black's wall D3: block at C2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W E3
play B D3
play W G3
play B pass
play W D2
play B pass
play W E2
3 genmove B
#? [C2]

# White's lone C2 under black's wall could go home along D2: cut it off there.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W E3
play B D3
play W G3
play B pass
play W C2
4 genmove B
#? [D2]*

# Black's D3 beside white's E3 over an open edge: descend to D2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W E3
play B D3
play W G3
5 genmove B
#? [D2]*

# Black's hane E2 blocked by white F2: connect it at D2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W E3
play B D3
play W G3
play B E2
play W F2
6 genmove B
#? [D2]

# White's slide E2 from F3 towards black's wall D3: block it at D2.
clear_board
play B D9
play W F9
play B D8
play W F8
play B B7
play W F7
play B D7
play W H7
play B D6
play W F6
play B D5
play W F5
play B D4
play W F4
play B B3
play W F3
play B D3
play W H3
play B pass
play W E2
7 genmove B
#? [D2]

# Black's D3 and white's G3 two points apart over an open edge: the knight's slide to F2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W G3
play B D3
8 genmove B
#? [F2]

# The same gap for white: the knight's slide from G3 to E2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W G3
play B D3
play W pass
9 genmove W
#? [E2]*

# Black's D3 and white's F3 one point apart: the diagonal slide to E2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W F3
play B D3
10 genmove B
#? [E2]

# White's first-line block F1 diagonal to its E2, beside black's E1: the tiger's mouth G2 (or the solid F2).
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W E3
play B D3
play W G3
play B D2
play W E2
play B D1
play W F1
play B E1
play W pass
11 genmove W
#? [G2|F2]

# Black's knight's slide F2 from D3: white blocks under its G3 at G2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W G3
play B D3
play W pass
play B F2
play W pass
12 genmove W
#? [G2]

# Black's first-line block C1 diagonal to its D2, beside white's D1-E1: guard the cut at C2 (solid or the tiger's mouth B2).
clear_board
play B D9
play W F9
play B D8
play W F8
play B B7
play W F7
play B D7
play W H7
play B D6
play W F6
play B D5
play W F5
play B D4
play W F4
play B B3
play W F3
play B D3
play W H3
play B D2
play W E2
play B C1
play W D1
play B pass
play W E1
13 genmove B
#? [C2|B2]*

# Black's small corner A1-B3 closed by C2-C4 and A4-B4: make the eye at A2 (or B2).
# Not solved since the open-area knowledge: with the rest of the board empty, its big
# point is the selector's only candidate and is played before the territory rules that
# make the eye are reached.
clear_board
play B A4
play W H8
play B B4
play W A5
play B C4
play W B5
play B C3
play W C5
play B C2
play W D5
play B pass
play W D4
play B pass
play W D3
play B pass
play W D2
14 genmove B
#? [A2|B2]*

# White to move against the same corner: the placement at B1 (or C1, B2). Not solved
# since the open-area knowledge, as above.
clear_board
play B A4
play W H8
play B B4
play W A5
play B C4
play W B5
play B C3
play W C5
play B C2
play W D5
play B pass
play W D4
play B pass
play W D3
play B pass
play W D2
15 genmove W
#? [B1|C1|B2]*

# White's hane D2 under black's D3, from E3, left unanswered: white extends it to C2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W E3
play B D3
play W G3
play B pass
play W D2
16 genmove W
#? [C2]

# Black's knight's slide F2 left unanswered: extend under white's G3 to G2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W G3
play B D3
play W pass
play B F2
17 genmove B
#? [G2]*

# Black's slide E2 blocked by white's F2: the first-line hane at F1.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W F3
play B D3
play W F2
play B E2
18 genmove B
#? [F1]*

# White's slide F2 from G3 two points along from black's wall D3: block it diagonally at E2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W G3
play B D3
play W F2
19 genmove B
#? [E2]

# White's knight's slide E2 from G3 beside the point under black's wall D3: block at D2.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W G3
play B D3
play W E2
20 genmove B
#? [D2]


# White descended to E1 beside black's D2: block at D1 before the hane comes.
clear_board
play B D9
play W E9
play B D8
play W E8
play B B7
play W E7
play B D7
play W G7
play B D6
play W E6
play B D5
play W E5
play B D4
play W E4
play B B3
play W E3
play B D3
play W G3
play B D2
play W E2
play B C6
play W F6
play B pass
play W E1
21 genmove B
#? [D1]

# Black descended to E1 beside white's D2: block at D1 before the hane comes.
clear_board
play W D9
play B E9
play W D8
play B E8
play W B7
play B E7
play W D7
play B G7
play W D6
play B E6
play W D5
play B E5
play W D4
play B E4
play W B3
play B E3
play W D3
play B G3
play W D2
play B E2
play W C6
play B F6
play W pass
play B E1
22 genmove W
#? [D1]

# White's wall C5-E5 faces the gap D4 between black's C4 and E4: close it.
clear_board
play B C4
play W C5
play B E4
play W D5
play B G3
play W E5
play B C7
play W F5
play B pass
play W G6
23 genmove B
#? [D4]*

# Black's wall C5-E5 faces the gap D4 between white's C4 and E4: close it.
clear_board
play W C4
play B C5
play W E4
play B D5
play W G3
play B E5
play W C7
play B F5
play W pass
play B G6
24 genmove W
#? [D4]*
