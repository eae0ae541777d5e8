// A staff record and items made in the editor are saved as the reader reads them back: the file
// opened again and saved untouched comes out byte for byte the same.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "../support/click_focus.h"
#include "../support/window_keys.h"
#include "file_menu_test_support.h"
#include "records/quoted_fields.h"
#include "records/record_layout.h"
#include "sub_records/item_list_places.h"

namespace fs = std::filesystem;

namespace {

using new_records_saved = file_menu_test;

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r'))
      line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t position = 0;
  for (std::string_view field; next_quoted_field(line, position, field);)
    fields.push_back(field);
  return fields;
}

// The first line where two files differ, as "line N: <a> | <b>"; empty when they are the same.
std::string first_differing_line(std::string_view a, std::string_view b) {
  const std::vector<std::string_view> lines_a = lines_of(a);
  const std::vector<std::string_view> lines_b = lines_of(b);
  for (std::size_t i = 0; i < std::max(lines_a.size(), lines_b.size()); ++i) {
    const std::string_view line_a = i < lines_a.size() ? lines_a[i] : "(none)";
    const std::string_view line_b = i < lines_b.size() ? lines_b[i] : "(none)";
    if (line_a != line_b)
      return "line " + std::to_string(i + 1) + ": " + std::string(line_a) + " | " +
             std::string(line_b);
  }
  return a == b ? "" : "line ends";
}

// The layouts of the staff section and of every item section.
std::vector<const record_layout*> all_layouts() {
  std::vector<const record_layout*> layouts = {&staff_layout()};
  for (std::size_t kind = 0; kind < item_kind_count; ++kind)
    layouts.push_back(&item_layout(static_cast<item_kind>(kind)));
  return layouts;
}

struct data_line {
  const record_layout* section;
  std::vector<std::string_view> fields;
};

// The data lines of a file, each with the layout of the header above it.
std::vector<data_line> data_lines(std::string_view file) {
  std::vector<data_line> found;
  const record_layout* section = nullptr;
  for (std::string_view line : lines_of(file)) {
    if (line.starts_with('[')) {
      section = nullptr;
      for (const record_layout* layout : all_layouts()) {
        if (header_matches(line, layout->header) || header_matches(line, layout->accepted_header))
          section = layout;
      }
    } else if (section != nullptr && line.starts_with('"')) {
      found.push_back({section, fields_of(line)});
    }
  }
  return found;
}

// The flags of the lines that do not read "False", as "column: text".
std::vector<std::string> flags_not_false(const std::vector<data_line>& lines) {
  std::vector<std::string> found;
  for (const data_line& line : lines) {
    for (std::size_t column = 0; column < line.fields.size(); ++column) {
      const field_descriptor& field = *line.section->columns.at(column);
      if (field.is_flag() && line.fields[column] != "False")
        found.push_back(std::string(field.name) + ": " + std::string(line.fields[column]));
    }
  }
  return found;
}

// Into a file without staff the user adds a staff member with Ctrl+N, types the names, adds an
// item of every kind with its Add button and saves with Ctrl+S; then opens the file and saves it
// again untouched. Every record of the file is new, and the one commit of each save stamps the
// same record at the test's fixed time, so nothing may change between the saves.
TEST_F(new_records_saved, a_new_staff_member_and_items_are_saved_as_they_read_back) {
  const fs::path path = write_file_without_staff();
  open_through_menu(path);
  press_on(window, Qt::Key_N, Qt::ControlModifier);
  type_on(window, "Milo");
  focus_on("staff_second_name");
  type_on(window, "Ashgrove");
  for (const item_list_place& place : item_list_places()) {
    SCOPED_TRACE(place.add_button);
    auto* add = window.controls().get<QAbstractButton>(place.add_button);
    ASSERT_NE(add, nullptr);
    focus_as_by_click(add);
    ASSERT_TRUE(add->isVisible() && add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
  }
  ASSERT_EQ(store().staff_list.size(), 1u);
  environment.dialogs.clear();
  press_on(window, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Data written to file."});
  const std::string first_save = read_file_bytes(path);
  const std::vector<data_line> lines = data_lines(first_save);
  // One line in each section: the staff member and an item of every kind.
  ASSERT_EQ(lines.size(), all_layouts().size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].section, all_layouts()[i]) << i;
  // The favourite and disliked kinds start "Permanent"; every other flag is "False".
  const std::vector<std::string> set_flags = {
      "StaffFavouriteStaffPermanent: True", "StaffDislikedStaffPermanent: True",
      "StaffFavouriteClubsPermanent: True", "StaffDislikedClubsPermanent: True"};
  EXPECT_EQ(flags_not_false(lines), set_flags);

  open_through_menu(path);
  environment.dialogs.clear();
  press_on(window, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Data written to file."});
  EXPECT_EQ(first_differing_line(read_file_bytes(path), first_save), "");
}

}  // namespace
