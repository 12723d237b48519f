// ns_input_checker::esc_input_enum: what a back-key stack entry closes. No NONE, no END; every
// type but POPUP (whose sub index is the popup index) is pushed with sub index -1.
#pragma once

namespace ns_input_checker {

class esc_input_enum {
 public:
  enum class type : int {
    POPUP = 0,
    PARTY_DEPLOY = 1,
    SKILL_DEPLOY = 2,
    SOLDIER_MANAGE_OVERVIEW = 3,
    SKILL_BRIEF = 4,
    BERSERKER_BRIEF = 5,
  };
  static constexpr int COUNT = 6;
};

}  // namespace ns_input_checker
