#pragma once

#include <QString>
#include <string>
#include <string_view>

class QWidget;

// Shared by the value-binding functions.

// The control's object name as Windows-1252 bytes.
std::string control_name(const QWidget* control);

// A value that could not be converted: the message followed by the control's name becomes the
// last error and is shown in a plain message box; the caller goes on with the next control.
void report_binding_failure(std::string_view message, const QWidget* control);

// Texts at the widget boundary: widget_text reads what a control shows (a figure, a date, a
// choice); a text a record stores is taken by storable_edit_text (text_commit_guard.h), which
// never turns a character into another.
std::string widget_text(const QString& text);
QString display_text(std::string_view text);

// Case-insensitive equality of Windows-1252 texts: every letter of the code page equals its
// other case (e and E, \xE9 and \xC9, \x9A and \x8A); other bytes compare as they are. The one
// comparison for showing a value and for taking it back, so a value shown as matching an
// item is never taken for a change.
bool same_text_ignoring_case(std::string_view a, std::string_view b);
