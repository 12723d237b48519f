// ns_awakening_ability::awakening_ability_enum: the option grades E to S of the awakening
// ability slots, their draw weights and colours, and the re-roll's price per rolled slot.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "src/model/player/goods_enum.h"

namespace ns_awakening_ability {

class awakening_ability_enum {
 public:
  enum class grade : int { NONE = -1, E = 0, D = 1, C = 2, B = 3, A = 4, S = 5, END = 6 };

  static constexpr float PROB_E = 0.22f;
  static constexpr float PROB_D = 0.21f;
  static constexpr float PROB_C = 0.35f;
  static constexpr float PROB_B = 0.15f;
  static constexpr float PROB_A = 0.05f;
  static constexpr float PROB_S = 0.02f;

  static constexpr std::string_view GRADE_COLOR_E = "#FFFFFF";
  static constexpr std::string_view GRADE_COLOR_D = "#FFCC00";
  static constexpr std::string_view GRADE_COLOR_C = "#66FFFF";
  static constexpr std::string_view GRADE_COLOR_B = "#9900FF";
  static constexpr std::string_view GRADE_COLOR_A = "#33FF66";
  static constexpr std::string_view GRADE_COLOR_S = "#FF0000";

  static constexpr ns_goods::goods_enum::goods_type COST_TYPE = ns_goods::goods_enum::goods_type::STAR_STONE;
  // STAR_STONE per slot the re-roll rolls again.
  static constexpr int COST = 300;

  static constexpr grade GRADES[] = {grade::E, grade::D, grade::C, grade::B, grade::A, grade::S};
  // The grade's weight; 0 outside E to S.
  static constexpr float prob(grade in_grade) {
    constexpr float probs[] = {PROB_E, PROB_D, PROB_C, PROB_B, PROB_A, PROB_S};
    const int g = static_cast<int>(in_grade);
    return g >= 0 && g < 6 ? probs[g] : 0.0f;
  }
  // The grade's colour; empty outside E to S.
  static constexpr std::string_view color(grade in_grade) {
    constexpr std::string_view colors[] = {GRADE_COLOR_E, GRADE_COLOR_D, GRADE_COLOR_C,
                                           GRADE_COLOR_B, GRADE_COLOR_A, GRADE_COLOR_S};
    const int g = static_cast<int>(in_grade);
    return g >= 0 && g < 6 ? colors[g] : std::string_view();
  }
};

// Grades as keys: equal by value, hashed by value.
struct awakening_ability_grade_comparer {
  bool operator()(awakening_ability_enum::grade in_a, awakening_ability_enum::grade in_b) const { return in_a == in_b; }
  std::size_t operator()(awakening_ability_enum::grade in_g) const {
    return static_cast<std::size_t>(static_cast<int>(in_g));
  }
};

}  // namespace ns_awakening_ability
