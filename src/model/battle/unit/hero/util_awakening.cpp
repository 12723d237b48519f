/*
 * Holds the rules of a hero awakening and the purchase itself. The count of awakenings so far
 * drives both: it picks the price from the table, sets the hero level required and scales the stat
 * bonus. is_enable tests the conditions silently, while awakening goes through its own checks with
 * a notice for the refusals, then pays, raises the count, saves and informs screens and listeners.
 * A condition added to one of the two belongs in the other as well, or the answer and the purchase
 * will disagree.
 */
#include "src/model/battle/unit/hero/util_awakening.h"

#include <array>
#include <cstdint>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/stat_enum.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_unit::hero {

namespace {

// Hero stones for the next awakening, by the count so far.
constexpr std::array<std::int64_t, hero_enum::AWAKENING_LV_MAX> COSTS = {
    10000,   50000,   100000,  200000,  300000,  450000,  600000,  800000,  1000000, 1250000,
    1500000, 1800000, 2100000, 2500000, 2900000, 3400000, 3900000, 4500000, 5200000, 6000000};

}  // namespace

std::shared_ptr<lib_infinity_number::infinity_number> util_awakening::get_cost(int in_awakening) {
  // The bounds check has to come before the table is indexed. Count 0 reads the first price,
  // 10000, while a count of AWAKENING_LV_MAX has no next awakening and gets null.
  if (in_awakening < 0 || in_awakening >= hero_enum::AWAKENING_LV_MAX) return nullptr;
  // Written with one decimal place, as the price table has always carried them.
  static const decimal one_place = decimal::parse("1.0").value_or(decimal(1));
  return std::make_shared<lib_infinity_number::infinity_number>(decimal(COSTS[static_cast<std::size_t>(in_awakening)]) *
                                                                one_place);
}

// Count 0 needs hero level 50 and count 3 needs 200. There is no upper limit here, so callers rule
// out the maximum first, as awakening() and is_enable() do.
int util_awakening::get_need_hero_lv(int in_awakening) { return in_awakening < 0 ? -1 : 50 * (in_awakening + 1); }

bool util_awakening::show_fail_lv(int in_current_lv, int in_need_lv) {
  const util_mgr& util = util_mgr::instance();
  std::string text = lang_mgr::instance().get_text("AWAKENING_LV_FAIL");
  // Placeholder 0 of the text takes the needed level and placeholder 1 the current one, the
  // reverse of the parameter order.
  text = lang_mgr::fill_placeholder(std::move(text), 0, util.str_num(std::int64_t{in_need_lv}));
  text = lang_mgr::fill_placeholder(std::move(text), 1, util.str_num(std::int64_t{in_current_lv}));
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(text);
}

float util_awakening::get_awakening_buff_ratio(int in_stat_index) {
  using index = ns_unit::stat_enum::index;
  return in_stat_index == static_cast<int>(index::ATTACK) || in_stat_index == static_cast<int>(index::HP) ? BUFF_RATIO
                                                                                                          : 0.0f;
}

float util_awakening::get_awakening_buff_ratio(int in_stat_index, int in_awakening) {
  if (in_awakening <= 0) return 0.0f;
  // Three awakenings give 0.5 x 3 = 1.5 for ATTACK and HP; the bonus grows linearly and does not
  // compound.
  return get_awakening_buff_ratio(in_stat_index) * static_cast<float>(in_awakening);
}

bool util_awakening::is_enable() {
  const std::shared_ptr<hero_info> hero = hero_mgr::instance().devo_info();
  if (!hero || hero->is_awakening_max()) return false;
  if (hero->lv() < get_need_hero_lv(hero->awakening())) return false;
  const auto price = get_cost(hero->awakening());
  if (!price || price->is_empty()) return false;
  const lib_infinity_number::infinity_number* held =
      ns_user::user_info_mgr::instance().get_goods_infinity(hero_enum::GOODS_TYPE_AWAKENING);
  if (!held || held->is_empty()) return false;
  return lib_infinity_number::util_infinity_number::instance().compare(held, price.get()) !=
         lib_infinity_number::infinity_number_enum::SMALL;
}

bool util_awakening::awakening() {
  auto& notices = ns_notice::notice_mgr::instance();
  const std::shared_ptr<hero_info> hero = hero_mgr::instance().devo_info();
  // The comma operator drops whatever the notice answers, so each of these refusals returns false.
  if (!hero) return notices.show_error_notice(""), false;
  if (hero->is_awakening_max()) return notices.show_error_notice("MAX_LV_HELP"), false;
  if (hero->lv() < 1) return notices.show_error_notice(""), false;
  const int need = get_need_hero_lv(hero->awakening());
  if (hero->lv() < need) return show_fail_lv(hero->lv(), need), false;
  const auto price = get_cost(hero->awakening());
  if (!price || price->is_empty()) return notices.show_error_notice(""), false;
  // Payment is the last step that can refuse. The count is raised only afterwards, so a refused
  // payment leaves the hero as it was.
  if (!ns_user::user_info_mgr::instance().sub_goods(hero_enum::GOODS_TYPE_AWAKENING, price.get(), true, true,
                                                    "hero_awakening")) {
    return false;
  }
  hero->set_awakening(hero->awakening() + 1);
  // Both saves come after the count is raised, so that they work from the new value. The save
  // manager can be null, and its save is then skipped without failing the awakening.
  hero_info_mgr_my::instance().save(false);
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(true);
  hero_mgr::instance().dispatch_refresh(hero->index(), false);
  ns_sound::sound_helper::instance().play_effect_levelup();
  notices.show_notice(lang_mgr::instance().get_text("AWAKENING_SUCC_NOTI"));
  // Each awakening opens an awakening ability slot (the hub's listener adds it).
  game_event_mgr::instance().dispatch_hero_awakening(hero->awakening());
  return true;
}

}  // namespace ns_unit::hero
