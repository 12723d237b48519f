// ns_model::model_rig_listener: the event and completion listeners a model wrapper keeps on its
// rig state. The listeners reach the wrapper through a weak token, so a wrapper that is gone (or
// that a listener destroys) is never called; and only a state the rig still holds is told to drop
// them, since a dropped state took its listeners with it.
#pragma once

#include <memory>

#include "engine/rig/rig_state.h"

namespace ns_model {

class model_rig_listener {
 public:
  static constexpr const char* TAG = "ns_model.model_rig_listener";

  // Listens on in_state (nothing without one) and forwards to the wrapper behind in_token.
  template <class T>
  void subscribe(engine::rig_state* in_state, std::weak_ptr<T*> in_token,
                 void (T::*in_on_event)(const engine::rig_track_entry&, const engine::rig_event&),
                 void (T::*in_on_complete)(const engine::rig_track_entry&)) {
    if (!in_state) return;
    event_listener_id_ = in_state->add_event_listener(
        [in_token, in_on_event](const engine::rig_track_entry& e, const engine::rig_event& ev) {
          auto token = in_token.lock();
          if (!token) return;
          T* self = *token;
          token.reset();  // a listener may destroy the wrapper; it must not be kept alive by this call
          (self->*in_on_event)(e, ev);
        });
    complete_listener_id_ =
        in_state->add_complete_listener([in_token, in_on_complete](const engine::rig_track_entry& e) {
          auto token = in_token.lock();
          if (!token) return;
          T* self = *token;
          token.reset();
          (self->*in_on_complete)(e);
        });
    subscribed_state_ = in_state;
  }

  // in_live_state: the state the rig holds now (null when none).
  void unsubscribe(engine::rig_state* in_live_state) {
    if (subscribed_state_ && subscribed_state_ == in_live_state) {
      subscribed_state_->remove_listener(event_listener_id_);
      subscribed_state_->remove_listener(complete_listener_id_);
    }
    subscribed_state_ = nullptr;
    event_listener_id_ = 0;
    complete_listener_id_ = 0;
  }

 private:
  int event_listener_id_ = 0;
  int complete_listener_id_ = 0;
  engine::rig_state* subscribed_state_ = nullptr;
};

}  // namespace ns_model
