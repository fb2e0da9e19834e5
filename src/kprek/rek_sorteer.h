// The index sort of the kernel: the positions of values in ascending order of value.
#pragma once

namespace kprek {

// Fills index[0..n-1] with the numbers 1..n (one-based positions into values) ordered by ascending
// value; equal values keep their order. Nothing happens for n <= 0 or null arrays.
void RekSorteerIndex(const double* values, int* index, int n);

}  // namespace kprek
