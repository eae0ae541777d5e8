/*
 * Tests how closing a Tfrm_main depends on its state: with no file loaded it closes without a
 * dialog, an unchanged file asks for an OK/Cancel confirmation, and unsaved changes ask
 * Yes/No/Cancel. Yes saves to the file named as open. The save's backup and write failures are
 * checked through the dialogs the environment records and answers from its queue. Each test sets
 * its state directly through editor(), store() and the window, with no file dialog.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <filesystem>
#include <fstream>

#include "main_window/main_window.h"
#include "record_form/editor_state.h"
#include "record_form/staff_commit.h"
#include "records/last_error.h"
#include "records/record_store.h"
#include "window_test_support.h"

namespace fs = std::filesystem;

namespace {

class main_window_close : public testing::Test {
 protected:
  // Showing the window lets isVisible() tell afterwards whether close() went through.
  main_window_close() { window.show(); }

  void open_a_file() {
    // Only flags data as loaded and names the file; nothing is written, so a target that still
    // does not exist shows no save happened.
    editor().data_loaded = true;
    window.set_open_file_name(QString::fromStdString(target.string()));
  }

  window_test_environment environment;
  temporary_folder folder;
  // Built from folder, so folder must stay declared above it.
  fs::path target = folder.path() / "Team.staff";
  Tfrm_main window;
};

TEST_F(main_window_close, before_any_file_is_opened_the_window_closes_without_a_question) {
  window.menu_exit->trigger();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(environment.dialogs.shown().empty());
}

TEST_F(main_window_close, an_unchanged_file_asks_whether_to_quit) {
  open_a_file();
  struct quit_case {
    dialog_answer answer;
    bool closes;
  };
  // Cancel comes first because it leaves the window open for the OK case; after OK the window is
  // closed.
  for (const quit_case c : {quit_case{dialog_answer::cancel, false}, {dialog_answer::ok, true}}) {
    environment.dialogs.clear();
    environment.dialogs.queue_answer(c.answer);
    EXPECT_EQ(window.close(), c.closes);
    ASSERT_EQ(environment.dialogs.shown_texts(),
              std::vector<QString>{"Do you really want to quit?"});
    EXPECT_EQ(environment.dialogs.last().type, message_type::confirmation);
    EXPECT_EQ(environment.dialogs.last().buttons, message_buttons::ok_cancel);
    EXPECT_TRUE(environment.dialogs.all_as_scripted());
  }
  // Even a quit confirmed with OK writes nothing when no changes were made.
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(main_window_close, unsaved_changes_ask_to_save_and_no_or_cancel_write_nothing) {
  open_a_file();
  editor().data_modified = true;
  struct save_case {
    dialog_answer answer;
    bool closes;
  };
  // Cancel first again, so the window is still open when No is tried; neither answer clears
  // data_modified.
  for (const save_case c : {save_case{dialog_answer::cancel, false}, {dialog_answer::no, true}}) {
    environment.dialogs.clear();
    environment.dialogs.queue_answer(c.answer);
    EXPECT_EQ(window.close(), c.closes);
    ASSERT_EQ(environment.dialogs.shown_texts(),
              std::vector<QString>{"Do you want to save changes?"});
    EXPECT_EQ(environment.dialogs.last().buttons, message_buttons::yes_no_cancel);
    EXPECT_TRUE(editor().data_modified);
  }
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(main_window_close, yes_saves_to_the_file_being_edited_and_closes) {
  open_a_file();
  editor().data_modified = true;
  environment.dialogs.queue_answer(dialog_answer::yes);
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(environment.dialogs.shown_texts(),
            std::vector<QString>{"Do you want to save changes?"});
  EXPECT_FALSE(editor().unsaved_changes());
}

TEST_F(main_window_close, a_backup_that_cannot_be_taken_is_reported_and_the_save_goes_on) {
  copied_program_folder program;
  // A plain file where the backup folder would go, so no backup can be made there.
  std::ofstream(program.path() / "backup staff files") << "a file where the folder should be";
  // Gives the save an existing file to back up.
  std::ofstream(target) << "the file as it was loaded";
  file_data().file_name = target.string();
  open_a_file();
  editor().data_modified = true;
  environment.dialogs.queue_answer(dialog_answer::yes);

  EXPECT_TRUE(window.close());

  // Two dialogs: the save question, then the warning about the backup.
  ASSERT_EQ(environment.dialogs.shown().size(), 2u);
  EXPECT_EQ(environment.dialogs.last().type, message_type::warning);
  EXPECT_FALSE(environment.dialogs.last().text.isEmpty());
  // Puts the file name back to empty once this test is done with it.
  file_data().file_name.clear();
}

TEST_F(main_window_close, a_failed_save_shows_why_and_keeps_the_window_and_the_changes) {
  open_a_file();
  // Its folder does not exist, so writing the file fails.
  const fs::path unwritable = folder.path() / "no such folder" / "Team.staff";
  window.set_open_file_name(QString::fromStdString(unwritable.string()));
  editor().data_modified = true;
  environment.dialogs.queue_answer(dialog_answer::yes);

  EXPECT_FALSE(window.close());

  // The save question, then the error, whose text is the last error and names the path.
  ASSERT_EQ(environment.dialogs.shown().size(), 2u);
  EXPECT_EQ(environment.dialogs.last().type, message_type::error);
  EXPECT_EQ(environment.dialogs.last().text, QString::fromStdString(get_last_error()));
  EXPECT_TRUE(
      environment.dialogs.last().text.contains(QString::fromStdString(unwritable.string())));
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(editor().data_modified);
  EXPECT_FALSE(fs::exists(unwritable));
}

TEST_F(main_window_close, an_edit_typed_but_not_yet_committed_still_asks_to_save) {
  open_a_file();
  auto staff = std::make_unique<qor_staff>();
  staff->StaffID = 1;
  staff->StaffFirstName = "Aldo";
  staff->StaffSecondName = "Brenner";
  editor().current_staff = staff.get();
  store().staff_list.push_back(std::move(staff));
  fill_staff_fields(*editor().current_staff, window.controls());
  auto* first_name = window.controls().get<QLineEdit>("staff_first_name");
  ASSERT_NE(first_name, nullptr);
  // Changes only the edit; the record and data_modified are untouched until a commit.
  first_name->setText("Aldous");
  ASSERT_FALSE(editor().data_modified);

  environment.dialogs.queue_answer(dialog_answer::cancel);
  EXPECT_FALSE(window.close());

  EXPECT_EQ(environment.dialogs.shown_texts(),
            std::vector<QString>{"Do you want to save changes?"});
  // Closing took the typed name into the record and set data_modified, even though the answer was
  // Cancel.
  EXPECT_EQ(editor().current_staff->StaffFirstName, "Aldous");
  EXPECT_TRUE(editor().data_modified);
}

}  // namespace
