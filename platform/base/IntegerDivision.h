#pragma once

// Whole-number division for a positive divisor, rounded down or up also below zero: which logical
// pixel a device pixel lies in, and how many logical pixels a run of device pixels reaches into.
constexpr int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
constexpr int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }
