#pragma once

#include <stdexcept>
#include <vector>

#include "platform/base/NotifyEvent.h"
#include "platform/base/Object.h"

// Collects the senders of the events it is bound to.
struct ClickLog : TObject {
  std::vector<TObject*> senders;
  void Clicked(TObject* sender) { senders.push_back(sender); }
  void Fail(TObject*) { throw std::runtime_error("Testfehler im Handler"); }
  TNotifyEvent handler() { return TNotifyEvent(this, &ClickLog::Clicked); }
};
