#pragma once

// The wheel changes a value control (a combo box, spin box, date edit or slider) only once the
// user has put the focus in it. Over one without the focus it goes on to what holds the control,
// as it does over a label, so a page being scrolled scrolls on and no record changes; nor does
// the wheel move the focus into such a control. Holds for every control of the application made
// from the first call on.
void keep_wheel_for_focused_values();
