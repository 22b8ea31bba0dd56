#pragma once

#include "app/recovery_file.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

// Writes one recovery copy on a thread of its own, so that the user's thread only hands the work
// over. Only the newest request matters: a copy asked for while an older one waits replaces it, and
// a removal replaces both. The first copy that cannot be written (a full disk, a folder that cannot
// be written) stops the copies for the rest of the run, with one line on the error output; removals
// go on.
class RecoveryWriter {
public:
    explicit RecoveryWriter(std::filesystem::path target);
    // Finishes the last request, then ends the thread.
    ~RecoveryWriter();

    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void Write(RecoveredWork work);
    void Remove();
    // Waits until every request so far is done.
    void Flush();

    // Whether a copy failed and the copies stopped.
    bool Stopped() const;
    const std::filesystem::path& Target() const { return m_target; }

private:
    struct Removal {};
    using Request = std::variant<RecoveredWork, Removal>;

    void Run();
    void Carry(const Request& request);

    const std::filesystem::path m_target;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Request> m_pending;
    bool m_bBusy = false;
    bool m_bStopped = false;
    bool m_bEnding = false;
    std::thread m_thread;
};
