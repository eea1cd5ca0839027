#pragma once
// Compares a game record with a copy taken before a reading call. The reading may
// leave only its scratch behind: moveList entries past moveCount, the trial labels,
// the ladder context and the fill registers.

#include <gtest/gtest.h>

#include <memory>

#include "rules/game_state.h"

namespace tactics_test {

inline std::unique_ptr<rules::GameState> copyRecord(const rules::GameState& g) {
    return std::make_unique<rules::GameState>(g);
}

template <typename Array>
::testing::AssertionResult sameArray(const char* name, const Array& a, const Array& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return ::testing::AssertionFailure()
                   << name << "[" << i << "] was " << a[i] << ", now " << b[i];
    }
    return ::testing::AssertionSuccess();
}

// The live part of stoneStack (entries 1..stackTop) and stackTop; slots above the top
// are scratch (the liberty counters of the rules leave popped values there).
inline ::testing::AssertionResult sameStack(const rules::GameState& before,
                                            const rules::GameState& after) {
    if (before.stackTop != after.stackTop)
        return ::testing::AssertionFailure() << "stackTop " << before.stackTop << " -> " << after.stackTop;
    for (int i = 1; i <= before.stackTop; ++i)
        if (before.stoneStack[i] != after.stoneStack[i])
            return ::testing::AssertionFailure() << "stoneStack[" << i << "]";
    return ::testing::AssertionSuccess();
}

// Everything the reading must leave exactly as it found it.
inline ::testing::AssertionResult sameRecord(const rules::GameState& before,
                                             const rules::GameState& after) {
    if (before.moveCount != after.moveCount) return ::testing::AssertionFailure() << "moveCount";
    for (int i = 0; i <= before.moveCount; ++i)
        if (before.moveList[i] != after.moveList[i])
            return ::testing::AssertionFailure() << "moveList[" << i << "]";
    if (before.stackTop != after.stackTop)
        return ::testing::AssertionFailure() << "stackTop " << before.stackTop << " -> " << after.stackTop;
    const std::pair<const char*, const rules::Grid rules::GameState::*> grids[] = {
        {"board", &rules::GameState::board},
        {"stringId", &rules::GameState::stringId},
        {"stringLiberties", &rules::GameState::stringLiberties},
        {"pointStatus", &rules::GameState::pointStatus},
        {"keyPointMark", &rules::GameState::keyPointMark},
        {"regionMark", &rules::GameState::regionMark},
        {"fillMark", &rules::GameState::fillMark},
        {"engineMark", &rules::GameState::engineMark},
        {"eyeRegionCode", &rules::GameState::eyeRegionCode}};
    for (const auto& [name, member] : grids) {
        auto r = sameArray(name, before.*member, after.*member);
        if (!r) return r;
    }
    if (auto r = sameStack(before, after); !r) return r;
    if (auto r = sameArray("captureLog", before.captureLog, after.captureLog); !r) return r;
    const std::pair<const char*, const rules::StringTable rules::GameState::*> tables[] = {
        {"stringSize", &rules::GameState::stringSize},
        {"atariLiberty", &rules::GameState::atariLiberty},
        {"atariEscape", &rules::GameState::atariEscape},
        {"recaptureOf", &rules::GameState::recaptureOf},
        {"twoLibertyFirst", &rules::GameState::twoLibertyFirst},
        {"twoLibertySecond", &rules::GameState::twoLibertySecond}};
    for (const auto& [name, member] : tables) {
        auto r = sameArray(name, before.*member, after.*member);
        if (!r) return r;
    }
    if (before.blackPrisoners != after.blackPrisoners || before.whitePrisoners != after.whitePrisoners ||
        before.captureCount != after.captureCount)
        return ::testing::AssertionFailure() << "prisoners or captures changed";
    return ::testing::AssertionSuccess();
}

}  // namespace tactics_test
