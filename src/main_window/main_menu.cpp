/*
 * Builds the main window's menu bar from the constant item tables below. add_items creates each
 * QAction, stores it in the Tfrm_main member its row points to, and applies the row's shortcut,
 * enabled and visible flags. The Edit actions also join one non-exclusive action group, so
 * set_edit_menu_enabled can switch the Edit title and its items together. After the menus exist,
 * the bar's keyboard helpers are installed and each action's click is bound to its window method.
 * The constructor calls build_main_menu after build_layout, which matters because the focus
 * handlers bound here are set on list_box.
 */
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <span>

#include "analysis_views/error_check_popup.h"
#include "main_window/main_window.h"
#include "platform/dialog_service.h"
#include "platform/event_bindings.h"
#include "platform/focus_tracker.h"
#include "platform/menu_bar_escape.h"
#include "platform/menu_bar_place.h"
#include "platform/menu_bar_selection.h"
#include "platform/menu_bar_typing.h"
#include "platform/owner_drawn_list_view.h"
#include "platform/win1252.h"

namespace {

// One menu row. A null action pointer makes a separator, and then its name, caption and shortcut
// are not used.
struct menu_item {
  // A pointer to the Tfrm_main member that receives the created action.
  QAction* Tfrm_main::*action;  // null for a separator
  const char* name;
  const char* caption;
  // An empty string means no shortcut.
  const char* shortcut;
  bool enabled;
  bool visible;
};

// Rows are added in table order, so this order is the menu's order. Save and Save as start
// disabled.
constexpr menu_item file_items[] = {
    {&Tfrm_main::menu_open, "menu_open", "&Open...", "Ctrl+O", true, true},
    {&Tfrm_main::menu_save, "menu_save", "&Save", "Ctrl+S", false, true},
    {&Tfrm_main::menu_save_as, "menu_save_as", "Save &as...", "", false, true},
    {nullptr, "", "", "", true, true},
    {&Tfrm_main::menu_exit, "menu_exit", "E&xit", "Alt+F4", true, true},
};

// With the hidden rows left out, the visible Edit menu is Cut, Copy, Paste, Delete, one separator
// and Add staff... The second separator is hidden by its false flags.
constexpr menu_item edit_items[] = {
    {&Tfrm_main::menu_cut, "menu_cut", "Cu&t", "Ctrl+X", true, true},
    {&Tfrm_main::menu_copy, "menu_copy", "&Copy", "Ctrl+C", true, true},
    {&Tfrm_main::menu_paste, "menu_paste", "&Paste", "Ctrl+V", true, true},
    {&Tfrm_main::menu_delete, "menu_delete", "De&lete", "Del", true, true},
    {nullptr, "", "", "", true, true},
    {&Tfrm_main::menu_find, "menu_find", "&Find...", "Ctrl+F", false, false},
    {&Tfrm_main::menu_find_again, "menu_find_again", "Find &again", "F3", false, false},
    {nullptr, "", "", "", false, false},
    {&Tfrm_main::menu_new, "menu_new", "&Add staff..", "Ctrl+N", true, true},
    {&Tfrm_main::menu_delete_object, "menu_delete_object", "&Delete item", "Ctrl+D", false, false},
    {&Tfrm_main::menu_paste_object, "menu_paste_object", "Paste &item", "Ctrl+G", false, false},
};

constexpr menu_item tools_items[] = {
    {&Tfrm_main::menu_error_checking, "menu_error_checking", "Error Checking", "", true, true},
};

constexpr menu_item help_items[] = {
    {&Tfrm_main::menu_about, "menu_about", "&About...", "", true, true},
};

// The menu's own action gets the menu's name plus "_action", so "menu_edit" names its bar entry
// "menu_edit_action".
QMenu* add_menu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(from_win1252(caption));
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(QString(name) + "_action");
  return menu;
}

