#pragma once

#include <functional>

class QLineEdit;
class QWidget;
class focus_tracker;

// An edit whose value only its own page reads (an analysis page's amount or ages) is checked
// where the page works with it: on Enter, and as the focus goes on to another control of the
// page. Leaving the page (the staff list, the Staff tab) and a command (Save, Open, the window's
// close button, Alt+F4), which do not read the value, are never refused over it: a value left
// half typed never holds the window. `check` shows its own refusal and returns false to keep
// the user in the edit; it takes an empty edit as asking for nothing.
void check_within_page(focus_tracker& focus, QWidget* page, QLineEdit* edit,
                       std::function<bool()> check);
