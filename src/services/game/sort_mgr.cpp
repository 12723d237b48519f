/*
 * Turns a sort order into its label by trying three sources in turn: the stat it orders by, the
 * scene it stands for, then a fixed text key. The first source that knows the order wins, so a new
 * stat order needs only a case in get_stat_index, while an order with neither stat nor scene needs
 * one in str_type. Nothing is cached, so labels follow the language loaded at the time of the
 * call.
 */
#include "src/services/game/sort_mgr.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/converter_scene_sort_type_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/stat_name.h"

namespace ns_sort {

using stat = ns_unit::stat_enum::index;
using sort_type = sort_enum::type;

sort_mgr& sort_mgr::instance() {
  static sort_mgr instance_;
  return instance_;
}

stat sort_mgr::get_stat_index(sort_type in_sort_type) const {
  switch (in_sort_type) {
    case sort_type::STAT_ATK:
      return stat::ATTACK;
    case sort_type::STAT_HP:
      return stat::HP;
    case sort_type::STAT_ATK_SPEED:
      return stat::ATTACK_SPEED;
    case sort_type::STAT_MOVE_SPEED:
      return stat::MOVE_SPEED;
    case sort_type::STAT_RESISTANCE_POISON:
      return stat::RESISTANCE_POISON;
    default:
      return stat::NONE;  // the critical sorts too: they order by no single stat
  }
}

std::string sort_mgr::str_type(sort_type in_sort_type) const {
  const stat stat_index = get_stat_index(in_sort_type);
  // STAT_HP, for example, maps to the HP stat and returns here with the text of "HP".
  if (stat_index != stat::NONE) return ns_unit::stat_name(stat_index);

  const auto scene = converter_scene_sort_type_mgr::instance().get_scene_index(in_sort_type);
  if (scene != ns_scene::scene_enum::index::NONE) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    // The scene manager is reached by pointer and may be absent; the label is then empty, with no
    // fall through to the keys below.
    return scenes ? scenes->str_name(scene) : std::string();
  }

  const char* key = nullptr;
  switch (in_sort_type) {
    case sort_type::PARTY:
      key = "SORT_PARTY";
      break;
    case sort_type::DPS:
      key = "SORT_DPS";
      break;
    case sort_type::LV:
      key = "SORT_LV";
      break;
    case sort_type::TYPE:
      key = "SORT_TYPE";
      break;
    case sort_type::GRADE:
      key = "GRADE";
      break;
    case sort_type::STAR:
      key = "STAR";
      break;
    case sort_type::AWAKENING:
      key = "AWAKENING";
      break;
    case sort_type::PROPERTY:
      key = "PROPERTY";
      break;
    case sort_type::HAVE:
      key = "HAVE";
      break;
    case sort_type::CARD:
      key = "CARD";
      break;
    // Named like a stat order but mapped to no stat, so it takes its label from a key.
    case sort_type::STAT_OVERVIEW:
      key = "OVERVIEW";
      break;
    case sort_type::ATTACK:
      key = "PROPERTY_ATK2";
      break;
    case sort_type::DEFENSE:
      key = "PROPERTY_DEF2";
      break;
    default:
      // Returns before the lookup, because key is still null here and must not reach get_text.
      return "";
  }
  return lang_mgr::instance().get_text(key);
}

}  // namespace ns_sort
