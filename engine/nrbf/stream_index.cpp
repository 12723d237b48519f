/*
 * Checks a whole MS-NRBF stream in one forward pass and leaves an index of it: records, class
 * shapes, and cells that hold offsets or record numbers instead of values. build() takes pooled
 * tables and runs stream_parser, whose run() reads top-level records while fill() works through
 * nested ones on an explicit stack; resolve() settles references to later records at the end. A
 * broken rule throws parse_error, which build() turns into a message and an empty index. integer()
 * and floating() then decode at offsets the parser has checked, straight from the caller's bytes,
 * which must stay in place meanwhile.
 */
#include "engine/nrbf/stream_index.h"

#include <algorithm>
#include <new>
#include <unordered_map>

#include "engine/nrbf/flat_table.h"

namespace engine::nrbf {

namespace {

// Carries the message from fail() up to build(), which catches it; unwinding through the parser
// also gives its tables back.
struct parse_error {
  std::string what;
};

[[noreturn]] void fail(std::string in_what) { throw parse_error{std::move(in_what)}; }

// A length-prefixed string's length (7 bits a byte, at most five bytes): its bytes follow at
// io_at. False for a malformed or cut prefix.
bool string_length(std::span<const std::uint8_t> in_bytes, std::size_t& io_at, std::uint32_t& out_length) {
  // Seven bits arrive per byte, lowest first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
  std::uint32_t n = 0;
  for (int shift = 0;; shift += 7) {
    if (io_at >= in_bytes.size()) return false;
    const std::uint8_t b = in_bytes[io_at++];
    // The fifth byte can add only bits 28 to 31. Refusing its upper half keeps the length within
    // 32 bits, and since the continuation bit lies in that half, the loop ends here at the latest.
    if (shift == 28 && (b & 0xF0) != 0) return false;
    n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
  }
  out_length = n;
  return true;
}

// A char: one UTF-16 unit in the basic plane as its UTF-8 bytes. Answers the bytes it takes,
// 0 for a malformed or cut one.
std::size_t char_unit(std::span<const std::uint8_t> in_bytes, std::size_t in_at, std::uint32_t& out_unit) {
  if (in_at >= in_bytes.size()) return 0;
  const std::uint8_t b = in_bytes[in_at];
  // Example: E2 82 AC starts with c = 2 and more = 2; the two following bytes make it 0x82 and
  // then 0x20AC, and the answer is 3.
  std::uint32_t c = b;
  std::size_t more = 0;
  if (b >= 0xF0) {
    return 0;  // outside the basic plane
  } else if (b >= 0xE0) {
    c = b & 0x0F;
    more = 2;
  } else if (b >= 0xC0) {
    c = b & 0x1F;
    more = 1;
  } else if (b >= 0x80) {
    // A continuation byte cannot start a character.
    return 0;
  }
  if (in_bytes.size() - in_at - 1 < more) return 0;
  for (std::size_t k = 1; k <= more; ++k) {
    const std::uint8_t n = in_bytes[in_at + k];
    if ((n & 0xC0) != 0x80) return 0;
    c = (c << 6) | (n & 0x3F);
  }
  out_unit = c;
  return more + 1;
}

using cell = stream_index::cell;

}  // namespace

// The parser's own working tables, kept between streams like the index's.
struct parser_tables {
  // A record whose slots are being filled.
  struct frame {
    std::uint32_t record = 0;
    std::uint32_t total = 0;  // slots to fill
    std::uint32_t filled = 0;
    std::uint32_t first = 0;                        // direct: the record's first cell; else its first cell in pending
    // This pointer and sizes lead into a shape's own vectors. Shapes are held by unique_ptr and
    // their vectors do not change once stored, so both stay valid while more shapes are added.
    const primitive_type* members = nullptr;        // objects: the primitive of each member (none: not one)
    const std::uint8_t* sizes = nullptr;            // objects: the bytes of each fixed-size primitive member
    primitive_type element = primitive_type::none;  // arrays: the element primitive, or none
    bool is_array = false;
    bool direct = true;  // its cells were made when it began (their bytes were there)
  };

  std::vector<frame> stack;   // the records around the innermost one
  std::vector<cell> pending;  // cells of arrays larger than the bytes left when they began
  // Ids of references met before their record; a reference cell's payload is its position here.
  std::vector<std::int32_t> ref_ids;
  std::vector<std::uint32_t> forward;  // cells of references to records not read yet
  // Record ids: a standard writer's ids are small and dense (positive for objects, negative for
  // inline values), so they index a table each (1 + the record, 0: none); any other id goes to
  // the hash table.
  std::vector<std::uint32_t> positive_ids;
  std::vector<std::uint32_t> negative_ids;
  flat_table other_ids;
  std::unordered_map<std::int32_t, std::string> libraries;

