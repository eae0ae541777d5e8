#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "../support/wheel_turn.h"
#include "platform/unfocused_wheel.h"

namespace {

// A control of each kind Qt turns with the wheel, made holding a value a notch turns either way.
struct value_control {
  const char* kind;
  std::function<QWidget*()> make;
  std::function<QString(const QWidget*)> value;
};

void PrintTo(const value_control& control, std::ostream* out) {
  *out << control.kind;
}

const value_control value_controls[] = {
    {"combo box",
     [] {
       auto* combo = new QComboBox;
       combo->addItems({"Full-Time", "Part-Time", "Amateur"});
       combo->setCurrentIndex(1);
       return combo;
     },
     [](const QWidget* w) { return static_cast<const QComboBox*>(w)->currentText(); }},
    {"spin box",
     [] {
       auto* spin = new QSpinBox;
       spin->setValue(50);
       return spin;
     },
     [](const QWidget* w) { return static_cast<const QSpinBox*>(w)->text(); }},
    {"date edit", [] { return new QDateEdit(QDate(2013, 5, 14)); },
     [](const QWidget* w) { return static_cast<const QDateEdit*>(w)->text(); }},
    {"slider",
     [] {
       auto* slider = new QSlider(Qt::Horizontal);
       slider->setValue(50);
       return slider;
     },
     [](const QWidget* w) { return QString::number(static_cast<const QSlider*>(w)->value()); }},
};

// A scrolling page with an edit at its top and the control well below it, shown mid-page so
// that it stays under the pointer while a few notches scroll the page.
class unfocused_wheel : public testing::TestWithParam<value_control> {
 protected:
  void SetUp() override {
    keep_wheel_for_focused_values();
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    edit = new QLineEdit;
    layout->addWidget(edit);
    layout->addSpacing(400);
    control = GetParam().make();
    layout->addWidget(control);
    layout->addSpacing(2000);
    page.setWidget(body);
    page.resize(300, 400);
    page.show();
    QApplication::setActiveWindow(&page);
    edit->setFocus();
    QApplication::processEvents();
    page.ensureWidgetVisible(control, 0, 180);
  }

  int page_scrolled() const { return page.verticalScrollBar()->value(); }

  QScrollArea page;
  QLineEdit* edit = nullptr;
  QWidget* control = nullptr;
};

TEST_P(unfocused_wheel, a_control_without_the_focus_lets_the_page_scroll_and_keeps_its_value) {
  const QString value = GetParam().value(control);
  for (const int notches : {-1, 1, 1, -1}) {
    SCOPED_TRACE("notches " + std::to_string(notches));
    const int scrolled = page_scrolled();
    turn_wheel_over(control, notches);
    EXPECT_EQ(GetParam().value(control), value);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // Turned towards the user, the wheel shows more of the page below.
    EXPECT_EQ(page_scrolled() > scrolled, notches < 0);
    EXPECT_EQ(page_scrolled() < scrolled, notches > 0);
  }
  // Click and Tab still put the focus there.
  EXPECT_EQ(control->focusPolicy(), Qt::StrongFocus);
}

// Once the user has put the focus in the control, by a click or by Tab, the wheel changes its
// value and leaves the page where it is.
TEST_P(unfocused_wheel, a_control_the_user_focused_turns_with_the_wheel) {
  const auto click = [&] {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    // A combo box's list opens on the click; Escape closes it and leaves the focus in the box.
    if (QWidget* list = QApplication::activePopupWidget())
      QTest::keyClick(list, Qt::Key_Escape);
  };
  const auto tab = [&] {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
  };
  for (const auto& [reason, focus] :
       {std::pair<const char*, std::function<void()>>{"click", click}, {"Tab", tab}}) {
    SCOPED_TRACE(reason);
    page.ensureWidgetVisible(control);
    focus();
    ASSERT_TRUE(control->hasFocus());
    const QString value = GetParam().value(control);
    const int scrolled = page_scrolled();
    turn_wheel_over(control, -1);
    EXPECT_NE(GetParam().value(control), value);
    turn_wheel_over(control, 1);
    EXPECT_EQ(GetParam().value(control), value);
    EXPECT_EQ(page_scrolled(), scrolled);
  }
}

INSTANTIATE_TEST_SUITE_P(value_controls, unfocused_wheel, testing::ValuesIn(value_controls),
                         [](const testing::TestParamInfo<value_control>& info) {
                           std::string name = info.param.kind;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
