#pragma once

#include "engine/Result.h"

#include <vector>

namespace vorlix::engine {

// An ordered list of integers (page numbers, frame indexes).
class IntCollection
{
public:
    IntCollection() = default;
    IntCollection(std::initializer_list<int> values) : m_values(values) {}

    int count() const { return int(m_values.size()); }
    // Fails with InvalidArgument for an index out of range.
    Result item(int index, int& value) const;
    void add(int value) { m_values.push_back(value); }
    void clear() { m_values.clear(); }
    const std::vector<int>& values() const { return m_values; }

private:
    std::vector<int> m_values;
};

} // namespace vorlix::engine