  // The vectors keep their memory. The id tables go back to size zero, so a later resize fills
  // them with zeros and no id of the last stream can seem taken.
  void clear() {
    stack.clear();
    pending.clear();
    ref_ids.clear();
    forward.clear();
    positive_ids.clear();
    negative_ids.clear();
    other_ids.clear();
    libraries.clear();
  }
  // What the pool weighs against its cap of 64 MiB before keeping the tables.
  std::size_t capacity_bytes() const {
    return stack.capacity() * sizeof(frame) + pending.capacity() * sizeof(cell) +
           (ref_ids.capacity() + forward.capacity()) * sizeof(std::int32_t) +
           (positive_ids.capacity() + negative_ids.capacity()) * sizeof(std::uint32_t) + other_ids.capacity_bytes();
  }
};

// The first pass itself: one walk over the records. The record whose slots are being filled is
// held apart; the records around it wait on an explicit stack, so the payload's depth is never
// the parser's own.
class stream_parser {
 public:
  // out must already hold its tables, since t_ refers to them; build() sets them first. The slot
  // limit grows with the input up to in_limits.max_slots: 1000 bytes at 2 slots per byte would
  // allow 1024 + 2000 = 3024.
  stream_parser(std::span<const std::uint8_t> in_bytes, const read_limits& in_limits, stream_index& out)
      : data_(in_bytes),
        max_slots_(std::min(in_limits.max_slots, 1024 + in_bytes.size() * in_limits.slots_per_byte)),
        out_(out),
        t_(*out.t_),
        p_(scratch_pool<parser_tables>::take()) {}
  // Runs also when run() throws, so a refused stream still gives the tables back to the pool.
  ~stream_parser() { scratch_pool<parser_tables>::give(std::move(p_)); }
  stream_parser(const stream_parser&) = delete;
  stream_parser& operator=(const stream_parser&) = delete;

  void run() {
    // Cells hold offsets as their payload, so every offset in the stream must fit one; the casts
    // of pos_ to 32 bits rely on this as well.
    if (data_.size() > cell::max_payload) fail("stream too large");
    // i32() reads through out_, so the index must have the bytes before the first i32() below.
    out_.bytes_ = data_;
    if (u8() != static_cast<std::uint8_t>(record_type::header)) fail("stream does not start with a header record");
    // Kept until the end, when resolve() looks it up: the root's record has not been read yet.
    const std::int32_t root_id = i32();
    i32();  // header id
    const std::int32_t major = i32();
    const std::int32_t minor = i32();
    if (major != 1 || minor != 0) fail("unsupported format version");

    for (;;) {
      const std::uint8_t tag = u8();
      if (tag == static_cast<std::uint8_t>(record_type::message_end)) break;
      if (tag == static_cast<std::uint8_t>(record_type::binary_library)) {
        library();
        continue;
      }
      std::uint32_t index = 0;
      frame f;
      const int begun = object_record(tag, index, f);
      if (begun < 0) fail("unexpected record " + std::to_string(tag) + " at top level");
      if (begun > 0) fill(f);
    }
    if (pos_ != data_.size()) fail("bytes after the end of the stream");
    resolve(root_id);
  }

 private:
  using frame = parser_tables::frame;

  // --- primitive reads, all bounds-checked ---
  std::size_t left() const { return data_.size() - pos_; }
  // Compares with the bytes left instead of adding n to pos_, so a huge n cannot wrap around. Each
  // advance of pos_ follows a check of this kind, which keeps pos_ at or below the stream's size.
  [[gnu::always_inline]] void need(std::size_t n) const {
    if (left() < n) fail("stream ends inside a record");
  }
  [[gnu::always_inline]] std::uint8_t u8() {
    need(1);
    return data_[pos_++];
  }
  [[gnu::always_inline]] std::int32_t i32() {
    need(4);
    const std::uint32_t v = out_.u32(static_cast<std::uint32_t>(pos_));
    pos_ += 4;
    return static_cast<std::int32_t>(v);
  }
  // Refusing negatives here lets callers cast the count to an unsigned size, where -1 would become
  // a huge number of elements.
  std::int32_t count() {
    const std::int32_t n = i32();
    if (n < 0) fail("negative count");
    return n;
  }
  // Leaves pos_ just past the text and answers its length, so a caller finds the start at pos_ -
  // n, as lps() does.
  std::uint32_t skip_string() {
    std::uint32_t n = 0;
    if (!string_length(data_, pos_, n)) {
      fail(pos_ >= data_.size() ? "stream ends inside a record" : "string length out of range");
    }
    need(n);
    pos_ += n;
    return n;
  }
  std::string lps() {
    const std::uint32_t n = skip_string();
    return std::string(reinterpret_cast<const char*>(data_.data() + pos_ - n), n);
  }

