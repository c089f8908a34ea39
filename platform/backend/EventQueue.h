#pragma once

#include <algorithm>
#include <deque>

#include "platform/base/Event.h"

// The events a back-end has translated and not yet handed out, oldest first.
class EventQueue {
 public:
  void push(const Event& event) { events_.push_back(event); }

  // Takes the oldest event; false when there is none.
  bool take(Event& event) {
    if (events_.empty()) return false;
    event = events_.front();
    events_.pop_front();
    return true;
  }

  // A modal box was open: what the user did to the windows meanwhile is void.
  void dropInput() {
    std::erase_if(events_, [](const Event& e) { return e.IsInput(); });
  }

 private:
  std::deque<Event> events_;
};
