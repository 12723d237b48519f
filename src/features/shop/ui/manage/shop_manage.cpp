/*
 * Drives the shop screen from one table of tabs: init registers the tab controls and pages found
 * under "contents" with part_base_, and set_part later switches between them by the same key.
 * Opening goes through set_info, which settles the tab, moves a gacha quest under way to its item
 * step and then requests the purchase record; hide winds this down once the base popup agrees. The
 * alarm classes subscribe to their manager's event_refresh and answer with a count of 0 or 1 from
 * purchase records or held gacha keys.
 */
#include "src/features/shop/ui/manage/shop_manage.h"

#include <array>

#include "src/features/quest/quest_info_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_connect_mgr.h"
#include "src/features/shop/shop_popup_params.h"
#include "src/features/shop/shop_reset_time_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/pick/pick_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/pick_key_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_shop::manage {

namespace {

using quest = ns_quest::quest_enum::index;
using step = ns_quest::quest_enum::step;
using tab = shop_manage::type;

// A tab: its key, its control under "tab", its label's text key and its page under "contents".
struct tab_row {
  tab key;
  const char* tab_name;
  const char* label_key;
  const char* page_name;
};

// init_tab and init_part both walk this table, so a row's key is what ties a tab control to its
// page. The array size must follow the number of rows: with too few rows the remaining entries
// would hold null names, which the lookups would then receive.
constexpr std::array<tab_row, 7> TABS = {{
    {tab::PICK, "item_pick", "MENU_PICK", "part_pick"},
    {tab::PACKAGE, "item_package", "PACKAGE", "part_package"},
    {tab::SPECIAL, "item_special", "SPECIAL_ITEM", "part_special"},
    {tab::ITEM, "item_item", "ITEM", "part_item"},
    {tab::STARSTONE, "item_starstone", "STAR_STONE", "part_starstone"},
    {tab::MILEAGE, "item_mileage", "MILEAGE", "part_mileage"},
    {tab::SANTA_SLIME2, "item_santa_slime2", "EVENT", "part_santa_slime2"},
}};

// A gacha quest of the quest chain: the step that points at the gacha tab's item and the one that
// points at the menu's shop button.
struct quest_steer {
  quest index;
  step item;
  step menu;
};

constexpr std::array<quest_steer, 3> GACHA_QUESTS = {{
    {quest::PICK_TROPHY, step::PICK_TROPHY_ITEM, step::PICK_TROPHY_MENU},
    {quest::PICK_WEAPON, step::PICK_WEAPON_ITEM, step::PICK_WEAPON_MENU},
    {quest::PICK_SOLDIER, step::PICK_SOLDIER_ITEM, step::PICK_SOLDIER_MENU},
}};

// Gives a pointer into the static table, so it stays valid after the call, or null when the
// current quest is not one of the three. The quest's state is not looked at here;
// steer_quest_to_pick tests it itself.
const quest_steer* current_gacha_quest() {
  const auto current = ns_quest::quest_info_mgr::instance().current_index();
  for (const quest_steer& q : GACHA_QUESTS) {
    if (current == static_cast<std::int32_t>(q.index)) return &q;
  }
  return nullptr;
}

}  // namespace

void shop_manage::init() {
  // The registry has to exist before the next two calls, since both return false without it.
  part_base_ = std::make_unique<part_base<type>>();
  init_tab();
  init_part();
}

bool shop_manage::init_tab() {
  const util_mgr& u = util_mgr::instance();
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  // Tab controls sit one level deeper than pages: "contents" / "tab" / the control, against
  // "contents" / the page. A null "contents" must not be dereferenced, hence the conditional.
  engine::game_object* tabs = contents ? u.find_game_obj(&contents->transform(), "tab") : nullptr;
  if (!tabs || !part_base_) return false;
  const lang_mgr& lang = lang_mgr::instance();
  for (const tab_row& row : TABS) {
    if (!u.find_game_obj(&tabs->transform(), row.tab_name)) continue;
    part_base_->add_owner_tab(this, row.key, &tabs->transform(), row.tab_name, lang.get_text(row.label_key));
  }
  return true;
}

bool shop_manage::init_part() {
  const util_mgr& u = util_mgr::instance();
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  if (!contents || !part_base_) return false;
  for (const tab_row& row : TABS) {
    if (!u.find_game_obj(&contents->transform(), row.page_name)) continue;
    part_base_->add_part(row.key, &contents->transform(), row.page_name);
  }
  return true;
}

