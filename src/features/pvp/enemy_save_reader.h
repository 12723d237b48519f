// The reader of another player's save (the PvP opponent's, as the server hands it on): untrusted
// text, so every step is bounded. The travelling form (base64 of a 4-byte little-endian length
// and the gzip of that many bytes) may state at most MAX_UNPACKED_BYTES and must inflate to
// exactly that; a text that is not in that form is read as the save text itself. The save text
// goes through the record reader (the table class only, bounded counts and nesting); every kind
// that has an opponent store is first checked by that store (a layout it does not read refuses
// the whole save), and only then are they loaded. Nothing is loaded from a refused save.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ns_pvp {

struct enemy_save_limits {
  // The inflated save text at most, and the received text at most (base64 of a packed text can
  // only be larger than the text for incompressible data; beyond this it is no save of ours).
  static constexpr std::size_t MAX_UNPACKED_BYTES = std::size_t{8} << 20;
  static constexpr std::size_t MAX_RECEIVED_BYTES = (MAX_UNPACKED_BYTES / 3 + 1) * 4 + 16;
};

// Why load_enemy_save refused a save: the first three before any store was asked, the others by
// the stores.
struct enemy_save_refusal {
  static constexpr const char* NO_SAVE_MANAGER = "no save manager";
  static constexpr const char* NOT_A_SAVE_TEXT = "not a save text within the limits";
  static constexpr const char* UNREADABLE_TABLE = "unreadable save table";
  static constexpr const char* LAYOUT_NOT_READ = "a kind in a layout this client does not read";
  static constexpr const char* NO_TEAM = "no kind of a team";
  static constexpr const char* REFUSED_WHILE_LOADING = "a kind refused while loading";
};

// The save text carried by a received text: inflated, or the text itself when it is not in the
// travelling form. Empty for an empty text, a text over the limits, or a travelling form whose
// length prefix is negative, over the cap, or not what the data inflates to.
std::string enemy_save_text(std::string_view in_received);

// Empties the opponent stores, then loads the opponent's save into them: true when every kind
// with an opponent store was accepted and at least one was loaded. On false the stores are left
// empty and in_reason (when given) says why.
bool load_enemy_save(std::string_view in_received, std::string* out_reason = nullptr);

}  // namespace ns_pvp
