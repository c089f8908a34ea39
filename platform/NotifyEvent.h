#pragma once

#include <functional>

#include "platform/Object.h"

// An event handler bound to a member function, called with the object that raised the event.
class TNotifyEvent {
 public:
  TNotifyEvent() = default;

  template <class Receiver>
  TNotifyEvent(Receiver* receiver, void (Receiver::*method)(TObject*))
      : call_([receiver, method](TObject* sender) { (receiver->*method)(sender); }) {}

  explicit operator bool() const { return static_cast<bool>(call_); }
  void operator()(TObject* sender) const {
    if (call_) call_(sender);
  }

 private:
  std::function<void(TObject*)> call_;
};
