// ns_hero::manage::skill_brief: the side panel of the hero manage popup that shows one hero skill
// in detail (picture, name and level, effect, kind, mana, cap, needed hero level) with its
// actions: buy, level up (the skill level-up popup), reset, equip (deploy mode) and unequip. The
// frame shows and hides it; every action goes to the skill rules, and it redraws from their events.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/pic/pic_skill.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/scene_enum.h"
#include "src/features/skill_hero/skill_hero_data.h"
#include "src/features/skill_hero/skill_hero_info.h"

namespace ns_hero::manage {

class skill_brief : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_hero.manage.skill_brief";
  using index = ns_skill_hero::skill_hero_enum::index;
  using scene_index_t = ns_scene::scene_enum::index;

  bool add_event() override;
  bool remove_event() override;

  // Binds the skill and the scene set; redraws, or hides for a skill without a row. True.
  bool set_info(index in_index, scene_index_t in_scene_index, int in_set_index);
  bool show();
  bool hide();
  bool refresh();

  void onCloseClick();
  void onBuyClick();
  void onLevelUpClick();
  void onEquipClick();
  void onUnequipClick();
  void onResetClick();
  void onSkillEquipRefresh(scene_index_t in_scene_index, int in_set_index, int in_slot);
  void onSkillHeroRefresh(index in_index);

  // "" below 1 mana, else the mana title and amount.
  static std::string str_mp(int in_mp);
  // "" below level 2, else the needed level, red while the hero is below it.
  static std::string str_hero_lv(int in_need_lv);
  // "" for NONE, else the line naming the only berserker form the skill serves.
  static std::string str_berserker(ns_berserker::berserker_enum::index in_index);
  // The effect, kind and cost lines, then the hero level and berserker lines when they apply.
  static std::string str_desc(const ns_skill::skill_stat_data* in_stats, const ns_skill_hero::skill_hero_data& in_row);

  index skill_hero_index() const { return row_ ? row_->index : index::NONE; }
  scene_index_t scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  bool is_shown() const { return game_obj().active_self(); }

  struct widgets {
    ns_pic::pic_skill* pic_skill = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_desc = nullptr;
    ::btn_buy* btn_buy = nullptr;
    ::btn_buy* btn_level_up = nullptr;
    engine::ui::button* btn_equip = nullptr;
    engine::ui::button* btn_unequip = nullptr;
    ::btn_buy* btn_reset = nullptr;
  };
  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_buy* get_btn_buy() const { return btn_buy_.get(); }
  btn_buy* btn_level_up() const { return btn_level_up_.get(); }
  btn_buy* btn_reset() const { return btn_reset_.get(); }
  engine::ui::button* btn_equip() const { return btn_equip_.get(); }
  engine::ui::button* btn_unequip() const { return btn_unequip_.get(); }

 protected:
  void awake() override;

 private:
  void set_btn_reset(int in_lv);
  void refresh_btn_grow(const ns_skill_hero::skill_hero_info* in_info);
  void refresh_btn_equip(int in_lv, bool in_is_equip);
  bool show_buy_confirm_popup();
  bool show_reset_confirm();

  engine::ref<ns_pic::pic_skill> pic_skill_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_buy> btn_buy_;
  engine::ref<btn_buy> btn_level_up_;
  engine::ref<engine::ui::button> btn_equip_;
  engine::ref<engine::ui::button> btn_unequip_;
  engine::ref<btn_buy> btn_reset_;
  std::shared_ptr<ns_skill_hero::skill_hero_data> row_;
  scene_index_t scene_index_ = scene_index_t::NONE;
  int set_index_ = -1;
};

}  // namespace ns_hero::manage
