// Item fields written without a stamp (a favourite's reason, rating, name or club, a preferred
// move, a tendency) are unsaved edits all the same: Close and File > Open ask to save them.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <string>

#include "../sub_records/item_panel_views.h"
#include "file_menu_test_support.h"
#include "record_form/editor_state.h"
#include "record_form/item_selection.h"
#include "records/field_descriptor.h"
#include "sub_records/item_list_kinds.h"

namespace fs = std::filesystem;

namespace {

using unstamped_item_edits = file_menu_test;

const QString save_question = QStringLiteral("Do you want to save changes?");

// Every field of the six kinds whose change stamps nothing.
struct unstamped_field {
  item_kind kind;
  const char* control;
};
constexpr unstamped_field unstamped_fields[] = {
    {item_kind::favourite_staff, "staff_favourite_staff_staff"},
    {item_kind::favourite_staff, "staff_favourite_staff_rating"},
    {item_kind::favourite_staff, "staff_favourite_staff_staff_id"},
    {item_kind::favourite_staff, "staff_favourite_staff_reason"},
    {item_kind::disliked_staff, "staff_disliked_staff_staff"},
    {item_kind::disliked_staff, "staff_disliked_staff_rating"},
    {item_kind::disliked_staff, "staff_disliked_staff_staff_id"},
    {item_kind::favourite_club, "staff_favourite_club_club"},
    {item_kind::favourite_club, "staff_favourite_club_rating"},
    {item_kind::favourite_club, "staff_favourite_club_reason"},
    {item_kind::disliked_club, "staff_disliked_club_club"},
    {item_kind::disliked_club, "staff_disliked_club_rating"},
    {item_kind::ppm, "staff_ppm_move"},
    {item_kind::npt, "staff_npt_tendency"},
    {item_kind::npt, "staff_npt_rating"},
};

enum class leaving { close, open };

// The item a field's change is made in, as it was before the change.
struct edited_item {
  const void* item = nullptr;
  std::string bytes;
  std::string stamp;
};

template <class Item>
std::string bytes_of(const Item& item) {
  return std::string(reinterpret_cast<const char*>(record_bytes(item)), sizeof item);
}

class unstamped_item_edit_steps : public unstamped_item_edits {
 protected:
  // Shows the owner of the kind's first item with that item selected, and changes the field as
  // the user would: the next choice of a combo, a new text typed into an edit.
  edited_item change(const unstamped_field& field) {
    edited_item edited;
    item_panel_views::visit_kind(field.kind, [&](auto shown_kind) {
      constexpr item_kind Kind = decltype(shown_kind)::value;
      ASSERT_FALSE(items_of<Kind>().empty());
      select_staff(item_owner_id(*items_of<Kind>().front()));
      const item_record<Kind>* item = selected_item<Kind>().current;
      ASSERT_NE(item, nullptr);
      edited = {item, bytes_of(*item), std::string(item->DateUpdated.view())};
    });
    focus_on(field.control);
    QWidget* control = window.controls().find(field.control);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      QTest::keyClick(combo,
                      combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* typed = qobject_cast<QLineEdit*>(control)) {
      typed->selectAll();
      QTest::keyClicks(typed, typed->text() == "3" ? "4" : "3");
    }
    return edited;
  }

  // What the item holds now, and its stamp.
  template <item_kind Kind>
  static edited_item now(const edited_item& before) {
    const auto* item = static_cast<const item_record<Kind>*>(before.item);
    return {item, bytes_of(*item), std::string(item->DateUpdated.view())};
  }
  edited_item now(item_kind kind, const edited_item& before) {
    edited_item current;
    item_panel_views::visit_kind(
        kind, [&](auto shown_kind) { current = now<decltype(shown_kind)::value>(before); });
    return current;
  }

  void leave(leaving how, dialog_answer answer, const fs::path& path) {
    environment.dialogs.clear();
    environment.dialogs.queue_answer(answer);
    if (how == leaving::close)
      window.close();
    else if (answer == dialog_answer::cancel)
      window.menu_open->trigger();
    else
      open_through_menu(path);
  }

