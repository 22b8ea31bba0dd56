#pragma once

// A service the program reaches through an interface: the standard one, unless a test has put
// another in its place. The windows make their own the standard when the program starts.
template <typename Interface>
class Replaceable {
public:
    explicit Replaceable(Interface& standard)
        : m_standard(&standard)
        , m_current(&standard)
    {
    }

    Interface& Current() const { return *m_current; }

    // Puts the given one in place (null puts the standard one back); returns the one in use before.
    Interface* Install(Interface* next)
    {
        Interface* previous = m_current;
        m_current = next ? next : m_standard;
        return previous;
    }

    // Replaces the standard one, which stays in use unless another was installed.
    void SetStandard(Interface& standard)
    {
        if (m_current == m_standard)
            m_current = &standard;
        m_standard = &standard;
    }

private:
    Interface* m_standard;
    Interface* m_current;
};
