// state_unique_ability: a plain class with only a constructor.
#pragma once

class state_unique_ability {
 public:
  static constexpr const char* TAG = "state_unique_ability";
  state_unique_ability() = default;
};
