/*
 * Forwards the row's ability index to the ability manager, keeping that include out of the header.
 */
#include "src/model/battle/objects/skill/skill_passive_data.h"

#include "src/model/battle/rules/ability/ability_mgr.h"

namespace ns_skill {

bool skill_passive_data::is_prob_independent() const {
  return ns_ability::ability_mgr::instance().is_prob_independant(ability_index_);
}

}  // namespace ns_skill
