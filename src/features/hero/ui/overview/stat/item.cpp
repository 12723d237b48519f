/*
 * Turns one stat of the hero into a title and a value text. refresh takes the row's data and calls
 * str_value_preview, which falls back to str_value when no growth points are pending. With pending
 * points the shared growth entry is raised for a moment, the hero's stats are refreshed, the text
 * is taken, and both are put back. The hero and the growth entry are shared state, so every path
 * that raises the level must also restore it.
 */
#include "src/features/hero/ui/overview/stat/item.h"

#include <array>
#include <cctype>
#include <charconv>

#include "src/model/battle/rules/stat/stat_mgr.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/hero/converter_stat_overview_growth_mgr.h"

namespace ns_hero::manage::overview::stat {

namespace {

using stat = ns_unit::stat_enum::index;
using type_t = item::type_t;
using team = ns_team::team_enum::team_type;

// A row type not listed here gives NONE, which makes both its title and its value empty.
stat stat_of(type_t in_type) {
  switch (in_type) {
    case type_t::STAT_DPS: return stat::DPS;
    case type_t::STAT_ATTACK: return stat::ATTACK;
    case type_t::STAT_ATTACK_SPEED: return stat::ATTACK_SPEED;
    case type_t::STAT_CRITICAL_RATIO: return stat::CRITICAL_RATIO;
    case type_t::STAT_CRITICAL_PROB: return stat::CRITICAL_PROB;
    case type_t::STAT_HP: return stat::HP;
    case type_t::STAT_MP: return stat::MP;
    case type_t::STAT_HIT: return stat::HIT;
    case type_t::STAT_DODGE: return stat::DODGE;
    default: return stat::NONE;
  }
}

// The shortest text that reads back as the same float.
std::string str_float(float in_value) {
  // Room for 32 characters is enough for the shortest form of any float; a failed conversion would
  // give an empty text.
  std::array<char, 32> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), in_value);
  return ec == std::errc() ? std::string(buf.data(), end) : std::string();
}

std::string lower(std::string in_str) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : in_str) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return in_str;
}

// Run after both the raise and the restore of a growth level, so the global buff and the hero's
// stats follow the level in each direction.
void refresh_hero(ns_unit::hero::hero_info& io_hero) {
  ns_unit::hero::hero_mgr::instance().refresh_global_buff(false, true, false);
  io_hero.refresh_stat(team::MY_TEAM, true, true);
}

}  // namespace

bool item::refresh() {
  // Returns before touching the widgets, so a row without usable data keeps its earlier texts.
  if (!data() || data()->stat_overview_type() == type_t::NONE || !data()->hero_info()) return false;
  util_mgr::instance().set_text(txt_title_.get(), str_title(data()->stat_overview_type()), "");
  const auto& step = data()->growth_set_data();
  util_mgr::instance().set_text(
      txt_value_.get(), str_value_preview(data()->stat_overview_type(), data()->hero_info().get(), step ? &*step : nullptr),
      "");
  return true;
}

std::string item::str_title(type_t in_type) {
  const stat s = stat_of(in_type);
  return s == stat::NONE ? "" : ns_unit::stat_mgr::instance().str_name(s);
}

std::string item::str_value(type_t in_type, const ns_unit::hero::hero_info* in_hero_info) {
  const ns_unit::unit_stat* values = in_hero_info ? in_hero_info->stat() : nullptr;
  const stat s = stat_of(in_type);
  if (!values || s == stat::NONE) return "";
  const ns_unit::stat_mgr& stats = ns_unit::stat_mgr::instance();
  // The number is followed directly by the lowercased unit: 1.25 with a unit text of "SEC" reads
  // "1.25sec".
  if (in_type == type_t::STAT_ATTACK_SPEED) {
    return str_float(values->get_stat_value_for_viewing(s)) + lower(lang_mgr::instance().get_text("TIME_SEC_BRIEF"));
  }
  if (in_type == type_t::STAT_CRITICAL_RATIO) {
    // The damage of a critical hit, not the ratio.
    const auto attack = values->get_stat_value_infinity(stat::ATTACK);
    if (!attack) return "";
    lib_infinity_number::infinity_number damage(*attack);
    // The ratio is the extra part of the damage, hence the added 1: an attack of 1000 with a ratio
    // of 0.5 shows 1000 * 1.5 = 1500.
    damage.multiply(values->get_stat_value_for_viewing(stat::CRITICAL_RATIO) + 1.0f, true);
    return damage.ToString();
  }
  // These stats are read as infinity_number and printed by its own ToString, without passing
  // through the float used for the other stats.
  if (ns_unit::stat_mgr::is_infinity(s)) {
    const auto value = values->get_stat_value_infinity(s);
    return value ? value->ToString() : "";
  }
  return stats.str_stat(s, values->get_stat_value_for_viewing(s), false);
}

std::string item::str_value_preview(type_t in_type, ns_unit::hero::hero_info* in_hero_info,
                                    const ns_unit::hero::hero_growth_set_data* in_growth_set_data) {
  if (!in_hero_info || !in_growth_set_data || in_growth_set_data->use_value() <= 0) {
    return str_value(in_type, in_hero_info);
  }
  auto entry = ns_unit::hero::hero_growth_info_mgr_my::instance().add_item(in_growth_set_data->index(), false);
  if (!entry) return str_value(in_type, in_hero_info);
  const std::int64_t previous = entry->lv();
  // With a level of 10 and 5 pending points, the entry stands at 15 while the text is made and
  // returns to 10 below.
  entry->set_lv(previous + in_growth_set_data->use_value());
  refresh_hero(*in_hero_info);
  std::string text = str_value(in_type, in_hero_info);
  // An empty text stays empty rather than becoming colour markup around nothing.
  if (!text.empty()) text = util_mgr::instance().str_color(text, COLOR_PREVIEW);
  // The level goes back before the second refresh_hero; in the other order the hero would keep the
  // preview stats. A previous level below 1 is put back as 0.
  entry->set_lv(previous < 1 ? 0 : previous);
  refresh_hero(*in_hero_info);
  return text;
}

}  // namespace ns_hero::manage::overview::stat
