// The Del button of every item list comes with a new item and goes with it; the other controls
// of the list's group keep their places meanwhile, so that a click meant for one of them never
// lands on Del.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QRect>
#include <QScrollArea>
#include <QTest>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../sub_records/item_panel_views.h"
#include "example_item_lists.h"
#include "sub_records/item_list_kinds.h"
#include "sub_records/item_list_places.h"

namespace {

class item_panel_button_places : public example_item_lists {
 protected:
  // Every named control the group shows, the group itself included (a group grown by a row
  // moves the groups under it), with its place in the group.
  std::map<std::string, QRect> places_in(const QWidget& group) {
    QApplication::processEvents();
    std::map<std::string, QRect> places;
    for (const std::string& name : window.controls().names()) {
      QWidget* control = window.controls().find(name);
      if (control == nullptr || !group.isAncestorOf(control) || !control->isVisibleTo(&group))
        continue;
      places[name] = QRect(control->mapTo(&group, QPoint(0, 0)), control->size());
    }
    return places;
  }

  // The controls whose place differs between two lists, each with both places.
  static std::vector<std::string> moved(const std::map<std::string, QRect>& before,
                                        const std::map<std::string, QRect>& after) {
    const auto text = [](const std::map<std::string, QRect>& places, const std::string& name) {
      const auto found = places.find(name);
      if (found == places.end())
        return std::string("hidden");
      const QRect& r = found->second;
      return QString("%1,%2 %3x%4")
          .arg(r.x())
          .arg(r.y())
          .arg(r.width())
          .arg(r.height())
          .toStdString();
    };
    std::set<std::string> names;
    for (const auto* places : {&before, &after}) {
      for (const auto& [name, place] : *places)
        names.insert(name);
    }
    std::vector<std::string> differing;
    for (const std::string& name : names) {
      if (text(before, name) != text(after, name))
        differing.push_back(name + ": " + text(before, name) + " -> " + text(after, name));
    }
    return differing;
  }

  QAbstractButton* button(const char* name) { return window.controls().get<QAbstractButton>(name); }
};

// In every list and grid: before Add, after Add (which offers Del) and after Del (which takes it
// away) every other control of the group stands where it stood.
TEST_F(item_panel_button_places, del_coming_and_going_moves_no_other_control) {
  for (const item_list_place& place : item_list_places()) {
    item_panel_views::visit_kind(place.kind, [&](auto shown_kind) {
      constexpr item_kind Kind = decltype(shown_kind)::value;
      SCOPED_TRACE(place.list);
      show_an_exported_item<Kind>();
      focus_on(place.list);
      QAbstractButton* del = button(place.delete_button);
      ASSERT_NE(del, nullptr);
      ASSERT_FALSE(del->isVisible());
      const QWidget& group = *del->parentWidget();
      std::map<std::string, QRect> before = places_in(group);

      QTest::mouseClick(button(place.add_button), Qt::LeftButton);
      ASSERT_EQ(selected_item<Kind>().original, nullptr) << "Add made no new item";
      ASSERT_TRUE(del->isVisible());
      std::map<std::string, QRect> after_add = places_in(group);
      after_add.erase(place.delete_button);
      EXPECT_EQ(moved(before, after_add), std::vector<std::string>{});

      if (item_list_kind<Kind>::grid)  // a grid asks first
        environment.dialogs.queue_answer(dialog_answer::ok);
      QTest::mouseClick(del, Qt::LeftButton);
      ASSERT_FALSE(del->isVisible());
      EXPECT_EQ(moved(before, places_in(group)), std::vector<std::string>{});
    });
  }
  EXPECT_TRUE(environment.dialogs.all_as_scripted());
}

// Right after Add a click where the language box stood before reaches that box, not the Del
// button of the new language, which stays.
TEST_F(item_panel_button_places, a_click_just_after_add_lands_on_the_control_meant) {
  const item_list_place& place = place_of(item_kind::language);
  show_an_exported_item<item_kind::language>();
  focus_on(place.list);
  auto* language = window.controls().get<QComboBox>("staff_language_language");
  ASSERT_NE(language, nullptr);
  QApplication::processEvents();
  // The page scrolls: the box is brought into view, as the user would before aiming at it.
  for (QWidget* outer = language->parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(outer))
      scroll->ensureWidgetVisible(language);
  }
  const QPoint aimed_at = language->mapTo(&window, language->rect().center());

  QTest::mouseClick(button(place.add_button), Qt::LeftButton);
  const std::size_t count = items_of<item_kind::language>().size();
  QApplication::processEvents();
  QWidget* under_mouse = window.childAt(aimed_at);
  ASSERT_NE(under_mouse, nullptr);
  QTest::mouseClick(under_mouse, Qt::LeftButton, {}, under_mouse->mapFrom(&window, aimed_at));
  EXPECT_TRUE(under_mouse == language || language->isAncestorOf(under_mouse))
      << under_mouse->objectName().toStdString();
  language->hidePopup();
  EXPECT_EQ(items_of<item_kind::language>().size(), count);
  EXPECT_EQ(selected_item<item_kind::language>().original, nullptr);
  EXPECT_TRUE(environment.dialogs.shown().empty());
}

}  // namespace