  // fixed_size() answers 0 for a code that cannot be stored, so none (0), null (17), string (18)
  // and numbers the enum lacks, such as 4, are refused.
  primitive_type primitive_code() {
    const auto t = static_cast<primitive_type>(u8());
    if (stream_index::fixed_size(t) == 0) fail("bad primitive type");
    return t;
  }

  // Moves past one value without keeping it; the caller notes pos_ beforehand. A char is decoded
  // in full even so, which is why integer() need not check it again.
  void skip_primitive(primitive_type t) {
    if (t == primitive_type::decimal) {
      skip_string();
    } else if (t == primitive_type::char_) {
      std::uint32_t unit = 0;
      const std::size_t n = char_unit(data_, pos_, unit);
      if (n == 0) fail(pos_ >= data_.size() ? "stream ends inside a record" : "bad char");
      pos_ += n;
    } else {
      const std::size_t n = stream_index::fixed_size(t);
      need(n);
      pos_ += n;
    }
  }

  // --- records ---
  void library() {
    const std::int32_t id = i32();
    std::string name = lps();
    // Library ids are kept apart from object ids, so one number may serve both a library and a
    // record.
    if (!p_->libraries.emplace(id, std::move(name)).second) fail("library id used twice");
  }
  const std::string& library_named(std::int32_t in_id, const char* in_what) {
    auto lib = p_->libraries.find(in_id);
    if (lib == p_->libraries.end()) fail(in_what);
    return lib->second;
  }

  // Called before a record's cells are made, so the limit applies before that memory is spent.
  // slots_ never exceeds max_slots_, so the subtraction cannot wrap.
  [[gnu::always_inline]] void charge(std::size_t n) {
    if (n > max_slots_ - slots_) fail("too many members and elements");
    slots_ += n;
  }

  // The code itself is read by the caller, because class_shape() meets all the codes first. What
  // follows depends on it: one byte for a primitive, a name and a library id for a user class,
  // nothing for a string.
  member_type type_info(binary_type bt) {
    member_type t;
    t.type = bt;
    switch (bt) {
      case binary_type::primitive:
      case binary_type::primitive_array:
        t.primitive = primitive_code();
        break;
      case binary_type::system_class:
        t.class_name = lps();
        break;
      case binary_type::class_:
        t.class_name = lps();
        t.library = library_named(i32(), "class type names an unknown library");
        break;
      case binary_type::string:
      case binary_type::object:
      case binary_type::object_array:
      case binary_type::string_array:
        break;
      default:
        fail("bad binary type");
    }
    return t;
  }

  std::uint32_t class_shape(bool with_types, bool system) {
    auto c = std::make_shared<class_info>();
    c->name = lps();
    const std::int32_t n = count();
    need(static_cast<std::size_t>(n));  // every member name takes at least one byte
    c->member_names.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) c->member_names.push_back(lps());
    // When the record carries no types, every member keeps the default type, object, so its value
    // is read as a record with a tag of its own.
    c->member_types.resize(static_cast<std::size_t>(n));
    if (with_types) {
      need(static_cast<std::size_t>(n));
      // The stream holds all the type codes first and their details afterwards, in the same order:
      // an int32 and a string member are 0, 1 and then 8.
      std::vector<binary_type> kinds;
      kinds.reserve(static_cast<std::size_t>(n));
      for (std::int32_t k = 0; k < n; ++k) kinds.push_back(static_cast<binary_type>(u8()));
      for (std::int32_t k = 0; k < n; ++k)
        c->member_types[static_cast<std::size_t>(k)] = type_info(kinds[static_cast<std::size_t>(k)]);
    }
    if (!system) c->library = library_named(i32(), "class names an unknown library");
    auto s = std::make_unique<stream_index::shape>();
    s->bare_name = strip_qualifiers(c->name);
    s->primitives.reserve(c->member_types.size());
    s->sizes.reserve(c->member_types.size());
    for (const member_type& t : c->member_types) {
      const primitive_type p = t.type == binary_type::primitive ? t.primitive : primitive_type::none;
      // Chars and decimals vary in length and get size 0, as do members that are records; fill()
      // tells the two apart by the primitive code.
      const bool fixed = p != primitive_type::none && p != primitive_type::char_ && p != primitive_type::decimal;
      s->primitives.push_back(p);
      s->sizes.push_back(static_cast<std::uint8_t>(fixed ? stream_index::fixed_size(p) : 0));
    }
    // Also true for a class with no members, which begin_slots() then completes at once with no
    // cells.
    s->all_fixed = std::find(s->sizes.begin(), s->sizes.end(), 0) == s->sizes.end();
    s->info = std::move(c);
    t_.shapes.push_back(std::move(s));
    return static_cast<std::uint32_t>(t_.shapes.size() - 1);
  }

