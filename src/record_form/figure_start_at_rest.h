#pragma once

class QLineEdit;

// The edit shows the start of its figure whenever the user is not in it. An edit scrolls to its
// cursor, which the program's setText leaves at the end, so a figure wider than the edit (a
// ten-digit yearly wage with its separators) lost its leading digits, the ones that tell its size.
void show_figure_start_at_rest(QLineEdit* edit);
