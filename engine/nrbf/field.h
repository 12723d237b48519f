// engine::nrbf::field: how a record class names its saved members (see binding.h). This is all
// a record's own header needs: the codecs that write and read it (binding.h) are included only
// where the record is written and read.
#pragma once

namespace engine::nrbf {

// A vector member travels as List<T> (standard) or as T[] (array).
enum class form { standard, array };

template <class C, class M>
struct field_t {
  const char* name;
  M C::*member;
  form how;
};

template <class C, class M>
constexpr field_t<C, M> field(const char* in_name, M C::*in_member, form in_form = form::standard) {
  return {in_name, in_member, in_form};
}

}  // namespace engine::nrbf
