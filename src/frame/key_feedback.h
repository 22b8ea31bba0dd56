#pragma once

// The look of the on-screen keyboard's keys under the mouse, and which release sends a key. The
// hot key is the one the pointer came to or pressed; a key sends its character when the button
// is released over it while it is hot. At most one key looks highlighted: pressing shows the key
// in its normal face, hovering and releasing highlight it. Keys are −1 for none.
class KeyFeedback {
public:
    void Press(int key);
    void Move(int key);
    // The key whose character is sent, or −1.
    int Release(int key);
    // The pointer left the window.
    void Leave();
    // The whole keyboard was drawn afresh, every key in its normal face.
    void Redrawn() { m_nLitKey = -1; }

    int HotKey() const { return m_nHotKey; }
    // The key drawn highlighted, or −1.
    int LitKey() const { return m_nLitKey; }

private:
    int m_nHotKey = -1;
    int m_nLitKey = -1;
};