  // The negation is done unsigned, so the lowest id, -2147483648, gives 2147483648 without
  // overflow.
  static std::uint32_t magnitude(std::int32_t in_id) {
    return in_id < 0 ? 0u - static_cast<std::uint32_t>(in_id) : static_cast<std::uint32_t>(in_id);
  }
  // Goes through 32 unsigned bits: -5 becomes 4294967291, apart from every positive id. Only id 0
  // gives key 0, which the table cannot hold and add_record() refuses first.
  static std::uint64_t key(std::int32_t in_id) { return static_cast<std::uint32_t>(in_id); }
  // The table slot of an id (made when absent: second).
  [[gnu::always_inline]] std::pair<std::uint32_t*, bool> id_slot(std::int32_t in_id) {
    // New ids enter the dense tables only while the hash table is empty. Say id 1000 is met at
    // byte 60 and hashed: met again at byte 2000 it would fit the dense table and look new there.
    // So once one id is hashed, further new ids are hashed too.
    const std::uint32_t m = magnitude(in_id);
    std::vector<std::uint32_t>& dense = in_id < 0 ? p_->negative_ids : p_->positive_ids;
    // A dense id is within the bytes read so far (each id a writer spends takes some bytes).
    if (m <= pos_ && p_->other_ids.size() == 0) {
      if (m >= dense.size()) dense.resize(std::max<std::size_t>(m + 1, dense.size() * 2));
      return {&dense[m], dense[m] == 0};
    }
    // Ids entered before the first hashed one still live in the dense table, so it is asked first.
    if (m < dense.size() && dense[m] != 0) return {&dense[m], false};
    auto [slot, made] = p_->other_ids.try_emplace(key(in_id));
    return {reinterpret_cast<std::uint32_t*>(slot), made};
  }
  // The record of an id, or -1.
  [[gnu::always_inline]] std::int64_t record_of(std::int32_t in_id) const {
    // Id 0 answers -1 as well: slot 0 is never filled and the hash table never holds key 0.
    const std::uint32_t m = magnitude(in_id);
    const std::vector<std::uint32_t>& dense = in_id < 0 ? p_->negative_ids : p_->positive_ids;
    if (m < dense.size() && dense[m] != 0) return std::int64_t{dense[m]} - 1;
    const std::int32_t* other = p_->other_ids.find(key(in_id));
    return other ? std::int64_t{static_cast<std::uint32_t>(*other)} - 1 : -1;
  }

  // A new record under an id (refused when the id is 0 or taken); answers its number.
  [[gnu::always_inline]] std::uint32_t add_record(std::int32_t in_id, const stream_index::record& in_record) {
    if (in_id == 0) fail("object id 0");
    // The id is entered before the record's slots are read, so a member that leads back to its own
    // record finds it at once.
    const auto index = static_cast<std::uint32_t>(t_.records.size());
    // The slot is written before another id can be added, since that could move the table it
    // points into.
    auto [slot, made] = id_slot(in_id);
    if (!made) fail("object id used twice");
    *slot = index + 1;
    stream_index::record& r = t_.records.emplace_back(in_record);
    r.value_type = in_id < 0;
    return index;
  }

  // Room for n more cells at the end of the index's cells; answers the first.
  [[gnu::always_inline]] std::uint32_t new_cells(std::size_t n) { return t_.cells.grow_by(n); }

