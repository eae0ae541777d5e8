#pragma once

class QMenuBar;

// The Escape that closes a menu of the bar gives the keyboard back to the control that had it.
// Qt leaves the bar holding the keyboard with the menu's title current, for the arrows to walk
// on, and the Fusion style draws a title highlighted only while its menu is open: the bar looked
// idle, and what the user typed next was lost to it until a second Escape. The menus' own keys
// stay as they are: arrows and Enter inside a menu, Escape in a submenu back to its menu, Alt
// alone to enter the bar. Call once the bar's menus are added.
void give_keys_back_on_menu_escape(QMenuBar* bar);
