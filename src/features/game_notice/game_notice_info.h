// ns_game_notice::game_notice_info: one server notice: its title and text in Korean and in
// English and its desktop and mobile links (either may be empty). The player reads Korean in
// Korean and English in every other language. Plain value.
#pragma once

#include <string>

#include "src/services/game/lang_enum.h"

namespace ns_game_notice {

class game_notice_info {
 public:
  game_notice_info(std::string in_title_kr, std::string in_desc_kr, std::string in_title_eng, std::string in_desc_eng,
                   std::string in_url_pc, std::string in_url_mobile)
      : str_title_kr_(std::move(in_title_kr)),
        str_desc_kr_(std::move(in_desc_kr)),
        str_title_eng_(std::move(in_title_eng)),
        str_desc_eng_(std::move(in_desc_eng)),
        url_pc_(std::move(in_url_pc)),
        url_mobile_(std::move(in_url_mobile)) {}

  const std::string& str_title_kr() const { return str_title_kr_; }
  const std::string& str_desc_kr() const { return str_desc_kr_; }
  const std::string& str_title_eng() const { return str_title_eng_; }
  const std::string& str_desc_eng() const { return str_desc_eng_; }
  const std::string& url_pc() const { return url_pc_; }
  const std::string& url_mobile() const { return url_mobile_; }

  const std::string& str_title(lang_enum::lang_type in_lang) const {
    return in_lang == lang_enum::lang_type::KR ? str_title_kr_ : str_title_eng_;
  }
  const std::string& str_desc(lang_enum::lang_type in_lang) const {
    return in_lang == lang_enum::lang_type::KR ? str_desc_kr_ : str_desc_eng_;
  }
  // The link the detail button opens: always the desktop one.
  const std::string& url() const { return url_pc_; }

 private:
  std::string str_title_kr_;
  std::string str_desc_kr_;
  std::string str_title_eng_;
  std::string str_desc_eng_;
  std::string url_pc_;
  std::string url_mobile_;
};

}  // namespace ns_game_notice
