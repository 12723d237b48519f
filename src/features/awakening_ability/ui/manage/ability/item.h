// ns_awakening_ability::manage::ability::item: one slot row of the ABILITY tab: the option with its
// grade colour (or the help that says which awakening opens the slot), the lock buttons of a
// filled slot, and the first-roll button of an opened empty slot with its red dot.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/services/app/ui/btn/btn_common.h"
#include "src/features/awakening_ability/ui/manage/ability/item_data.h"

namespace ns_awakening_ability::manage::ability {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.manage.ability.item";

  bool init() override;
  // Text, lock and open button from the slot; false without data.
  bool refresh() override;
  bool set_text();
  bool set_lock();
  bool set_open();
  // The slot is opened and holds no option.
  bool is_open_enable() const;
  // "" below 1; the help naming awakening n, with the "open now" mark when enabled.
  static std::string str_open_help(int in_n, bool in_is_enable);

  void onLockClick();
  void onOpenClick();

  struct widgets {
    engine::game_object* img_lock = nullptr;
    engine::ui::text* txt = nullptr;
    engine::game_object* btn_lock = nullptr;
    engine::game_object* btn_lock_off = nullptr;
    btn_common* btn_open = nullptr;
    engine::game_object* img_open_alarm = nullptr;
  };
  void set_widgets(const widgets& in_w) {
    img_lock_ = in_w.img_lock;
    txt_ = in_w.txt;
    btn_lock_ = in_w.btn_lock;
    btn_lock_off_ = in_w.btn_lock_off;
    btn_open_ = in_w.btn_open;
    img_open_alarm_ = in_w.img_open_alarm;
  }
  engine::game_object* img_lock() const { return img_lock_.get(); }
  engine::ui::text* txt() const { return txt_.get(); }
  engine::game_object* btn_lock() const { return btn_lock_.get(); }
  engine::game_object* btn_lock_off() const { return btn_lock_off_.get(); }
  btn_common* btn_open() const { return btn_open_.get(); }
  engine::game_object* img_open_alarm() const { return img_open_alarm_.get(); }

 private:
  engine::ref<engine::game_object> img_lock_;
  engine::ref<engine::ui::text> txt_;
  engine::ref<engine::game_object> btn_lock_;
  engine::ref<engine::game_object> btn_lock_off_;
  engine::ref<btn_common> btn_open_;
  engine::ref<engine::game_object> img_open_alarm_;
};

}  // namespace ns_awakening_ability::manage::ability
