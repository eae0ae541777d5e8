/*
 * Tests the platform helpers that attach extra state to Qt widgets and item views: an integer tag,
 * a font colour and a cursor kept per control, objects tied to list entries and grid rows, colour
 * values read as blue-green-red with system colours taken from the application palette, and
 * combo-box helpers for the list width, a size policy and a shared model. Each test builds its own
 * widgets and checks both the value the helper gives back and what Qt itself shows.
 */
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStringListModel>

#include "platform/combo_helpers.h"
#include "platform/control_colors.h"
#include "platform/control_tag.h"
#include "platform/item_objects.h"

namespace {

// Only the addresses of these records are compared; `id` just keeps the two instances apart.
struct record {
  int id;
};

// A second set replaces the first value instead of adding to it, so -10 comes back after -99.
TEST(control_tag, is_zero_until_set_and_keeps_negative_values) {
  QLabel label;
  EXPECT_EQ(control_tag(&label), 0);
  set_control_tag(&label, -99);
  EXPECT_EQ(control_tag(&label), -99);
  set_control_tag(&label, -10);
  EXPECT_EQ(control_tag(&label), -10);
}

// A control made where a destroyed one lived starts with none of the old one's values.
TEST(control_tag, a_control_in_a_destroyed_controls_place_starts_unset) {
  // Storage sized and aligned for one QLabel, so both labels are built at the same address: values
  // set on the first must not be read back from the second.
  alignas(QLabel) unsigned char place[sizeof(QLabel)];
  auto* first = new (place) QLabel;
  set_control_tag(first, 12);
  set_font_color(first, clRed);
  set_control_cursor(first, crHandPoint);
  // Placement new does not own the storage, so the destructor is run by hand, and before the
  // second label is built in its place.
  first->~QLabel();
  auto* second = new (place) QLabel;
  EXPECT_EQ(control_tag(second), 0);
  EXPECT_EQ(font_color(second), clWindowText);
  EXPECT_EQ(control_cursor(second), crDefault);
  // The second label also needs its destructor run by hand; the byte array's end runs none.
  second->~QLabel();
}

TEST(item_objects, list_entries_and_grid_rows_carry_their_objects) {
  record first{1}, second{2};
  QListWidget list;
  // add_list_entry returns the row of the new entry: 0, then 1.
  EXPECT_EQ(add_list_entry(&list, "first", &first), 0);
  EXPECT_EQ(add_list_entry(&list, "second", &second), 1);
  EXPECT_EQ(entry_object<record>(&list, 1), &second);
  // A row past the end (2) or before the start (-1) gives nullptr rather than failing.
  EXPECT_EQ(entry_object<record>(&list, 2), nullptr);
  EXPECT_EQ(entry_object<record>(&list, -1), nullptr);

  // A 3-by-2 grid starts with no items, so row 2 has no cell at column 0 until an object is set on
  // it.
  QTableWidget grid(3, 2);
  set_row_object(&grid, 2, &first);  // creates the missing cell (0, 2)
  EXPECT_EQ(row_object<record>(&grid, 2), &first);
  // Row 1 never had an object and row 9 is out of range; both give nullptr.
  EXPECT_EQ(row_object<record>(&grid, 1), nullptr);
  EXPECT_EQ(row_object<record>(&grid, 9), nullptr);
  // The cell made to hold the object has empty text.
  EXPECT_EQ(grid.item(2, 0)->text(), QString());
}

struct bgr_case {
  tcolor color;
  QColor expected;
};

class color_from_bgr_values : public testing::TestWithParam<bgr_case> {};

// The low byte is red, the third byte blue.
TEST_P(color_from_bgr_values, reads_the_bytes_as_blue_green_red) {
  // For 0xF0CAA6 the low byte 0xA6 becomes red, 0xCA green and the third byte 0xF0 blue, matching
  // QColor(0xA6, 0xCA, 0xF0).
  EXPECT_EQ(color_from_bgr(GetParam().color), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    colors, color_from_bgr_values,
    testing::Values(bgr_case{clRed, QColor(255, 0, 0)}, bgr_case{clGreen, QColor(0, 128, 0)},
                    bgr_case{clNavy, QColor(0, 0, 128)}, bgr_case{clMaroon, QColor(128, 0, 0)},
                    bgr_case{clYellow, QColor(255, 255, 0)}, bgr_case{clBlue, QColor(0, 0, 255)},
                    bgr_case{0xF0CAA6, QColor(0xA6, 0xCA, 0xF0)},
                    bgr_case{clMoneyGreen, QColor(0xC0, 0xDC, 0xC0)}));

// System colour constants are not split into bytes; each maps to a palette role, for example
// clWindow to Base and clBtnFace to Button.
TEST(color_from_bgr, system_colours_come_from_the_application_palette) {
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(color_from_bgr(clWindowText), palette.color(QPalette::WindowText));
  EXPECT_EQ(color_from_bgr(clWindow), palette.color(QPalette::Base));
  EXPECT_EQ(color_from_bgr(clHighlight), palette.color(QPalette::Highlight));
  EXPECT_EQ(color_from_bgr(clBtnFace), palette.color(QPalette::Button));
}

TEST(font_color, is_asked_back_exactly_and_shown_through_the_palette) {
  QWidget parent;
  auto* label = new QLabel("Pace", &parent);
  // Taken before any change so the last step can show that clWindowText brings back the palette's
  // own colour, not a fixed one.
  const QColor plain = label->palette().color(QPalette::WindowText);
  EXPECT_EQ(font_color(label), clWindowText);

  // font_color returns the tcolor that was set, so it compares equal exactly, while the palette
  // shows its converted QColor.
  set_font_color(label, clRed);
  EXPECT_EQ(font_color(label), clRed);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  set_font_color(label, clGreen);
  EXPECT_EQ(font_color(label), clGreen);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 128, 0));