  // The frame of a record that has slots; false when they are all read already (a record of
  // fixed-size primitives only) or there are none.
  [[gnu::always_inline]] bool begin_slots(std::uint32_t in_record, std::size_t in_total,
                                          const stream_index::shape* in_shape, primitive_type in_element, frame& out) {
    stream_index::record& r = t_.records[in_record];
    if (in_shape && in_shape->all_fixed) {
      r.first = new_cells(in_total);
      // Taken after new_cells(), which may move the buffer. Example: an int32 and a boolean member
      // starting at 200 get cells for 200 and 204, and pos_ ends at 205.
      cell* c = t_.cells.data.get() + r.first;
      for (const std::uint8_t size : in_shape->sizes) {
        need(size);
        *c++ = cell(cell::kind::primitive, static_cast<std::uint32_t>(pos_));
        pos_ += size;
      }
      return false;
    }
    // Every member and every element but those of null runs takes a byte at least: the cells of
    // a record whose bytes are there are made now, in place; the others arrive one by one.
    out.direct = in_total <= left();
    if (out.direct) {
      r.first = new_cells(in_total);
    } else if (in_shape) {
      // Null runs are refused in objects, so an object with more members than bytes left must be
      // cut short. An array may still be whole: a run of 1000 nulls takes 5 bytes, and its cells
      // gather in pending.
      fail("stream ends inside a record");
    }
    if (in_total == 0) return false;
    out.record = in_record;
    out.total = static_cast<std::uint32_t>(in_total);
    out.filled = 0;
    out.first = out.direct ? r.first : static_cast<std::uint32_t>(p_->pending.size());
    out.members = in_shape ? in_shape->primitives.data() : nullptr;
    out.sizes = in_shape ? in_shape->sizes.data() : nullptr;
    out.element = in_element;
    out.is_array = in_shape == nullptr;
    return true;
  }

  [[gnu::always_inline]] void put(frame& f, cell c) {
    if (f.direct) {
      // Looked up by index each time, since cells made for inner records may have moved the
      // buffer.
      t_.cells[f.first + f.filled] = c;
    } else {
      p_->pending.push_back(c);
    }
    ++f.filled;
  }

  // A record whose cells have all arrived: those that waited move, in one piece, to the index.
  void finish(const frame& f) {
    if (f.direct) return;
    std::vector<cell>& pending = p_->pending;
    // Inner arrays finish first and cut pending back to their own start, so everything from
    // f.first on belongs to this one. With 3 cells of an outer array waiting, an inner one of 1000
    // moves cells 3 to 1002 and leaves 3 behind.
    const std::size_t n = pending.size() - f.first;
    const std::uint32_t first = new_cells(n);
    std::copy(pending.begin() + f.first, pending.end(), t_.cells.data.get() + first);
    for (std::uint32_t k = 0; k < n; ++k) {
      // Only now do waiting references have a lasting place in the index, so fill() leaves
      // entering them in forward to this loop.
      if (t_.cells[first + k].k() == cell::kind::reference) p_->forward.push_back(first + k);
    }
    t_.records[f.record].first = first;
    pending.resize(f.first);
  }

  const stream_index::shape& shape_at(std::uint32_t in_shape) const { return *t_.shapes[in_shape]; }

