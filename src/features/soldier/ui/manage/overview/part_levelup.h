// ns_soldier::manage::overview::part_levelup: the LEVELUP page of the soldier overview: the owned
// bonuses at the current and the next level, the hold-to-repeat level-up button priced in cards
// (held over cost) and the awakenings the level needs. Refreshed by the overview with
// [row, entry or null, scene]; the level-up itself is soldier_mgr's.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/features/soldier/ui/manage/overview/part_grow.h"

namespace ns_soldier::manage::overview {

// "held / cost" with the held count in red when it falls short.
std::string str_card_cost(std::int64_t in_have, std::int64_t in_cost);

class part_levelup : public part_grow {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.overview.part_levelup";

  void init() override;
  bool refresh(const obj_list& in_obj_list) override;
  // Each press and hold repeat; a refusal stops the repeat.
  void onLevelupClick();
  void dispose() override;

  void set_widgets(engine::ui::text* in_txt_title, engine::ui::text* in_txt_ability_current,
                   engine::ui::text* in_txt_ability_next, engine::ui::text* in_txt_help,
                   btn_buy_continuity* in_btn_levelup, engine::ui::button* in_btn_levelup_all) {
    txt_title_ = in_txt_title;
    txt_ability_current_ = in_txt_ability_current;
    txt_ability_next_ = in_txt_ability_next;
    txt_help_ = in_txt_help;
    btn_levelup_ = in_btn_levelup;
    btn_levelup_all_ = in_btn_levelup_all;
  }
  engine::ui::text* txt_ability_current() const { return txt_ability_current_.get(); }
  engine::ui::text* txt_ability_next() const { return txt_ability_next_.get(); }
  btn_buy_continuity* btn_levelup() const { return btn_levelup_.get(); }
  engine::ui::button* btn_levelup_all() const { return btn_levelup_all_.get(); }

 private:
  engine::ref<engine::ui::text> txt_ability_current_;
  engine::ref<engine::ui::text> txt_ability_next_;
  engine::ref<btn_buy_continuity> btn_levelup_;
  engine::ref<engine::ui::button> btn_levelup_all_;
};

}  // namespace ns_soldier::manage::overview
