/*
 * Splits the image buffer into payload-sized chunks and sends them one at a time. After each chunk
 * the fan gets its answer time, then one report is read and compared in full with what was
 * written.
 */
#include "device/chunk_transfer.h"

#include "device/transfer_clock.h"

#include <algorithm>

ReportPayload ChunkPayload(const ImageBuffer& image, int chunk)
{
    ReportPayload payload{};
    const std::size_t from = static_cast<std::size_t>(chunk) * kPayloadBytes;
    // A chunk starting at or past the buffer's end stays all zero. The last partial one copies
    // only what remains: with 48-byte payloads, chunk 1365 starts at 65520 and copies 15 bytes.
    if (from < image.size())
        std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(from), std::min(kPayloadBytes, image.size() - from),
                    payload.begin());
    return payload;
}

ChunkOutcome SendChunks(HidLink& link, TransferClock& clock, const ImageBuffer& image, int length,
                        const std::function<void(int chunk)>& beforeChunk, const std::atomic<bool>* stop)
{
    const int chunks = ChunkCount(length);
    for (int k = 1; k <= chunks; ++k) {
        // The stop is checked before beforeChunk, so the callback never hears of a chunk that is
        // not sent.
        if (stop && stop->load())
            return ChunkOutcome::Stopped;
        beforeChunk(k);
        const ReportPayload sent = ChunkPayload(image, k - 1);
        WriteReport(link, sent);
        clock.Wait(FanTiming::kChunkAnswer);
        ReportPayload echo{};
        if (!ReadReport(link, echo))
            return ChunkOutcome::NoAnswer;
        if (echo != sent)
            return ChunkOutcome::WrongAnswer;
    }
    return ChunkOutcome::AllEchoed;
}
