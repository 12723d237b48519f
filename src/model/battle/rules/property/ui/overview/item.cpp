/*
 * Fills one overview row from its item_data. refresh passes the stored attack result to the
 * attacker's side and the mirrored result to the defender's side, then writes the bonus line. The
 * three setters check for data themselves, so a call to one of them on a row without data changes
 * nothing.
 */
#include "src/model/battle/rules/property/ui/overview/item.h"

#include "src/model/battle/rules/property/property_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_property::overview {

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, property_attack_.get(), "property_attack");
  u.check_null(TAG, property_defense_.get(), "property_defense");
  u.check_null(TAG, txt_buff_.get(), "txt_buff");
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  set_attack(data()->attack_result());
  // What is STRONG for the attacker is WEAK for the defender, so one stored result colours both
  // sides in opposite ways.
  set_defense(get_mirror(data()->attack_result()));
  set_buff();
  return true;
}

void item::set_attack(property_enum::result in_result) {
  if (property_item* side = property_attack_.get(); side && data()) side->set_info(data()->property_attack(), in_result);
}

void item::set_defense(property_enum::result in_result) {
  if (property_item* side = property_defense_.get(); side && data()) {
    side->set_info(data()->property_defense(), in_result);
  }
}

void item::set_buff() {
  if (!data()) return;
  util_mgr::instance().set_text(txt_buff_.get(), str_buff(data()->property_attack(), data()->property_defense()), "");
}

property_enum::result item::get_mirror(property_enum::result in_result) {
  switch (in_result) {
    case property_enum::result::STRONG:
      return property_enum::result::WEAK;
    case property_enum::result::WEAK:
      return property_enum::result::STRONG;
    case property_enum::result::DRAW:
      // DRAW is its own mirror and leaves through the return below the switch.
      break;
  }
  return property_enum::result::DRAW;
}

// Works out the result again from the two elements instead of taking the stored one, so it can be
// called without a row.
std::string item::str_buff(property_enum::index in_attack, property_enum::index in_defense) {
  const util_mgr& u = util_mgr::instance();
  const property_mgr& properties = property_mgr::instance();
  std::string bonus;
  switch (properties.get_result(in_attack, in_defense)) {
    case property_enum::result::STRONG:
      // The plus sign is added by hand because a positive ratio is formatted without one: 0.2
      // becomes "20%" and then "+20%". The negative ratio below brings its own minus sign.
      bonus = u.str_color(lang_mgr::fill_placeholder("+{0}", 0, u.str_percent(property_enum::STRONG_BUFF_RATIO, true)),
                          property_item::COLOR_STRONG);
      break;
    case property_enum::result::WEAK:
      bonus = u.str_color(u.str_percent(property_enum::WEAK_BUFF_RATIO, true), property_item::COLOR_WEAK);
      break;
    case property_enum::result::DRAW:
      bonus = u.str_percent(0.0f, true);
      break;
  }
  const std::string title =
      lang_mgr::fill_placeholder(lang_mgr::instance().get_text("STAT_PROPERTY_TITLE"), 0, properties.str_name(in_attack));
  return title + " " + bonus;
}

}  // namespace ns_property::overview
