// ns_pic::pic_hero_figure_base<Derived, Row>: what the armour and berserker pictures have in common:
// the hero figure they dress, its level text, hint text, owned layer and "equipped" mark, and the
// set_info (row, team, scene, set) call kept until set-up. Each picture draws its own row
// (Derived::set_info); this part keeps, replays and clears the rest. The figure is destroyed with
// the picture.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/pic_button.h"
#include "src/services/app/ui/pic/pic_kept_call.h"
#include "src/services/app/ui/pic/unit_figure_slot.h"
#include "src/framework/core/disposable_game_obj_interface.h"
#include "src/framework/core/util_mgr.h"

namespace ns_pic {

template <class Derived, class Row>
class pic_hero_figure_base : public engine::component, public disposable_game_obj_interface, public pic_button {
 public:
  static constexpr int NONE = -1;
  using row_ptr = std::shared_ptr<Row>;
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;

  engine::game_object* get_game_obj() override { return &game_obj(); }

  bool init() {
    if (did_init_) return false;
    did_init_ = true;
    const util_mgr& u = util_mgr::instance();
    const char* tag = Derived::TAG;
    u.check_null(tag, btn_.get(), "btn");
    u.check_null(tag, obj_equip_.get(), "obj_equip");
    u.check_null(tag, txt_lv_.get(), "txt_lv");
    u.check_null(tag, txt_help_.get(), "txt_help");
    u.check_null(tag, transform_unit_.get(), "transform_unit");
    u.check_null(tag, obj_layer_.get(), "obj_layer");
    enable_btn_as_used();
    return true;
  }

  bool set_info_reserved() {
    if (!did_init_) return false;
    data_reserved_.replay([this](const row_ptr& in_row, team_type in_team, scene_index in_scene, int in_set) {
      static_cast<Derived*>(this)->set_info(in_row, in_team, in_scene, in_set);
    });
    reset_reserved();
    return true;
  }

  bool reset_reserved() {
    data_reserved_.clear();
    return true;
  }

  bool reset() {
    const util_mgr& u = util_mgr::instance();
    u.set_visible_obj(txt_lv_.get(), false);
    u.set_visible_obj(obj_equip_.get(), false);
    u.set_visible_obj(obj_layer_.get(), false);
    return true;
  }

  bool set_visible_equip(bool in_is_visible) {
    if (!obj_equip_) return false;
    return util_mgr::instance().set_visible_obj(obj_equip_.get(), in_is_visible && is_equip_visible_);
  }
  bool set_visible_layer(bool in_is_visible) {
    if (!obj_layer_) return false;
    return util_mgr::instance().set_visible_obj(obj_layer_.get(), in_is_visible);
  }

  bool dispose_unit() { return unit_.dispose(); }
  // Bound to the picture's button: the figure plays its attack once.
  void onClick() {
    if (ns_unit::unit_ui* figure = unit_.get()) figure->ani_attack();
  }
  ns_unit::unit_ui* unit() const { return unit_.get(); }

  // Template references and flags.
  void set_obj_equip(engine::game_object* in_obj) { obj_equip_ = in_obj; }
  void set_txt_lv(engine::ui::text* in_txt) { txt_lv_ = in_txt; }
  void set_txt_help(engine::ui::text* in_txt) { txt_help_ = in_txt; }
  void set_transform_unit(engine::game_object* in_obj) { transform_unit_ = in_obj; }
  void set_obj_layer(engine::game_object* in_obj) { obj_layer_ = in_obj; }
  void set_is_equip_visible(bool in_value) { is_equip_visible_ = in_value; }

 protected:
  pic_hero_figure_base() = default;

  void awake() override {
    init();
    reset();
    set_info_reserved();
  }
  void on_destroy() override { dispose_unit(); }

  // Before set-up the call is only kept (the last one wins); false once set up.
  bool reserve(const row_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index) {
    if (did_init_) return false;
    data_reserved_.keep(in_row, in_team, in_scene_index, in_set_index);
    return true;
  }

  engine::ref<engine::game_object> obj_equip_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<engine::game_object> transform_unit_;
  engine::ref<engine::game_object> obj_layer_;
  bool is_equip_visible_ = false;

  pic_kept_call<Row> data_reserved_;
  bool did_init_ = false;
  unit_figure_slot unit_;
};

}  // namespace ns_pic
