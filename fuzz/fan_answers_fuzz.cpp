// Any bytes as the fan's answers: the handshake, then the chunks of an image of any length from 0
// to a full buffer, each answer read from a link that takes it from the bytes and waits for nothing.
// The first two bytes are the image's length (little-endian); then every 66 bytes are one answer,
// laid over the report just written (XOR), so that zero bytes spell the fan's faithful echo and
// any answer at all can still be spelled. When too few bytes are left for an answer, none came.
// Checked: what was written and waited for, in order, and each result, against the protocol as it
// is described here rather than as the transfer computes it.
#include "device/chunk_transfer.h"
#include "device/handshake.h"
#include "device/transfer_clock.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

enum class Step { Write, Wait, Read, Chunk };

struct Event {
    Step step;
    long value;  // the wait in ms, or the chunk's number
    HidReport report;
};

// The journal of one run: the link's and the clock's calls and the chunk numbers, in order.
class Journal final : public HidLink, public TransferClock {
public:
    explicit Journal(std::span<const std::uint8_t> answers)
        : m_answers(answers)
    {
    }

    std::vector<Event> events;

    int FindUsb(int) override { return 1; }
    bool Write(unsigned char* report) override
    {
        Event event{Step::Write, 0, {}};
        std::copy_n(report, kHidReportBytes, event.report.begin());
        m_lastWritten = event.report;
        events.push_back(event);
        return true;
    }
    bool Read(unsigned char* report) override
    {
        if (m_answers.size() < kHidReportBytes) {
            events.push_back({Step::Read, 0, {}});
            return false;
        }
        Event event{Step::Read, 1, {}};
        for (std::size_t i = 0; i < kHidReportBytes; ++i)
            event.report[i] = static_cast<std::uint8_t>(m_lastWritten[i] ^ m_answers[i]);
        m_answers = m_answers.subspan(kHidReportBytes);
        std::copy(event.report.begin(), event.report.end(), report);
        events.push_back(event);
        return true;
    }
    TimePoint Now() override { return {}; }
    void Wait(std::chrono::milliseconds duration) override { events.push_back({Step::Wait, static_cast<long>(duration.count()), {}}); }

private:
    std::span<const std::uint8_t> m_answers;
    HidReport m_lastWritten{};
};

// The fan's report around a payload: report ID 0, the mark "?", eight zeros, the 48 bytes, zeros.
HidReport ReportAround(std::span<const std::uint8_t> payload)
{
    HidReport report{};
    report[1] = '?';
    std::copy(payload.begin(), payload.end(), report.begin() + 10);
    return report;
}

// An answer the transfer takes: report ID 0 or the mark, and the payload of the report it answers.
enum class Answer { None, Foreign, Differs, Echo };

Answer Judge(const Event& read, const HidReport& written)
{
    if (read.value == 0)
        return Answer::None;
    if (read.report[0] != 0 && read.report[1] != '?')
        return Answer::Foreign;
    return std::equal(written.begin() + 10, written.begin() + 58, read.report.begin() + 10) ? Answer::Echo
                                                                                             : Answer::Differs;
}

void Expect(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void ExpectEvent(const std::vector<Event>& events, std::size_t at, Step step, long value)
{
    Expect(at < events.size() && events[at].step == step && (step == Step::Read || events[at].value == value));
}

// An image buffer in which no two neighbouring chunks are alike.
const ImageBuffer& SampleImage()
{
    static const auto* const image = [] {
        auto* buffer = new ImageBuffer;
        for (std::size_t i = 0; i < buffer->size(); ++i)
            (*buffer)[i] = static_cast<std::uint8_t>(i * 131 + (i >> 8));
        return buffer;
    }();
    return *image;
}

void CheckHandshake(const Journal& journal, HandshakeResult result)
{
    const auto& events = journal.events;
    Expect(events.size() == 4);
    ExpectEvent(events, 0, Step::Wait, 100);
    ExpectEvent(events, 1, Step::Write, 0);
    ExpectEvent(events, 2, Step::Wait, 20);
    ExpectEvent(events, 3, Step::Read, 0);

    const HidReport& written = events[1].report;
    Expect(written == ReportAround(kHandshakePayload));
    Expect(std::equal(written.begin() + 10, written.begin() + 18,
                      std::array<std::uint8_t, 8>{'S', 'P', 'I', 'N', 'V', 'A', 'N', 'E'}.begin()));
    Expect(written[18] == 2);
    switch (Judge(events[3], written)) {
    case Answer::None:
    case Answer::Foreign:
        Expect(result == HandshakeResult::ReadFailed);
        break;
    case Answer::Differs:
        Expect(result == HandshakeResult::EchoDiffers);
        break;
    case Answer::Echo:
        Expect(result == HandshakeResult::Accepted);
        break;
    }
}

void CheckChunks(const Journal& journal, int length, ChunkOutcome outcome)
{
    const auto& events = journal.events;
    const int chunks = (length + 47) / 48;
    const ImageBuffer& image = SampleImage();
    std::size_t at = 0;
    for (int k = 1; k <= chunks; ++k) {
        ExpectEvent(events, at, Step::Chunk, k);
        ExpectEvent(events, at + 1, Step::Write, 0);
        ExpectEvent(events, at + 2, Step::Wait, 25);
        ExpectEvent(events, at + 3, Step::Read, 0);

        std::array<std::uint8_t, 48> payload{};
        for (std::size_t i = 0; i < payload.size(); ++i) {
            const std::size_t byte = static_cast<std::size_t>(k - 1) * 48 + i;
            payload[i] = byte < image.size() ? image[byte] : 0;
        }
        const HidReport& written = events[at + 1].report;
        Expect(written == ReportAround(payload));
        at += 4;
        switch (Judge(events[at - 1], written)) {
        case Answer::None:
        case Answer::Foreign:
            Expect(outcome == ChunkOutcome::NoAnswer && at == events.size());
            return;
        case Answer::Differs:
            Expect(outcome == ChunkOutcome::WrongAnswer && at == events.size());
            return;
        case Answer::Echo:
            break;
        }
    }
    Expect(outcome == ChunkOutcome::AllEchoed && at == events.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int length = data[0] | (data[1] << 8);
    std::span<const std::uint8_t> answers(data + 2, size - 2);

    Journal handshake(answers.first(std::min(answers.size(), kHidReportBytes)));
    CheckHandshake(handshake, Handshake(handshake, handshake));
    answers = answers.subspan(std::min(answers.size(), kHidReportBytes));

    Journal chunks(answers);
    const ChunkOutcome outcome = SendChunks(chunks, chunks, SampleImage(), length, [&chunks](int chunk) {
        chunks.events.push_back({Step::Chunk, chunk, {}});
    });
    CheckChunks(chunks, length, outcome);
    return 0;
}
