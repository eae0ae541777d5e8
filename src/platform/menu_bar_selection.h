#pragma once

class QMenuBar;

// The menu bar borrows the focus when it takes the keyboard (Alt, or Alt with a title's access
// key), as a menu opened by a click on its title does: an edit keeps its selection and cursor
// for the Edit menu's commands and for the user coming back. An edit drops its selection when
// the focus leaves it for any reason but a popup or another window, and the bar's own reason is
// neither: Edit > Paste by keys inserted beside the selection ("12" selected, "107" pasted gave
// "12107"), Delete took one character, Cut and Copy found nothing.
void keep_selection_when_menu_bar_takes_keys(QMenuBar* bar);
