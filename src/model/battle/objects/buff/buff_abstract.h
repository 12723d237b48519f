// ns_buff::buff_abstract: one buff icon over a unit, the component on the root of a buff icon
// template ("prefab/buff/{0}"). The template wires model_obj (a child with the icon's skeletal
// animation) and rect_collider (a child box marking the icon's extent, read once and destroyed).
// Shown with "show" then "normal" looping, hidden with "hide"; at the end of "hide" it becomes
// invisible and raises event_hide, and its list pools it. Animations run on the scaled clock.
// Parented to the unit it serves; a pooled icon stays under that unit until it is reused.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/box_collider_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/framework/rig_model/model_rig.h"
#include "src/framework/rig_model/model_rig_box.h"
#include "src/model/battle/objects/buff/buff_data.h"
#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"
#include "src/framework/core/pool_item.h"
#include "src/framework/core/rect_center.h"

namespace ns_buff {

class buff_abstract : public ns_custom::callback::ComponentCustomCallback, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "buff.buff_abstract";
  static constexpr const char* ANI_NORMAL = "normal";
  static constexpr const char* ANI_SHOW = "show";
  static constexpr const char* ANI_HIDE = "hide";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  using delegate_hide = void(buff_abstract* in_item);
  // The icon has finished hiding.
  ns_custom::event<delegate_hide> event_hide;

  // Template wiring.
  void set_model_obj(engine::game_object* in_obj) { model_obj_ = in_obj; }
  void set_rect_collider(engine::box_collider_2d* in_collider) { rect_collider_ = in_collider; }
  engine::game_object* model_obj() const { return model_obj_.get(); }
  ns_model::model_rig* model() const { return box_.model(); }
  const ns_rect::rect_center& rect() const { return box_.rect(); }

  // Visible, model resumed, "show" played ("normal" looping without one).
  bool show();
  // Turns a hiding icon back: only while "hide" plays.
  bool show_if_hiding();
  // With in_use_ani plays "hide" (its end hides with the event); otherwise, or when "hide"
  // cannot play, hides at once. True.
  bool hide(bool in_use_ani, bool in_is_dispatch);
  // Model stopped, invisible and, when asked, event_hide.
  bool hide_internal(bool in_is_dispatch);
  // The icon's figure for the buff's ratio; the base shows none (false).
  virtual bool set_ratio(float in_ratio);
  // Keeps the row and lays the model so that the row's anchor point of the icon is its origin.
  bool set_info(std::shared_ptr<const ns_buff::buff_data> in_data);
  bool reset_model_pos(ANCHOR_PRESET in_anchor) { return box_.reset_model_pos(in_anchor); }
  bool play_ani(std::string_view in_name, bool in_is_loop);
  bool resume_ani();
  bool stop_ani();
  bool dispatch_hide();

  bool is_same_index(int in_index) const override { return static_cast<int>(buff_index()) == in_index; }
  engine::game_object* get_game_obj() override { return &game_obj(); }

  const std::shared_ptr<const ns_buff::buff_data>& buff_data() const { return buff_data_; }
  buff_enum::index buff_index() const { return buff_data_ ? buff_data_->index() : buff_enum::index::NONE; }
  ANCHOR_PRESET show_pos() const { return buff_data_ ? buff_data_->show_pos() : ANCHOR_PRESET::NONE; }
  bool is_visible() const { return is_active_and_enabled(); }
  // Visible and playing "hide": on its way out, though still listed.
  bool is_hiding() const { return is_hiding_ && is_visible(); }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

 protected:
  // Made from its template: init, set_rect, add_event.
  void awake() override;
  // Checks the template's references and wraps the model.
  virtual bool init();
  bool set_rect() { return box_.take_rect(rect_collider_.get()); }
  void onComplete(const std::string& in_ani_name);

 private:
  // "show", or "normal" looping for a skeleton without it.
  bool play_show();

  engine::ref<engine::game_object> model_obj_;
  engine::ref<engine::box_collider_2d> rect_collider_;
  ns_model::model_rig_box box_;
  std::shared_ptr<const ns_buff::buff_data> buff_data_;
  bool is_hiding_ = false;
};

}  // namespace ns_buff
