// ns_hero::manage::levelup::item: one row of the level-up tab: the line's icon, name and level, what
// the next level adds, the hold-to-buy level-up button with the next level's gold, and for one
// second after a purchase the button that buys every level the gold pays for. Made by the list
// from the row template; the rules are hero_mgr's.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/model/battle/unit/hero/hero_levelup_data.h"
#include "src/features/hero/ui/levelup/item_data.h"

namespace ns_hero::manage::levelup {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_hero.manage.levelup.item";
  using row_t = ns_unit::hero::hero_levelup_data;
  // How long the max button stays after the last purchase, in real seconds.
  static constexpr float LEVELUP_MAX_SEC = 1.0f;

  bool init() override;
  // False without data or table row.
  bool refresh() override;
  void dispose() override;

  bool set_pic(item_data::levelup_index_t in_index);
  void set_title(const row_t& in_row, std::int64_t in_lv);
  void set_cost(const row_t& in_row, std::int64_t in_lv, bool in_is_lv_max);
  void set_desc(const row_t& in_row, std::int64_t in_lv, bool in_is_lv_max);
  // The next level's gain as "name\ncurrent->next(+diff)\nmax", or the maximum form; "" for a
  // negative level or a row without ability.
  static std::string str_desc(const row_t* in_row, std::int64_t in_lv, bool in_is_lv_max);

  // Each press and hold repeat of the level-up button.
  void onLevelupClick();
  void onLevelupMaxClick();
  // Shows the max button for a second when there is more to buy; else hides it. True when shown.
  bool set_visible_btn_levelup_max(bool in_is_visible);
  bool set_levelup_max();

  void set_widgets(engine::ui::image* in_img_pic, engine::ui::text* in_txt_title, engine::ui::text* in_txt_desc,
                   btn_buy_continuity* in_btn_levelup, btn_buy* in_btn_levelup_max) {
    img_pic_ = in_img_pic;
    txt_title_ = in_txt_title;
    txt_desc_ = in_txt_desc;
    btn_levelup_ = in_btn_levelup;
    btn_levelup_max_ = in_btn_levelup_max;
  }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_buy_continuity* btn_levelup() const { return btn_levelup_.get(); }
  btn_buy* btn_levelup_max() const { return btn_levelup_max_.get(); }

 private:
  engine::routine hide_btn_levelup_max();

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_buy_continuity> btn_levelup_;
  engine::ref<btn_buy> btn_levelup_max_;
  engine::routine_handle hide_routine_;
};

}  // namespace ns_hero::manage::levelup
