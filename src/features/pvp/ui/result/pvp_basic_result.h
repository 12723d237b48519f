// The popups that report a PvP outcome; they only show what they are given and change no PvP
// state. Opened through pvp_basic_mgr with one parameter struct each; neither the back key nor a
// tap on the dark layer closes them.
//   PVP_BASIC_RESULT (ns_pvp_basic::result::pvp_basic_result): one battle's outcome, the badge,
//     "WIN2!" or "LOSE2!", the opponent and the word in white or red, "<rank> / <score>(<change>)";
//     its confirm button goes back to the campaign.
//   PVP_BASIC_SEASON_RESULT (season_result::pvp_basic_season_result) and PVP_BASIC_DAILY_RESULT
//     (basic_result::pvp_basic_daily_result): a finished season's or day's standing and reward;
//     refused for a rank below 1 or no valid reward.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/pvp/pvp_popup_params.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/pic/badge.h"

namespace ns_pvp_basic::result {

class pvp_basic_result : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.result.pvp_basic_result";
  using params = ns_pvp_basic::result_params;

  bool set_info(const obj_list& in_obj_list) override;
  // Once (not while fading): hides without the fade and enters the campaign.
  void onConfirmClick();

  struct widgets {
    ns_pic::badge* badge = nullptr;
    engine::ui::text* txt_result = nullptr;
    engine::ui::text* txt_desc = nullptr;
    engine::ui::text* txt_score = nullptr;
  };
  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_result() const { return txt_result_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  engine::ui::text* txt_score() const { return txt_score_.get(); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override;

 private:
  engine::ref<ns_pic::badge> badge_;
  engine::ref<engine::ui::text> txt_result_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_score_;
};

}  // namespace ns_pvp_basic::result

namespace ns_pvp_basic::ui {

// What the season and day result popups share: the badge, the title, the description, the record
// and the reward lines; they differ in two texts.
class period_result : public ns_popup::popup {
 public:
  using params = ns_pvp_basic::period_result_params;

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

 protected:
  void init() override;
  virtual const char* desc_key() const = 0;
  virtual const char* record_key() const = 0;
  template <class Popup>
  static void build_period(engine::game_object& in_root);

 private:
  engine::ref<ns_pic::badge> badge_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_record_;
  engine::ref<engine::ui::text> txt_reward_;
};

}  // namespace ns_pvp_basic::ui

namespace ns_pvp_basic::season_result {

class pvp_basic_season_result : public ns_pvp_basic::ui::period_result {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.season_result.pvp_basic_season_result";
  static void build(engine::game_object& in_root);

 protected:
  const char* desc_key() const override { return "PVP_SEASON_REWARD"; }
  const char* record_key() const override { return "SEASON_RECORD"; }
};

}  // namespace ns_pvp_basic::season_result

namespace ns_pvp_basic::basic_result {

class pvp_basic_daily_result : public ns_pvp_basic::ui::period_result {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.basic_result.pvp_basic_daily_result";
  static void build(engine::game_object& in_root);

 protected:
  const char* desc_key() const override { return "PVP_DAILY_REWARD"; }
  const char* record_key() const override { return "DAILY_RECORD"; }
};

}  // namespace ns_pvp_basic::basic_result
