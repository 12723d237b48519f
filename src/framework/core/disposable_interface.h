// The game's one release contract: dispose releases what the object holds and unsubscribes it.
#pragma once

class disposable_interface {
 public:
  virtual ~disposable_interface() = default;
  virtual void dispose() = 0;

 protected:
  disposable_interface() = default;
  disposable_interface(const disposable_interface&) = default;
  disposable_interface& operator=(const disposable_interface&) = default;
};
