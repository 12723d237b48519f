// ns_hero::manage::awakening::stat_list: the awakening tab's stat rows: one row per stat the
// awakening raises (ATTACK, then HP), each with the hero's value at an awakening level and at the
// next, under the two levels' titles. The rows are made once and recomputed on every fill.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/hero/ui/awakening/stat_item.h"

namespace ns_hero::manage::awakening {

class stat_list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_hero.manage.awakening.stat_list";

  // Makes the rows once; nothing without the row template or the rows' parent.
  void init();
  // The titles of levels a and a + 1 and the rows; false below 0 or without the hero.
  bool set_info(int in_awakening);
  bool set_item_info(int in_awakening);

  void set_widgets(engine::ui::text* in_txt_current_title, engine::ui::text* in_txt_next_title,
                   const char* in_prefab_item, engine::game_object* in_transform_list) {
    txt_current_title_ = in_txt_current_title;
    txt_next_title_ = in_txt_next_title;
    prefab_item_ = in_prefab_item ? in_prefab_item : "";
    transform_list_ = in_transform_list;
  }
  engine::ui::text* txt_current_title() const { return txt_current_title_.get(); }
  engine::ui::text* txt_next_title() const { return txt_next_title_.get(); }
  const std::vector<engine::ref<stat_item>>& items() const { return items_; }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::ui::text> txt_current_title_;
  engine::ref<engine::ui::text> txt_next_title_;
  std::string prefab_item_;
  engine::ref<engine::game_object> transform_list_;
  std::vector<engine::ref<stat_item>> items_;
  bool did_init_ = false;
};

}  // namespace ns_hero::manage::awakening
