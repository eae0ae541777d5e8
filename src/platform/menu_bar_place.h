#pragma once

class QMenuBar;

// While the menu bar holds the keyboard (Alt pressed alone) its current title is drawn
// highlighted, the first one at the start, as the keyboard's place. The application's style
// highlights a title only while its menu is open, so nothing on screen told that the next keys
// went to the bar.
void show_menu_bar_keyboard_place(QMenuBar* bar);
