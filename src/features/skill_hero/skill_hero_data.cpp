/*
 * Turns a raw table record into the typed row the game uses. Flags and enum numbers are converted
 * in the initializer list, the general skill's numbers go into a shared stat object, and the hero
 * level and costs, which the record lacks, come from TREE_PLACES by tree order.
 */
#include "src/features/skill_hero/skill_hero_data.h"

#include <array>

namespace ns_skill_hero {

namespace {

struct tree_place {
  int hero_lv;
  int cost;
  int cost_add;
};

// By place in the tree: the deeper a skill, the later and dearer it is.
constexpr std::array<tree_place, 7> TREE_PLACES = {{
    {1, 200, 50},
    {20, 400, 100},
    {50, 600, 150},
    {100, 850, 200},
    {150, 1150, 250},
    {200, 1500, 300},
    {250, 2000, 350},
}};

}  // namespace

skill_hero_data::skill_hero_data(const json_data& in_data)
    : index(static_cast<skill_hero_enum::index>(in_data.i)),
      tree_index(static_cast<skill_hero_enum::tree_index>(in_data.t)),
      tree_order(in_data.o),
      buy_enable(in_data.b_e == 1),
      skill_stat_data(std::make_shared<ns_skill::skill_stat_data>(
          static_cast<ns_skill::skill_enum::index>(in_data.sk_i), in_data.sk_r, in_data.sk_p, in_data.sk_c,
          in_data.sk_d, in_data.sk_ra2, static_cast<ns_skill::skill_enum::target_type>(in_data.sk_t_t))),
      skill_index(static_cast<ns_skill::skill_enum::index>(in_data.sk_i)),
      levelup_type(static_cast<ns_ability::ability_enum::levelup_type>(in_data.l_t)),
      levelup_value(in_data.l_v),
      max_lv(in_data.m_l),
      mp(in_data.mp),
      berserker_index(static_cast<ns_berserker::berserker_enum::index>(in_data.b_i)) {
  // Order 2, for example, gives hero level 50, cost 600 and cost_add 150. An order outside 0 to 6
  // leaves the three members at their defaults.
  if (tree_order >= 0 && tree_order < static_cast<int>(TREE_PLACES.size())) {
    const tree_place& place = TREE_PLACES[static_cast<std::size_t>(tree_order)];
    hero_lv = place.hero_lv;
    cost = place.cost;
    cost_add = place.cost_add;
  }
}

}  // namespace ns_skill_hero
