#include "src/model/battle/unit/hero/util_exp.h"

namespace ns_unit::hero {

namespace {

// One level of the curve: its number, where it starts and where the next one starts.
struct level_span {
  int lv = 1;
  std::int64_t start = 0;
  std::int64_t next = util_exp::EXP_BASE;
};

// Walks the curve while in_more says so; stops where the next start would leave the 64-bit range.
template <class More>
level_span walk(More in_more) {
  level_span at;
  std::int64_t span = util_exp::EXP_BASE;
  std::int64_t step = util_exp::EXP_INC;
  while (in_more(at)) {
    std::int64_t next_step = step + (at.lv % 10 == 0 ? util_exp::EXP_INC2 : 0);
    std::int64_t next_span = 0;
    std::int64_t next_next = 0;
    if (__builtin_add_overflow(span, next_step, &next_span) || __builtin_add_overflow(at.next, next_span, &next_next)) {
      break;
    }
    step = next_step;
    span = next_span;
    at.start = at.next;
    at.next = next_next;
    ++at.lv;
  }
  return at;
}

}  // namespace

int util_exp::get_lv(std::int64_t in_exp) {
  return walk([in_exp](const level_span& at) { return in_exp >= at.next; }).lv;
}

std::int64_t util_exp::get_next_exp(int in_lv) {
  if (in_lv <= 0) return -1;
  return walk([in_lv](const level_span& at) { return at.lv < in_lv; }).next;
}

std::int64_t util_exp::get_next_exp_from_current_lv(int in_lv) {
  if (in_lv <= 0) return -1;
  const level_span at = walk([in_lv](const level_span& s) { return s.lv < in_lv; });
  return at.next - at.start;
}

std::shared_ptr<unit_level_data> util_exp::make_level_data(std::int64_t in_exp) {
  const level_span at = walk([in_exp](const level_span& s) { return in_exp >= s.next; });
  return std::make_shared<unit_level_data>(at.lv, at.next, at.start, in_exp);
}

std::shared_ptr<unit_level_data> util_exp::make_level_data_using_lv(int in_lv) {
  if (in_lv <= 0) return nullptr;
  const level_span at = walk([in_lv](const level_span& s) { return s.lv < in_lv; });
  return std::make_shared<unit_level_data>(at.lv, at.next, at.start, at.start);
}

}  // namespace ns_unit::hero