shop_manage::type shop_manage::steer_quest_to_pick(type in_tab) {
  ns_quest::quest_info_mgr& quests = ns_quest::quest_info_mgr::instance();
  const quest_steer* q = current_gacha_quest();
  // Both conditions must hold before the tab is overridden. With PICK_WEAPON current and in state
  // ING, a request for ITEM sets the step PICK_WEAPON_ITEM and returns PICK; in another state the
  // request stays ITEM and the step is left alone.
  if (!q || quests.current_state() != ns_quest::quest_enum::state::ING) return in_tab;
  quests.set_step(q->index, q->item);
  return type::PICK;
}

void shop_manage::steer_quest_back() {
  if (const quest_steer* q = current_gacha_quest()) ns_quest::quest_info_mgr::instance().set_step(q->index, q->menu);
}

bool shop_manage::set_info(const obj_list& in_obj_list) {
  const manage_params* p = params_of<manage_params>(in_obj_list);
  if (!p) return false;
  // NONE means no particular tab was asked for and becomes PICK before the steering, so set_part
  // never receives NONE from here.
  set_part(steer_quest_to_pick(p->tab == type::NONE ? type::PICK : p->tab));
  shop_connect_mgr::instance().purchase_info_get();
  return true;
}

void shop_manage::onClickTab(type in_type) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool shop_manage::set_part(type in_type) {
  if (!part_base_) return false;
  // The type is set first because refresh_current_part works on whichever page is current; in the
  // other order the page being left would be refreshed.
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part(nullptr);
  return true;
}

bool shop_manage::hide(bool in_use_tween) {
  // The base decides first. If it refuses, the screen stays open, so the countdowns and the quest
  // step must stay as they are.
  if (!popup::hide(in_use_tween)) return false;
  shop_reset_time_mgr::instance().stop_timer();
  steer_quest_back();
  // A draw the gacha tab was about to start ends with the screen.
  ns_pick::pick_mgr::instance().set_pick_ing(false);
  return true;
}

void shop_manage::dispose() {
  // The pages are disposed while the popup that holds them is still intact; the registry is null
  // if init has not run.
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

namespace {

bool owned(const char* in_product_id) { return iap::iap_info_mgr::instance().is_purchased(in_product_id); }

}  // namespace

bool tab_alarm_package::add_event() {
  if (!alarm::add_event()) return false;
  // Subscribed only after the base accepts, and remove_event mirrors this with the same object and
  // handler, so each subscription can be matched by its removal. The daily, weekly and monthly
  // classes inherit both and override just the count.
  shop_mgr::instance().event_refresh.add(this, &tab_alarm_package::onRefresh);
  return true;
}

bool tab_alarm_package::remove_event() {
  if (!alarm::remove_event()) return false;
  shop_mgr::instance().event_refresh.remove(this, &tab_alarm_package::onRefresh);
  return true;
}

// A flag rather than a tally: with daily1 owned but weekly1 and monthly1 not, the result is 1, not
// 2.
int tab_alarm_package::alarm_count() const { return owned("daily1") && owned("weekly1") && owned("monthly1") ? 0 : 1; }
int tab_alarm_package_daily::alarm_count() const { return owned("daily1") ? 0 : 1; }
int tab_alarm_package_weekly::alarm_count() const { return owned("weekly1") ? 0 : 1; }
int tab_alarm_package_monthly::alarm_count() const { return owned("monthly1") ? 0 : 1; }

bool tab_alarm_pick::add_event() {
  if (!alarm::add_event()) return false;
  ns_pick_key::pick_key_mgr::instance().event_refresh.add(this, &tab_alarm_pick::onRefresh);
  return true;
}

bool tab_alarm_pick::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_pick_key::pick_key_mgr::instance().event_refresh.remove(this, &tab_alarm_pick::onRefresh);
  return true;
}

int tab_alarm_pick::alarm_count() const {
  using key = ns_pick_key::pick_key_enum::index;
  const auto& keys = ns_pick_key::pick_key_info_mgr::instance();
  // The search ends at the first kind held, so three SOLDIER keys and two TROPHY keys still give
  // 1. A key kind absent from this list does not light the dot.
  for (key k : {key::SOLDIER_STAR_5, key::TROPHY_STAR_5, key::SOLDIER_STAR_4, key::SOLDIER, key::EQUIPMENT_WEAPON,
                key::EQUIPMENT_ACC, key::TROPHY}) {
    if (keys.get_value(k) > 0) return 1;
  }
  return 0;
}

}  // namespace ns_shop::manage
