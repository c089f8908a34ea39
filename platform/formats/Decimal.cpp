/*
 * Scales the value to a whole count of its smallest decimal and takes the digits by integer
 * division, so rounding happens once, in llround.
 */
#include "platform/formats/Decimal.h"

#include <cmath>

std::string Decimal(double value, int decimals) {
  long long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  long long parts = std::llround(value * static_cast<double>(unit));
  std::string text = parts < 0 ? "-" : "";
  parts = parts < 0 ? -parts : parts;
  text += std::to_string(parts / unit);
  long long fraction = parts % unit;
  if (fraction == 0) return text == "-0" ? "0" : text;
  text += '.';
  // 1.05 leaves 50 of 1000, which gives 0, then 5, then stops.
  for (long long digit = unit / 10; fraction != 0; digit /= 10) {
    text += static_cast<char>('0' + fraction / digit);
    fraction %= digit;
  }
  return text;
}
