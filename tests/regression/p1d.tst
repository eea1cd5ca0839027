# Tactical shapes from games against GNU Go level 1: the block beside the other's stone
# just come in diagonally under the computer's stone one line higher (first, second and
# third line), the fourth-line extension ahead of the other's third-line crawl, the hane
# at the head of two stones, the block against the first-line hane, the block beside the
# attachment under a third-line stone, the block of the late second-line hane and the
# hane against a stone pressing on a second-line stone. Every answer was checked with
# GNU Go level 10. In the entries marked * the rule proposes the point but a larger
# candidate wins at level 1. Coordinates: columns A..J (no I), rows 1..9 bottom up.

boardsize 9
komi 5.5

# Black's lone second-line stone just slid in under white's third-line stone: white blocks at G2.
clear_board
play B D2
play W G6
play B E3
play W A3
play B E5
play W G3
play B B3
play W C7
play B A2
play W E6
play B B2
play W D5
play B E4
play W F6
play B A4
play W B6
play B H2
1 genmove W
#? [G2]

# White's lone second-line stone just slid in under black's third-line stone: black blocks at B4.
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
2 genmove B
#? [B4]*

# Black's lone second-line stone just slid in under white's third-line stone: white blocks at B7.
clear_board
play B H2
play W G1
play B H4
play W C7
play B E6
play W C4
play B F4
play W E8
play B G2
play W E3
play B H1
play W G7
play B F1
play W C2
play B B8
3 genmove W
#? [B7]*

# Black's lone second-line stone just slid in under white's third-line stone: white blocks at E2.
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
4 genmove W
#? [E2]*

# White's lone third-line stone under black's fourth-line stone: black blocks at C3.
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
play B E4
play W F2
play B F5
play W G5
play B F3
play W G4
play B E2
play W G2
play B F1
play W G1
play B E1
play W F6
play B D8
play W E8
play B C8
play W D7
play B C7
play W D6
play B B5
play W D5
play B C4
play W D4
play B D9
play W D3
5 genmove B
#? [C3]*

# White's lone first-line stone under black's second-line stone: black blocks at A8.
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
play W G8
play B F8
play W H8
play B G6
play W H7
play B F3
play W H6
play B H5
play W C3
play B F5
play W E6
play B J7
play W G9
play B E4
play W D3
play B D4
play W J8
play B J5
play W C6
play B B8
play W D7
play B D8
play W B7
play B C1
play W C8
play B C9
play W C2
play B C7
play W A7
6 genmove B
#? [A8]*

# Black's lone first-line stone under white's second-line stone: white blocks at A5.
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
play W F7
play B A6
7 genmove W
#? [A5]*

# White's lone first-line stone under black's second-line stone: black blocks at A3.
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
play W E6
play B G2
play W E7
play B F8
play W C7
play B E8
play W D8
play B D4
play W B4
play B C4
play W A4
8 genmove B
#? [A3]*

# Black crawls along the third line under white's fourth-line stone: white extends ahead at E6.
clear_board
play B F4
play W C9
play B B4
play W H3
play B H4
play W F6
play B G2
play W C5
play B G3
play W J3
play B G7
play W H2
play B F7
9 genmove W
#? [E6]*

# Black crawls along the third line under white's fourth-line stone: white extends ahead at F8.
clear_board
play B C5
play W F3
play B J1
play W F5
play B H2
play W D7
play B B7
play W F7
play B D3
play W C8
play B H4
play W C7
play B B6
play W B8
play B F2
play W E2
play B E3
play W G2
play B G6
play W G3
play B H3
play W D2
play B B4
play W C3
play B A5
play W D4
play B G7
10 genmove W
#? [F8]*

# Black crawls along the third line under white's fourth-line stone: white extends ahead at D8.
clear_board
play B A3
play W A5
play B H9
play W A2
play B E5
play W D7
play B F8
play W G4
play B B3
play W B5
play B D3
play W F3
play B C6
play W B2
play B C7
11 genmove W
#? [D8]*

# Black crawls along the third line under white's fourth-line stone: white extends ahead at D2.
clear_board
play B B9
play W J2
play B A9
play W D8
play B E5
play W B8
play B C4
play W G2
play B F7
play W H5
play B A8
play W E6
play B B7
play W F6
play B C8
play W E7
play B F8
play W E8
play B G8
play W F5
play B E4
play W D3
play B D4
play W E3
play B C3
12 genmove W
#? [D2]

# White's pair just made beside black's pair: black hanes at the head at D5.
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
play B E4
play W F2
play B F5
play W G5
play B F3
play W G4
play B E2
play W G2
play B F1
play W G1
play B E1
play W F6
play B D8
play W E8
play B C8
play W D7
play B C7
play W D6
13 genmove B
#? [D5]*

# Black's pair just made beside white's pair: white hanes at the head at E4.
clear_board
play B G4
play W J1
play B G7
play W G5
play B E7
play W F5
play B C5
play W C3
play B G2
play W H4
play B C7
play W E2
play B F4
14 genmove W
#? [E4]

# Black's pair just made beside white's pair: white hanes at the head at F4.
clear_board
play B A8
play W A5
play B C9
play W D7
play B G7
play W E3
play B H5
play W E5
play B B5
play W B4
play B G3
play W B8
play B C8
play W A6
play B B7
play W B6
play B C5
play W E2
play B C6
play W C7
play B B9
play W E8
play B A7
play W A4
play B C3
play W C4
play B D4
play W D5
play B E4
15 genmove W
#? [F4]

