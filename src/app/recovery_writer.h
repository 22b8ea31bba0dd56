#pragma once

#include "device/recovery_file.h"
#include "platform/file_problem.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

// Writes one recovery copy on a thread of its own, so that the user's thread only hands the work
// over. Only the newest request matters: a copy asked for while an older one waits replaces it, and
// a removal replaces both. Every copy is written for the user alone (0600), and each one tried is
// reported, written or not, on the writer's thread: a copy that cannot be written (a full disk, a
// folder that cannot be written) leaves the last whole copy as it was, and the next one is tried
// as asked for.
class RecoveryWriter {
public:
    using Reporter = std::function<void(const FileProblem& problem)>;

    RecoveryWriter(std::filesystem::path target, Reporter reported);
    // Finishes the last request, then ends the thread.
    ~RecoveryWriter();

    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void Write(RecoveredWork work);
    void Remove();
    // Waits until every request so far is done.
    void Flush();

    const std::filesystem::path& Target() const { return m_target; }

private:
    struct Removal {};
    using Request = std::variant<RecoveredWork, Removal>;

    void Run();
    void Carry(const Request& request);

    const std::filesystem::path m_target;
    const Reporter m_reported;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Request> m_pending;
    bool m_bBusy = false;
    bool m_bEnding = false;
    std::thread m_thread;
};
