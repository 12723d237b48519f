// ns_skill_hero::levelup::skill_hero_levelup: the popup SKILL_HERO_LEVELUP that levels one owned
// hero skill: its picture, name and level, its description now and at the next level, and a
// hold-to-buy button with the next level's star stones. Opened by skill_hero_mgr's
// show_levelup_popup with [skill]; closes itself once the skill reaches its cap.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/services/app/popup/ui/levelup_popup_base.h"
#include "src/services/app/ui/pic/pic_skill.h"
#include "src/features/skill_hero/skill_hero_info.h"
#include "src/model/player/goods_enum.h"

namespace engine {
class game_object;
}  // namespace engine

namespace ns_skill_hero::levelup {

class skill_hero_levelup : public levelup_popup_base {
 public:
  static constexpr const char* TAG = "ns_skill_hero.levelup.skill_hero_levelup";

  // The popup's template, registered at its registry row's path.
  static void build(engine::game_object& root);

  // [skill]: false for an empty list, a skill not owned (no skill kept) or one at its cap.
  bool set_info(const obj_list& in_obj_list) override;
  // False without a skill or at the cap; else everything drawn.
  bool refresh();
  // Each press and hold repeat of the button: one level; the first refusal stops the repeat.
  void onLevelupTouch() override;
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_type) override;
  void onSkillHeroRefresh(skill_hero_enum::index in_index);

  const std::shared_ptr<ns_skill_hero::skill_hero_info>& bound_info() const { return skill_hero_info_; }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void draw();
  void set_cost();

  engine::ref<ns_pic::pic_skill> pic_;
  std::shared_ptr<ns_skill_hero::skill_hero_info> skill_hero_info_;
};

}  // namespace ns_skill_hero::levelup
