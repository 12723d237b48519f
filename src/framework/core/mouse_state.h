// mouse_state: the press state of the touch and press detectors.
#pragma once

class mouse_state {
 public:
  enum class state : int {
    UP = 0,    // nothing pressed
    DOWN = 1,  // a press that counts is held
    DRAG = 2,  // the press became a drag
    // A press that does not count (it began over a button or while a popup showed); ignored
    // until it is released.
    DOWN_EXCEPTION = 3,
    END = 4,
  };
};
