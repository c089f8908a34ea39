#include "platform/formats/Decimal.h"

#include <cmath>

std::string Decimal(double value) {
  long long thousandths = std::llround(value * 1000);
  std::string text = thousandths < 0 ? "-" : "";
  thousandths = thousandths < 0 ? -thousandths : thousandths;
  text += std::to_string(thousandths / 1000);
  int fraction = static_cast<int>(thousandths % 1000);
  if (fraction == 0) return text == "-0" ? "0" : text;
  text += '.';
  for (int digit = 100; fraction != 0; digit /= 10) {
    text += static_cast<char>('0' + fraction / digit);
    fraction %= digit;
  }
  return text;
}
