/*
 * Tracks the hot key and the lit key of the on-screen keyboard through press, move, release and
 * leave events.
 */
#include "frame/key_feedback.h"

void KeyFeedback::Press(int key)
{
    if (key < 0)
        return;
    m_nLitKey = -1;
    m_nHotKey = key;
}

void KeyFeedback::Move(int key)
{
    if (key < 0) {
        m_nLitKey = -1;
        m_nHotKey = -1;
    } else if (key != m_nHotKey) {
        m_nLitKey = key;
        m_nHotKey = key;
    }
}

int KeyFeedback::Release(int key)
{
    if (key < 0)
        return -1;
    // A release over a key other than the one pressed sends nothing, but that key is lit.
    const int sent = key == m_nHotKey ? key : -1;
    m_nLitKey = key;
    m_nHotKey = -1;
    return sent;
}

void KeyFeedback::Leave()
{
    m_nLitKey = -1;
    m_nHotKey = -1;
}
