/*
 * Maps an order number to a permutation by way of factorials, and draws such a number at random.
 */
#include "program/WorksheetOrder.h"

#include <numeric>
#include <random>

// Holds up to 12!, as 13! exceeds a 32-bit int.
int OrderCount(std::size_t count) {
  int orders = 1;
  for (std::size_t i = 2; i <= count; ++i) orders *= static_cast<int>(i);
  return orders;
}

std::vector<std::size_t> PictureOrder(int number, std::size_t count) {
  std::vector<std::size_t> left(count);
  std::iota(left.begin(), left.end(), 0);
  // The number, less one, in the factorial number system picks each next picture from those left.
  int rest = (number - 1) % OrderCount(count);
  std::vector<std::size_t> order;
  // Number 4 of 3 pictures: rest 3 with block 2 picks place 1, rest 1 picks 2, then 0 is left.
  for (std::size_t i = count; i > 0; --i) {
    const int block = OrderCount(i - 1);
    order.push_back(left[rest / block]);
    left.erase(left.begin() + rest / block);
    rest %= block;
  }
  return order;
}

int RandomOrderNumber(std::size_t count) {
  const int orders = OrderCount(count);
  // With one order the range from 2 would be empty.
  if (orders == 1) return 1;
  std::random_device device;
  return std::uniform_int_distribution<int>(2, orders)(device);
}
