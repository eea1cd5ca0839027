# Tactical shapes from games against GNU Go level 1: the block in front of the other's
# crawl just played along the second or third line under the computer's wall, and the
# diagonal block of a slide under its third-line stone. Every answer
# was checked with GNU Go level 10. In the entries marked * the rule
# proposes the point but a larger candidate wins at level 1. Coordinates: columns A..J
# (no I), rows 1..9 bottom up.

boardsize 9
komi 5.5

# White's H7 crawls along the second line under black's wall: black blocks at H6.
clear_board
play B A4
play W F6
play B G4
play W J9
play B E4
play W D5
play B D4
play W B4
play B B3
play W B5
play B D3
play W A5
play B G6
play W A3
play B G7
play W E5
play B F5
play W E6
play B B2
play W A2
play B E8
play W H9
play B B6
play W H8
play B C5
play W C4
play B C6
play W C2
play B C3
play W B1
play B D2
play W A6
play B A7
play W B7
play B A4
play W G8
play B F8
play W H7
1 genmove B
#? [H6]*

# Black's B7 crawls on the second line under white's wall: white blocks at B8.
clear_board
play B A1
play W G5
play B D9
play W D4
play B E7
play W C7
play B B1
play W G7
play B F3
play W C5
play B H8
play W F8
play B E8
play W G8
play B H7
play W H6
play B J7
play W J6
play B H9
play W E3
play B H3
play W F2
play B G3
play W F4
play B G2
play W E2
play B D7
play W C8
play B F9
play W G9
play B B6
play W C6
play B E9
play W C9
play B B5
play W B4
play B B7
2 genmove W
#? [B8]*

# Black's C2 crawls on the third line under white's fourth-line wall: white blocks at C3.
clear_board
play B H8
play W D3
play B F1
play W D4
play B F7
play W D7
play B E5
play W E2
play B F2
play W F3
play B G2
play W G3
play B G4
play W H2
play B G6
play W D5
play B E1
play W D1
play B C1
play W D2
play B C2
3 genmove W
#? [C3]

# White's H6 crawls on the second line under black's wall: black blocks at H5.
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
4 genmove B
#? [H5]*

# White's C2 crawls on the second line under black's wall: black blocks at D2.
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
play W B7
play B B8
play W A7
play B C3
play W B6
play B F7
play W D9
play B D8
play W E8
play B C8
play W D6
play B D5
play W C9
play B E7
play W C5
play B C4
play W A8
play B E6
play W C2
5 genmove B
#? [D2]*

# White's F2 crawls on the second line under black's wall: black blocks at G2.
clear_board
play B H8
play W D3
play B F1
play W D4
play B F3
play W E6
play B F8
play W C6
play B G6
play W E2
play B G3
play W F2
6 genmove B
#? [G2]

# White's C3 crawls on the third line under black's wall: black blocks at B3.
clear_board
play B H8
play W D3
play B F1
play W D4
play B F3
play W E6
play B F8
play W C6
play B G6
play W E2
play B G3
play W F2
play B G2
play W E3
play B D8
play W E1
play B B7
play W G1
play B F4
play W H1
play B B6
play W C8
play B C7
play W D7
play B E8
play W B8
play B A8
play W B5
play B C5
play W A7
play B D6
play W A9
play B C4
play W E7
play B B4
play W D5
play B C6
play W E5
play B C2
play W D2
play B H2
play W C3
7 genmove B
#? [B3]*

# Black's H7 crawls on the second line under white's wall: white blocks at H8.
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
play B B8
play W D5
play B D3
play W D1
play B D8
play W F4
play B C2
play W D6
play B C8
play W B6
play B F1
play W B4
play B F2
play W B2
play B C3
play W E5
play B B3
play W G7
play B E7
play W F8
play B E8
play W G6
play B C4
play W B5
play B F7
play W G8
play B H7
8 genmove W
#? [H8]

# White's F8 crawls on the second line under black's wall: black blocks at E8.
clear_board
play B C5
play W F3
play B J1
play W F5
play B D7
play W C3
play B F7
play W B4
play B B5
play W H1
play B H2
play W H4
play B C4
play W B3
play B G1
play W D2
play B J2
play W H6
play B D5
play W G8
play B E7
play W E4
play B D4
play W F8
9 genmove B
#? [E8]

# Black's B8 slides along the second line under white's third-line stone: white blocks diagonally at C8.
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
play W H2
play B G7
play W F7
play B G6
play W G8
play B H8
play W D7
play B C4
play W G5
play B F5
play W H5
play B H6
play W J6
play B H7
play W J4
play B G4
play W J7
play B D4
play W J8
play B J5
play W H5
play B H9
play W J5
play B H1
play W G5
play B F8
play W E8
play B G9
play W E6
play B A7
play W B7
play B A6
play W B6
play B A5
play W D5
play B B8
10 genmove W
#? [C8]

# Black's H7 slides along the second line under white's third-line stone: white blocks diagonally at H6.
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
play B C8
play W F6
play B E3
play W F2
play B F3
play W G2
play B C2
play W B2
play B C6
play W D4
play B D3
play W D2
play B H2
play W C5
play B D5
play W B4
play B E4
play W D6
play B E6
play W D7
play B G1
play W E7
play B F1
play W D8
play B H1
play W C7
play B C9
play W A8
play B B8
play W A9
play B C1
play W B1
play B E1
play W D1
play B B5
play W B6
play B A6
play W A5
play B J2
play W H4
play B H3
play W J4
play B J3
play W G4
play B C4
play W F5
play B D9
play W G8
play B H7
11 genmove W
#? [H6]*

# Black's H4 slides along the second line under white's third-line stone: white blocks diagonally at H5.
clear_board
play B G8
play W D5
play B F8
play W G2
play B F3
play W G3
play B D3
play W G6
play B D7
play W F5
play B B6
play W C4
play B D6
play W C3
play B B4
play W B3
play B A4
play W E6
play B E8
play W B5
play B A5
play W C5
play B C6
play W A3
play B A6
play W H7
play B H4
12 genmove W
#? [H5]*