  // Reads an object-producing record: -1 for a tag that is none, 1 when out_frame holds its
  // slots to fill, 0 when it is complete already.
  [[gnu::always_inline]] int object_record(std::uint8_t tag, std::uint32_t& out_index, frame& out_frame) {
    stream_index::record r;
    const auto rt = static_cast<record_type>(tag);
    switch (rt) {
      case record_type::class_with_id: {
        const std::int32_t id = i32();
        const std::int64_t meta = record_of(i32());
        // The metadata must come from an object record read earlier. The look-up precedes
        // add_record(), so a record cannot name itself. The shape is taken by number, so a record
        // that borrowed its own shape will do as well.
        if (meta < 0 || t_.records[static_cast<std::size_t>(meta)].k != node::kind::object) {
          fail("class record refers to unknown metadata");
        }
        r.type = t_.records[static_cast<std::size_t>(meta)].type;
        r.count = static_cast<std::uint32_t>(shape_at(r.type).primitives.size());
        charge(r.count);
        out_index = add_record(id, r);
        return begin_slots(out_index, r.count, &shape_at(r.type), primitive_type::none, out_frame) ? 1 : 0;
      }
      case record_type::system_class_with_members:
      case record_type::class_with_members:
      case record_type::system_class_with_members_and_types:
      case record_type::class_with_members_and_types: {
        const std::int32_t id = i32();
        const bool typed =
            rt == record_type::system_class_with_members_and_types || rt == record_type::class_with_members_and_types;
        const bool system =
            rt == record_type::system_class_with_members || rt == record_type::system_class_with_members_and_types;
        r.type = class_shape(typed, system);
        r.count = static_cast<std::uint32_t>(shape_at(r.type).primitives.size());
        charge(r.count);
        out_index = add_record(id, r);
        return begin_slots(out_index, r.count, &shape_at(r.type), primitive_type::none, out_frame) ? 1 : 0;
      }
      case record_type::binary_object_string: {
        const std::int32_t id = i32();
        r.k = node::kind::string;
        r.count = skip_string();
        r.at = static_cast<std::uint32_t>(pos_ - r.count);
        out_index = add_record(id, r);
        return 0;
      }
      case record_type::array_single_primitive: {
        const std::int32_t id = i32();
        const auto n = static_cast<std::size_t>(count());
        r.k = node::kind::primitive_array;
        r.primitive = primitive_code();
        if (r.primitive == primitive_type::null || r.primitive == primitive_type::string) {
          fail("bad primitive array type");
        }
        // For chars and decimals the size is the least an element takes. That bounds the count by
        // the bytes left before cells are made; skip_primitive() then checks each element's real
        // length.
        need(n * stream_index::fixed_size(r.primitive));
        // A byte array is its bytes; other elements are charged as the values they become.
        if (r.primitive != primitive_type::byte) charge(n);
        r.count = static_cast<std::uint32_t>(n);
        r.at = static_cast<std::uint32_t>(pos_);
        const bool varying = r.primitive == primitive_type::char_ || r.primitive == primitive_type::decimal;
        r.first = varying ? new_cells(n) : 0;  // the bytes are there: need() above
        out_index = add_record(id, r);
        if (varying) {
          // Elements of varying size: each gets a cell.
          for (std::size_t k = 0; k < n; ++k) {
            t_.cells[r.first + k] = cell(cell::kind::primitive, static_cast<std::uint32_t>(pos_));
            skip_primitive(r.primitive);
          }
        } else {
          pos_ += n * stream_index::fixed_size(r.primitive);
        }
        return 0;
      }
      case record_type::array_single_object:
      case record_type::array_single_string: {
        const std::int32_t id = i32();
        const auto n = static_cast<std::size_t>(count());
        r.k = node::kind::array;
        member_type element;
        element.type = rt == record_type::array_single_string ? binary_type::string : binary_type::object;
        r.type = add_element_type(std::move(element));
        r.count = static_cast<std::uint32_t>(n);
        charge(n);
        out_index = add_record(id, r);
        return begin_slots(out_index, n, nullptr, primitive_type::none, out_frame) ? 1 : 0;
      }
      case record_type::binary_array: {
        const std::int32_t id = i32();
        const std::uint8_t shape = u8();
        const std::int32_t rank = i32();
        if ((shape != 0 && shape != 1) || rank != 1) fail("only single-dimensional arrays are read");
        const auto n = static_cast<std::size_t>(count());
        r.k = node::kind::array;
        member_type element = type_info(static_cast<binary_type>(u8()));
        // Primitive elements follow one another without record tags, and p tells fill() to read
        // them so. For other element types it is none, and a tag is read first.
        const primitive_type p = element.type == binary_type::primitive ? element.primitive : primitive_type::none;
        r.type = add_element_type(std::move(element));
        r.count = static_cast<std::uint32_t>(n);
        charge(n);
        out_index = add_record(id, r);
        return begin_slots(out_index, n, nullptr, p, out_frame) ? 1 : 0;
      }
      default:
        return -1;
    }
  }

  std::uint32_t add_element_type(member_type in_type) {
    t_.element_types.push_back(std::move(in_type));
    return static_cast<std::uint32_t>(t_.element_types.size() - 1);
  }

