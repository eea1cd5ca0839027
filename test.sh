#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests (slow soak and strength runs excluded).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
# ./test.sh --sanitize builds with AddressSanitizer + UBSan in ./build-sanitize and tests there.
dir=build
if [ "${1:-}" = "--sanitize" ]; then
  shift
  dir=build-sanitize
  # fontconfig's process-long font cache is not a leak of ours.
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  ./scripts/build.sh --sanitize
else
  ./scripts/build.sh
fi
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)" --label-exclude slow "$@"
