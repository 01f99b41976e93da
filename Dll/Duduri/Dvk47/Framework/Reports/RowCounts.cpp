#include "Framework/Reports/RowCounts.h"

RowCounts::RowCounts(size_t parts) : counts_(parts), sums_(parts + 1) {}

void RowCounts::Set(size_t part, size_t count)
{
    const size_t delta = count - counts_[part];
    counts_[part] = count;
    total_ += delta;
    for (size_t node = part + 1; node < sums_.size(); node += node & (~node + 1))
        sums_[node] += delta;
}

size_t RowCounts::Before(size_t part) const
{
    size_t sum = 0;
    for (size_t node = part; node > 0; node -= node & (~node + 1))
        sum += sums_[node];
    return sum;
}

void RowCounts::Grow(size_t parts)
{
    if (parts <= counts_.size())
        return;
    const std::vector<size_t> counts = counts_;
    counts_.assign(parts, 0);
    sums_.assign(parts + 1, 0);
    total_ = 0;
    for (size_t part = 0; part < counts.size(); ++part)
        Set(part, counts[part]);
}
