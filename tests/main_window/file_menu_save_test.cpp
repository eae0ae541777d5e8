/*
 * Tests for File > Save and Save as through the file_menu_test fixture. Each test opens a copy of
 * a fixture, edits the record on screen and saves through the menu or a question. It then reloads
 * the written file with reload_file and compares records, dialogs, backups and the open file name.
 * current_staff_ids reads the ids of the current staff lines straight from the saved bytes, so
 * their file order can be checked. The temporary_named_file suite, run for every save route and
 * both ways of reaching the file, checks that a file with a name in the form of a save's temporary
 * file is saved only under a name the user chooses. The last test checks that Save as refuses such
 * a name and links to one.
 */
#include <QAction>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>

#include "file_menu_test_support.h"
#include "platform/owner_drawn_list_box.h"
#include "record_form/editor_state.h"
#include "records/last_error.h"
#include "records/staff_backup.h"

namespace fs = std::filesystem;

namespace {

using save_file = file_menu_test;

// The ids of the staff lines of a saved file's current section, in file order.
std::vector<long> current_staff_ids(const std::string& bytes) {
  // The scan starts at the "[StaffID]" header and steps through the following lines. Each line
  // that starts with a quote contributes the number after that quote through stol; for example, a
  // line starting "\"30\";" gives 30. The scan ends at a line starting "ORIG_DATA", so lines of
  // original records are not collected.
  std::vector<long> ids;
  std::size_t at = bytes.find("[StaffID]");
  while ((at = bytes.find('\n', at)) != std::string::npos) {
    ++at;
    if (bytes.compare(at, 9, "ORIG_DATA") == 0)
      break;
    // After a final newline, at can equal bytes.size(). This check keeps bytes[at] in range.
    if (at < bytes.size() && bytes[at] == '"')
      ids.push_back(std::stol(bytes.substr(at + 1)));
  }
  return ids;
}

// The whole road: open, change a record, move on (which commits), save, and read back.
TEST_F(save_file, writes_the_committed_change_and_leaves_everything_else_as_it_was) {
  const fs::path path = copy_to_folder(example_club_file());
  open_through_menu(path);
  const staff_snapshot before = take_staff_snapshot(store());
  const std::int32_t changed_id = 28000105;  // Samu Olvetti
  select_staff(changed_id);
  edit("staff_second_name")->setText("Olvetti-Brandt");
  // Selecting another record commits the edit, which sets data_modified before any save.
  select_staff(28000112);
  EXPECT_TRUE(editor().data_modified);

  environment.dialogs.clear();
  window.menu_save->trigger();

  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Data written to file."});
  EXPECT_EQ(environment.dialogs.last().type, message_type::information);
  EXPECT_FALSE(editor().data_modified);
  data_set saved;
  ASSERT_TRUE(reload_file(path, saved));
  const qor_staff* changed = find_staff(saved.records.staff_list, changed_id);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->StaffSecondName, "Olvetti-Brandt");
  // Only the changed record gets a new DateUpdated. Every other record must still equal its
  // snapshot.
  EXPECT_EQ(changed->DateUpdated, "17/05/2013 09:30:15");
  ASSERT_EQ(saved.records.staff_list.size(), before.current.size());
  for (const qor_staff& old : before.current) {
    if (old.StaffID == changed_id)
      continue;
    const qor_staff* now = find_staff(saved.records.staff_list, old.StaffID);
    ASSERT_NE(now, nullptr) << old.StaffID;
    EXPECT_TRUE(same_record(*now, old)) << old.StaffID;
  }
  // The saved originals must match the snapshot one for one, so a save leaves them as they were
  // read.
  ASSERT_EQ(saved.records.staff_orig_list.size(), before.originals.size());
  for (const qor_staff& old : before.originals) {
    const qor_staff* now = find_staff(saved.records.staff_orig_list, old.StaffID);
    ASSERT_NE(now, nullptr) << old.StaffID;
    EXPECT_TRUE(same_record(*now, old)) << old.StaffID;
  }
  // The current section is written with one line per record, in ascending id order.
  const std::vector<long> ids = current_staff_ids(read_file_bytes(path));
  EXPECT_EQ(ids.size(), before.current.size());
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  // The save makes exactly one backup, and it holds the file's bytes from before the save, here
  // the unchanged example file.
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(read_file_bytes(backups()[0]), read_file_bytes(example_club_file()));
}

