#pragma once

class QMenuBar;

// Alt pressed alone gives the keyboard to the menu bar, for a title's access key, the arrows,
// Enter and Escape. A key the bar has no use for (a digit, a letter no title has) gives the
// keyboard back to the control the bar took it from, and goes on to it: "15", Alt, "000" leaves
// 15000 in the edit, where the bar swallowed the digits and the user's typing was lost.
void give_typing_back_from_menu_bar(QMenuBar* bar);
