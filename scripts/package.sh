#!/usr/bin/env bash
# Installs what is missing, builds the two programs and the files installed with them into build/,
# and makes the Debian package build/package/spinvane_<version>-1_<arch>.deb with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target spinvane spinvane-cli spinvane_install_files
cpack --config build/CPackConfig.cmake -B build/package
ls build/package/spinvane_*.deb
