#!/usr/bin/env bash
# Builds the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, once with Clang into
# build-asan-clang/ and once with GCC into build-asan-gcc/, and runs every test headless in each.
# Undefined behaviour stops the program it happens in, so it fails its test. Both compilers always
# run; the script exits non-zero when either build or any test failed.
# Usage: scripts/sanitize.sh [clang|gcc]   (both when none is named)
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh || exit 1

common_flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Clang counts array-bounds in undefined today; it is named so that it stays whatever the group holds.
clang_flags="$common_flags -fsanitize=array-bounds"
gcc_flags="$common_flags"

launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

# Builds and tests one compiler's folder; false when anything failed.
sanitized_suite() {
  local name=$1 compiler=$2 flags=$3
  local dir=build-asan-$name
  echo "== $name: building $dir"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" \
        -DCMAKE_CXX_FLAGS="$flags" "${launcher[@]}" > /dev/null &&
    cmake --build "$dir" &&
    echo "== $name: testing" &&
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
}

compilers=("$@")
[ ${#compilers[@]} -eq 0 ] && compilers=(clang gcc)

failed=()
for name in "${compilers[@]}"; do
  case $name in
    clang) sanitized_suite clang clang++ "$clang_flags" || failed+=(clang) ;;
    gcc) sanitized_suite gcc g++ "$gcc_flags" || failed+=(gcc) ;;
    *) echo "unknown compiler: $name (clang or gcc)" >&2; exit 2 ;;
  esac
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "== sanitized suite FAILED with: ${failed[*]}"
  exit 1
fi
echo "== sanitized suite passed with: ${compilers[*]}"
