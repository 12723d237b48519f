/*
 * Fills a table from effect type to a shared record of file name, anchor and show position, and
 * answers lookups from it. The constructor creates the table and then runs init, so the rows are
 * in place before a caller can ask for one.
 */
#include "src/model/battle/objects/effect/util_effect_info.h"

#include <utility>

namespace ns_effect {

void util_effect_info::init() {
  using t = effect_enum::type;
  using a = ANCHOR_PRESET;
  // The anchor comes first and the show position second. Both have the same type, so swapping them
  // still compiles.
  init_item(t::SKILL_SYMBOL, "skill_symbol", a::CENTER_BOTTOM, a::CENTER_TOP);
  init_item(t::SKILL_SYMBOL_MONSTER, "skill_symbol_monster", a::CENTER_BOTTOM, a::CENTER_TOP);
  init_item(t::BOMB1, "bomb1", a::CENTER_MIDDLE, a::CENTER_MIDDLE);
  init_item(t::BOMB2, "bomb2", a::CENTER_MIDDLE, a::CENTER_MIDDLE);
  init_item(t::PINK_FLARE, "pink_flare", a::CENTER_MIDDLE, a::CENTER_MIDDLE);
  init_item(t::HEAL_PRING, "heal_pring", a::CENTER_MIDDLE, a::CENTER_TOP);
  init_item(t::THUNDER, "thunder", a::CENTER_MIDDLE, a::CENTER_BOTTOM);
  init_item(t::THUNDER_BLACK, "thunder_black", a::CENTER_MIDDLE, a::CENTER_BOTTOM);
  init_item(t::THUNDER_RED, "thunder_red", a::CENTER_MIDDLE, a::CENTER_BOTTOM);
  // Differs from the thunder rows above in its anchor, which is the bottom and not the middle; the
  // show position is the same.
  init_item(t::LIGHTNING, "lightning", a::CENTER_BOTTOM, a::CENTER_BOTTOM);
  init_item(t::CRITICAL, "critical", a::CENTER_MIDDLE, a::CENTER_TOP);
  init_item(t::MISS, "miss", a::CENTER_BOTTOM, a::CENTER_TOP);
  init_item(t::HEAL_MIU, "heal_miu", a::CENTER_MIDDLE, a::CENTER_TOP);
  init_item(t::ATTACK_SWORD, "attack_sword", a::CENTER_MIDDLE, a::CENTER_MIDDLE);
  init_item(t::IRONBALL, "ironball", a::CENTER_MIDDLE, a::CENTER_MIDDLE);
  init_item(t::BUBBLE_MSG, "bubble_msg", a::CENTER_MIDDLE, a::CENTER_TOP);
  init_item(t::TALK_ICON, "talk_icon", a::CENTER_MIDDLE, a::CENTER_TOP);
}

bool util_effect_info::init_item(effect_enum::type in_type, std::string in_filename, ANCHOR_PRESET in_anchor,
                                 ANCHOR_PRESET in_show_pos) {
  // The checks come before the record is built, so a refused row leaves the table as it was.
  if (in_show_pos == ANCHOR_PRESET::NONE || in_anchor == ANCHOR_PRESET::NONE || !items_ || in_filename.empty()) {
    return false;
  }
  // The file name is moved into the record, so in_filename must not be read after this.
  return items_->add(in_type, std::make_shared<effect_info>(in_type, std::move(in_filename), in_anchor, in_show_pos));
}

std::shared_ptr<effect_info> util_effect_info::get_item(effect_enum::type in_type) const {
  if (in_type == effect_enum::type::NONE || !items_) return nullptr;
  return items_->get_item(in_type);
}

}  // namespace ns_effect
