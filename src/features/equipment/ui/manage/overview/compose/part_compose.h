// ns_equipment::manage::overview::compose::part_compose: the COMPOSE page of the equipment overview
// panel: five cards of the shown weapon or accessory make one of the next item of its type. A
// count input chooses how many, two counters preview both card counts, a second button composes
// every unlocked item of the type, and the lock switch keeps the shown item out of that.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "src/framework/widget/part_abstract.h"
#include "src/features/equipment/equipment_data.h"
#include "src/features/equipment/equipment_info.h"
#include "src/features/equipment/ui/manage/overview/count_input.h"
#include "src/features/equipment/ui/manage/overview/equipment_obj.h"

namespace ns_equipment::manage::overview::compose {

class part_compose : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.overview.compose.part_compose";
  using row_ptr = std::shared_ptr<ns_equipment::equipment_data>;

  struct widgets {
    engine::game_object* contents = nullptr;
    equipment_obj* obj_from = nullptr;
    equipment_obj* obj_to = nullptr;
    count_input* count = nullptr;
    engine::ui::button* btn_compose = nullptr;
    engine::ui::button* btn_compose_all = nullptr;
    engine::ui::button* btn_lock = nullptr;
    engine::ui::button* btn_unlock = nullptr;
  };

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // [row, scene, set]: false for fewer than three; the content hidden when the row or its next
  // item is missing.
  bool refresh(const obj_list& in_obj_list) override;
  void onCountInputSelect(std::int64_t in_count);
  void onComposeClick();
  void onComposeAllClick();
  bool show_compose_all_confirm();
  void onComposeAll(const obj_list& in_obj_list);
  void onLockClick();
  void onUnlockClick();
  void refresh_btn_lock(const equipment_info* in_info);
  // The count input's count; -1 without one.
  std::int64_t select_count() const { return count_input_ ? count_input_->count_current() : -1; }

  void set_widgets(const widgets& in_w);
  engine::game_object* contents() const { return game_obj_contents_.get(); }
  equipment_obj* obj_from() const { return obj_from_.get(); }
  equipment_obj* obj_to() const { return obj_to_.get(); }
  count_input* get_count_input() const { return count_input_.get(); }
  engine::ui::button* btn_compose() const { return btn_compose_.get(); }
  engine::ui::button* btn_compose_all() const { return btn_compose_all_.get(); }
  engine::ui::button* btn_lock() const { return btn_lock_.get(); }
  engine::ui::button* btn_unlock() const { return btn_unlock_.get(); }

 private:
  void lock(bool in_is_lock);
  void setup_count(const equipment_info& in_info);

  engine::ref<engine::game_object> game_obj_contents_;
  engine::ref<equipment_obj> obj_from_;
  engine::ref<equipment_obj> obj_to_;
  engine::ref<count_input> count_input_;
  engine::ref<engine::ui::button> btn_compose_;
  engine::ref<engine::ui::button> btn_compose_all_;
  engine::ref<engine::ui::button> btn_lock_;
  engine::ref<engine::ui::button> btn_unlock_;
  row_ptr equipment_data_from_;
  row_ptr equipment_data_to_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_equipment::manage::overview::compose
