// ns_unit::unit_ui: a unit's animated figure in a menu (hero, soldier, armour and berserker
// pictures, the growth and shop screens): its UI model plays the attack or skill animation once on
// a tap, and a colour written before the model exists is kept and applied when it arrives. It
// remembers what it shows: the unit kind and row, and the hero's weapon, armour and berserker form.
// Made by unit_mgr::make_unit_ui; owned by the picture that asked for it.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/app/model/model_rig_ui.h"
#include "src/battle/unit/unit_enum.h"
#include "src/battle/unit/unit_local_data.h"
#include "src/core/rect_xy.h"
#include "src/features/berserker/berserker_enum.h"

namespace ns_unit {

class unit_ui : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.unit_ui";
  static constexpr const char* ANI_NAME_IDLE = "idle";
  static constexpr const char* ANI_NAME_ATTACK = "attack";
  static constexpr const char* ANI_NAME_SKILL = "skill";
  static constexpr int NONE = -1;

  // False without a model.
  bool ani_idle() { return model_ && model_->play(ANI_NAME_IDLE, true); }
  bool ani_attack() { return play_once(ANI_NAME_ATTACK); }
  bool ani_skill() { return play_once(ANI_NAME_SKILL); }

  // The figure's tint; (1, 1, 1, 1) until one is written.
  engine::color color() const { return color_; }
  void set_color(engine::color in_color) {
    color_ = in_color;
    if (model_) model_->set_color(in_color);
  }

  ns_model::model_rig_ui* model() const { return model_.get(); }
  // The figure's model, once made; a colour written earlier is applied now.
  void set_model(std::shared_ptr<ns_model::model_rig_ui> in_model) {
    model_ = std::move(in_model);
    if (model_) model_->set_color(color_);
  }

  // The figure's area captured from its layout rectangle: size times local scale; false (no rect)
  // without a layout rectangle.
  bool init_rect() {
    const auto* rt = game_obj().get_component<engine::ui::rect_transform>();
    if (!rt) return false;
    const engine::vec2 pos = rt->anchored_position();
    const engine::vec3 scale = transform().local_scale();
    rect_ = ns_rect::rect_xy(pos.x, pos.y, rt->size_delta().x * scale.x, rt->size_delta().y * scale.y);
    has_rect_ = true;
    return true;
  }
  // The figure is set up: automatic scaling applies from now on.
  void set_init_complete() {
    is_init_complete_ = true;
    refresh_scale();
  }
  bool is_init_complete() const { return is_init_complete_; }
  float rect_x() const { return has_rect_ ? rect_.x() : 0.0f; }
  float rect_y() const { return has_rect_ ? rect_.y() : 0.0f; }
  float width() const { return has_rect_ ? rect_.width() : 0.0f; }
  float height() const { return has_rect_ ? rect_.height() : 0.0f; }
  // Stores the target height and the upper bound of the automatic scale, then refresh_scale; true.
  bool set_scale_info(float in_rect_height, float in_max_scale) {
    rect_height_reserved_ = in_rect_height;
    max_scale_reserved_ = in_max_scale;
    refresh_scale();
    return true;
  }
  // Once set up, with a target height of 1 or more, a bound of 0.1 or more and a figure at least
  // 1 high: the scale becomes target / figure height, clamped to 0..bound, on all three axes.
  bool refresh_scale() {
    if (!is_init_complete_ || rect_height_reserved_ < 1.0f || max_scale_reserved_ < 0.1f || !has_rect_ ||
        rect_.height() < 1.0f) {
      return false;
    }
    float s = rect_height_reserved_ / rect_.height();
    s = s < 0.0f ? 0.0f : (s > max_scale_reserved_ ? max_scale_reserved_ : s);
    transform().set_local_scale({s, s, s});
    return true;
  }

  unit_enum::unit_type unit_type() const { return unit_type_; }
  void set_unit_type(unit_enum::unit_type in_type) { unit_type_ = in_type; }
  int weapon_index() const { return weapon_index_; }
  void set_weapon_index(int in_index) { weapon_index_ = in_index; }
  int armor_index() const { return armor_index_; }
  void set_armor_index(int in_index) { armor_index_ = in_index; }
  ns_berserker::berserker_enum::index berserker_index() const { return berserker_index_; }
  void set_berserker_index(ns_berserker::berserker_enum::index in_index) { berserker_index_ = in_index; }
  const std::shared_ptr<ns_unit::unit_local_data>& unit_local_data() const { return unit_local_data_; }
  void set_unit_local_data(std::shared_ptr<ns_unit::unit_local_data> in_data) { unit_local_data_ = std::move(in_data); }

 protected:
  void on_destroy() override {
    if (model_) model_->dispose();
  }

 private:
  bool play_once(const char* in_name) { return model_ && model_->play(in_name, false); }

  std::shared_ptr<ns_model::model_rig_ui> model_;
  ns_rect::rect_xy rect_;
  bool has_rect_ = false;
  bool is_init_complete_ = false;
  float rect_height_reserved_ = 0.0f;
  float max_scale_reserved_ = 1.0f;
  engine::color color_{1, 1, 1, 1};
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int weapon_index_ = NONE;
  int armor_index_ = NONE;
  ns_berserker::berserker_enum::index berserker_index_ = ns_berserker::berserker_enum::index::NONE;
  std::shared_ptr<ns_unit::unit_local_data> unit_local_data_;
};

}  // namespace ns_unit
