#pragma once

#include "platform/base/Input.h"

// Space clicks a focused control when it is released, as it does a button, and only if it
// went down there: a key held while the focus moves or the window loses the user is let go
// without a click.
class SpaceClick {
 public:
  // True when the key went down and is now held.
  bool down(Key key) {
    if (key == Key::Space) held_ = true;
    return key == Key::Space;
  }
  // True when this release makes the click.
  bool up(Key key) {
    if (key != Key::Space || !held_) return false;
    held_ = false;
    return true;
  }
  void letGo() { held_ = false; }
  bool held() const { return held_; }

 private:
  bool held_ = false;
};
