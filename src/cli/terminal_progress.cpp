/*
 * Prints transfer progress in one of two ways: on a terminal as a bar redrawn in place after a
 * carriage return, elsewhere as one line each time a new tenth is reached. A value equal to the
 * last one shown draws nothing.
 */
#include "cli/terminal_progress.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kBarWidth = 40;

} // namespace

// A total below 1 becomes 1, so the divisions in Show and DrawBar never divide by zero.
TerminalProgress::TerminalProgress(std::ostream& stream, bool isTerminal, int total, bool quiet)
    : m_stream(stream)
    , m_bTerminal(isTerminal)
    , m_bQuiet(quiet)
    , m_nTotal(std::max(total, 1))
{
}

void TerminalProgress::Show(int done)
{
    done = std::clamp(done, 0, m_nTotal);
    if (m_bQuiet || done == m_nShown)
        return;
    m_nShown = done;
    if (m_bTerminal) {
        DrawBar(done);
        return;
    }
    // Integer tenths: with 70 chunks, 35 done gives 35 × 10 / 70 = 5, printed as 50%. Then 36 done
    // also gives 5 and prints nothing.
    const int tenths = done * 10 / m_nTotal;
    if (tenths == m_nTenthsShown)
        return;
    m_nTenthsShown = tenths;
    m_stream << "sending: " << tenths * 10 << "% (" << done << '/' << m_nTotal << " chunks)\n" << std::flush;
}

void TerminalProgress::DrawBar(int done)
{
    const int filled = done * kBarWidth / m_nTotal;
    m_stream << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
             << std::string(static_cast<std::size_t>(kBarWidth - filled), '-') << "] " << done << '/' << m_nTotal
             << " chunks" << std::flush;
}

void TerminalProgress::Finish()
{
    // m_nShown stays −1 when quiet or when nothing was shown, so a newline is written only after a
    // bar was drawn, and only once.
    if (m_bTerminal && m_nShown >= 0 && !m_bFinished)
        m_stream << '\n' << std::flush;
    m_bFinished = true;
}
