// ns_model::model_rig_ui: the wrapper through which screens play a skeletal model inside the UI
// (a rig graphic). Plays named animations on track 0 with the runtime's own mix, forwards every
// animation event whatever entry raised it, and the completion of the entry it last played.
// Owned by its screen (normally through model_rig_ui_mono); main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/rig_model/model_rig_listener.h"
#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/event.h"

namespace ns_model {

class model_rig_ui : public disposable_interface {
 public:
  // The same text as the world wrapper's.
  static constexpr const char* TAG = "ns_model.model_rig";

  using delegate_event = void(const std::string& in_event_name, int in_value);
  using delegate_complete = void(const std::string& in_ani_name);

  ns_custom::event<delegate_event> event_event;
  ns_custom::event<delegate_complete> event_complete;

  model_rig_ui();
  ~model_rig_ui() override;
  model_rig_ui(const model_rig_ui&) = delete;
  model_rig_ui& operator=(const model_rig_ui&) = delete;

  // Binds to a rig graphic: its skeleton, data and state; false at the first missing piece.
  bool init(engine::rig_graphic* in_skeleton_graphic);

  bool play(std::string_view in_name, bool in_is_loop);
  // Clears the tracks and forgets the entry.
  bool stop();
  // The state's time scale back at 1.
  bool resume();
  bool pause();
  bool set_flip(bool in_is_flip);

  const engine::rig_event_data* find_event(std::string_view in_event_name) const;
  const engine::rig_bone* find_bone(std::string_view in_bone_name) const;

  void dispose() override;

  std::string current_ani_name() const;
  engine::rig_graphic* skeleton_graphic() const { return skeleton_graphic_.get(); }
  engine::rig_skeleton* skeleton() const;
  engine::transform* animation_transform() const;
  engine::ui::rect_transform* rect_transform() const;

  engine::color color() const;
  void set_color(engine::color in_color);
  float alpha() const;
  void set_alpha(float in_alpha);
  bool raycast_target() const;
  void set_raycast_target(bool in_value);
  // The state's time scale, unclamped; -1 while unbound.
  float speed() const;
  void set_speed(float in_value);

  // For the screen component: clears the state's tracks and forgets the entry.
  bool clear_tracks();

 private:
  engine::rig_state* state() const;
  void subscribe();
  void unsubscribe();
  void onEvent(const engine::rig_track_entry& in_entry, const engine::rig_event& in_event);
  void onComplete(const engine::rig_track_entry& in_entry);

  engine::ref<engine::rig_graphic> skeleton_graphic_;
  engine::rig_skeleton* skeleton_ = nullptr;
  engine::rig_state* ani_state_ = nullptr;
  std::shared_ptr<const engine::rig_data> skeleton_data_;
  std::shared_ptr<engine::rig_track_entry> track_entry_;

  model_rig_listener listener_;
  std::shared_ptr<model_rig_ui*> self_;
};

}  // namespace ns_model
