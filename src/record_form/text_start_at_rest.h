#pragma once

class QLineEdit;

// The edit shows the start of its text whenever the user is not in it. An edit scrolls to its
// cursor, which setText leaves at the end, so a text wider than the edit lost its start: a
// ten-digit yearly wage its leading digits, the ones that tell its size, a long name its first
// words. The cursor goes home when the edit is filled while the user is elsewhere and when the
// focus goes to another control of the window; a menu, a popup or another window taking the
// focus leaves selection and cursor as they were, so that the user comes back to them.
void show_start_at_rest(QLineEdit* edit);
