/*
 * Checks display_staff on the staff form. Each bound control must show its field, and showing then
 * committing with apply_staff must leave the record byte for byte the same with the modified flag
 * clear. Flags and unknown codes of one record must not leak into the next, and a null record must
 * leave the controls alone. The name line, wages, computed values, contract buttons, page
 * visibility and the active page must follow the record. Each test fills a qor_staff, displays it
 * through the fixture's controls, and reads the widgets back with control, text_of and caption_of.
 */
#include <QAbstractButton>
#include <QComboBox>

#include "display_staff_fixture.h"
#include "record_form/form_text.h"
#include "record_form/staff_commit.h"
#include "record_form/stored_value_stands.h"
#include "sub_records/display_staff.h"

namespace {

// Every control bound to a staff field shows a value (the fixture gives each field one that is
// neither empty nor "not set"), and none shows a stand-in for a value it could not show.
TEST_F(display_staff_form, every_bound_control_shows_its_field) {
  // fixture_staff gives every field a value that is neither empty nor "not set", so each control
  // type can be checked for a shown value below.
  const qor_staff staff = fixture_staff();
  ASSERT_TRUE(display_staff(&staff, controls));
  for (const page_spec& spec : record_page_specs()) {
    for (const control_spec& row : spec.controls) {
      // Rows bound to item records are checked in the item list tests.
      if (!row.binding.field.belongs_to<qor_staff>())
        continue;
      QWidget* widget = controls.find(row.name);
      ASSERT_NE(widget, nullptr) << row.name;
      EXPECT_FALSE(holds_stored_value(widget, held_as::stand_in)) << row.name;
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        EXPECT_FALSE(edit->text().isEmpty()) << row.name;
      } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        EXPECT_GT(combo->currentIndex(), 0) << row.name;
      } else if (auto* box = qobject_cast<QAbstractButton*>(widget)) {
        EXPECT_TRUE(box->isChecked()) << row.name;
      }
    }
  }
  // The expected texts are formatted by the fixture's locale: a day/month/year date and a wage
  // with a thousands separator.
  EXPECT_EQ(text_of("staff_id"), "4711");
  EXPECT_EQ(text_of("staff_first_name"), "Text");
  EXPECT_EQ(text_of("staff_date_of_birth"), "05/03/2001");
  EXPECT_EQ(text_of("staff_club_estimated_wage"), "1,500");
  // The second current-ability control must mirror the first.
  EXPECT_EQ(text_of("staff_pl_current_ability2"), text_of("staff_pl_current_ability"));
  EXPECT_FALSE(control<QLabel>("staff_skin_tone_display")->isHidden());
  EXPECT_TRUE(dialogs.shown().empty()) << dialogs.last().text.toStdString();
}

TEST_F(display_staff_form, showing_then_committing_changes_nothing_and_leaves_the_flags_clear) {
  // Both a filled record and a default one must survive a round trip, so empty and unset values
  // are covered too.
  for (qor_staff staff : {fixture_staff(), qor_staff{}}) {
    const qor_staff before = staff;
    ASSERT_TRUE(display_staff(&staff, controls));
    EXPECT_FALSE(editor().filling_controls);
    EXPECT_TRUE(apply_staff(&staff, controls));
    // The byte comparison fails on any field that apply_staff writes back differently from what
    // display_staff showed.
    EXPECT_EQ(std::memcmp(&staff, &before, sizeof staff), 0);
    EXPECT_FALSE(editor().data_modified);
  }
}

// A record shown after another shows its own flags, so a commit cannot carry the other
// record's ticks into it.
TEST_F(display_staff_form, a_record_shown_after_another_keeps_its_own_flags) {
  // The second record differs from the first only in two flags, "False" and "". If the first
  // record's ticks stayed on the form, the commit would write them into the second.
  qor_staff first = fixture_staff();
  qor_staff second = fixture_staff();
  second.StaffUnder23Manager = "False";
  second.StaffFemale = "";
  const qor_staff before = second;
  display_staff(&first, controls);
  display_staff(&second, controls);
  apply_staff(&second, controls);
  EXPECT_EQ(std::memcmp(&second, &before, sizeof second), 0);
}

