// enum_table: an enum's one table of {value, name} rows, written beside the enum as constant
// data, with lookups both ways. It stands in place of any second hand-kept list of the enum's
// names; a test checks that the table names every value from the first to END once
// (tests/support/enum_table_check.h). A value's lookup is direct when the rows are in value
// order without gaps, as the tables of this game are, and a walk otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

template <class E>
struct enum_row {
  E value{};
  std::string_view name;
};

// A row named with the member's own spelling: TW_ENUM_ROW(index, STAGE_SELECT).
#define TW_ENUM_ROW(E, member) ::enum_row<E>{E::member, #member}

template <class E, std::size_t N>
class enum_table {
 public:
  using row = enum_row<E>;

  constexpr explicit enum_table(const row (&in_rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) rows_[i] = in_rows[i];
  }

  // The value's name; empty for a value without a row.
  constexpr std::string_view name(E in_value) const {
    const row* r = find(in_value);
    return r ? r->name : std::string_view{};
  }
  // The value of that name; none for a name without a row.
  constexpr std::optional<E> value(std::string_view in_name) const {
    for (const row& r : rows_) {
      if (r.name == in_name) return r.value;
    }
    return std::nullopt;
  }
  constexpr bool contains(E in_value) const { return find(in_value) != nullptr; }
  constexpr std::span<const row> rows() const { return rows_; }

 private:
  static constexpr std::int64_t number(E in_value) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(in_value));
  }
  constexpr const row* find(E in_value) const {
    if constexpr (N > 0) {
      const std::int64_t at = number(in_value) - number(rows_[0].value);
      if (at >= 0 && at < static_cast<std::int64_t>(N) && rows_[static_cast<std::size_t>(at)].value == in_value) {
        return &rows_[static_cast<std::size_t>(at)];
      }
    }
    for (const row& r : rows_) {
      if (r.value == in_value) return &r;
    }
    return nullptr;
  }

  std::array<row, N> rows_{};
};

// The table of these rows: make_enum_table<index>({TW_ENUM_ROW(index, A), TW_ENUM_ROW(index, B)}).
template <class E, std::size_t N>
constexpr enum_table<E, N> make_enum_table(const enum_row<E> (&in_rows)[N]) {
  return enum_table<E, N>(in_rows);
}
