#include "engine/nrbf/byte_writer.h"

#include <algorithm>
#include <atomic>

namespace engine::nrbf {

std::size_t next_type_number() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

byte_writer::byte_writer(std::string in_library) : library_(std::move(in_library)), t_(scratch_pool<tables>::take()) {
  if (t_->out.size() < 4096) t_->out.resize(4096);
  out_ = t_->out.data();
  capacity_ = t_->out.size();
}

byte_writer::~byte_writer() { scratch_pool<tables>::give(std::move(t_)); }

void byte_writer::tables::clear() {
  queue.clear();
  objects.clear();
  if (string_slots.size() > 16 * (strings.size() + 4)) {
    string_slots = {};
  } else if (!strings.empty()) {
    std::fill(string_slots.begin(), string_slots.end(), 0);
  }
  strings.clear();
}

std::size_t byte_writer::tables::capacity_bytes() const {
  return out.capacity() + queue.capacity() * sizeof(pending) + objects.capacity_bytes() +
         strings.capacity() * sizeof(interned) + string_slots.capacity() * sizeof(std::uint32_t);
}

std::vector<std::uint8_t> byte_writer::run(emit_fn in_emit, const void* in_root, std::size_t in_arg,
                                           const void* in_key) {
  const std::int32_t root_id = next_id();
  if (in_key) {
    *t_->objects.try_emplace(reinterpret_cast<identity>(in_key)).first = root_id;
    previous_ = reinterpret_cast<identity>(in_key);
  } else {
    previous_ = fresh();
  }
  u8(static_cast<std::uint8_t>(record_type::header));
  i32(root_id);
  i32(-1);
  i32(1);
  i32(0);
  std::vector<pending>& queue = t_->queue;
  queue.push_back(pending{in_emit, in_root, in_arg, root_id});
  while (head_ < queue.size()) {
    const pending p = queue[head_++];
    p.emit(*this, p.object, p.arg, p.id);
  }
  u8(static_cast<std::uint8_t>(record_type::message_end));
  return std::vector<std::uint8_t>(out_, out_ + size_);
}

void byte_writer::grow(std::size_t n) {
  t_->out.resize(std::max(t_->out.size() * 2, size_ + n));
  out_ = t_->out.data();
  capacity_ = t_->out.size();
}

void byte_writer::lps(std::string_view s) {
  std::size_t n = s.size();
  do {
    auto b = static_cast<std::uint8_t>(n & 0x7F);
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
      const auto s = static_cast<std::uint16_t>(v);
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
    const auto f = static_cast<float>(v);
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    i32(static_cast<std::int32_t>(bits));
  } else {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    u64(bits);
  }
}

void byte_writer::primitive_char(std::uint32_t in_unit) {
  const std::uint32_t c = in_unit & 0xFFFF;
  if (c < 0x80) {
    u8(static_cast<std::uint8_t>(c));
  } else if (c < 0x800) {
    u8(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
    u8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
  } else {
    u8(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
    u8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
    u8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
  }
}

std::unique_ptr<byte_writer::shape_entry> byte_writer::make_shape(class_info in_info) {
  auto e = std::make_unique<shape_entry>();
  // Metadata is reused only by an object of the same class with the same members.
  e->meta_key = in_info.name + '\n' + in_info.library;
  for (std::size_t i = 0; i < in_info.member_names.size(); ++i) {
    e->meta_key += '\n';
    e->meta_key += in_info.member_names[i];
    e->meta_key += static_cast<char>(in_info.member_types[i].type);
    e->meta_key += in_info.member_types[i].class_name;
  }
  e->info = std::move(in_info);
  return e;
}

byte_writer::shape_entry& byte_writer::add_shape(std::size_t in_slot, class_info in_info) {
  if (in_slot >= shapes_.size()) shapes_.resize(in_slot + 1);
  shapes_[in_slot] = make_shape(std::move(in_info));
  return *shapes_[in_slot];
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

void byte_writer::first_object_header(shape_entry& in_shape, std::int32_t in_id) {
  const class_info& c = in_shape.info;
  if (!in_shape.libraries_known) {
    if (!c.library.empty()) library_id(c.library);
    for (const member_type& t : c.member_types) {
      if (t.type == binary_type::class_) library_id(t.library);
    }
    in_shape.libraries_known = true;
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
    const std::int32_t fresh_id = next_id();
    previous_ = in_key;
    if (io_id == 0) {
      io_id = fresh_id;
      return true;
    }
  }
  reference(io_id);
  return false;
}

void byte_writer::string_record(std::int32_t in_id, std::string_view in_text) {
  u8(static_cast<std::uint8_t>(record_type::binary_object_string));
  i32(in_id);
  lps(in_text);
}

namespace {

// A quick hash of a (usually short) text, eight bytes at a time.
std::size_t text_hash(std::string_view in_text) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ in_text.size();
  const char* p = in_text.data();
  std::size_t n = in_text.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  std::uint64_t tail = 0;
  for (std::size_t k = 0; k < n; ++k) tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[k])) << (8 * k);
  h ^= tail;
  h ^= h >> 33;  // every input bit reaches the low bits the table uses
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return static_cast<std::size_t>(h ^ (h >> 33));
}

}  // namespace

void byte_writer::string(std::string_view in_text) {
  if (2 * (t_->strings.size() + 1) > t_->string_slots.size()) {
    // Grow the open table (at most half full) and place every string again.
    t_->string_slots.assign(std::max<std::size_t>(64, t_->string_slots.size() * 2), 0);
    const std::size_t mask = t_->string_slots.size() - 1;
    for (std::size_t k = 0; k < t_->strings.size(); ++k) {
      std::size_t i = t_->strings[k].hash & mask;
      while (t_->string_slots[i] != 0) i = (i + 1) & mask;
      t_->string_slots[i] = static_cast<std::uint32_t>(k + 1);
    }
  }
  const std::size_t hash = text_hash(in_text);
  const std::size_t mask = t_->string_slots.size() - 1;
  std::size_t i = hash & mask;
  for (; t_->string_slots[i] != 0; i = (i + 1) & mask) {
    const std::size_t k = t_->string_slots[i] - 1;
    interned& s = t_->strings[k];
    if (s.hash == hash && s.text == in_text) {
      std::int32_t id = s.id;  // known: a reference (look_up never changes a known id)
      look_up(string_bit | k, id);
      return;
    }
  }
  const std::size_t k = t_->strings.size();
  t_->string_slots[i] = static_cast<std::uint32_t>(k + 1);
  std::int32_t id = 0;
  look_up(string_bit | k, id);
  t_->strings.push_back(interned{in_text, hash, id});
  string_record(id, in_text);
}

void byte_writer::string(const void* in_key, std::string_view in_text) {
  std::int32_t* id = t_->objects.try_emplace(reinterpret_cast<identity>(in_key)).first;
  if (look_up(reinterpret_cast<identity>(in_key), *id)) string_record(*id, in_text);
}

void byte_writer::object(const void* in_key, emit_fn in_emit, const void* in_object, std::size_t in_arg) {
  std::int32_t fresh_id = 0;
  std::int32_t* id = &fresh_id;
  identity key;
  if (in_key) {
    key = reinterpret_cast<identity>(in_key);
    id = t_->objects.try_emplace(key).first;
  } else {
    key = fresh();
  }
  if (look_up(key, *id)) {
    t_->queue.push_back(pending{in_emit, in_object, in_arg, *id});
    reference(*id);
  }
}

void byte_writer::singleton(const std::string& in_name, emit_fn in_emit, const void* in_object, std::size_t in_arg) {
  std::int32_t& id = singletons_.try_emplace(in_name, 0).first->second;
  if (look_up(reinterpret_cast<identity>(&id), id)) {
    t_->queue.push_back(pending{in_emit, in_object, in_arg, id});
    reference(id);
  }
}

}  // namespace engine::nrbf
