#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests (slow soak and strength runs excluded).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/build.sh
cd build
ctest --output-on-failure --parallel "$(nproc)" --label-exclude slow "$@"
