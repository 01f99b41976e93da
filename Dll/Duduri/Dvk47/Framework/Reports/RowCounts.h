#pragma once

#include <cstddef>
#include <vector>

// The row count of each part of a report, in list order, with the first row of any part found
// in logarithmic time, so changing one part of a long report costs that part, not the report.
class RowCounts
{
public:
    explicit RowCounts(size_t parts);

    size_t Count(size_t part) const { return counts_[part]; }
    void Set(size_t part, size_t count);
    // Adds empty parts at the end up to `parts` in all.
    void Grow(size_t parts);
    // The rows of the parts before part: the list index of part's first row.
    size_t Before(size_t part) const;
    size_t Total() const { return total_; }

private:
    std::vector<size_t> counts_;
    std::vector<size_t> sums_; // a binary indexed tree over counts_ (unsigned wrap-around is exact)
    size_t total_ = 0;
};
