#pragma once

#include <QClipboard>

class QLineEdit;

// A paste into the edit takes the text without the blanks, tabs and line breaks around it, by
// every route: Ctrl+V, Shift+Insert, the context menu, the middle button, Edit > Paste and a drop
// of text. A figure copied from a spreadsheet cell carries a line break, which the edit would
// hold as part of the figure, and then refuse it as no number on leaving. Each paste is one
// step of the edit's undo, as the edit's own paste is: Ctrl+Z takes back the paste alone. A drop
// is checked as it lands, before the edit takes it: the control left first, then what the file
// can hold.

// What an edit takes: a line of any text, or a figure, where a paste of digits grouped by
// blanks, no-break spaces or narrow no-break spaces, as a spreadsheet of another locale copies
// them ("12 500"), is taken without them.
enum class pasted_text { line, figure };

// Takes over the routes that reach the edit itself; what it installs belongs to the edit.
void paste_without_surrounding_blanks(QLineEdit* edit, pasted_text kind = pasted_text::line);

// The clipboard's text pasted so from outside the edit (Edit > Paste); a read-only edit keeps
// its text.
void paste_clipboard_line(QLineEdit* edit, QClipboard::Mode mode = QClipboard::Clipboard);
