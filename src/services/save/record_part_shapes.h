// The common shapes of a save kind's part of the brief record (record_part), so that most kinds
// are one line in their registration:
//   static ns_save_data::count_part<my_saved_data> part(kind::MINE, &brief::set_my_count, &brief::my_count,
//                                                       [] { return my_store::instance().count(); });
//   io_registrar.record_part(part);
// figure_part: one figure, read from the kind's record, with its live counterpart; the progress
// test holds when the live figure is below the server's (and, where given, no more than a new
// player's). count_part: the number of the record's entries. lv_sum_part: the sum of the levels
// of a level roster, held at the 64-bit limits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "src/framework/core/serializer.h"
#include "src/services/save/record_part.h"

namespace ns_save_data {

namespace record_shapes {

// a + b, held at the 64-bit limits.
inline std::int64_t add_held(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return sum;
}

inline std::int32_t clamp32(std::int64_t in_value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(in_value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The number of entries of a record that is one keyed table.
template <class Record>
std::int32_t entries(const Record& in_record) {
  return in_record.count();
}

// The sum of the levels of a level roster's record.
template <class Record>
std::int64_t level_sum(const Record& in_record) {
  std::int64_t sum = 0;
  for (const auto key : in_record.items.index_list()) {
    if (const auto item = in_record.get_item(key)) sum = add_held(sum, item->lv);
  }
  return sum;
}

// Reads the kind's record and hands it to in_fill; false when it does not read.
template <class Record, class Fill>
bool read_record(record_part::bytes in_bytes, Fill in_fill) {
  std::shared_ptr<Record> record = serializer::Deserialize<Record>(in_bytes);
  if (!record) return false;
  in_fill(*record);
  return true;
}

}  // namespace record_shapes

template <class Record, class T>
class figure_part : public record_part {
 public:
  using setter = void (brief::*)(T);
  using getter = T (brief::*)() const;
  using of_record = T (*)(const Record&);
  using live = T (*)();

  // in_behind_at_most: the progress test holds only while the live figure is at most this.
  figure_part(save_data_enum::type in_kind, setter in_set, getter in_get, of_record in_of_record, live in_live,
              T in_behind_at_most = std::numeric_limits<T>::max())
      : kind_(in_kind),
        set_(in_set),
        get_(in_get),
        of_record_(in_of_record),
        live_(in_live),
        behind_at_most_(in_behind_at_most) {}

  save_data_enum::type kind() const override { return kind_; }
  bool read(bytes in_bytes, brief& out) const override {
    std::shared_ptr<Record> record = serializer::Deserialize<Record>(in_bytes);
    if (!record) return false;
    (out.*set_)(of_record_(*record));
    return true;
  }
  void read_live(brief& out) const override { (out.*set_)(live_()); }
  bool is_behind(const brief& in_server) const override {
    const T local = live_();
    if (local > behind_at_most_) return false;
    return local < (in_server.*get_)();
  }

 private:
  save_data_enum::type kind_;
  setter set_;
  getter get_;
  of_record of_record_;
  live live_;
  T behind_at_most_;
};

template <class Record>
class count_part final : public figure_part<Record, std::int32_t> {
  using base = figure_part<Record, std::int32_t>;

 public:
  count_part(save_data_enum::type in_kind, typename base::setter in_set, typename base::getter in_get,
             typename base::live in_live)
      : base(in_kind, in_set, in_get, &record_shapes::entries<Record>, in_live) {}
};

template <class Record>
class lv_sum_part final : public figure_part<Record, std::int64_t> {
  using base = figure_part<Record, std::int64_t>;

 public:
  lv_sum_part(save_data_enum::type in_kind, typename base::setter in_set, typename base::getter in_get,
              typename base::live in_live, std::int64_t in_behind_at_most)
      : base(in_kind, in_set, in_get, &record_shapes::level_sum<Record>, in_live, in_behind_at_most) {}
};

}  // namespace ns_save_data
