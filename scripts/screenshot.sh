#!/usr/bin/env bash
# Takes the README's picture of the main window from the real program: builds it, starts it on
# Qt's offscreen platform (no display needed), saves the window once it is painted, and closes it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target spinvane
mkdir -p docs
QT_QPA_PLATFORM=offscreen SPINVANE_SCREENSHOT="$PWD/docs/main-window.png" build/src/spinvane
echo "docs/main-window.png"
