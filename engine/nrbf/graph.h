// The object graph of one MS-NRBF stream, independent of any C++ type: nodes (class records,
// strings, arrays) and the values that fill their members and elements. The writer lays a
// graph out as records; the reader builds one from untrusted bytes; binding.h maps declared
// record classes onto it. A graph is plain data, owned by whoever holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::nrbf {

// Wire codes of the format.
enum class record_type : std::uint8_t {
  header = 0,
  class_with_id = 1,
  system_class_with_members = 2,
  class_with_members = 3,
  system_class_with_members_and_types = 4,
  class_with_members_and_types = 5,
  binary_object_string = 6,
  binary_array = 7,
  member_primitive_typed = 8,
  member_reference = 9,
  object_null = 10,
  message_end = 11,
  binary_library = 12,
  object_null_multiple_256 = 13,
  object_null_multiple = 14,
  array_single_primitive = 15,
  array_single_object = 16,
  array_single_string = 17,
};

enum class binary_type : std::uint8_t {
  primitive = 0,
  string = 1,
  object = 2,
  system_class = 3,
  class_ = 4,
  object_array = 5,
  string_array = 6,
  primitive_array = 7,
};

enum class primitive_type : std::uint8_t {
  none = 0,
  boolean = 1,
  byte = 2,
  char_ = 3,
  decimal = 5,
  double_ = 6,
  int16 = 7,
  int32 = 8,
  int64 = 9,
  sbyte = 10,
  single = 11,
  timespan = 12,
  datetime = 13,
  uint16 = 14,
  uint32 = 15,
  uint64 = 16,
  null = 17,
  string = 18,
};

// The declared type of one member: its binary type and, for primitives and primitive arrays,
// the element primitive; for classes, the class name and (user classes only) the library name.
struct member_type {
  binary_type type = binary_type::object;
  primitive_type primitive = primitive_type::none;
  std::string class_name;
  std::string library;

  friend bool operator==(const member_type&, const member_type&) = default;
};

// The shape of a class record, shared by every object of that class in a graph.
struct class_info {
  std::string name;
  std::string library;  // empty for system classes (written without a library record)
  std::vector<std::string> member_names;
  std::vector<member_type> member_types;
};

// One member or element value; small, since hostile streams decide how many there are.
struct value {
  enum class kind : std::uint8_t { null, primitive, node };
  kind k = kind::null;
  primitive_type primitive = primitive_type::none;
  std::int32_t node = -1;  // index into graph::nodes for kind::node
  // Every integer type (uint64 as its bit pattern), boolean, char (a UTF-16 unit), timespan,
  // datetime; for a decimal, the index of its text in graph::decimals.
  std::int64_t i = 0;
  double d = 0;  // double, and single (a float survives the round trip through double exactly)

  static value null_value() { return {}; }
  static value of_node(std::int32_t in_node) {
    value v;
    v.k = kind::node;
    v.node = in_node;
    return v;
  }
  static value of_int(primitive_type in_type, std::int64_t in_value) {
    value v;
    v.k = kind::primitive;
    v.primitive = in_type;
    v.i = in_value;
    return v;
  }
};

struct node {
  enum class kind : std::uint8_t { object, string, primitive_array, array };
  kind k = kind::object;
  // A value type (enum, key-value pair) is written inline where it is used, never referenced.
  bool value_type = false;
  // object
  std::shared_ptr<const class_info> cls;
  // string
  std::string text;
  // primitive_array: element primitive; array: the element type of a binary array, or
  // binary_type::string for a string array.
  member_type element;
  std::vector<value> values;        // members of an object, elements of an array
  std::vector<std::uint8_t> bytes;  // elements of a primitive byte array
};

struct graph {
  std::vector<node> nodes;
  std::vector<std::string> decimals;  // decimal values in their invariant text form
  value root;

  std::int32_t add(node in_node) {
    nodes.push_back(std::move(in_node));
    return static_cast<std::int32_t>(nodes.size() - 1);
  }
};

// Type and library names of the system library, as a standard writer spells them.
inline constexpr const char* system_library =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A type name with every assembly qualifier inside generic arguments removed, so names match
// whatever library a writer used ("List`1[[a, lib]]" -> "List`1[[a]]").
std::string strip_qualifiers(const std::string& in_name);

}  // namespace engine::nrbf
