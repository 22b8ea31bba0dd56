/*
 * Simulates the fan behind the HidLink interface. Write records each report and prepares one
 * pending answer, an echo changed by any fault registered for that report's number, and Read hands
 * that answer out once its ready time has come. Every public call takes m_mutex; Unplug and
 * AnswerTo expect it already held.
 */
#include "platform/fan_simulator.h"

#include <algorithm>
#include <thread>

namespace {

// What goes over the wire: the report ID and the fan's 64 data bytes.
constexpr std::size_t kWireReportBytes = 65;

} // namespace

int FanSimulator::FindUsb(int id)
{
    const std::lock_guard lock(m_mutex);
    // Counted even when the fan is absent or the id does not match.
    ++m_nFindUsbCalls;
    return m_bPresent && id == kFanProductId ? 1 : 0;
}

bool FanSimulator::Write(unsigned char* report)
{
    const std::lock_guard lock(m_mutex);
    // The number of the report arriving now is how many came before it. With UnplugAfter(2),
    // reports 0 and 1 are answered and report 2 finds the fan gone.
    const int number = static_cast<int>(m_received.size());
    if (m_unplugAfter && number >= *m_unplugAfter)
        Unplug();
    // A report written to an absent fan is neither kept nor answered.
    if (!m_bPresent)
        return false;
    Report received{};
    std::copy_n(report, kWireReportBytes, received.begin());
    m_received.push_back(received);
    // Replaces any answer still unread.
    m_answer = AnswerTo(received, number);
    return true;
}

bool FanSimulator::Read(unsigned char* report)
{
    std::unique_lock lock(m_mutex);
    if (!m_bPresent)
        return false;
    const auto now = std::chrono::steady_clock::now();
    // When there is no answer, or it would come later than the timeout allows, the read sleeps the
    // whole timeout and fails. A late answer stays pending for a later read.
    if (!m_answer || m_answer->ready - now > m_readTimeout) {
        const auto timeout = m_readTimeout;
        // The lock is dropped before sleeping so that writes and the setters are not held up for
        // the length of the wait.
        lock.unlock();
        std::this_thread::sleep_for(timeout);
        return false;
    }
    const Answer answer = *m_answer;
    // Taken out while still locked so that two reads never get the same answer.
    m_answer.reset();
    lock.unlock();
    std::this_thread::sleep_until(answer.ready);
    std::copy(answer.report.begin(), answer.report.end(), report);
    return true;
}

FanSimulator::Answer FanSimulator::AnswerTo(const Report& received, int number) const
{
    Answer answer{received, std::chrono::steady_clock::now()};
    const auto fault = m_faults.find(number);
    if (fault == m_faults.end())
        return answer;
    if (fault->second.wrongByte)
        answer.report[*fault->second.wrongByte] ^= 0xFF;
    if (fault->second.header) {
        answer.report[0] = (*fault->second.header)[0];
        answer.report[1] = (*fault->second.header)[1];
    }
    // A fault without a delay adds zero, leaving the answer ready at once.
    answer.ready += fault->second.delay;
    return answer;
}

void FanSimulator::Unplug()
{
    m_bPresent = false;
    m_answer.reset();
}

void FanSimulator::SetPresent(bool present)
{
    const std::lock_guard lock(m_mutex);
    if (!present) {
        Unplug();
        return;
    }
    // Plugging in keeps the reports already received and the faults set up.
    m_bPresent = true;
    m_unplugAfter.reset();
}

void FanSimulator::UnplugAfter(int reports)
{
    const std::lock_guard lock(m_mutex);
    m_unplugAfter = reports;
}

void FanSimulator::SetWrongEcho(int report, std::size_t byte)
{
    const std::lock_guard lock(m_mutex);
    // An out-of-range byte is ignored rather than recorded.
    if (byte < kHidReportBytes)
        m_faults[report].wrongByte = byte;
}

void FanSimulator::SetAnswerHeader(int report, std::uint8_t byte0, std::uint8_t byte1)
{
    const std::lock_guard lock(m_mutex);
    m_faults[report].header = std::array<std::uint8_t, 2>{byte0, byte1};
}

void FanSimulator::SetSlowAnswer(int report, std::chrono::milliseconds delay)
{
    const std::lock_guard lock(m_mutex);
    m_faults[report].delay = delay;
}

void FanSimulator::SetReadTimeout(std::chrono::milliseconds timeout)
{
    const std::lock_guard lock(m_mutex);
    m_readTimeout = timeout;
}

int FanSimulator::FindUsbCalls() const
{
    const std::lock_guard lock(m_mutex);
    return m_nFindUsbCalls;
}

int FanSimulator::ReportsReceived() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_received.size());
}

std::vector<FanSimulator::Report> FanSimulator::ReceivedReports() const
{
    const std::lock_guard lock(m_mutex);
    return m_received;
}
