#!/usr/bin/env bash
# Fills the README's performance table: builds the benchmarks of the waits a user meets (start-up,
# zoom change, whole-disc render), runs each with repetitions and prints, as a Markdown table, the
# median of every figure beside its reference measured in the same run and their ratio.
#   scripts/bench_table.sh [repetitions, 15 unless given]
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions="${1:-15}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target bench_startup bench_editor_zoom bench_disc_render > /dev/null

medians() {
  "$@" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true 2> /dev/null | grep '_median'
}

# Prints one row from a median line: the benchmark's own time or counter, its reference counter,
# the ratio counter, each to two decimals. Counters of 1000 and more come with a k.
row() {
  local label="$1" figure="$2" reference="$3" goal="$4" line="$5"
  awk -v label="$label" -v figure="$figure" -v reference="$reference" -v goal="$goal" '
    function number(text) { return text ~ /k$/ ? substr(text, 1, length(text) - 1) * 1000 : text + 0 }
    {
      value["time"] = $2
      for (i = 1; i <= NF; ++i)
        if (split($i, kv, "=") == 2)
          value[kv[1]] = number(kv[2])
      printf "| %s | %.2f ms | %.2f ms | %.2f× | %s |\n", label, value[figure], value[reference], value["ratio"], goal
    }' <<< "$line"
}

startup=$(medians build/bench/bench_startup)
zoom=$(medians build/bench/bench_editor_zoom --benchmark_filter='ZoomChange|ZoomSteps')
render=$(medians build/bench/bench_disc_render --benchmark_filter='BM_DiscRender')
pick() { grep -F "$1" <<< "$2" | head -n 1; }

echo "| wait | median | reference, same run | ratio | goal |"
echo "|---|---|---|---|---|"
row "start to first paint, X server (reference: an empty dialog)" program_ms empty_dialog_ms "≤ 1.3×" "$(pick 'x_server:1' "$startup")"
row "start to first paint, offscreen (reference: an empty dialog)" program_ms empty_dialog_ms "≤ 1.5×" "$(pick 'x_server:0' "$startup")"
row "zoom change to 20, zoom visited before (reference: a full render)" time reference_ms "≤ 4 ms" "$(pick 'BM_ZoomChange/20/' "$zoom")"
row "zoom change to 8, zoom visited before (reference: a full render)" time reference_ms "≤ 4 ms" "$(pick 'BM_ZoomChange/8/' "$zoom")"
row "zoom change to 19, first visit (reference: a full render)" time reference_ms "≤ 8 ms" "$(pick 'BM_ZoomChangeFirstVisit/19/' "$zoom")"
row "zoom change to 12, first visit (reference: a full render)" time reference_ms "≤ 8 ms" "$(pick 'BM_ZoomChangeFirstVisit/12/' "$zoom")"
row "whole-disc render, zoom 20 (reference: one memcpy of the canvas)" time reference_ms "≤ 1.5×" "$(pick 'BM_DiscRender/20/' "$render")"
row "whole-disc render, zoom 8 (reference: one memcpy of the canvas)" time reference_ms "≤ 1.5×" "$(pick 'BM_DiscRender/8/' "$render")"
row "the same run by run, zoom 20 (reference: one memcpy)" time reference_ms "" "$(pick 'BM_DiscRenderRunByRun/20/' "$render")"
row "the same run by run, zoom 8 (reference: one memcpy)" time reference_ms "" "$(pick 'BM_DiscRenderRunByRun/8/' "$render")"
steps=$(pick 'BM_ZoomStepsThroughAllZooms' "$zoom")
awk '{ for (i = 1; i <= NF; ++i) if (split($i, kv, "=") == 2 && kv[1] == "longest_step_ms")
         printf "| longest step of Ctrl+wheel from zoom 4 to 20 and back, first visits | %.2f ms | | | ≤ 16 ms |\n", kv[2] }' <<< "$steps"