  set_font_color(label, clWindowText);
  EXPECT_EQ(font_color(label), clWindowText);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), plain);
}

TEST(font_color, leaves_a_background_colour_alone) {
  QLabel label;
  QPalette palette = label.palette();
  // The background is set first; resetting the font colour must change only the WindowText role
  // and keep this Window colour.
  palette.setColor(QPalette::Window, color_from_bgr(clMoneyGreen));
  label.setPalette(palette);
  set_font_color(&label, clRed);
  set_font_color(&label, clWindowText);
  EXPECT_EQ(label.palette().color(QPalette::Window), color_from_bgr(clMoneyGreen));
}

TEST(control_cursor, switches_between_hand_point_and_default) {
  QWidget parent;
  auto* label = new QLabel("Pace", &parent);
  EXPECT_EQ(control_cursor(label), crDefault);
  // crHandPoint shows as Qt's pointing hand and crDefault as the arrow.
  set_control_cursor(label, crHandPoint);
  EXPECT_EQ(control_cursor(label), crHandPoint);
  EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
  set_control_cursor(label, crDefault);
  EXPECT_EQ(control_cursor(label), crDefault);
  EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
}

TEST(combo_helpers, dropped_width_sets_the_least_width_of_the_list) {
  QComboBox combo;
  combo.addItems({"Stockholm", "Sankt Petersburg"});
  // The 640 goes to the popup list's view, not to the combo box itself.
  set_dropped_width(&combo, 640);
  EXPECT_EQ(combo.view()->minimumWidth(), 640);
}

TEST(combo_helpers, light_size_policy_does_not_measure_the_items) {
  QComboBox combo;
  // The combo sizes itself from 12 characters of width instead of from its item texts.
  use_light_size_policy(&combo, 12);
  EXPECT_EQ(combo.sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
  EXPECT_EQ(combo.minimumContentsLength(), 12);
}

TEST(combo_helpers, combos_sharing_a_model_keep_their_own_selection) {
  QObject owner;
  // The model belongs to `owner`, not to either combo box.
  QStringListModel* model = new QStringListModel({"Not set; 0", "Spain; 5", "Sweden; 7"}, &owner);
  QComboBox first, second;
  share_list_model(&first, model);
  share_list_model(&second, model);
  // Each combo keeps its own current index on the one model, and a fourth row set on the model
  // shows in both counts.
  first.setCurrentIndex(1);
  second.setCurrentIndex(2);
  EXPECT_EQ(first.currentText(), "Spain; 5");
  EXPECT_EQ(second.currentText(), "Sweden; 7");

  model->setStringList({"Not set; 0", "Spain; 5", "Sweden; 7", "Togo; 9"});
  EXPECT_EQ(first.count(), 4);
  EXPECT_EQ(second.count(), 4);
}

TEST(combo_helpers, a_shared_model_outlives_a_combo_that_used_it) {
  QObject owner;
  QStringListModel* model = new QStringListModel({"a", "b"}, &owner);
  {
    QComboBox short_lived;
    // Destroying this combo at the end of its scope leaves the model in place: `later` still sees
    // both rows.
    share_list_model(&short_lived, model);
  }
  QComboBox later;
  share_list_model(&later, model);
  EXPECT_EQ(later.count(), 2);
}

}  // namespace
