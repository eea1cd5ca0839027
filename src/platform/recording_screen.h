#pragma once
// A screen that records every call, for tests that check texts, sounds and drawing.

#include <map>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace platform {

class RecordingScreen final : public Screen {
public:
    struct Call {
        std::string what;  // "stone", "erase", "marker", "click", "pause", "notice", "trace",
                           // "dead", "unsettled", "area"
        int point = 0;
        int value = 0;     // colour, milliseconds or move number
        std::string text;
    };

    void drawStone(int p, int colour, int moveNumber) override { calls.push_back({"stone", p, colour, std::to_string(moveNumber)}); }
    void eraseStone(int p) override { calls.push_back({"erase", p, 0, {}}); }
    void drawLastMoveMarker(int p, int colour) override { calls.push_back({"marker", p, colour, {}}); }
    void setText(std::string_view control, std::string_view text) override { texts[std::string(control)] = std::string(text); }
    void appendTrace(std::string_view line) override { trace.emplace_back(line); }
    void playClick() override { ++clicks; calls.push_back({"click", 0, 0, {}}); }
    void pause(int ms) override { calls.push_back({"pause", 0, ms, {}}); }
    std::int64_t tickCount() const override { return ticks; }
    void showNotice(std::string_view text) override { notices.emplace_back(text); }
    void drawDeadMark(int p, int colour) override { calls.push_back({"dead", p, colour, {}}); }
    void drawUnsettledMark(int p, int colour) override { calls.push_back({"unsettled", p, colour, {}}); }
    void drawAreaMark(int p, int status) override { calls.push_back({"area", p, status, {}}); }

    // Text last set on `control`, empty when never set.
    std::string text(const std::string& control) const {
        auto it = texts.find(control);
        return it == texts.end() ? std::string() : it->second;
    }
    // Number of recorded calls of the given kind.
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& c : calls) n += c.what == what;
        return n;
    }

    std::vector<Call> calls;
    std::map<std::string, std::string> texts;
    std::vector<std::string> trace;
    std::vector<std::string> notices;
    int clicks = 0;
    std::int64_t ticks = 0;
};

}  // namespace platform
