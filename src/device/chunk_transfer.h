#pragma once

#include "device/device_image.h"
#include "device/hid_report.h"

#include <atomic>
#include <functional>

class TransferClock;

// The image goes to the fan in chunks of one payload each; the last chunk is filled up with the
// zeros that follow the image in its buffer.
constexpr int ChunkCount(int imageLength)
{
    return (imageLength + static_cast<int>(kPayloadBytes) - 1) / static_cast<int>(kPayloadBytes);
}

// Chunk k (from 0): bytes k × 48 .. k × 48 + 47 of the image buffer; zero past its end.
ReportPayload ChunkPayload(const ImageBuffer& image, int chunk);

enum class ChunkOutcome {
    AllEchoed,
    // A chunk got no report, or one whose header was not the fan's.
    NoAnswer,
    // A chunk's echo differed from what was sent.
    WrongAnswer,
    // A stop was asked for: the fan holds the chunks before the one that would have gone next.
    Stopped,
};

// Sends the chunks of the image's first `length` bytes one by one: each is written, the fan is
// given its time, and one answer is read and compared. Stops at the first chunk without its echo,
// and before the next chunk once `stop` (when given) is set: the chunk on its way is always
// finished with its echo, so the fan is never left in the middle of a report.
// `beforeChunk` hears the number (from 1) of each chunk before it is written.
ChunkOutcome SendChunks(HidLink& link, TransferClock& clock, const ImageBuffer& image, int length,
                        const std::function<void(int chunk)>& beforeChunk, const std::atomic<bool>* stop = nullptr);