// The edit is never committed by moving away, so Save itself must commit the record on screen.
TEST_F(save_file, commits_the_record_on_screen_before_writing) {
  const fs::path path = copy_to_folder(fixture_file("every_section.staff"));
  open_through_menu(path);
  const std::int32_t shown = editor().current_staff->StaffID;
  edit("staff_first_name")->setText("Annelie");
  window.menu_save->trigger();

  data_set saved;
  ASSERT_TRUE(reload_file(path, saved));
  EXPECT_EQ(find_staff(saved.records.staff_list, shown)->StaffFirstName, "Annelie");
  EXPECT_FALSE(editor().data_modified);
}

TEST_F(save_file, a_failed_save_shows_why_and_keeps_the_changes) {
  open_through_menu(copy_to_folder(fixture_file("every_section.staff")));
  // A regular file where the folder should be: nothing can be created below it.
  write_file_bytes(folder.path() / "not a folder", "x");
  window.set_open_file_name(qt_path(folder.path() / "not a folder" / "Team.staff"));
  edit("staff_first_name")->setText("Annelie");
  environment.dialogs.clear();
  window.menu_save->trigger();

  // Only the error appears, with no success message. The edit stays in the editor and
  // data_modified stays set, so nothing is lost.
  ASSERT_EQ(environment.dialogs.shown().size(), 1u);
  EXPECT_EQ(environment.dialogs.last().type, message_type::error);
  EXPECT_EQ(environment.dialogs.last().text, QString::fromStdString(get_last_error()));
  EXPECT_TRUE(environment.dialogs.last().text.contains("not a folder"));
  EXPECT_TRUE(editor().data_modified);
  EXPECT_EQ(editor().current_staff->StaffFirstName, "Annelie");
}

// The backup failure is told as a warning first, and the save still goes on to write the file and
// confirm.
TEST_F(save_file, a_failed_backup_is_told_but_the_file_is_still_written) {
  const fs::path path = copy_to_folder(fixture_file("every_section.staff"));
  open_through_menu(path);
  // The backup folder's place is taken by a file, so no backup can be made.
  write_file_bytes(backup_folder(), "x");
  edit("staff_first_name")->setText("Annelie");
  environment.dialogs.clear();
  window.menu_save->trigger();

  ASSERT_EQ(environment.dialogs.shown().size(), 2u);
  EXPECT_EQ(environment.dialogs.shown()[0].type, message_type::warning);
  EXPECT_EQ(environment.dialogs.shown_texts()[1], "Data written to file.");
  data_set saved;
  ASSERT_TRUE(reload_file(path, saved));
  // Id 30 is the record shown after the open, which is the one the edit changed.
  EXPECT_EQ(find_staff(saved.records.staff_list, 30)->StaffFirstName, "Annelie");
}

TEST_F(save_file, save_as_writes_the_new_file_and_later_saves_go_there) {
  const fs::path path = copy_to_folder(fixture_file("every_section.staff"));
  const std::string original_bytes = read_file_bytes(path);
  open_through_menu(path);
  edit("staff_first_name")->setText("Annelie");
  environment.dialogs.clear();
  // A name typed without an extension gets the dialog's default one.
  environment.dialogs.queue_path(qt_path(folder.path() / "Copy"));
  window.menu_save_as->trigger();

  const fs::path copy = folder.path() / "Copy.staff";
  EXPECT_EQ(environment.dialogs.shown_texts().back(), "Data written to file.");
  EXPECT_EQ(environment.dialogs.shown()[0].options.file_name, "Team.staff");
  EXPECT_TRUE(environment.dialogs.all_as_scripted());
  ASSERT_TRUE(fs::exists(copy));
  // Save as leaves the file it started from untouched, and from then on Save follows the new name.
  EXPECT_EQ(read_file_bytes(path), original_bytes);
  EXPECT_EQ(window.open_file_name(), qt_path(copy));
  EXPECT_EQ(window.status_panel(1), " Editing " + qt_path(copy));
  EXPECT_FALSE(editor().data_modified);

  edit("staff_first_name")->setText("Annemarie");
  window.menu_save->trigger();
  data_set saved;
  ASSERT_TRUE(reload_file(copy, saved));
  EXPECT_EQ(find_staff(saved.records.staff_list, 30)->StaffFirstName, "Annemarie");
  EXPECT_EQ(read_file_bytes(path), original_bytes);
}