  // Fills the slots of a top-level record and of every record that begins inside it.
  void fill(frame f) {
    std::vector<frame>& around = p_->stack;
    for (;;) {
      // A finished record hands back to the one around it. That frame was moved past the slot
      // before it was pushed, so it goes on with the next one.
      if (f.filled == f.total) {
        finish(f);
        if (around.empty()) return;
        f = around.back();
        around.pop_back();
        continue;
      }
      if (f.is_array && f.element != primitive_type::none) {
        // An array of bare primitives: every element one after the other.
        while (f.filled != f.total) {
          put(f, cell(cell::kind::primitive, static_cast<std::uint32_t>(pos_)));
          skip_primitive(f.element);
        }
        continue;
      }
      const primitive_type p = f.is_array ? primitive_type::none : f.members[f.filled];
      if (p != primitive_type::none) {
        const std::size_t size = f.sizes[f.filled];
        // The cell notes where the value starts, so it is put before pos_ moves. If the value
        // turns out to be cut, the whole stream is refused and the cell with it.
        put(f, cell(cell::kind::primitive, static_cast<std::uint32_t>(pos_)));
        if (size == 0) {
          skip_primitive(p);
        } else {
          need(size);
          pos_ += size;
        }
        continue;
      }
      const std::uint8_t tag = u8();
      const auto rt = static_cast<record_type>(tag);
      switch (rt) {
        case record_type::binary_library:
          library();  // the slot's value follows
          break;
        case record_type::object_null:
          put(f, cell(cell::kind::null, 0));
          break;
        case record_type::object_null_multiple_256:
        case record_type::object_null_multiple: {
          const std::size_t n = rt == record_type::object_null_multiple_256 ? u8() : static_cast<std::size_t>(count());
          // At least one slot is open here, as a full frame was dealt with above. With 10 elements
          // and 7 filled, a run of 3 fits and a run of 4 is refused.
          if (!f.is_array || n == 0 || n > f.total - f.filled) fail("null run does not fit");
          if (f.direct) {
            std::fill_n(t_.cells.data.get() + f.first + f.filled, n, cell(cell::kind::null, 0));
          } else {
            p_->pending.insert(p_->pending.end(), n, cell(cell::kind::null, 0));
          }
          f.filled += static_cast<std::uint32_t>(n);
          break;
        }
        case record_type::member_reference: {
          // A record read already is set at once; the others once the stream is read.
          const std::int32_t id = i32();
          const std::int64_t known = record_of(id);
          if (known >= 0) {
            put(f, cell(cell::kind::record, static_cast<std::uint32_t>(known)));
            meet(static_cast<std::uint32_t>(known));
          } else {
            if (f.direct) p_->forward.push_back(f.first + f.filled);
            p_->ref_ids.push_back(id);
            put(f, cell(cell::kind::reference, static_cast<std::uint32_t>(p_->ref_ids.size() - 1)));
          }
          break;
        }
        case record_type::member_primitive_typed: {
          // Taken before the type code is read: the cell points at the code, and the value starts
          // one byte on.
          const auto at = static_cast<std::uint32_t>(pos_);
          skip_primitive(primitive_code());
          put(f, cell(cell::kind::typed_primitive, at));
          break;
        }
        default: {
          // The slot is taken first; the record set into it afterwards.
          const std::size_t at = f.direct ? f.first + f.filled : p_->pending.size();
          // at is an index because object_record() may move the cells. In pending the slot must
          // also come before any cell of the inner record, or the elements of this array would
          // lose their order.
          if (!f.direct) p_->pending.emplace_back();
          ++f.filled;
          std::uint32_t index = 0;
          frame inner;
          const int begun = object_record(tag, index, inner);
          if (begun < 0) fail("unexpected record " + std::to_string(tag) + " in a value");
          (f.direct ? t_.cells[at] : p_->pending[at]) = cell(cell::kind::record, index);
          // Set before the record's own slots are read, so a reference to it from inside counts as
          // a further meeting.
          t_.records[index].meetings = 1;
          if (begun > 0) {
            around.push_back(f);
            f = inner;
          }
          break;
        }
      }
    }
  }

  void resolve(std::int32_t root_id) {
    for (const std::uint32_t at : p_->forward) {
      cell& c = t_.cells[at];
      // Every record has its id entered by now, so one that is still unknown was never in the
      // stream.
      const std::int64_t target = record_of(p_->ref_ids[c.payload()]);
      if (target < 0) fail("reference to an object the stream does not hold");
      c = cell(cell::kind::record, static_cast<std::uint32_t>(target));
      meet(static_cast<std::uint32_t>(target));
    }
    const std::int64_t root = record_of(root_id);
    if (root < 0) fail("the root object is missing");
    out_.root_ = static_cast<std::uint32_t>(root);
    // Being the root counts as a meeting, just as a reference does.
    meet(out_.root_);
  }
  // Stops at 2, which stands for two or more, so the byte cannot overflow however often a record
  // is referenced.
  void meet(std::uint32_t in_record) {
    std::uint8_t& m = t_.records[in_record].meetings;
    if (m < 2) ++m;
  }

  std::span<const std::uint8_t> data_;
  std::size_t max_slots_;
  stream_index& out_;
  stream_index::tables& t_;
  std::unique_ptr<parser_tables> p_;
  std::size_t pos_ = 0;
  std::size_t slots_ = 0;
};

bool stream_index::build(std::span<const std::uint8_t> in_bytes, const read_limits& in_limits, stream_index& out,
                         std::string& out_error) {
  // Gives the tables of an earlier build back first, so that take() may hand the same ones out
  // again.
  out = stream_index{};
  out.t_ = scratch_pool<tables>::take();
  try {
    // The parser is a temporary and is gone before a handler below runs, so nothing refers to
    // out's tables any more when out is reset.
    stream_parser(in_bytes, in_limits, out).run();
    return true;
  } catch (const parse_error& e) {
    out_error = e.what;
  } catch (const std::bad_alloc&) {
    out_error = "out of memory";
  }
  out = stream_index{};
  return false;
}

// give() ignores a null pointer, which is what an index holds after being moved from or after a
// failed build.
stream_index::~stream_index() { scratch_pool<tables>::give(std::move(t_)); }

