#pragma once

// A service the program reaches through an interface: the standard one, unless a test has put
// another in its place.
template <typename Interface>
class Replaceable {
public:
    explicit Replaceable(Interface& standard)
        : m_standard(standard)
        , m_current(&standard)
    {
    }

    Interface& Current() const { return *m_current; }

    // Puts the given one in place (null puts the standard one back); returns the one in use before.
    Interface* Install(Interface* next)
    {
        Interface* previous = m_current;
        m_current = next ? next : &m_standard;
        return previous;
    }

private:
    Interface& m_standard;
    Interface* m_current;
};
