#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Items sorted into numbered buckets (rows of the canvas, bands of rows), each bucket's items in
// the order they were given.
template <class Item>
class Buckets {
public:
    // forEach(add) must call add(bucket, item) for every item, the same calls each time it is
    // called: once to count the items of each bucket, once to place them.
    template <class ForEach>
    void Fill(int buckets, ForEach&& forEach)
    {
        m_starts.assign(static_cast<std::size_t>(buckets) + 1, 0);
        forEach([&](int bucket, const Item&) { ++m_starts[static_cast<std::size_t>(bucket) + 1]; });
        for (std::size_t b = 1; b < m_starts.size(); ++b)
            m_starts[b] += m_starts[b - 1];
        m_items.resize(m_starts.back());
        m_next.assign(m_starts.begin(), m_starts.end() - 1);
        forEach([&](int bucket, const Item& item) { m_items[m_next[static_cast<std::size_t>(bucket)]++] = item; });
    }

    std::span<Item> Bucket(int bucket)
    {
        const std::size_t b = static_cast<std::size_t>(bucket);
        return std::span<Item>(m_items).subspan(m_starts[b], m_starts[b + 1] - m_starts[b]);
    }
    std::span<const Item> Bucket(int bucket) const
    {
        const std::size_t b = static_cast<std::size_t>(bucket);
        return std::span<const Item>(m_items).subspan(m_starts[b], m_starts[b + 1] - m_starts[b]);
    }

private:
    std::vector<std::uint32_t> m_starts;
    std::vector<std::uint32_t> m_next;
    std::vector<Item> m_items;
};
