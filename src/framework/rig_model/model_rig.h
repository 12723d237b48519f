// ns_model::model_rig: the wrapper through which features play a world skeletal model. Bound to a
// model object by init, it plays named animations on track 0, forwards the events and the
// completion of the entry it last played (and only that entry) as its own two events, and
// exposes colour, alpha, flip, speed and draw order. Owned by its feature (normally through
// model_rig_mono); dispose unbinds the listeners. Every operation on an unbound wrapper answers
// false or a neutral value. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/rig_animation.h"
#include "src/framework/rig_model/model_rig_listener.h"
#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/event.h"

namespace ns_model {

class model_rig : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_model.model_rig";
  static constexpr float TIME_SCALE_MAX = 5.0f;
  static constexpr float MIX_DURATION = 0.1f;

  using delegate_event = void(const std::string& in_event_name, int in_value);
  using delegate_complete = void(const std::string& in_ani_name);

  // Animation events of the current entry (definition name, integer value).
  ns_custom::event<delegate_event> event_event;
  // Completion of the current entry (its animation's name).
  ns_custom::event<delegate_complete> event_complete;

  model_rig();
  ~model_rig() override;
  model_rig(const model_rig&) = delete;
  model_rig& operator=(const model_rig&) = delete;

  // Binds to a model object: its mesh renderer, rig, skeleton, data and state, in that order;
  // false (with an error line naming the first missing piece) when one is missing.
  bool init(engine::game_object* in_game_obj);

  // Plays an animation on track 0. Blending gives the entry a MIX_DURATION mix; with
  // in_not_blend_same_ani, replaying the last animation played does not blend.
  bool play(std::string_view in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani);
  // The animation's length in seconds at the model's speed (its own length with in_is_origin);
  // 0 unbound, at speed 0, or for an unknown name.
  float get_time(std::string_view in_name, bool in_is_origin) const;

  bool set_flip(bool in_is_flip);
  // The stored speed, clamped to [0, TIME_SCALE_MAX], applied to the state when bound; false
  // for a negative (or not-a-number) speed.
  bool set_speed(float in_speed);
  float time_scale() const { return time_scale_; }
  // The state back at the stored speed.
  bool resume();
  // The state at 0; the stored speed stays.
  bool pause();
  // The state at that value, unclamped and not stored.
  bool set_ani_time_scale(float in_value);
  // Forgets the current entry and freezes the pose.
  bool stop();

  bool has_ani(std::string_view in_name) const;
  const engine::rig_event_data* find_event(std::string_view in_event_name) const;
  const engine::rig_bone* find_bone(std::string_view in_bone_name) const;

  // Clears the tracks and forgets the entry (when bound), then drops every listener.
  void dispose() override;
  bool dispose_tracks();

  // The current entry's animation while it runs and has not completed; "" otherwise.
  std::string current_ani_name() const;

  // Null while unbound (or once the model's rig is gone or rebound to another model).
  engine::rig_skeleton* skeleton() const;
  engine::rig_animation* animation() const { return animation_.get(); }
  engine::transform* animation_transform() const;

  engine::color color() const;
  void set_color(engine::color in_color);
  float alpha() const;
  void set_alpha(float in_alpha);
  std::string sorting_layer() const;
  void set_sorting_layer(const std::string& in_name);
  int sorting_order() const;
  void set_sorting_order(int in_order);

 private:
  engine::rig_state* state() const;
  bool is_bound() const { return state() && skeleton_data_; }
  void subscribe();
  void unsubscribe();
  void onEvent(const engine::rig_track_entry& in_entry, const engine::rig_event& in_event);
  void onComplete(const engine::rig_track_entry& in_entry);

  engine::ref<engine::game_object> game_obj_;
  engine::ref<engine::rig_animation> animation_;
  // The rig's own skeleton and state, valid while the rig still holds them (checked on use).
  engine::rig_skeleton* skeleton_ = nullptr;
  engine::rig_state* ani_state_ = nullptr;
  // Held so that the current entry's animation stays readable whatever happens to the rig.
  std::shared_ptr<const engine::rig_data> skeleton_data_;
  std::shared_ptr<engine::rig_track_entry> track_entry_;
  engine::ref<engine::mesh_renderer> mesh_renderer_;
  float time_scale_ = 1.0f;
  std::string last_ani_name_;

  model_rig_listener listener_;
  // The state's listeners reach this wrapper only while this token lives.
  std::shared_ptr<model_rig*> self_;
};

}  // namespace ns_model
