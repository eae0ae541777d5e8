#pragma once

class QLineEdit;

// What every money edit of the record pages and the item panels does as the user leaves it.

// Empty, or a whole number from `lowest` to the largest amount an edit holds, refused in the
// words of the number edits' check ("1 25 00 is not a valid number.", the valid range); a text
// passed unchecked as the stored value it shows that is still no whole number is refused with
// "Not an integer.". A refusal is shown and keeps the user in the edit.
bool validate_money_amount(QLineEdit* edit, int lowest);

// An amount the check took shown again with the locale's thousands separators; an empty edit
// stays empty.
void show_money_amount(QLineEdit* edit);
