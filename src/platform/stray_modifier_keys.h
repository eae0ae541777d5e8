#pragma once

class QWidget;

// Alt with a letter, a digit, a sign or a blank opens the menu or shows the page whose caption
// has it as its access key, and Super (Meta) with a key is the desktop's. When nothing takes
// such a key press, it reaches the focused control, which on X11 takes the character as typed
// text ("15t000" for Alt+T, "151000" for Super+1 in a wage): from then on such key presses in the
// window are dropped. AltGr (Ctrl+Alt on some systems, its own level of the keyboard layout on
// X11) still types what the layout gives it.
void drop_stray_modifier_keys(QWidget* window);
