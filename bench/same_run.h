#pragma once

// A figure beside its reference, both timed in every iteration one after the other, so that the
// ratio between them holds on a machine whose speed varies from moment to moment. The times are
// the thread's processor time, which other programs on the machine do not lengthen; the
// benchmark's own time is the work's (register it with UseManualTime()), and the counters give
// the reference's mean time (reference_ms) and the ratio of the work's total to the reference's.

#include <benchmark/benchmark.h>

#include <ctime>

inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Runs the benchmark's iterations: setUp untimed, then work, then reference. Returns the total
// times taken by work and reference.
template <class SetUp, class Work, class Reference>
void TimeBesideReference(benchmark::State& state, SetUp&& setUp, Work&& work, Reference&& reference)
{
    double workSeconds = 0;
    double referenceSeconds = 0;
    for (auto _ : state) {
        setUp();
        const double start = ThreadSeconds();
        work();
        const double worked = ThreadSeconds();
        reference();
        const double referenced = ThreadSeconds();
        state.SetIterationTime(worked - start);
        workSeconds += worked - start;
        referenceSeconds += referenced - worked;
    }
    state.counters["reference_ms"] = benchmark::Counter(referenceSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = referenceSeconds > 0 ? workSeconds / referenceSeconds : 0;
}