# White's pair just made beside black's pair: black hanes at the head at D6.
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
play W G4
play B D3
play W D2
play B F3
play W E3
play B E4
play W H3
play B G2
play W H2
play B D4
play W A4
play B A5
play W A3
play B G6
play W G7
play B G1
play W H6
play B B5
play W C9
play B D7
play W C8
play B C7
play W E6
16 genmove B
#? [D6]*

# Black's first-line hane under white's two-liberty second-line stone: white blocks at E1.
clear_board
play B F9
play W J1
play B B4
play W C7
play B H1
play W E5
play B E3
play W G4
play B D4
play W H2
play B G8
play W G1
play B H9
play W J2
play B F2
play W G2
play B F4
play W F5
play B H5
play W G5
play B H6
play W H4
play B D5
play W E4
play B D6
play W F3
play B B6
play W D3
play B C3
play W E2
play B G6
play W D2
play B C2
play W C1
play B B1
play W B2
play B D1
17 genmove W
#? [E1]

# Black's first-line hane under white's two-liberty second-line stone: white blocks at C1.
clear_board
play B G8
play W D5
play B F8
play W G2
play B F5
play W D7
play B C3
play W H5
play B B5
play W B2
play B B3
play W C2
play B C4
play W D3
play B D4
play W E3
play B E5
play W C6
play B E4
play W C5
play B B7
play W C7
play B C8
play W D8
play B B6
play W B8
play B A8
play W C9
play B E6
play W G3
play B G4
play W H7
play B B9
play W C8
play B F3
play W F2
play B H4
play W E2
play B H3
play W H2
play B A2
play W G6
play B A4
play W H6
play B E7
play W J4
play B J3
play W J5
play B J2
play W H8
play B H9
play W H1
play B B1
18 genmove W
#? [C1]

# Black's first-line hane under white's two-liberty second-line stone: white blocks at C1.
clear_board
play B B5
play W E3
play B F7
play W A9
play B C3
play W G4
play B A8
play W D6
play B E5
play W B8
play B D8
play W A7
play B C7
play W C6
play B B7
play W D7
play B C8
play W D2
play B G5
play W A6
play B F4
play W H4
play B F3
play W B6
play B E8
play W C5
play B B4
play W E6
play B D4
play W C2
play B H2
play W D3
play B C4
play W F6
play B G6
play W F5
play B D5
play W H6
play B H7
play W H5
play B G7
play W E4
play B F2
play W A5
play B E2
play W B3
play B J6
play W J5
play B D1
19 genmove W
#? [C1]

# White's single stone attached under black's third-line stone: black blocks at D8.
clear_board
play B F6
play W G5
play B J9
play W C3
play B C6
play W F3
play B E7
play W H7
play B H9
play W G8
play B B2
play W B3
play B C2
play W D3
play B D2
play W E2
play B B5
play W E8
20 genmove B
#? [D8]

# White's single stone attached under black's third-line stone: black blocks at E8.
clear_board
play B J8
play W A2
play B H6
play W B1
play B F6
play W C5
play B G5
play W G3
play B D7
play W B7
play B B2
play W C2
play B B3
play W C3
play B B4
play W C4
play B B5
play W C6
play B A6
play W C1
play B H8
play W E4
play B H2
play W H4
play B G2
play W F3
play B F2
play W H3
play B A3
play W A7
play B B6
play W C7
play B D6
play W D8
21 genmove B
#? [E8]

# White's late second-line hane under black's third-line stone: black blocks at D8.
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
play W B7
play B B6
play W C8
22 genmove B
#? [D8]*

# Black's late second-line hane under white's third-line stone: white blocks at D8.
clear_board
play B E3
play W E1
play B J6
play W H3
play B E6
play W C7
play B E2
play W D2
play B H6
play W G2
play B F1
play W F4
play B D1
play W F6
play B C2
play W E7
play B F7
play W E5
play B D6
play W D7
play B G7
play W C6
play B G6
play W D5
play B E8
23 genmove W
#? [D8]

# White's late second-line hane under black's third-line stone: black blocks at C8.
clear_board
play B G4
play W J1
play B G7
play W G5
play B E7
play W F5
play B C5
play W C3
play B G2
play W H4
play B C7
play W E2
play B F4
play W E4
play B E5
play W G3
play B E6
play W F3
play B H2
play W B4
play B H1
play W A7
play B B7
play W A6
play B F2
play W F1
play B G1
play W E1
play B B5
play W A5
play B C4
play W B3
play B B6
play W B8
24 genmove B
#? [C8]*

# White's single stone presses on black's second-line stone: black hanes at C5 on the side of its area.
clear_board
play B F4
play W C9
play B B4
play W H3
play B G7
play W F2
play B E5
play W H5
play B C8
play W D2
play B D9
play W H7
play B E7
play W G8
play B F7
play W B2
play B E9
play W C4
25 genmove B
#? [C5]

# Black's single stone presses on white's second-line stone: white hanes at G2 on the side of its area.
clear_board
play B J1
play W A8
play B D1
play W H3
play B E5
play W F7
play B G5
play W D2
play B D7
play W H1
play B H7
play W H2
play B B7
play W B8
play B C8
play W E1
play B D4
play W F1
play B C3
play W C1
play B H4
play W B2
play B B3
play W B1
play B A2
play W A1
play B A3
play W C2
play B G3
26 genmove W
#? [G2]*

