#pragma once

#include <functional>

#include "platform/base/Input.h"
#include "platform/base/Object.h"

// An event handler bound to a member function, called with the object that raised the event
// and the event's own arguments.
template <class... Args>
class TMethodEvent {
 public:
  TMethodEvent() = default;

  template <class Receiver>
  TMethodEvent(Receiver* receiver, void (Receiver::*method)(TObject*, Args...))
      : call_([receiver, method](TObject* sender, Args... args) { (receiver->*method)(sender, args...); }) {}

  explicit operator bool() const { return static_cast<bool>(call_); }
  void operator()(TObject* sender, Args... args) const {
    if (call_) call_(sender, args...);
  }

 private:
  std::function<void(TObject*, Args...)> call_;
};

using TNotifyEvent = TMethodEvent<>;
using TKeyEvent = TMethodEvent<TKeyPress&>;
