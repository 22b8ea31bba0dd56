/*
 * Checks how device reports are framed and how an image is cut into report payloads. A stub link
 * keeps the one report written to it and hands back a prepared report on read. That lets
 * WriteReport's byte layout and ReadReport's acceptance rule be checked byte for byte. The last
 * tests check the fixed bytes of the handshake payload and how ChunkCount and ChunkPayload split
 * an image buffer into 48-byte pieces.
 */
#include "device/hid_report.h"

#include "device/chunk_transfer.h"
#include "device/handshake.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>

namespace {

// Fills the payload with consecutive values from first upward, wrapping past 255 because the
// elements are uint8_t, so each payload can be told apart by its start value.
ReportPayload Numbered(std::uint8_t first)
{
    ReportPayload payload;
    std::iota(payload.begin(), payload.end(), first);
    return payload;
}

// A link that hands out one prepared report, or none.
class OneReportLink final : public HidLink {
public:
    int FindUsb(int) override { return 1; }
    // Keeps exactly kHidReportBytes of the caller's report so the test can inspect the framing
    // afterwards.
    bool Write(unsigned char* report) override
    {
        std::copy_n(report, kHidReportBytes, written.begin());
        return true;
    }
    // The prepared answer is copied even when the read is set to fail, so a refused read can only
    // be told by its return value.
    bool Read(unsigned char* report) override
    {
        std::copy(answer.begin(), answer.end(), report);
        return readSucceeds;
    }

    HidReport written{};
    HidReport answer{};
    bool readSucceeds = true;
};

TEST(HidReportTest, ThePayloadTravelsInBytesTenToFiftySevenAfterTheMark)
{
    OneReportLink link;
    EXPECT_TRUE(WriteReport(link, Numbered(1)));

    HidReport expected{};
    // Byte 0, the report id, stays zero, byte 1 holds the mark, and the 48 payload bytes fill
    // indices 10 to 57; every other byte stays zero.
    expected[1] = 0x3F;
    std::iota(expected.begin() + 10, expected.begin() + 58, std::uint8_t{1});
    EXPECT_EQ(link.written, expected);
}

TEST(HidReportTest, AReportIsAcceptedWithReportIdZeroOrTheMark)
{
    struct Case {
        bool readSucceeds;
        std::uint8_t byte0, byte1;
        bool accepted;
    };
    // A report is accepted only when the read succeeds and either byte 0 is zero or byte 1 is
    // 0x3F; 0x3F in byte 0 does not count as the mark.
    for (const Case c : {Case{true, 0, 0x3F, true}, Case{true, 5, 0x3F, true}, Case{true, 0, 0x00, true},
                         Case{true, 5, 0x00, false}, Case{true, 0x3F, 0x00, false}, Case{false, 0, 0x3F, false}}) {
        OneReportLink link;
        link.answer = MakeHidReport(Numbered(9));
        link.answer[0] = c.byte0;
        link.answer[1] = c.byte1;
        link.readSucceeds = c.readSucceeds;
        ReportPayload payload = Numbered(100);

        EXPECT_EQ(ReadReport(link, payload), c.accepted) << int(c.byte0) << ' ' << int(c.byte1) << ' ' << c.readSucceeds;
        // A refused report must leave the caller's payload unchanged, here the values from 100
        // upward.
        EXPECT_EQ(payload, c.accepted ? Numbered(9) : Numbered(100));
    }
}

TEST(HidReportTest, TheHandshakeCarriesTheStartCommandBetweenItsPatternBytes)
{
    EXPECT_EQ(kHandshakePayload[8], 2);
    for (std::size_t i = 9; i < 16; ++i)
        EXPECT_EQ(kHandshakePayload[i], 0) << i;
    // The pattern's second part has no repeated byte, so a shifted echo cannot match it.
    const std::set<std::uint8_t> second(kHandshakePayload.begin() + 16, kHandshakePayload.end());
    EXPECT_EQ(second.size(), 32u);
}

TEST(ChunkTest, AnImageTakesWholeChunksOfFortyEightBytes)
{
    // Each count is the length divided by 48 and rounded up: 256 / 48 = 5.33 gives 6, 3328 gives
    // 70, 64768 gives 1350, and an empty image gives no chunk.
    for (const auto& [length, chunks] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {48, 1}, {49, 2}, {256, 6}, {3328, 70}, {64768, 1350}})
        EXPECT_EQ(ChunkCount(length), chunks) << length;
}

TEST(ChunkTest, ChunksAreCutFromTheBufferAndZeroPastItsEnd)
{
    // The buffer is allocated on the heap, and byte i holds i modulo 256 because the uint8_t
    // counter wraps.
    auto image = std::make_unique<ImageBuffer>();
    std::iota(image->begin(), image->end(), std::uint8_t{0});

    ReportPayload second;
    std::iota(second.begin(), second.end(), std::uint8_t{48});
    EXPECT_EQ(ChunkPayload(*image, 1), second);

    // The buffer's 65 535 bytes end 15 bytes into chunk 1365.
    const ReportPayload last = ChunkPayload(*image, 1365);
    // Chunk 1365 starts at 1365 × 48 = 65520, so its byte 14 is buffer byte 65534, whose value
    // wraps to 254; chunk 2000 lies wholly past the end and is all zero.
    EXPECT_EQ(last[14], static_cast<std::uint8_t>(65534));
    EXPECT_TRUE(std::all_of(last.begin() + 15, last.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(ChunkPayload(*image, 2000), ReportPayload{});
}

} // namespace
