#pragma once

#include <string>

// A number as the files write it: at most three decimals (or as many as asked for), no trailing
// zeros, no exponent, the same characters on every target and in every locale.
std::string Decimal(double value, int decimals = 3);
