// ns_hero::manage::skill::slot: one cell of the skill tree grid: the skill's picture (owned,
// level, equipped in the popup's set), the line down to the next tier of its tree, and the arrow
// that marks an owned skill not yet in the set while an empty slot waits for one. A tap completes
// that slot deployment or opens the skill brief. Part of a row of the skill tab.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/services/app/ui/pic/pic_skill.h"
#include "src/features/hero/ui/skill/item_data.h"
#include "src/features/skill_hero/skill_hero_data.h"

namespace ns_hero::manage::skill {

class slot : public engine::component {
 public:
  static constexpr const char* TAG = "ns_hero.manage.skill.slot";
  static constexpr float DIM_ALPHA = 0.2f;
  using row_ptr = std::shared_ptr<ns_skill_hero::skill_hero_data>;
  using scene_index_t = ns_scene::scene_enum::index;

  // The kind a filter tab keeps at full opacity: BERSERKER for a form-bound skill, else the
  // skill's use type (ALL for any other use type).
  static visible_type category_of(const ns_skill_hero::skill_hero_data& in_row);

  // Draws the row's skill; hides the cell without a row or a skill-table entry. True when shown.
  bool set_info(const row_ptr& in_row, bool in_is_last_skill, visible_type in_visible_type,
                scene_index_t in_scene_index, int in_set_index);
  void onClick();
  bool set_pic_alpha(visible_type in_visible_type);
  void show();
  void hide();
  void set_visible_line(bool in_value);
  void set_visible_arrow(bool in_value);

  void set_widgets(engine::ui::image* in_img_line, ns_pic::pic_skill* in_pic, engine::ui::image* in_img_arrow) {
    img_line_ = in_img_line;
    pic_ = in_pic;
    img_arrow_ = in_img_arrow;
  }
  const row_ptr& skill_hero_data() const { return skill_hero_data_; }
  ns_pic::pic_skill* pic() const { return pic_.get(); }
  engine::ui::image* img_line() const { return img_line_.get(); }
  engine::ui::image* img_arrow() const { return img_arrow_.get(); }
  float pic_alpha() const { return pic_alpha_; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::image> img_line_;
  engine::ref<ns_pic::pic_skill> pic_;
  engine::ref<engine::ui::image> img_arrow_;
  row_ptr skill_hero_data_;
  scene_index_t scene_index_ = scene_index_t::NONE;
  int set_index_ = -1;
  float pic_alpha_ = 1.0f;
};

}  // namespace ns_hero::manage::skill
