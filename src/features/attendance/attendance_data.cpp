#include "src/features/attendance/attendance_data.h"

#include "src/features/attendance/attendance_enum.h"

namespace ns_attendance {

void attendance_data::load(const json_data& in_data) {
  day_ = in_data.d;
  reward_data_ = ns_reward::reward_data(static_cast<ns_reward::reward_enum::type>(in_data.r_t), in_data.r_i, in_data.r_v);
  pic_index_ = in_data.p_i;
}

bool attendance_data::check_exception() const {
  return day_ < 1 || day_ > attendance_enum::MAX_DAY || !reward_data_.is_valid();
}

}  // namespace ns_attendance
