// The index sort of the kernel.
#include "rek_sorteer.h"

#include <algorithm>
#include <numeric>

namespace kprek {

void RekSorteerIndex(const double* values, int* index, int n)
{
    if (values == nullptr || index == nullptr || n <= 0) return;
    std::iota(index, index + n, 1);
    std::stable_sort(index, index + n, [values](int a, int b) { return values[a - 1] < values[b - 1]; });
}

}  // namespace kprek
