#pragma once

#include <cstddef>
#include <vector>

// The order in which a worksheet shows the settings of its circuit, so that pupils read the
// levers instead of the truth table's pattern. Order number N, from 1 to count!, is the N-th
// arrangement in lexicographic order: 1 is the table's own order.

// How many orders there are of count pictures: count!.
int OrderCount(std::size_t count);
// The settings' places in the table, from 0, in the order the sheet shows them.
std::vector<std::size_t> PictureOrder(int number, std::size_t count);
// An order chosen at random for a new sheet: never the table's own, where there is another.
int RandomOrderNumber(std::size_t count);
