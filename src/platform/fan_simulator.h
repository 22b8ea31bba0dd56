#pragma once

#include "platform/hid_link.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

// A fan in software: while plugged in it answers every report written to it with a copy of that
// report, and it keeps every report it received. It can be told to misbehave in the ways a real fan
// does. Reports are numbered from 0 in the order the fan receives them. Safe to use from several
// threads.
class FanSimulator final : public HidLink {
public:
    using Report = std::array<std::uint8_t, kHidReportBytes>;

    int FindUsb(int id) override;
    bool Write(unsigned char* report) override;
    bool Read(unsigned char* report) override;

    // Plugs the fan in (the default) or pulls it out; plugging it in also cancels `UnplugAfter`.
    void SetPresent(bool present);
    // The fan is pulled out once it has answered this many reports: the next one finds it gone.
    void UnplugAfter(int reports);
    // The answer to the given report comes back with this byte (0..65) changed.
    void SetWrongEcho(int report, std::size_t byte);
    // The answer to the given report carries these two first bytes.
    void SetAnswerHeader(int report, std::uint8_t byte0, std::uint8_t byte1);
    // The answer to the given report comes only after this delay.
    void SetSlowAnswer(int report, std::chrono::milliseconds delay);
    // How long a read waits for an answer before it gives up, as the USB link's does.
    void SetReadTimeout(std::chrono::milliseconds timeout);

    int FindUsbCalls() const;
    int ReportsReceived() const;
    // Every report the fan received, in order.
    std::vector<Report> ReceivedReports() const;

private:
    struct Fault {
        std::optional<std::size_t> wrongByte;
        std::optional<std::array<std::uint8_t, 2>> header;
        std::chrono::milliseconds delay{0};
    };
    struct Answer {
        Report report;
        std::chrono::steady_clock::time_point ready;
    };

    Answer AnswerTo(const Report& received, int number) const;
    void Unplug();

    mutable std::mutex m_mutex;
    bool m_bPresent = true;
    std::optional<int> m_unplugAfter;
    std::map<int, Fault> m_faults;
    std::chrono::milliseconds m_readTimeout{1000};
    // A fan answers the report it got last; an answer nobody read is gone with the next report.
    std::optional<Answer> m_answer;
    std::vector<Report> m_received;
    int m_nFindUsbCalls = 0;
};
