// The description lines of the shop's product rows: "- {reward with its amount}" per reward, the
// mileage a product adds as one more such line, and the lines joined with line breaks. Stateless
// helpers of the shop tabs' rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/model/player/reward_data.h"

namespace ns_shop::manage {

using reward_ptr = std::shared_ptr<ns_reward::reward_data>;

// "- " and the reward's text with its amount ("- " alone when that text is empty).
std::string str_reward_line(const ns_reward::reward_data& in_reward);
// in_line after io_text, with a line break between them when io_text is not empty.
void add_line(std::string& io_text, const std::string& in_line);
// One line per present reward, in list order; with in_note_armor an armour's line is followed by
// the look-only note on the next line.
void add_reward_lines(std::string& io_text, const std::vector<reward_ptr>& in_rewards, bool in_note_armor = false);
// For a mileage of 1 or more, a line break and "- " with the mileage goods' text of that amount
// (the break also when io_text is empty); nothing otherwise.
void add_mileage_line(std::string& io_text, int in_mileage);
// The reward is an armour of the equipment table.
bool is_armor_reward(const ns_reward::reward_data& in_reward);

}  // namespace ns_shop::manage
