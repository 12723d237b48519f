// ns_hero::manage::berserker_brief: the side panel of the hero manage popup that shows one
// berserker form in detail (the hero in that form, name and level, the mode's buffs, charge and
// duration, the form's team-wide ability) with its actions: buy for star stones, equip into the
// popup's scene set, the level-up popup, and reset for a refund of berserker stones. The frame
// shows and hides it; every action goes to the berserker rules, and it redraws from their events.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/scene_enum.h"
#include "src/features/berserker/berserker_data.h"

namespace engine {
class game_object;
}  // namespace engine

namespace ns_unit {
class unit_ui;
}  // namespace ns_unit

namespace ns_hero::manage {

class berserker_brief : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_hero.manage.berserker_brief";
  static constexpr float FIGURE_SCALE = 0.7f;
  using index = ns_berserker::berserker_enum::index;
  using scene_index_t = ns_scene::scene_enum::index;

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  // False for NONE; else binds the form's row and the scene set and answers refresh.
  bool set_info(index in_index, scene_index_t in_scene_index, int in_set_index);
  // False without a row; else everything drawn.
  bool refresh();
  // Visible, with the back-key entry that closes it.
  bool show();
  bool show(index in_index, scene_index_t in_scene_index, int in_set_index);
  bool hide();

  void onCloseClick();
  void onEquipClick();
  void onBuyClick();
  void onLevelupClick();
  void onResetClick();
  void onBerserkerRefresh(index in_index);
  void onBerserkerEquipRefresh(scene_index_t in_scene_index, int in_set_index);

  // The labels and values of the mode's numbers, one per line.
  static std::string str_desc_title();
  static std::string str_desc(const ns_berserker::berserker_data& in_row, float in_attack_ratio);

  index berserker_index() const { return berserker_data_ ? berserker_data_->index : index::NONE; }
  scene_index_t scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  bool is_shown() const { return game_obj().active_self(); }
  ns_unit::unit_ui* unit() const { return unit_.get(); }
  index unit_berserker_index() const { return unit_berserker_index_; }

  struct widgets {
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_desc_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    engine::ui::text* txt_ability = nullptr;
    engine::ui::button* btn_equip = nullptr;
    ::btn_buy* btn_buy = nullptr;
    ::btn_buy* btn_levelup = nullptr;
    ::btn_buy* btn_reset = nullptr;
    engine::game_object* transform_unit = nullptr;
  };
  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_desc_title() const { return txt_desc_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  engine::ui::text* txt_ability() const { return txt_ability_.get(); }
  engine::ui::button* btn_equip() const { return btn_equip_.get(); }
  btn_buy* get_btn_buy() const { return btn_buy_.get(); }
  btn_buy* btn_levelup() const { return btn_levelup_.get(); }
  btn_buy* btn_reset() const { return btn_reset_.get(); }

 protected:
  void awake() override;

 private:
  bool is_action_enable() const;
  void set_unit();
  void dispose_unit();
  bool show_buy_confirm();
  bool show_reset_confirm();

  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_desc_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_ability_;
  engine::ref<engine::ui::button> btn_equip_;
  engine::ref<btn_buy> btn_buy_;
  engine::ref<btn_buy> btn_levelup_;
  engine::ref<btn_buy> btn_reset_;
  engine::ref<engine::game_object> transform_unit_;
  engine::ref<ns_unit::unit_ui> unit_;
  std::shared_ptr<ns_berserker::berserker_data> berserker_data_;
  index unit_berserker_index_ = index::NONE;
  scene_index_t scene_index_ = scene_index_t::NONE;
  int set_index_ = -1;
};

}  // namespace ns_hero::manage
