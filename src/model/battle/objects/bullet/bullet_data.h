// ns_bullet::bullet_data: one row of the bullet table: the projectile's index, how it moves
// (straight unless CURVE), its shape (a curved bullet that is not a CIRCLE turns along its path),
// its speed offset and the file name of its object template (the index as decimal text).
// Read-only once the table holds it.
#pragma once

#include <string>

#include "src/model/battle/objects/bullet/bullet_enum.h"
#include "src/model/battle/objects/bullet/json_data.h"

namespace ns_bullet {

class bullet_data {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_data";

  bullet_data() = default;
  explicit bullet_data(const json_data& in_data) { load(&in_data); }

  // Fills the row from a record; false for none.
  bool load(const json_data* in_data) {
    if (!in_data) return false;
    index_ = static_cast<bullet_enum::index>(in_data->i);
    move_type_ = static_cast<bullet_enum::move_type>(in_data->m_t);
    shape_ = static_cast<bullet_enum::shape>(in_data->s);
    speed_offset_ = in_data->s_o;
    filename_ = std::to_string(in_data->i);
    return true;
  }

  bullet_enum::index index() const { return index_; }
  bullet_enum::move_type move_type() const { return move_type_; }
  bullet_enum::shape shape() const { return shape_; }
  float speed_offset() const { return speed_offset_; }
  const std::string& filename() const { return filename_; }

 private:
  bullet_enum::index index_ = bullet_enum::index::NONE;
  bullet_enum::move_type move_type_ = bullet_enum::move_type::LINEAR;
  bullet_enum::shape shape_ = bullet_enum::shape::ETC;
  float speed_offset_ = 0.0f;
  std::string filename_;
};

}  // namespace ns_bullet
