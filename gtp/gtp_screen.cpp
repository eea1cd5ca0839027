/*
 * Keeps the texts the core writes instead of drawing them. A write to Memo1 replaces the trace,
 * writes to other controls become status lines, and notices are listed.
 */
#include "gtp/gtp_screen.h"

#include <chrono>
#include <sstream>

namespace gtp {

void GtpScreen::setText(std::string_view control, std::string_view text) {
    if (control == "Memo1") {
        // Setting the memo's whole text replaces its lines.
        trace.clear();
        std::istringstream lines{std::string(text)};
        for (std::string l; std::getline(lines, l);) trace.push_back(l);
        return;
    }
    if (!text.empty()) statusTexts.push_back(std::string(control) + ": " + std::string(text));
}

void GtpScreen::appendTrace(std::string_view line) { trace.emplace_back(line); }

void GtpScreen::showNotice(std::string_view text) { notices.emplace_back(text); }

// Milliseconds from the steady clock's own start. Only the difference between two calls has a
// meaning.
std::int64_t GtpScreen::tickCount() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void GtpScreen::clearReports() {
    statusTexts.clear();
    notices.clear();
}

void GtpScreen::clearTrace() { trace.clear(); }

}  // namespace gtp