TEST_F(save_file, save_as_onto_an_existing_file_asks_first) {
  const fs::path path = copy_to_folder(fixture_file("every_section.staff"));
  const fs::path other = folder.path() / "Other.staff";
  write_file_bytes(other, "keep me");
  open_through_menu(path);
  edit("staff_first_name")->setText("Annelie");

  // Cancel writes nothing, but the record on screen has been committed.
  environment.dialogs.clear();
  environment.dialogs.queue_path(qt_path(other));
  // This Cancel answers the overwrite question. The commit made before the question stays in
  // place, so the edit is still in the record and still unsaved.
  environment.dialogs.queue_answer(dialog_answer::cancel);
  window.menu_save_as->trigger();
  EXPECT_EQ(environment.dialogs.shown_texts().back(), "File exists. Overwrite?");
  EXPECT_EQ(environment.dialogs.last().buttons, message_buttons::ok_cancel);
  EXPECT_EQ(read_file_bytes(other), "keep me");
  EXPECT_EQ(editor().current_staff->StaffFirstName, "Annelie");
  EXPECT_TRUE(editor().data_modified);
  // A refused Save as keeps the old file as the open one.
  EXPECT_EQ(window.open_file_name(), qt_path(path));

  // OK overwrites it.
  environment.dialogs.clear();
  environment.dialogs.queue_path(qt_path(other));
  environment.dialogs.queue_answer(dialog_answer::ok);
  window.menu_save_as->trigger();
  EXPECT_TRUE(environment.dialogs.all_as_scripted());
  data_set saved;
  ASSERT_TRUE(reload_file(other, saved));
  EXPECT_EQ(find_staff(saved.records.staff_list, 30)->StaffFirstName, "Annelie");
}

TEST_F(save_file, save_as_of_a_file_without_staff_refuses_while_save_writes_it) {
  const fs::path path = write_file_without_staff();
  open_through_menu(path);

  environment.dialogs.clear();
  // Save as refuses when no staff records are loaded, while Save still writes the file, and the
  // written file reloads.
  window.menu_save_as->trigger();
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Data not loaded / empty."});
  EXPECT_EQ(environment.dialogs.last().type, message_type::error);

  environment.dialogs.clear();
  window.menu_save->trigger();
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Data written to file."});
  data_set saved;
  EXPECT_TRUE(reload_file(path, saved));
}

// A file named like a save's temporary file, such as one a user opened to recover what a killed
// save left, would be removed by the next save of another file in its folder; so would the file
// a link leads to, which is the one a save through the link replaces.
constexpr std::string_view temporary_form_name = ".staff-999999-abcdef012345.tmp";

// The three ways the open file is saved.
enum class save_route { save, open_question, close_question };
// How the user reached the file of the temporary form's name.
enum class reached_by { its_name, a_link };

// Fixture for the parameterised suite. The tuple picks a save route and whether the
// temporary-named file is opened by its name or through the link Mine.staff.
class temporary_named_file
    : public file_menu_test,
      public testing::WithParamInterface<std::tuple<save_route, reached_by>> {
 protected:
  // Opens the fixture, named in the temporary form, by its name or through Mine.staff.
  void open_temporary_named_file() {
    const fs::path file =
        copy_to_folder(fixture_file("every_section.staff"), std::string(temporary_form_name));
    if (std::get<reached_by>(GetParam()) == reached_by::its_name) {
      open_through_menu(file);
      return;
    }
    // The link holds only the bare file name, so it resolves relative to the folder that contains
    // the link.
    fs::create_symlink(file.filename(), folder.path() / "Mine.staff");
    open_through_menu(folder.path() / "Mine.staff");
  }

  // Saves the open file by the route, the file dialog answering `chosen`.
  void save_by_route(const fs::path& chosen) {
    // Each route must end at a save dialog whose queued answer is the chosen path, rather than
    // writing to the open file.
    switch (std::get<save_route>(GetParam())) {
      case save_route::save:
        environment.dialogs.queue_path(qt_path(chosen));
        window.menu_save->trigger();
        break;
      case save_route::open_question:
        environment.dialogs.queue_answer(dialog_answer::yes);
        environment.dialogs.queue_path(qt_path(chosen));
        environment.dialogs.queue_path(QString());  // then open nothing
        window.menu_open->trigger();
        break;
      case save_route::close_question:
        environment.dialogs.queue_answer(dialog_answer::yes);
        environment.dialogs.queue_path(qt_path(chosen));
        // Close asks whether to save. With Yes and a chosen path the save succeeds, so close
        // returns true.
        EXPECT_TRUE(window.close());
        break;
    }
  }
};