stream_index& stream_index::operator=(stream_index&& in_other) noexcept {
  // Without this check a self-assignment would hand the tables to the pool and leave the index
  // with none.
  if (this != &in_other) {
    scratch_pool<tables>::give(std::move(t_));
    bytes_ = in_other.bytes_;
    root_ = in_other.root_;
    t_ = std::move(in_other.t_);
  }
  return *this;
}

void stream_index::tables::clear() {
  records.clear();
  shapes.clear();
  element_types.clear();
  // Resets the count but keeps the buffer with its old cells, so a cell handed out again must be
  // written before it is read.
  cells.size = 0;
}

void stream_index::tables::cell_buffer::reserve(std::size_t in_capacity) {
  // in_capacity must not be below size. Nothing changes until the new buffer exists, so a failed
  // allocation leaves the old cells whole.
  auto grown = std::make_unique_for_overwrite<cell[]>(in_capacity);
  // With no cells yet, data may be null, which memcpy must not be given even for 0 bytes.
  if (size != 0) std::memcpy(grown.get(), data.get(), size * sizeof(cell));
  data = std::move(grown);
  capacity = in_capacity;
}

std::size_t stream_index::tables::capacity_bytes() const {
  return records.capacity() * sizeof(record) + cells.capacity * sizeof(cell) +
         element_types.capacity() * sizeof(member_type);
}

// For char and decimal the answer is a lower bound, fit for checking a count against the bytes
// left but not for stepping over values.
std::size_t stream_index::fixed_size(primitive_type in_type) {
  switch (in_type) {
    case primitive_type::boolean:
    case primitive_type::byte:
    case primitive_type::sbyte:
    case primitive_type::char_:    // at least
    case primitive_type::decimal:  // at least
      return 1;
    case primitive_type::int16:
    case primitive_type::uint16:
      return 2;
    case primitive_type::int32:
    case primitive_type::uint32:
    case primitive_type::single:
      return 4;
    case primitive_type::int64:
    case primitive_type::uint64:
    case primitive_type::double_:
    case primitive_type::timespan:
    case primitive_type::datetime:
      return 8;
    default:
      return 0;  // not a primitive that can be stored
  }
}

// in_at must be an offset the index gives for a value of this type; nothing is checked against the
// end of the bytes here.
std::int64_t stream_index::integer(std::uint32_t in_at, primitive_type in_type) const {
  const std::uint8_t* p = bytes_.data() + in_at;
  switch (in_type) {
    case primitive_type::boolean:
      return p[0] != 0;
    case primitive_type::byte:
      return p[0];
    case primitive_type::sbyte:
      return static_cast<std::int8_t>(p[0]);
    case primitive_type::int16:
      // The inner cast keeps 16 bits and the outer one gives them their sign: FE FF is 0xFFFE and
      // comes out as -2, where uint16 gives 65534.
      return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
    case primitive_type::uint16:
      return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    case primitive_type::int32:
      return static_cast<std::int32_t>(u32(in_at));
    case primitive_type::uint32:
      return u32(in_at);
    case primitive_type::int64:
    case primitive_type::uint64:
    case primitive_type::timespan:
    case primitive_type::datetime:
      // A uint64 above the signed range comes back negative with the same bits: all ones gives -1.
      return static_cast<std::int64_t>(u64(in_at));
    case primitive_type::char_: {
      std::uint32_t unit = 0;
      // The answer is not looked at, since skip_primitive() has already decoded the same char
      // while parsing.
      char_unit(bytes_, in_at, unit);
      return unit;
    }
    default:
      return 0;
  }
}

double stream_index::floating(std::uint32_t in_at, primitive_type in_type) const {
  if (in_type == primitive_type::single) {
    const std::uint32_t bits = u32(in_at);
    float f;
    // Copying the bits avoids reading an integer through a float pointer. The single then widens
    // to double without loss.
    std::memcpy(&f, &bits, 4);
    return f;
  }
  if (in_type == primitive_type::double_) {
    const std::uint64_t bits = u64(in_at);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
  }
  return 0;
}

// in_at is the offset of the length prefix. The view points into the stream's bytes and lasts only
// as long as they do; a malformed prefix gives an empty view.
std::string_view stream_index::decimal_text(std::uint32_t in_at) const {
  std::size_t at = in_at;
  std::uint32_t n = 0;
  // string_length() has moved at past the prefix but never past the end, so the subtraction cannot
  // wrap.
  if (!string_length(bytes_, at, n) || bytes_.size() - at < n) return {};
  return {reinterpret_cast<const char*>(bytes_.data() + at), n};
}

}  // namespace engine::nrbf
