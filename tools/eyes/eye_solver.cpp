// The eye-space solver: a minimax over every sequence of moves inside the space, with
// the wall as one uncapturable owner chain. The owner wins when the position becomes
// unconditionally alive (two regions that are eyes of safe chains, Benson's test);
// the enemy wins when both sides pass before that. Kos are read twice, once with each
// side allowed to retake at once, which separates life, death and ko.

#include "eye_solver.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace eyes {

namespace {

constexpr int kEmpty = 0, kOwner = 1, kEnemy = 2;
constexpr int kDepthCap = 60;  // plies; deeper lines are judged on the position reached

bool onBoard(Cell c) { return c.row >= 1 && c.row <= 9 && c.col >= 1 && c.col <= 9; }

std::array<Cell, 4> around(Cell c) {
    return {Cell{c.row - 1, c.col}, Cell{c.row + 1, c.col}, Cell{c.row, c.col - 1}, Cell{c.row, c.col + 1}};
}

// The space as a small graph: neighbours inside it and whether a point touches the wall.
struct Graph {
    int n = 0;
    std::vector<std::vector<int>> next;
    std::vector<bool> touchesWall;
    std::vector<Cell> cells;
};

Graph graphOf(const std::vector<Cell>& points) {
    Graph gr;
    gr.n = static_cast<int>(points.size());
    gr.cells = points;
    gr.next.resize(gr.n);
    gr.touchesWall.assign(gr.n, false);
    for (int i = 0; i < gr.n; ++i)
        for (Cell c : around(points[i])) {
            if (!onBoard(c)) continue;
            const auto it = std::find(points.begin(), points.end(), c);
            if (it == points.end())
                gr.touchesWall[i] = true;
            else
                gr.next[i].push_back(static_cast<int>(it - points.begin()));
        }
    return gr;
}

using Stones = std::array<int, kMaxPoints>;

// One position of the reading: the stones, who moves, the point the mover may not
// retake (-1 none) and whether the last move was a pass.
struct Node {
    Stones stones{};
    int toMove = kOwner;
    int ko = -1;
    bool passed = false;
};

class Reader {
public:
    explicit Reader(const Graph& gr) : gr_(gr) {}

    // The chain of point p: its points, and whether it is an owner chain joined to the wall.
    void chainOf(const Stones& s, int p, std::vector<int>& chain, bool& safe) const {
        chain.assign(1, p);
        safe = false;
        std::vector<bool> seen(gr_.n, false);
        seen[p] = true;
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const int q = chain[k];
            if (s[p] == kOwner && gr_.touchesWall[q]) safe = true;
            for (int r : gr_.next[q])
                if (!seen[r] && s[r] == s[p]) {
                    seen[r] = true;
                    chain.push_back(r);
                }
        }
    }

    int liberties(const Stones& s, const std::vector<int>& chain) const {
        std::set<int> libs;
        for (int q : chain)
            for (int r : gr_.next[q])
                if (s[r] == kEmpty) libs.insert(r);
        return static_cast<int>(libs.size());
    }

    // Plays colour at p; false when the point is taken, a suicide or a forbidden ko retake.
    bool play(const Node& from, int p, Node& to, int master) const {
        const int c = from.toMove, o = 3 - c;
        if (from.stones[p] != kEmpty) return false;
        if (p == from.ko && c != master) return false;
        to = from;
        to.stones[p] = c;
        int captured = 0, capturedAt = -1;
        std::vector<int> chain;
        bool safe = false;
        for (int q : gr_.next[p]) {
            if (to.stones[q] != o) continue;
            chainOf(to.stones, q, chain, safe);
            if (safe || liberties(to.stones, chain) > 0) continue;
            for (int x : chain) to.stones[x] = kEmpty;
            captured += static_cast<int>(chain.size());
            capturedAt = q;
        }
        chainOf(to.stones, p, chain, safe);
        const int libs = liberties(to.stones, chain);
        if (!safe && libs == 0) return false;
        to.ko = (captured == 1 && chain.size() == 1 && !safe && libs == 1) ? capturedAt : -1;
        to.toMove = o;
        to.passed = false;
        return true;
    }

