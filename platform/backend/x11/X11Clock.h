#pragma once

#include <cstdint>

// The server's clock counts milliseconds in 32 bits and wraps after 49.7 days. Its times are
// unwrapped into one count that goes on rising, so that the time between two events comes out
// right across the wrap. Times arrive about in order: each is taken as the nearer way round
// from the one before.
class ServerClock {
 public:
  std::int64_t milliseconds(unsigned long serverTime) {
    const auto now = static_cast<std::uint32_t>(serverTime);
    total_ = started_ ? total_ + static_cast<std::int32_t>(now - last_) : now;
    started_ = true;
    last_ = now;
    return total_;
  }

 private:
  bool started_ = false;
  std::uint32_t last_ = 0;
  std::int64_t total_ = 0;
};
