#include "engine/nrbf/byte_writer.h"

namespace engine::nrbf {

std::vector<std::uint8_t> byte_writer::run(emit_fn in_emit, const void* in_root, std::size_t in_arg) {
  const std::int32_t root_id = next_id();
  previous_ = (++fresh_ << 1) | 1;
  u8(static_cast<std::uint8_t>(record_type::header));
  i32(root_id);
  i32(-1);
  i32(1);
  i32(0);
  queue_.push_back(pending{in_emit, in_root, in_arg, root_id});
  while (!queue_.empty()) {
    const pending p = queue_.front();
    queue_.pop_front();
    p.emit(*this, p.object, p.arg, p.id);
  }
  u8(static_cast<std::uint8_t>(record_type::message_end));
  return std::move(out_);
}

void byte_writer::lps(std::string_view s) {
  std::size_t n = s.size();
  do {
    std::uint8_t b = static_cast<std::uint8_t>(n & 0x7F);
    n >>= 7;
    if (n != 0) b |= 0x80;
    u8(b);
  } while (n != 0);
  raw(s.data(), s.size());
}

void byte_writer::primitive_int(primitive_type t, std::int64_t v) {
  switch (t) {
    case primitive_type::boolean:
    case primitive_type::byte:
    case primitive_type::sbyte:
      u8(static_cast<std::uint8_t>(v));
      break;
    case primitive_type::int16:
    case primitive_type::uint16: {
      std::uint16_t s = static_cast<std::uint16_t>(v);
      u8(static_cast<std::uint8_t>(s));
      u8(static_cast<std::uint8_t>(s >> 8));
      break;
    }
    case primitive_type::int32:
    case primitive_type::uint32:
      i32(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
      break;
    default:
      u64(static_cast<std::uint64_t>(v));
      break;
  }
}

void byte_writer::primitive_float(primitive_type t, double v) {
  if (t == primitive_type::single) {
    float f = static_cast<float>(v);
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    i32(static_cast<std::int32_t>(bits));
  } else {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    u64(bits);
  }
}

byte_writer::shape_entry& byte_writer::add_shape(shape_key in_key, class_info in_info) {
  shape_entry e;
  // Metadata is reused only by an object of the same class with the same members.
  e.meta_key = in_info.name + '\n' + in_info.library;
  for (std::size_t i = 0; i < in_info.member_names.size(); ++i) {
    e.meta_key += '\n';
    e.meta_key += in_info.member_names[i];
    e.meta_key += static_cast<char>(in_info.member_types[i].type);
    e.meta_key += in_info.member_types[i].class_name;
  }
  e.info = std::move(in_info);
  return shapes_.emplace(in_key, std::move(e)).first->second;
}

std::int32_t byte_writer::library_id(const std::string& in_name) {
  for (const auto& [name, id] : libraries_) {
    if (name == in_name) return id;
  }
  const std::int32_t id = next_id();
  previous_ = 0;
  libraries_.emplace_back(in_name, id);
  u8(static_cast<std::uint8_t>(record_type::binary_library));
  i32(id);
  lps(in_name);
  return id;
}

void byte_writer::type_info(const member_type& t) {
  switch (t.type) {
    case binary_type::primitive:
    case binary_type::primitive_array:
      u8(static_cast<std::uint8_t>(t.primitive));
      break;
    case binary_type::system_class:
      lps(t.class_name);
      break;
    case binary_type::class_:
      lps(t.class_name);
      i32(library_id(t.library));
      break;
    default:
      break;
  }
}

void byte_writer::object_header(shape_entry& in_shape, std::int32_t in_id) {
  const class_info& c = in_shape.info;
  if (!c.library.empty()) library_id(c.library);
  for (const member_type& t : c.member_types) {
    if (t.type == binary_type::class_) library_id(t.library);
  }
  if (in_shape.meta_id == 0) {
    // A shape made elsewhere in this stream with the same members shares its metadata.
    if (auto it = metadata_.find(in_shape.meta_key); it != metadata_.end()) in_shape.meta_id = it->second;
  }
  if (in_shape.meta_id != 0) {
    u8(static_cast<std::uint8_t>(record_type::class_with_id));
    i32(in_id);
    i32(in_shape.meta_id);
    return;
  }
  in_shape.meta_id = in_id;
  metadata_.emplace(in_shape.meta_key, in_id);
  const bool system = c.library.empty();
  u8(static_cast<std::uint8_t>(system ? record_type::system_class_with_members_and_types
                                      : record_type::class_with_members_and_types));
  i32(in_id);
  lps(c.name);
  i32(static_cast<std::int32_t>(c.member_names.size()));
  for (const std::string& m : c.member_names) lps(m);
  for (const member_type& t : c.member_types) u8(static_cast<std::uint8_t>(t.type));
  for (const member_type& t : c.member_types) type_info(t);
  if (!system) i32(library_id(c.library));
}

void byte_writer::null_run(std::size_t n) {
  if (n == 0) return;
  if (n == 1) {
    u8(static_cast<std::uint8_t>(record_type::object_null));
  } else if (n < 256) {
    u8(static_cast<std::uint8_t>(record_type::object_null_multiple_256));
    u8(static_cast<std::uint8_t>(n));
  } else {
    u8(static_cast<std::uint8_t>(record_type::object_null_multiple));
    i32(static_cast<std::int32_t>(n));
  }
}

bool byte_writer::look_up(identity in_key, std::int32_t& io_id) {
  if (in_key != previous_) {
    const std::int32_t fresh = next_id();
    previous_ = in_key;
    if (io_id == 0) {
      io_id = fresh;
      return true;
    }
  }
  reference(io_id);
  return false;
}

void byte_writer::string(std::string_view in_text) {
  auto [it, added] = strings_.try_emplace(in_text, 0);
  if (look_up(reinterpret_cast<identity>(&it->second), it->second)) {
    u8(static_cast<std::uint8_t>(record_type::binary_object_string));
    i32(it->second);
    lps(in_text);
  }
}

void byte_writer::object(const void* in_key, emit_fn in_emit, const void* in_object, std::size_t in_arg) {
  std::int32_t fresh_id = 0;
  std::int32_t* id = &fresh_id;
  identity key;
  if (in_key) {
    id = &objects_.try_emplace(in_key, 0).first->second;
    key = reinterpret_cast<identity>(in_key);
  } else {
    key = (++fresh_ << 1) | 1;  // odd: never an object's address
  }
  if (look_up(key, *id)) {
    queue_.push_back(pending{in_emit, in_object, in_arg, *id});
    reference(*id);
  }
}

void byte_writer::singleton(const std::string& in_name, emit_fn in_emit, const void* in_object, std::size_t in_arg) {
  std::int32_t& id = singletons_.try_emplace(in_name, 0).first->second;
  if (look_up(reinterpret_cast<identity>(&id), id)) {
    queue_.push_back(pending{in_emit, in_object, in_arg, id});
    reference(id);
  }
}

}  // namespace engine::nrbf