// Codes without an entry, a date that is no date and an unknown classification are shown as
// well as they can be and never written back by the next commit.
TEST_F(display_staff_form, unknown_codes_and_dates_are_tolerated_and_not_written_back) {
  qor_staff staff = fixture_staff();
  // These codes have no entry in their lists, and 31/31/2001 is no valid date.
  staff.StaffJobForClub = 999;
  staff.StaffClubContracted = 777;
  staff.StaffNation = "Atlantis";
  staff.StaffClassification = 42;
  staff.StaffContractType = 99;
  staff.StaffDateOfBirth = "31/31/2001";
  const qor_staff before = staff;
  ASSERT_TRUE(display_staff(&staff, controls));
  // A code with no entry shows the combo's first entry, index 0.
  EXPECT_EQ(control<QComboBox>("staff_club_job_for")->currentIndex(), 0);
  EXPECT_EQ(control<QComboBox>("staff_club_contracted")->currentIndex(), 0);
  // An unreadable date leaves the mask without digits: taking out the separators and trimming the
  // spaces leaves nothing.
  EXPECT_TRUE(text_of("staff_date_of_birth").remove('/').trimmed().isEmpty());
  // The date is reported in exactly one dialog, whose text ends with the control's name.
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_TRUE(dialogs.last().text.endsWith("staff_date_of_birth"));
  EXPECT_FALSE(editor().filling_controls);
  // The commit must not write index 0 or the empty date back over the unknown values.
  apply_staff(&staff, controls);
  EXPECT_EQ(std::memcmp(&staff, &before, sizeof staff), 0);
  EXPECT_FALSE(editor().data_modified);
}

TEST_F(display_staff_form, a_null_record_changes_nothing) {
  // The text set beforehand must survive, and display_staff returns false for a null record.
  control<QLineEdit>("staff_first_name")->setText("kept");
  EXPECT_FALSE(display_staff(nullptr, controls));
  EXPECT_EQ(text_of("staff_first_name"), "kept");
  EXPECT_FALSE(editor().filling_controls);
}

TEST_F(display_staff_form, name_line_shows_the_common_name_or_second_and_first_name) {
  qor_staff staff;
  staff.StaffSecondName = "Brook";
  staff.StaffFirstName = "Alan";
  display_staff(&staff, controls);
  // With no common name, the caption reads second name, a comma, then first name.
  EXPECT_EQ(caption_of("staff_id_label"), ":ID - Brook, Alan");
  staff.StaffCommonName = "Alby";
  display_staff(&staff, controls);
  EXPECT_EQ(caption_of("staff_id_label"), ":ID - Alby");
}

TEST_F(display_staff_form, weekly_wages_show_per_month_and_year) {
  qor_staff staff;
  // The number and its text form are both set, because the text decides whether the derived
  // figures show at all.
  staff.StaffEstimatedWage = 520;
  staff.StaffEstimatedWageText = "520";
  staff.StaffFutureTransferEstimatedWage = 520;
  staff.StaffFutureTransferEstimatedWageText = "520";
  display_staff(&staff, controls);
  // 27,132 / 12 = 2,261 for the club wage. For the future-transfer wage, 2,080 is 520 × 4 and
  // 24,960 is 2,080 × 12, so the two pairs are derived differently from the same 520.
  EXPECT_EQ(text_of("staff_club_estimated_wage_month"), "2,261");
  EXPECT_EQ(text_of("staff_club_estimated_wage_year"), "27,132");
  EXPECT_EQ(text_of("staff_future_transfer_estimated_wage_month"), "2,080");
  EXPECT_EQ(text_of("staff_future_transfer_estimated_wage_year"), "24,960");

  // With the texts emptied, the derived figures go blank even though both numbers still hold 520.
  staff.StaffEstimatedWageText = "";
  staff.StaffFutureTransferEstimatedWageText = "";
  display_staff(&staff, controls);
  for (const char* name : {"staff_club_estimated_wage_month", "staff_club_estimated_wage_year",
                           "staff_future_transfer_estimated_wage_month",
                           "staff_future_transfer_estimated_wage_year"}) {
    EXPECT_EQ(text_of(name), "") << name;
  }
}

TEST_F(display_staff_form, computed_values_follow_the_record) {
  qor_staff staff;
  staff.StaffContractExpiresClub = "3/7/2027";  // two years after the test clock's today
  staff.StaffPlayerLeftFoot = 20;
  staff.StaffPlayerRightFoot = 5;
  display_staff(&staff, controls);
  EXPECT_EQ(text_of("staff_years_left_contract"), "2");
  // The skin tone display is hidden for a default record but shown for the fixture record.
  EXPECT_TRUE(control<QLabel>("staff_skin_tone_display")->isHidden());
  // The label is compared with preferred_foot_text for the same two values.
  EXPECT_EQ(caption_of("staff_pl_preferred_feet_label"),
            QString::fromStdString(preferred_foot_text(20, 5)));
}