// Whatever the route, the save goes through a dialog titled "Save as", and the chosen file becomes
// the open file.
TEST_P(temporary_named_file, is_saved_under_a_name_the_user_chooses) {
  open_temporary_named_file();
  edit("staff_first_name")->setText("Annelie");
  environment.dialogs.clear();
  const fs::path chosen = folder.path() / "Recovered.staff";
  save_by_route(chosen);

  // The dialogs are searched by kind, because each route shows a different number of questions
  // before the save dialog.
  const auto file_dialog = std::ranges::find(environment.dialogs.shown(),
                                             scripted_dialog_service::dialog_kind::save_file,
                                             &scripted_dialog_service::shown_dialog::kind);
  ASSERT_NE(file_dialog, environment.dialogs.shown().end());
  EXPECT_EQ(file_dialog->text, "Save as");
  EXPECT_TRUE(environment.dialogs.all_as_scripted());
  EXPECT_EQ(window.open_file_name(), qt_path(chosen));
  data_set saved;
  ASSERT_TRUE(reload_file(chosen, saved));
  EXPECT_EQ(find_staff(saved.records.staff_list, 30)->StaffFirstName, "Annelie");
}

// Six cases: every save route with each way of reaching the file.
INSTANTIATE_TEST_SUITE_P(
    routes, temporary_named_file,
    testing::Combine(testing::Values(save_route::save, save_route::open_question,
                                     save_route::close_question),
                     testing::Values(reached_by::its_name, reached_by::a_link)));

TEST_F(save_file, save_as_refuses_a_name_of_the_temporary_form_or_a_link_to_one) {
  const fs::path path = copy_to_folder(fixture_file("every_section.staff"));
  const std::string original_bytes = read_file_bytes(path);
  open_through_menu(path);
  edit("staff_first_name")->setText("Annelie");
  const fs::path temporary_named = folder.path() / temporary_form_name;
  struct refused_case {
    const char* what;
    const char* chosen;
    bool temporary_named_exists;
  };
  // Three names: the temporary form itself, a link to it while no such file exists, and a link to
  // it while one does.
  const refused_case cases[] = {
      {"the name itself", temporary_form_name.data(), false},
      {"a link to a missing file of that name", "Missing.staff", false},
      {"a link to a file of that name", "Mine.staff", true},
  };
  // Both links are relative and are made before the loop. Only the last case writes the target
  // file, so the earlier cases see no file of that name.
  fs::create_symlink(temporary_named.filename(), folder.path() / "Missing.staff");
  fs::create_symlink(temporary_named.filename(), folder.path() / "Mine.staff");
  for (const auto& [what, chosen, temporary_named_exists] : cases) {
    SCOPED_TRACE(what);
    if (temporary_named_exists)
      write_file_bytes(temporary_named, "kept");
    environment.dialogs.clear();
    environment.dialogs.queue_path(qt_path(folder.path() / chosen));
    window.menu_save_as->trigger();

    EXPECT_EQ(environment.dialogs.shown_texts().back(),
              "This name is kept for the temporary files of saves, which the next save in the "
              "folder removes. Please choose another name.");
    EXPECT_EQ(environment.dialogs.last().type, message_type::error);
    EXPECT_TRUE(environment.dialogs.all_as_scripted());
    // Neither the file behind the name nor the open file is touched, the open file name stays, and
    // the edit stays unsaved.
    if (temporary_named_exists) {
      EXPECT_EQ(read_file_bytes(temporary_named), "kept");
    } else {
      EXPECT_FALSE(fs::exists(temporary_named));
    }
    EXPECT_EQ(read_file_bytes(path), original_bytes);
    EXPECT_EQ(window.open_file_name(), qt_path(path));
    EXPECT_TRUE(editor().data_modified);
  }
}

}  // namespace
