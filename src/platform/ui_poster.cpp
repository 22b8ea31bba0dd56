/*
 * Implements the Qt poster by queuing each call as a functor on the context object's event loop.
 */
#include "platform/ui_poster.h"

#include <QMetaObject>
#include <QObject>

QtUiPoster::QtUiPoster(QObject* context)
    : m_pContext(context)
{
}

void QtUiPoster::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(m_pContext, std::move(call), Qt::QueuedConnection);
}
