// ns_unit::stat_summoner_data: the share of a summoner's attack, defence, skill attack, skill
// defence and hit points that a summoned unit takes. A plain value.
#pragma once

namespace ns_unit {

class stat_summoner_data {
 public:
  stat_summoner_data(float in_attack_ratio, float in_defense_ratio, float in_skill_attack_ratio,
                     float in_skill_defense_ratio, float in_hp_ratio)
      : attack_ratio_(in_attack_ratio),
        defense_ratio_(in_defense_ratio),
        skill_attack_ratio_(in_skill_attack_ratio),
        skill_defense_ratio_(in_skill_defense_ratio),
        hp_ratio_(in_hp_ratio) {}
  // A copy of the source; no source leaves every ratio 0.
  explicit stat_summoner_data(const stat_summoner_data* in_source) {
    if (in_source) *this = *in_source;
  }

  float attack_ratio() const { return attack_ratio_; }
  void set_attack_ratio(float in_value) { attack_ratio_ = in_value; }
  float defense_ratio() const { return defense_ratio_; }
  void set_defense_ratio(float in_value) { defense_ratio_ = in_value; }
  float skill_attack_ratio() const { return skill_attack_ratio_; }
  void set_skill_attack_ratio(float in_value) { skill_attack_ratio_ = in_value; }
  float skill_defense_ratio() const { return skill_defense_ratio_; }
  void set_skill_defense_ratio(float in_value) { skill_defense_ratio_ = in_value; }
  float hp_ratio() const { return hp_ratio_; }
  void set_hp_ratio(float in_value) { hp_ratio_ = in_value; }

 private:
  float attack_ratio_ = 0.0f;
  float defense_ratio_ = 0.0f;
  float skill_attack_ratio_ = 0.0f;
  float skill_defense_ratio_ = 0.0f;
  float hp_ratio_ = 0.0f;
};

}  // namespace ns_unit