void add_items(Tfrm_main& window, QMenu* menu, std::span<const menu_item> items,
               QActionGroup* group = nullptr) {
  for (const menu_item& item : items) {
    QAction* action =
        item.action ? menu->addAction(from_win1252(item.caption)) : menu->addSeparator();
    if (item.action) {
      action->setObjectName(item.name);
      // Stores the action through the member pointer: for example, file_items' second row sets
      // window.menu_save.
      window.*item.action = action;
      // An empty shortcut's first character is the terminating zero, so no shortcut is set.
      if (*item.shortcut)
        action->setShortcut(QKeySequence(item.shortcut));
      // Only Edit's rows pass a group, and that includes its hidden and disabled ones.
      if (group)
        group->addAction(action);
    }
    // addSeparator also returns an action, so the enabled and visible flags apply to separator
    // rows too.
    action->setEnabled(item.enabled);
    action->setVisible(item.visible);
  }
}

}  // namespace

void Tfrm_main::build_main_menu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("main_menu");
  // The group switches the Edit items off and back on while keeping those that stay disabled.
  edit_actions_ = new QActionGroup(this);
  // The default Exclusive policy would let only one checked action stand. With None, the group
  // just switches its actions' enabling together.
  edit_actions_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);

  menu_file = add_menu(bar, "menu_file", "&File");
  add_items(*this, menu_file, file_items);
  menu_edit = add_menu(bar, "menu_edit", "&Edit");
  add_items(*this, menu_edit, edit_items, edit_actions_);
  menu_tools = add_menu(bar, "menu_tools", "Tools");
  add_items(*this, menu_tools, tools_items);
  menu_help = add_menu(bar, "menu_help", "&Help");
  add_items(*this, menu_help, help_items);
  // Called after add_items, so switching the group does not override each row's own disabled flag.
  set_edit_menu_enabled(false);
  give_keys_back_on_menu_escape(bar);
  show_menu_bar_keyboard_place(bar);
  give_typing_back_from_menu_bar(bar);
  keep_selection_when_menu_bar_takes_keys(bar);

  on_menu_click(menu_open, [this] { menu_openClick(); });
  on_menu_click(menu_save, [this] { menu_saveClick(); });
  on_menu_click(menu_save_as, [this] { menu_save_asClick(); });
  on_menu_click(menu_exit, [this] { menu_exitClick(); });
  on_menu_click(menu_new, [this] { menu_newClick(); });
  on_menu_click(menu_cut, [this] { menu_cutClick(); });
  on_menu_click(menu_copy, [this] { menu_copyClick(); });
  on_menu_click(menu_paste, [this] { menu_pasteClick(); });
  on_menu_click(menu_delete, [this] { menu_deleteClick(); });
  // The exit handler always returns true, so leaving the list is never refused.
  focus().set_enter_handler(list_box, [this] { list_boxEnter(); });
  focus().set_exit_handler(list_box, [this] {
    list_boxExit();
    return true;
  });
  on_menu_click(menu_error_checking, [this] { menu_error_checkingClick(); });
  on_menu_click(menu_about, [this] { menu_aboutClick(); });
  for (QAction* unfinished : {menu_find, menu_find_again, menu_delete_object})
    on_menu_click(unfinished, [this] { menu_not_implementedClick(); });
}

void Tfrm_main::set_edit_menu_enabled(bool enabled) {
  // The title and the items are switched together. A disabled Edit menu can't be opened, and the
  // shortcuts of its disabled actions don't fire.
  menu_edit->menuAction()->setEnabled(enabled);
  edit_actions_->setEnabled(enabled);
}

void Tfrm_main::menu_exitClick() {
  close();
}

void Tfrm_main::menu_error_checkingClick() {
  run_error_check_popup(frm_popup);
}

void Tfrm_main::menu_aboutClick() {
  show_information(
      "Tolvan2014 Staff Editor v2.4\n"
      "Reviews and edits the staff of one club exported from the research database.");
}

void Tfrm_main::menu_not_implementedClick() {
  show_message("N/I");
}
