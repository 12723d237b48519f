// ns_unit::damage_add_data: an attacker's conditional damage bonuses, gathered once per attack:
// on every target, on bosses, on voruns and on each element's targets. Read-only once made.
#pragma once

namespace ns_unit {

class damage_add_data {
 public:
  damage_add_data(float in_all, float in_boss, float in_vorun, float in_water, float in_fire, float in_land,
                  float in_wind, float in_bright, float in_darkness)
      : all_(in_all),
        boss_(in_boss),
        vorun_(in_vorun),
        water_(in_water),
        fire_(in_fire),
        land_(in_land),
        wind_(in_wind),
        bright_(in_bright),
        darkness_(in_darkness) {}

  float damage_add_ratio_all() const { return all_; }
  float damage_add_ratio_boss() const { return boss_; }
  float damage_add_ratio_vorun() const { return vorun_; }
  float damage_add_ratio_property_water() const { return water_; }
  float damage_add_ratio_property_fire() const { return fire_; }
  float damage_add_ratio_property_land() const { return land_; }
  float damage_add_ratio_property_wind() const { return wind_; }
  float damage_add_ratio_property_bright() const { return bright_; }
  float damage_add_ratio_property_darkness() const { return darkness_; }

 private:
  float all_, boss_, vorun_, water_, fire_, land_, wind_, bright_, darkness_;
};

}  // namespace ns_unit
