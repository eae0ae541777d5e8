#pragma once
// The example club file opened through the menu, for tests that walk the item lists of every
// kind in the window.
#include <QApplication>
#include <cstdint>
#include <set>

#include "../sub_records/item_panel_views.h"
#include "change_tracking/item_matching.h"
#include "file_menu_test_support.h"
#include "record_form/item_selection.h"
#include "sub_records/item_list_kinds.h"

class example_item_lists : public file_menu_test {
 protected:
  example_item_lists() {
    open_through_menu(copy_to_folder(example_club_file()));
    window.activateWindow();
    environment.dialogs.clear();
  }

  // Shows a staff member whose item of the kind, shown in its panel, was read from the file:
  // no Del button is offered for it.
  template <item_kind Kind>
  void show_an_exported_item() {
    std::set<std::int32_t> owners;
    for (const auto& item : items_of<Kind>()) {
      if (find_original_item<Kind>(item.get()) != nullptr)
        owners.insert(item_owner_id(*item));
    }
    for (std::int32_t owner : owners) {
      select_staff(owner);
      if (selected_item<Kind>().original != nullptr)
        break;
    }
    ASSERT_NE(selected_item<Kind>().original, nullptr) << "the example shows no exported item";
  }
};