    // Benson's test for the owner: the wall chain keeps two eye regions.
    bool unconditionallyAlive(const Stones& s) const {
        // Chain ids: 0 the wall with every owner chain touching it, 1.. inner owner chains.
        std::vector<int> chainId(gr_.n, -1);
        int chains = 1;
        std::vector<int> chain;
        bool safe = false;
        for (int p = 0; p < gr_.n; ++p) {
            if (s[p] != kOwner || chainId[p] != -1) continue;
            chainOf(s, p, chain, safe);
            const int id = safe ? 0 : chains++;
            for (int q : chain) chainId[q] = id;
        }
        // Regions: connected points without owner stones.
        std::vector<int> regionId(gr_.n, -1);
        std::vector<std::vector<int>> regions;
        for (int p = 0; p < gr_.n; ++p) {
            if (s[p] == kOwner || regionId[p] != -1) continue;
            std::vector<int> r{p};
            regionId[p] = static_cast<int>(regions.size());
            for (std::size_t k = 0; k < r.size(); ++k)
                for (int q : gr_.next[r[k]])
                    if (s[q] != kOwner && regionId[q] == -1) {
                        regionId[q] = regionId[p];
                        r.push_back(q);
                    }
            regions.push_back(r);
        }
        auto touches = [&](int p, int id) {
            if (id == 0 && gr_.touchesWall[p]) return true;
            for (int q : gr_.next[p])
                if (chainId[q] == id) return true;
            return false;
        };
        std::vector<bool> chainAlive(chains, true), regionAlive(regions.size(), true);
        for (bool changed = true; changed;) {
            changed = false;
            for (int id = 0; id < chains; ++id) {
                if (!chainAlive[id]) continue;
                int healthy = 0;
                for (std::size_t r = 0; r < regions.size(); ++r) {
                    if (!regionAlive[r]) continue;
                    bool all = true;
                    for (int p : regions[r])
                        if (s[p] == kEmpty && !touches(p, id)) all = false;
                    healthy += all;
                }
                if (healthy < 2) {
                    chainAlive[id] = false;
                    changed = true;
                }
            }
            for (std::size_t r = 0; r < regions.size(); ++r) {
                if (!regionAlive[r]) continue;
                for (int p : regions[r])
                    for (int id = 0; id < chains; ++id)
                        if (!chainAlive[id] && touches(p, id) && regionAlive[r]) {
                            regionAlive[r] = false;
                            changed = true;
                        }
            }
        }
        return chainAlive[0];
    }

    // True when the owner lives from this node, with `master` allowed to retake kos at once.
    bool ownerLives(const Node& node, int master, int depth) {
        if (unconditionallyAlive(node.stones)) return true;
        if (depth >= kDepthCap) return false;
        const long long key = keyOf(node, master);
        if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
        const bool ownerMoves = node.toMove == kOwner;
        bool result = !ownerMoves;  // the owner needs one good move; the enemy one refutation
        for (int p = -1; p < gr_.n && result != ownerMoves; ++p) {
            Node child;
            if (p == -1 && node.passed) {
                // A second pass ends the reading and the owner has not lived.
                if (!ownerMoves) result = false;
                continue;
            }
            if (p == -1) {
                child = node;
                child.toMove = 3 - node.toMove;
                child.ko = -1;
                child.passed = true;
            } else if (!play(node, p, child, master)) {
                continue;
            }
            const bool lives = ownerLives(child, master, depth + 1);
            if (lives == ownerMoves) result = ownerMoves;
        }
        memo_[key] = result;
        return result;
    }

    // The moves at the root that reach the mover's goal under `master`.
    std::vector<int> goodMoves(const Node& root, int master) {
        std::vector<int> moves;
        for (int p = 0; p < gr_.n; ++p) {
            Node child;
            if (!play(root, p, child, master)) continue;
            if (ownerLives(child, master, 1) == (root.toMove == kOwner)) moves.push_back(p);
        }
        return moves;
    }

private:
    long long keyOf(const Node& node, int master) const {
        long long k = 0;
        for (int p = 0; p < gr_.n; ++p) k = k * 3 + node.stones[p];
        k = k * 3 + node.toMove;
        k = k * (kMaxPoints + 1) + (node.ko + 1);
        k = k * 2 + node.passed;
        return k * 3 + master;
    }

