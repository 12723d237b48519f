/*
 * Appends reward and mileage lines to a string the caller owns, so the order of the calls is the
 * order of the lines. The wording comes from reward_mgr for both, which keeps their look the same.
 */
#include "src/features/shop/ui/manage/product_desc.h"

#include "src/features/equipment/equipment_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_shop::manage {

std::string str_reward_line(const ns_reward::reward_data& in_reward) {
  return "- " + ns_reward::reward_mgr::instance().str_reward(&in_reward, true);
}

void add_line(std::string& io_text, const std::string& in_line) {
  if (!io_text.empty()) io_text += "\n";
  io_text += in_line;
}

void add_reward_lines(std::string& io_text, const std::vector<reward_ptr>& in_rewards, bool in_note_armor) {
  for (const reward_ptr& r : in_rewards) {
    // An absent reward is skipped before add_line, so it leaves no blank line.
    if (!r) continue;
    std::string line = str_reward_line(*r);
    if (in_note_armor && is_armor_reward(*r)) {
      line = lang_mgr::fill_placeholders("{0}\n({1})", {line, lang_mgr::instance().get_text("ARMOR_SKIN_ONLY")});
    }
    add_line(io_text, line);
  }
}

void add_mileage_line(std::string& io_text, int in_mileage) {
  if (in_mileage < 1) return;
  // Mileage is wrapped as a goods reward just to get its text from str_reward_line.
  const ns_reward::reward_data mileage(ns_reward::reward_enum::type::GOODS,
                                       static_cast<int>(ns_goods::goods_enum::goods_type::MILEAGE), in_mileage);
  io_text += "\n" + str_reward_line(mileage);
}

bool is_armor_reward(const ns_reward::reward_data& in_reward) {
  // The type is tested first because an index points into the equipment table just for equipment
  // rewards.
  return in_reward.type() == ns_reward::reward_enum::type::EQUIPMENT &&
         ns_equipment::equipment_mgr::instance().is_armor(in_reward.index());
}

}  // namespace ns_shop::manage
