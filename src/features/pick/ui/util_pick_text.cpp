/*
 * Builds the key and count texts of the gacha views from the live pick and key managers, keeping
 * no state of its own. held_keys decides whether a kind is paid with keys, and str_free_use relies
 * on its -1 to tell a kind without keys from a key kind whose stock is empty.
 */
#include "src/features/pick/ui/util_pick_text.h"

#include "src/features/pick/converter_pick_index_key_mgr.h"
#include "src/features/pick/pick_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_pick {

std::int64_t held_keys(pick_enum::index in_kind) {
  const auto key = converter_pick_index_key_mgr::instance().get_pick_key_index(in_kind);
  if (key == ns_pick_key::pick_key_enum::index::NONE) return -1;
  return ns_pick_key::pick_key_info_mgr::instance().get_value(key);
}

std::string str_free_use(pick_enum::index in_kind) {
  const std::int64_t held = held_keys(in_kind);
  if (held < 0) return std::string();
  const std::int64_t use = pick_mgr::instance().get_pick_count(in_kind, pick_enum::count_type::FREE);
  const util_mgr& u = util_mgr::instance();
  // Only a negative use is raised to 0: a use of -1 with 1200 held fills in 0 and 1,200.
  return lang_mgr::fill_placeholders(lang_mgr::instance().get_text("FREE_USE"),
                                     {u.str_num(use < 0 ? 0 : use), u.str_num(held)});
}

std::string str_pick_count(pick_enum::index in_kind, pick_enum::count_type in_count_type) {
  const int count = pick_mgr::instance().get_pick_count(in_kind, in_count_type);
  if (count <= 0) return std::string();
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("PICK_COUNT"), 0, util_mgr::instance().str_num(count));
}

}  // namespace ns_pick