  // Yes writes the edit under the item's old stamp.
  void save_by_answering_yes(leaving how) {
    const fs::path path = copy_to_folder(example_club_file());
    open_through_menu(path);
    const std::string exported = read_file_bytes(path);
    const edited_item before = change(unstamped_fields[3]);
    const auto* edited = static_cast<const qor_staff_favourite_disliked_staff*>(before.item);
    const std::int32_t id = record_id(*edited);
    const std::int32_t reason = edited->StaffFavouriteStaffReason;
    leave(how, dialog_answer::yes, path);
    EXPECT_EQ(environment.dialogs.shown_texts().front(), save_question);
    EXPECT_NE(read_file_bytes(path), exported);
    data_set saved;
    ASSERT_TRUE(reload_file(path, saved));
    const qor_staff_favourite_disliked_staff* liked = nullptr;
    for (const auto& item : saved.records.staff_favourite_staff_list) {
      if (record_id(*item) == id)
        liked = item.get();
    }
    ASSERT_NE(liked, nullptr);
    EXPECT_EQ(liked->StaffFavouriteStaffReason, reason);
    EXPECT_EQ(std::string(liked->DateUpdated.view()), before.stamp);
  }
};

// Cancel keeps the window, the edit and its item unstamped; No to File > Open's question reads
// the file again, the edit dropped.
TEST_F(unstamped_item_edit_steps, close_and_open_ask_to_save_every_unstamped_field) {
  const fs::path path = copy_to_folder(example_club_file());
  open_through_menu(path);
  for (const unstamped_field& field : unstamped_fields) {
    for (const leaving how : {leaving::close, leaving::open}) {
      SCOPED_TRACE(std::string(field.control) + (how == leaving::close ? " close" : " open"));
      const edited_item before = change(field);
      leave(how, dialog_answer::cancel, path);
      EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{save_question});
      EXPECT_TRUE(environment.dialogs.all_as_scripted());
      EXPECT_TRUE(window.isVisible());
      const edited_item after = now(field.kind, before);
      EXPECT_NE(after.bytes, before.bytes) << "the edit was not kept";
      EXPECT_EQ(after.stamp, before.stamp);
      EXPECT_FALSE(editor().data_modified);

      leave(leaving::open, dialog_answer::no, path);
      EXPECT_EQ(environment.dialogs.shown_texts().front(), save_question);
      EXPECT_FALSE(editor().unsaved_changes());
    }
  }
}

TEST_F(unstamped_item_edit_steps, yes_to_close_saves_the_unstamped_edit) {
  save_by_answering_yes(leaving::close);
}

TEST_F(unstamped_item_edit_steps, yes_to_file_open_saves_the_unstamped_edit) {
  save_by_answering_yes(leaving::open);
}

// Yes to File > Open's question saves the unstamped edit even when the file dialog is then
// cancelled: the mark goes with the save, and Close only asks whether to quit.
TEST_F(unstamped_item_edit_steps, yes_to_file_open_clears_the_mark_though_no_file_is_chosen) {
  const fs::path path = copy_to_folder(example_club_file());
  open_through_menu(path);
  change(unstamped_fields[3]);
  ASSERT_TRUE(editor().unsaved_changes());
  environment.dialogs.clear();
  environment.dialogs.queue_answer(dialog_answer::yes);
  environment.dialogs.queue_path(QString());
  window.menu_open->trigger();
  EXPECT_EQ(environment.dialogs.shown_texts().front(), save_question);
  EXPECT_TRUE(environment.dialogs.all_as_scripted());
  EXPECT_FALSE(editor().unsaved_changes());
  leave(leaving::close, dialog_answer::cancel, path);
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Do you really want to quit?"});
}

// A save clears the mark as it clears data_modified: Close then only asks whether to quit.
TEST_F(unstamped_item_edit_steps, a_save_clears_the_unsaved_mark) {
  const fs::path path = copy_to_folder(example_club_file());
  open_through_menu(path);
  change(unstamped_fields[0]);
  environment.dialogs.clear();
  window.menu_save->trigger();
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Data written to file."});
  EXPECT_FALSE(editor().unsaved_changes());
  leave(leaving::close, dialog_answer::cancel, path);
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Do you really want to quit?"});
}

}  // namespace
