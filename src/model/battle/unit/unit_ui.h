// ns_unit::unit_ui: a unit's animated figure in a menu (hero, soldier, armour and berserker
// pictures, the growth and shop screens), the component on the kind's figure template
// ("prefab/unit/{kind}/ui/{file}"). It sets itself up across frames once its template references
// are ready (at most 100 frames), then applies what was asked before: speed, tint, alpha, flip,
// the tap target's visibility, the automatic scale to a target height and, for a hero in normal
// form, the weapon on the figure's "sword" slot (the hero kit's skin; again whenever an equipment
// set changes, the hub's event_equipment_equip_refresh). A tap
// plays "attack" once and raises event_click; "attack" and "skill" return to "idle" looping.
// Made by util_unit_ui (unit_mgr::make_unit_ui); owned by the picture that asked for it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec2.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/rig_model/model_rig_ui.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_local_data.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"
#include "src/framework/core/rect_xy.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"

namespace ns_unit {

class unit_ui : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_unit.unit_ui";
  static constexpr const char* ANI_NAME_IDLE = "idle";
  static constexpr const char* ANI_NAME_ATTACK = "attack";
  static constexpr const char* ANI_NAME_SKILL = "skill";
  static constexpr const char* SLOT_WEAPON = "sword";
  static constexpr int INIT_RETRY_MAX = 100;
  static constexpr int NONE = -1;

  ns_custom::event<void()> event_click;
  ns_custom::event<void()> event_init_complete;

  // Template references.
  void set_widgets(engine::ui::rect_transform* in_rect_transform, engine::rig_graphic* in_model_obj,
                   engine::ui::button* in_btn) {
    rect_transform_ = in_rect_transform;
    model_obj_ = in_model_obj;
    btn_ = in_btn;
  }
  engine::ui::rect_transform* rect_transform() const { return rect_transform_.get(); }
  engine::rig_graphic* model_obj() const { return model_obj_.get(); }
  engine::ui::button* btn() const { return btn_.get(); }

  // The widget's own anchored position; (0, 0) without a layout rectangle.
  engine::vec2 position() const;
  void set_position(engine::vec2 in_pos);
  float origin_x() const { return position().x; }
  float origin_y() const { return position().y; }
  void set_origin_x(float in_x) { set_position({in_x, position().y}); }
  void set_origin_y(float in_y) { set_position({position().x, in_y}); }
  // The captured figure area; 0 without one.
  float rect_x() const { return has_rect_ ? rect_.x() : 0.0f; }
  float rect_y() const { return has_rect_ ? rect_.y() : 0.0f; }
  float width() const { return has_rect_ ? rect_.width() : 0.0f; }
  float height() const { return has_rect_ ? rect_.height() : 0.0f; }
  // The figure's feet: x = position.x + rect.x, y = position.y + rect.y - rect.height / 2.
  float unit_x() const { return position().x + rect_x(); }
  void set_unit_x(float in_x) { set_origin_x(in_x - rect_x()); }
  float unit_y() const { return position().y + rect_y() - height() / 2.0f; }
  void set_unit_y(float in_y) { set_origin_y(in_y - rect_y() + height() / 2.0f); }

  // Write: kept for set-up and the button's object shown or hidden; read: the object is visible.
  bool btn_interactable() const;
  void set_btn_interactable(bool in_value);

  unit_enum::unit_type unit_type() const { return unit_type_; }
  void set_unit_type(unit_enum::unit_type in_type) { unit_type_ = in_type; }
  int weapon_index() const { return weapon_index_; }
  // Stores the weapon and dresses the figure with it.
  void set_weapon_index(int in_index) {
    weapon_index_ = in_index;
    refresh_skin();
  }
  int armor_index() const { return armor_index_; }
  void set_armor_index(int in_index) { armor_index_ = in_index; }
  ns_berserker::berserker_enum::index berserker_index() const { return berserker_index_; }
  void set_berserker_index(ns_berserker::berserker_enum::index in_index) { berserker_index_ = in_index; }
  const std::shared_ptr<ns_unit::unit_local_data>& unit_local_data() const { return unit_local_data_; }
  void set_unit_local_data(std::shared_ptr<ns_unit::unit_local_data> in_data) { unit_local_data_ = std::move(in_data); }
  bool is_init_complete() const { return is_init_complete_; }

  // The model's time scale, -1 without a model; written before the model exists, it is kept.
  float speed() const;
  void set_speed(float in_value);
  // The figure's tint, (1, 1, 1, 1) without a model; likewise kept.
  engine::color color() const;
  void set_color(engine::color in_color);
  // The figure's alpha, 0 without a model; likewise kept (applied when 0 or more).
  float alpha() const;
  void set_alpha(float in_alpha);

  // False without a model.
  bool ani_idle() { return model_ && model_->play(ANI_NAME_IDLE, true); }
  bool ani_attack() { return play_once(ANI_NAME_ATTACK); }
  bool ani_skill() { return play_once(ANI_NAME_SKILL); }
  // With a model: a flip mirrors the model's layout rectangle (false leaves it); true. Without:
  // kept for set-up; false.
  bool set_flip(bool in_is_flip);
  // A flip when the direction differs from the row's; false without a row.
  bool set_dir(unit_enum::dir in_dir);
  // Stores the target height and the bound, then refresh_scale; true.
  bool set_scale_info(float in_rect_height, float in_max_scale);
  // Once set up, with a target of 1 or more, a bound of 0.1 or more and a figure at least 1 high:
  // the scale becomes target / figure height, clamped to 0..bound, on all three axes.
  bool refresh_scale();
  // A normal-form hero once set up, with a figure: the weapon's attachment on slot "sword"
  // (failures logged); false when those conditions are not met.
  bool refresh_skin();

  // The button's tap: ignored while the game scrolls; else event_click, then "attack" once.
  void onClick();
  void onEquipmentEquipRefresh(ns_scene::scene_enum::index in_scene_index, int in_set_index);
  void onAniComplete(const std::string& in_ani_name);

  ns_model::model_rig_ui* model() const { return model_.get(); }

  bool add_event() override;
  bool remove_event() override;

 protected:
  void on_enable() override;
  void on_destroyed() override;

 private:
  // Starts the set-up; its first check runs at once.
  void init();
  engine::routine init_internal();
  bool is_ready() const;
  bool init_rect();
  bool init_model();
  bool play_once(const char* in_name) { return model_ && model_->play(in_name, false); }

  engine::ref<engine::ui::rect_transform> rect_transform_;
  engine::ref<engine::rig_graphic> model_obj_;
  engine::ref<engine::ui::button> btn_;
  ns_rect::rect_xy rect_;
  bool has_rect_ = false;
  std::shared_ptr<ns_model::model_rig_ui> model_;
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int weapon_index_ = NONE;
  int armor_index_ = NONE;
  ns_berserker::berserker_enum::index berserker_index_ = ns_berserker::berserker_enum::index::NONE;
  std::shared_ptr<ns_unit::unit_local_data> unit_local_data_;
  bool is_init_complete_ = false;
  bool did_init_ = false;
  bool is_btn_interactable_reserved_ = true;
  bool is_flip_reserved_ = false;
  float rect_height_reserved_ = 0.0f;
  float max_scale_reserved_ = 1.0f;
  float speed_reserved_ = 1.0f;
  engine::color color_reserved_{1, 1, 1, 1};
  float alpha_reserved_ = -1.0f;
};

}  // namespace ns_unit
