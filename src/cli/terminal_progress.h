#pragma once

#include <ostream>

// The progress of a transfer on a text stream. On a terminal a bar redrawn in one line
// ("[#####---------------]  35/70 chunks"); elsewhere (a file, a pipe) a plain line at every tenth
// of the way, so that a log stays short and readable.
class TerminalProgress {
public:
    // A quiet progress shows nothing.
    TerminalProgress(std::ostream& stream, bool isTerminal, int total, bool quiet = false);

    // `done` chunks of the total have gone out and been echoed.
    void Show(int done);
    // Ends the bar's line, wherever it stands.
    void Finish();

private:
    void DrawBar(int done);

    std::ostream& m_stream;
    bool m_bTerminal;
    bool m_bQuiet;
    int m_nTotal;
    int m_nShown = -1;
    int m_nTenthsShown = -1;
    bool m_bFinished = false;
};
