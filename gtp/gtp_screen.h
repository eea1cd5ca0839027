#pragma once
// The GTP engine's screen: draws nothing and never waits, but keeps what the core
// writes to the status lines, the trace memo and the notice window, so that the
// engine can pass reports on to stderr and show the trace on request.

#include <string>
#include <vector>

#include "platform/screen.h"

namespace gtp {

class GtpScreen final : public platform::Screen {
public:
    void setText(std::string_view control, std::string_view text) override;
    void appendTrace(std::string_view line) override;
    void showNotice(std::string_view text) override;
    std::int64_t tickCount() const override;

    // Forgets the status texts and notices kept so far (the trace is kept until the
    // next computer move clears it).
    void clearReports();
    // Forgets the trace.
    void clearTrace();

    std::vector<std::string> statusTexts;  // "Label19: text", in the order written
    std::vector<std::string> notices;
    std::vector<std::string> trace;        // lines of Memo1
};

}  // namespace gtp
