// ns_hero::manage::skill::proficiency_lv: the skill tab's proficiency panel: the proficiency level
// earned by skill levels, the experience within the level over the level's span with its gauge,
// and the attack bonus it gives. Redraws on every skill change, shown or not.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_hero::manage::skill {

class proficiency_lv : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_hero.manage.skill.proficiency_lv";

  bool add_event() override;
  bool remove_event() override;
  // False without the player's proficiency data.
  bool refresh();
  void onSkillHeroRefresh(ns_skill_hero::skill_hero_enum::index in_index);

  void set_widgets(engine::ui::text* in_title, engine::ui::text* in_value, engine::ui::text* in_buff,
                   engine::ui::image* in_gauge) {
    txt_title_ = in_title;
    txt_value_ = in_value;
    txt_buff_ = in_buff;
    img_gauge_ = in_gauge;
  }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_value() const { return txt_value_.get(); }
  engine::ui::text* txt_buff() const { return txt_buff_.get(); }
  engine::ui::image* img_gauge() const { return img_gauge_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_value_;
  engine::ref<engine::ui::text> txt_buff_;
  engine::ref<engine::ui::image> img_gauge_;
};

}  // namespace ns_hero::manage::skill
