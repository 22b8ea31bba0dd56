#pragma once

#include <functional>

class QObject;

// Puts calls on the user-interface thread's queue, to run there in the order they were posted.
// Safe to use from any thread; returns at once.
class UiPoster {
public:
    virtual ~UiPoster() = default;
    virtual void Post(std::function<void()> call) = 0;
};

// Posts into Qt's event loop of the thread the context object lives in. Calls still queued when
// the context object is destroyed are dropped; the poster itself must outlive every thread that
// posts through it.
class QtUiPoster final : public UiPoster {
public:
    explicit QtUiPoster(QObject* context);
    void Post(std::function<void()> call) override;

private:
    QObject* m_pContext;
};
