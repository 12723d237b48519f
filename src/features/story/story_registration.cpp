/*
 * Ties the seen-stories store to its save kind and adds a reset that clears the table through
 * init, which requests no save.
 */
#include "src/features/story/story_registration.h"

#include "src/services/registrar.h"
#include "src/features/story/story_info_mgr.h"
#include "src/features/story/story_mgr.h"

void story_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.save_kind(ns_save_data::save_data_enum::type::STORY, &ns_story::story_info_mgr::instance());
  io_registrar.reset([] {
    ns_story::story_info_mgr::instance().init();
    ns_story::story_mgr::instance().reset_reserved_story_index();
  });
}