    const Graph& gr_;
    std::unordered_map<long long, bool> memo_;
};

}  // namespace

bool connected(const std::vector<Cell>& points) {
    if (points.empty()) return false;
    const Graph gr = graphOf(points);
    std::vector<bool> seen(gr.n, false);
    std::vector<int> todo{0};
    seen[0] = true;
    int count = 1;
    while (!todo.empty()) {
        const int p = todo.back();
        todo.pop_back();
        for (int q : gr.next[p])
            if (!seen[q]) {
                seen[q] = true;
                ++count;
                todo.push_back(q);
            }
    }
    return count == gr.n;
}

std::vector<Cell> wallOf(const std::vector<Cell>& points) {
    std::set<Cell> wall;
    for (Cell c : points)
        for (Cell d : around(c))
            if (onBoard(d) && std::find(points.begin(), points.end(), d) == points.end()) wall.insert(d);
    return {wall.begin(), wall.end()};
}

Verdict solveEyeSpace(const EyeSpace& space) {
    if (space.points.empty() || space.points.size() > static_cast<std::size_t>(kMaxPoints) || !connected(space.points))
        throw std::invalid_argument("an eye space is 1..8 connected points");
    const Graph gr = graphOf(space.points);
    Node root;
    for (Cell a : space.attackers) {
        const auto it = std::find(space.points.begin(), space.points.end(), a);
        if (it == space.points.end()) throw std::invalid_argument("an enemy stone outside the space");
        root.stones[it - space.points.begin()] = kEnemy;
    }
    Reader reader(gr);
    std::vector<int> chain;
    bool safe = false;
    for (int p = 0; p < gr.n; ++p) {
        if (root.stones[p] != kEnemy) continue;
        reader.chainOf(root.stones, p, chain, safe);
        if (reader.liberties(root.stones, chain) == 0) throw std::invalid_argument("an enemy chain without liberties");
    }

    // Status and the good moves at the root with `mover` to move.
    struct Side {
        Status status;
        std::vector<int> moves;
    };
    auto read = [&](int mover) {
        Node n = root;
        n.toMove = mover;
        const int enemyMaster = kEnemy, ownerMaster = kOwner;
        const bool livesAgainstMaster = reader.ownerLives(n, enemyMaster, 0);
        const bool livesAsMaster = reader.ownerLives(n, ownerMaster, 0);
        Side s;
        s.status = livesAgainstMaster ? Status::Alive : livesAsMaster ? Status::Ko : Status::Dead;
        const bool ownerMoves = mover == kOwner;
        // The mover's move matters only when leaving the space alone would do worse.
        Node passed = n;
        passed.toMove = 3 - mover;
        if (s.status == Status::Ko || (ownerMoves && s.status == Status::Alive) || (!ownerMoves && s.status == Status::Dead)) {
            const int master = s.status == Status::Ko ? mover : 3 - mover;
            if (reader.ownerLives(passed, master, 1) != ownerMoves) s.moves = reader.goodMoves(n, master);
        }
        return s;
    };
    const Side owner = read(kOwner), enemy = read(kEnemy);

    // Prefer a point that is good for both sides, then the point with most neighbours.
    auto pick = [&](const std::vector<int>& mine, const std::vector<int>& theirs) -> std::optional<Cell> {
        if (mine.empty()) return std::nullopt;
        int best = mine.front();
        auto score = [&](int p) {
            const bool shared = std::find(theirs.begin(), theirs.end(), p) != theirs.end();
            return (shared ? 100 : 0) + static_cast<int>(gr.next[p].size());
        };
        for (int p : mine)
            if (score(p) > score(best)) best = p;
        return gr.cells[best];
    };
    Verdict v;
    v.ownerFirst = {owner.status, pick(owner.moves, enemy.moves)};
    v.enemyFirst = {enemy.status, pick(enemy.moves, owner.moves)};
    return v;
}

int lifeValue(const Verdict& v) {
    const Status a = v.ownerFirst.status, b = v.enemyFirst.status;
    if (a == Status::Alive && b == Status::Alive) return 6;
    if (a == Status::Alive && b == Status::Ko) return 4;
    if (a == Status::Alive || (a == Status::Ko && b == Status::Ko)) return 3;
    return 2;
}

}  // namespace eyes
