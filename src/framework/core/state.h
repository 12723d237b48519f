// state<T>: one state of the generic state machine; T is the owner whose behaviour the states
// drive (passed to every call). States are shared objects: the machine compares them by identity.
#pragma once

template <class T>
class state {
 public:
  virtual ~state() = default;
  // The state becomes current.
  virtual void enter(T s) = 0;
  // Each step while the state is current (or global).
  virtual void execute(T s, float in_time_elapsed) = 0;
  // Another state replaces it.
  virtual void exit(T s) = 0;
  // Releases the state; called when its state_helper is disposed.
  virtual void dispose() = 0;
};
