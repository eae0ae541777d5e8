#pragma once

class QLineEdit;

// A paste into the edit takes the clipboard's text without the blanks, tabs and line breaks
// around it, by key, by the context menu and by the middle button alike. A figure copied from a
// spreadsheet cell carries a line break, which the edit would hold as part of the figure, and
// then refuse it as no number on leaving.
void paste_without_surrounding_blanks(QLineEdit* edit);
