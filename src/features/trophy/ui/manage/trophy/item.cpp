#include "src/features/trophy/ui/manage/trophy/item.h"

#include "src/app/sound/sound_helper.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/util_mgr.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_trophy::manage::trophy {

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_.get(), "btn");
  u.check_null(TAG, pic_.get(), "pic");
  if (btn_) {
    engine::ref<item> self(this);
    btn_->on_click().add([self] {
      if (self) self->onClick();
    });
  }
  if (pic_) pic_->init();
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  if (pic_) pic_->set_info(data()->get_trophy_data(), ns_team::team_enum::team_type::MY_TEAM);
  return true;
}

void item::onClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  trophy_mgr::instance().show_overview(data()->trophy_index());
}

}  // namespace ns_trophy::manage::trophy
