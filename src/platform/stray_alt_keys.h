#pragma once

class QWidget;

// Alt with a letter, a digit, a sign or a blank opens the menu or shows the page whose caption
// has it as its access key. When none has it, the key press reaches the focused control, which
// on X11 takes the character as typed text ("15t000" for Alt+T in a wage): from then on such key
// presses in the window are dropped. AltGr (Ctrl+Alt on some systems, its own level of the
// keyboard layout on X11) still types what the layout gives it.
void drop_stray_alt_keys(QWidget* window);
