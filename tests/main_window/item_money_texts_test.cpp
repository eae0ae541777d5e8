// An item's money edit shows its bare digits while it has the focus and its money text again once
// the focus leaves, as the staff pages' money edits do, and passing through it changes nothing.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <string>

#include "../sub_records/item_panel_views.h"
#include "../support/user_typing.h"
#include "file_menu_test_support.h"
#include "record_form/editor_state.h"
#include "record_form/item_selection.h"
#include "records/field_descriptor.h"
#include "sub_records/item_list_kinds.h"

namespace fs = std::filesystem;

namespace {

struct money_edit {
  item_kind kind;
  const char* control;
};
constexpr money_edit money_edits[] = {
    {item_kind::history, "staff_history_fee"},
    {item_kind::history, "staff_history_loan_fee"},
    {item_kind::contract_clauses, "staff_contract_clauses_cash"},
};

template <class Item>
std::string money_item_bytes(const Item& item) {
  return std::string(reinterpret_cast<const char*>(record_bytes(item)), sizeof item);
}

// The example file with its first season's fees and a clause's cash at 250,000; the clause is
// one whose cash the program takes without a warning.
class item_money_texts : public file_menu_test {
 protected:
  fs::path write_amounts() {
    data_set data;
    EXPECT_TRUE(reload_file(example_club_file(), data));
    qor_staff_history& season = *data.records.staff_history_list.front();
    season.StaffHistoryTransferFee = 250000;
    season.StaffHistoryTransferFeeText = "250000";
    season.StaffHistoryLoanFee = 250000;
    season.StaffHistoryLoanFeeText = "250000";
    for (const auto& clause : data.records.staff_contract_clauses_list) {
      if (clause->StaffContractClausesType != 27 && clause->StaffContractClausesType != 12) {
        clause->StaffContractClausesCash = 250000;
        break;
      }
    }
    return write_as_saved(data, "Amounts.staff");
  }

  // For each money edit, shows the first item of its kind whose amount is 250,000 and runs
  // `check` on the edit, that item and the item's bytes as shown.
  template <class Check>
  void on_each_shown_amount(Check check) {
    for (const money_edit& money : money_edits) {
      SCOPED_TRACE(money.control);
      QLineEdit* amount = edit(money.control);
      item_panel_views::visit_kind(money.kind, [&](auto shown_kind) {
        constexpr item_kind Kind = decltype(shown_kind)::value;
        for (const auto& item : items_of<Kind>()) {
          select_staff(item_owner_id(*item));
          if (amount->text() == "250,000")
            break;
        }
        ASSERT_EQ(amount->text(), "250,000");
        const item_record<Kind>& shown = *selected_item<Kind>().current;
        check(money, amount, shown, money_item_bytes(shown));
      });
    }
  }
};

// Tab into the edit and out of it again, each way round; the item, the file's state and the
// money text stay as they were.
TEST_F(item_money_texts, leaving_an_item_money_edit_shows_its_money_text_again) {
  open_through_menu(write_amounts());
  environment.dialogs.clear();
  on_each_shown_amount([&](const money_edit& money, QLineEdit* amount, const auto& shown,
                           const std::string& before) {
    focus_on(money.control);
    EXPECT_EQ(amount->text(), "250000");
    QTest::keyClick(amount, Qt::Key_Backtab);
    EXPECT_NE(QApplication::focusWidget(), amount);
    EXPECT_EQ(amount->text(), "250,000");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), amount);
    EXPECT_EQ(amount->text(), "250000");
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), amount);
    EXPECT_EQ(amount->text(), "250,000");

    EXPECT_EQ(money_item_bytes(shown), before);
    EXPECT_FALSE(editor().unsaved_changes());
    EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
  });
}

// "12ł" in an item's money edit is refused by naming the character, as in the pages' money
// edits; "12 500" pasted from a spreadsheet that groups digits by blanks is 12,500.
TEST_F(item_money_texts, an_item_money_edit_names_a_character_and_takes_a_grouped_figure) {
  open_through_menu(write_amounts());
  const QString polish_letter = QString::fromUtf8(
      "\"ł\" cannot be stored in a .staff file; type it without the accent or as the database "
      "spells it.");
  on_each_shown_amount([&](const money_edit& money, QLineEdit* amount, const auto& shown,
                           const std::string& before) {
    focus_on(money.control);
    type_over(amount, QString::fromUtf8("12ł"));
    environment.dialogs.clear();
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{polish_letter});
    EXPECT_EQ(window.focusWidget(), amount);
    EXPECT_EQ(money_item_bytes(shown), before);
    QApplication::processEvents();

    QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"12\u00A0500"));
    QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(amount->text(), "12500");
    environment.dialogs.clear();
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
    EXPECT_EQ(amount->text(), "12,500");
    EXPECT_NE(money_item_bytes(shown), before);
  });
}

// A figure typed with a grouping the money edits do not take is refused as the record pages'
// money edits refuse it, and the item keeps its amount.
TEST_F(item_money_texts, an_item_money_edit_refuses_a_typed_grouping_as_the_pages_do) {
  open_through_menu(write_amounts());
  struct refused_figure {
    const char* typed;
    const char* message;
  };
  constexpr refused_figure refused_figures[] = {
      {"1 25 00", "1 25 00 is not a valid number."},
      {"250,000", "250,000 is not a valid number."},
      {"1.250.000", "1.250.000 is not a valid number."},
  };
  on_each_shown_amount([&](const money_edit& money, QLineEdit* amount, const auto& shown,
                           const std::string& before) {
    focus_on(money.control);
    for (const refused_figure& figure : refused_figures) {
      SCOPED_TRACE(figure.typed);
      QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(amount, figure.typed);
      environment.dialogs.clear();
      QTest::keyClick(amount, Qt::Key_Tab);
      EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{figure.message});
      EXPECT_EQ(window.focusWidget(), amount);
      EXPECT_EQ(amount->text(), figure.typed);
      EXPECT_EQ(money_item_bytes(shown), before);
      QApplication::processEvents();
    }
    // The amount as it was lets the user on to the next edit.
    QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(amount, "250000");
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_NE(window.focusWidget(), amount);
  });
}

}  // namespace
