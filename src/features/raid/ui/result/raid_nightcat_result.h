// The raid's two result popups, opened by raid_nightcat_mgr; they only display what they are
// given. Neither the back key nor a tap on the dark layer closes them.
//   RAID_NIGHTCAT_RESULT (ns_raid_nightcat::result::raid_nightcat_result, result_params): one
//     battle as the server answered its end: "CLEAR" when the boss has no HP left, else
//     "GAME_END"; the season rank, this battle's damage, the season total and the badge; the world
//     map button leaves for the campaign, the retry button opens the lobby above it.
//   RAID_NIGHTCAT_RESULT_PERIOD (ns_raid_nightcat::period_result::raid_nightcat_result_period,
//     result_period_params): an ended season: its name, "CLEAR_SUCC" or "CLEAR_FAIL", the final
//     rank and damage, and the reward the server put in the mailbox.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/raid/raid_popup_params.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/pic/badge.h"

namespace ns_raid_nightcat::result {

class raid_nightcat_result : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.result.raid_nightcat_result";
  using params = result_params;

  // False, not shown, without its parameters or for a rank below 1.
  bool set_info(const obj_list& in_obj_list) override;
  // Hides at once and enters the campaign; ignored while the popup is busy.
  void onWorldMapClick();
  // The lobby above this popup; ignored while busy.
  void onRetryClick();

  struct widgets {
    engine::ui::text* txt_result = nullptr;
    engine::ui::text* txt_rank = nullptr;
    engine::ui::text* txt_score = nullptr;
    engine::ui::text* txt_score_total = nullptr;
    ns_pic::badge* badge = nullptr;
  };
  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_result() const { return txt_result_.get(); }
  engine::ui::text* txt_rank() const { return txt_rank_.get(); }
  engine::ui::text* txt_score() const { return txt_score_.get(); }
  engine::ui::text* txt_score_total() const { return txt_score_total_.get(); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override {
    hide_when_click_dark_layer_ = false;
    is_hide_using_back_btn_ = false;
  }

 private:
  engine::ref<engine::ui::text> txt_result_;
  engine::ref<engine::ui::text> txt_rank_;
  engine::ref<engine::ui::text> txt_score_;
  engine::ref<engine::ui::text> txt_score_total_;
  engine::ref<ns_pic::badge> badge_;
};

}  // namespace ns_raid_nightcat::result

namespace ns_raid_nightcat::period_result {

class raid_nightcat_result_period : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.period_result.raid_nightcat_result_period";
  using params = result_period_params;

  // False, not shown, without its parameters, for a rank below 1 or an invalid reward.
  bool set_info(const obj_list& in_obj_list) override;

  struct widgets {
    ns_pic::badge* badge = nullptr;
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    engine::ui::text* txt_record = nullptr;
    engine::ui::text* txt_reward = nullptr;
  };
  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  engine::ui::text* txt_record() const { return txt_record_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override {
    hide_when_click_dark_layer_ = false;
    is_hide_using_back_btn_ = false;
  }

 private:
  engine::ref<ns_pic::badge> badge_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_record_;
  engine::ref<engine::ui::text> txt_reward_;
};

}  // namespace ns_raid_nightcat::period_result
