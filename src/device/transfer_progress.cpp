/*
 * Estimates a transfer's remaining time from the chunks echoed and the time elapsed.
 */
#include "device/transfer_progress.h"

#include <algorithm>

TransferPace::TransferPace(int chunks, TransferClock::TimePoint start)
    : m_nChunks(chunks)
    , m_start(start)
{
}

TransferProgress TransferPace::At(int echoed, TransferClock::TimePoint now) const
{
    echoed = std::clamp(echoed, 0, m_nChunks);
    const int toGo = m_nChunks - echoed;
    // Example: 10 of 40 chunks echoed after 5 s gives 0.5 s each; with 30 to go, that is 15 s
    // left. Before any echo, each chunk counts as 25 ms.
    const TransferClock::TimePoint::duration perChunk =
        echoed > 0 ? std::max(now - m_start, TransferClock::TimePoint::duration::zero()) / echoed
                   : std::chrono::duration_cast<TransferClock::TimePoint::duration>(FanTiming::kChunkAnswer);
    return {echoed, m_nChunks, std::chrono::ceil<std::chrono::seconds>(perChunk * toGo)};
}