TEST_F(display_staff_form, contract_buttons_follow_club_nation_and_classification) {
  struct contract_case {
    int club;
    const char* nation;
    int classification;
    bool club_checked;
    bool nation_checked;
    bool nation_enabled;
  };
  // A nonzero club ticks the club button, and a non-empty nation ticks the nation button. In these
  // cases, the nation button is enabled only when a nation is set and the classification is not 2.
  const contract_case cases[] = {
      {5, "", 2, true, false, false},
      {0, "England", 1, false, true, true},
      {0, "", 2, false, false, false},
      {5, "England", 3, true, true, true},
      // A nation contract stays ticked, but closed, for a player.
      {0, "England", 2, false, true, false},
      {0, "", 0, false, false, false},
  };
  auto* club = control<QAbstractButton>("radiobutton_staff_club_contract");
  auto* nation = control<QAbstractButton>("radiobutton_staff_nation_contract");
  for (const contract_case& c : cases) {
    // Both buttons are ticked before each display, so a button that the display failed to untick
    // cannot pass as a correct result.
    club->setChecked(true);
    nation->setChecked(true);
    qor_staff staff;
    staff.StaffClubContracted = c.club;
    staff.StaffNationContracted = c.nation;
    staff.StaffClassification = static_cast<std::int8_t>(c.classification);
    display_staff(&staff, controls);
    const std::string label =
        std::to_string(c.club) + "/" + c.nation + "/" + std::to_string(c.classification);
    EXPECT_EQ(club->isChecked(), c.club_checked) << label;
    EXPECT_EQ(nation->isChecked(), c.nation_checked) << label;
    EXPECT_EQ(nation->isEnabled(), c.nation_enabled) << label;
  }
}

TEST_F(display_staff_form, pages_follow_the_classification) {
  struct page_case {
    int classification;
    const char* caretaker;
    // coach, positions, player, preferred actions, history, non-player history, tendencies
    bool shown[7];
  };
  const char* pages[] = {"tabsheet_staff_np1",          "tabsheet_staff_pl1",
                         "tabsheet_staff_pl2",          "tabsheet_staff_pl_ppms",
                         "tabsheet_staff_pl_histories", "tabsheet_staff_np_histories",
                         "tabsheet_staff_npt"};
  // Classification 1 shows the non-player pages, 2 the player pages, and 3 both. Classification 0
  // and the unknown 42 show only preferred actions and history. A caretaker flag of "true" in any
  // case opens all seven pages for 0 and 2 but leaves 1 as it was.
  const page_case cases[] = {
      {1, "", {true, false, false, false, true, true, true}},
      {2, "", {false, true, true, true, true, false, false}},
      {3, "", {true, true, true, true, true, true, true}},
      {0, "", {false, false, false, true, true, false, false}},
      {42, "", {false, false, false, true, true, false, false}},
      {0, "true", {true, true, true, true, true, true, true}},
      {2, "TRUE", {true, true, true, true, true, true, true}},
      {1, "True", {true, false, false, false, true, true, true}},
  };
  for (const page_case& c : cases) {
    qor_staff staff;
    staff.StaffClassification = static_cast<std::int8_t>(c.classification);
    staff.StaffCaretakerManager = c.caretaker;
    display_staff(&staff, controls);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(page_visible(pages[i]), c.shown[i])
          << pages[i] << " for " << c.classification << " " << c.caretaker;
    }
    // The details page shows for every classification.
    EXPECT_TRUE(page_visible("tabsheet_staff_details"));
  }
}

// A page the record does not have is left for the first page before it goes; a page it has
// stays active.
TEST_F(display_staff_form, the_active_page_is_always_one_the_record_has) {
  struct active_case {
    const char* active;
    int classification;
    const char* expected;
  };
  // A page the new classification lacks falls back to the details page. A page it has stays
  // active, and "TabSheet3" stays active for classification 1.
  const active_case cases[] = {
      {"tabsheet_staff_pl2", 1, "tabsheet_staff_details"},
      {"tabsheet_staff_pl1", 0, "tabsheet_staff_details"},
      {"tabsheet_staff_np1", 2, "tabsheet_staff_details"},
      {"tabsheet_staff_npt", 2, "tabsheet_staff_details"},
      {"tabsheet_staff_pl_ppms", 1, "tabsheet_staff_details"},
      {"tabsheet_staff_pl2", 2, "tabsheet_staff_pl2"},
      {"tabsheet_staff_np1", 1, "tabsheet_staff_np1"},
      {"tabsheet_staff_pl1", 3, "tabsheet_staff_pl1"},
      {"TabSheet3", 1, "TabSheet3"},
  };
  for (const active_case& c : cases) {
    qor_staff all_pages;
    // Classification 3 opens every classified page first, so any of them can be made active before
    // the record under test is shown.
    all_pages.StaffClassification = 3;
    display_staff(&all_pages, controls);
    make_active(c.active);
    // Stops the case if the page could not be made active, since the fallback check would then
    // mean nothing.
    ASSERT_EQ(active_page(), c.active);
    qor_staff staff;
    staff.StaffClassification = static_cast<std::int8_t>(c.classification);
    display_staff(&staff, controls);
    EXPECT_EQ(active_page(), c.expected) << c.active << " for " << c.classification;
  }
}

}  // namespace
