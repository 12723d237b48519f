// ns_unit::util_skill_target_type: the chooser of the single target of a search for one kind of
// action; the kinds (attack, heal, buff, debuff) all take the first unit of the list they are
// given, or of the record's candidates without one. Owned by util_skill_target.
#pragma once

#include <vector>

namespace ns_unit {

class unit;
class unit_skill_target_data;

class util_skill_target_type {
 public:
  virtual ~util_skill_target_type() = default;

  // Null for no record or an empty list.
  virtual unit* find_target_one(const unit_skill_target_data* in_data, const std::vector<unit*>* in_new_list) const;

 protected:
  util_skill_target_type() = default;
};

}  // namespace ns_unit
