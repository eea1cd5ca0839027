#pragma once
// The assembled run folder of the build, which holds myschool/.

#include <string>

namespace gtptest {

inline std::string runDir() { return GTP_RUN_DIR "/"; }

}  // namespace gtptest
