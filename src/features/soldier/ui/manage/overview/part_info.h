// ns_soldier::manage::overview::part_info: the INFO page of the soldier overview: what owning the
// soldier gives (its owned bonuses at its level, level 1 for a soldier not owned) and what its
// skill does. Refreshed by the overview with [row, entry or null, scene].
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/widget/part_abstract.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/features/soldier/ui/manage/overview/desc.h"

namespace ns_soldier::manage::overview {

class part_info : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.overview.part_info";

  void init() override;
  // False with fewer than three parameters or without a row.
  bool refresh(const obj_list& in_obj_list) override;

  void set_widgets(skill_desc* in_skill_desc, engine::ui::text* in_txt_ability_have) {
    skill_desc_ = in_skill_desc;
    txt_ability_have_ = in_txt_ability_have;
  }
  skill_desc* get_skill_desc() const { return skill_desc_.get(); }
  engine::ui::text* txt_ability_have() const { return txt_ability_have_.get(); }
  ns_unit::soldier::soldier_enum::index soldier_index() const { return soldier_index_; }

 private:
  engine::ref<skill_desc> skill_desc_;
  engine::ref<engine::ui::text> txt_ability_have_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  ns_unit::soldier::soldier_enum::index soldier_index_ = ns_unit::soldier::soldier_enum::index::NONE;
};

}  // namespace ns_soldier::manage::overview
