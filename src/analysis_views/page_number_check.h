#pragma once

class QLineEdit;

// A whole number from `min` to `max`, or nothing, in an edit of an analysis page. Only the page
// reads it and no file holds it, so its refusal speaks of the number alone: "x is not a valid
// number." or the valid range, as the record pages' number checks say. A refusal is shown (OK)
// and puts the focus back into the edit; an accepted "-0" shows as "0".
bool validate_page_number(QLineEdit* edit, int min, int max);
