#pragma once

class QLineEdit;
class QWidget;

// "The stored value stands until the user changes this control": one record per control, kept
// by the fills and ended by the changes, so that the combos, the edits and the item panels never
// disagree about what the user changed.
//
// A fill that could not show its field's value leaves the control showing a stand-in (item 0,
// an empty text, a check box as it was), so that a commit can tell "untouched since" from
// "chosen by the user" and never writes the stand-in back over the real value. An edit filled
// from a record shows a form of the stored value, not always the value itself: a kept "+5000"
// shows as "5,000", an amount of 1,380,855,207 as one no edit accepts; the bare digits an edit
// shows while it has the focus and the grouped ones at rest are the same value. Copying the edit
// into another record takes its text as usual: a season added with the history panel's lock
// starts from every text of the season shown, untouched or not.

// What a fill, or the program's own rewrite, left the control showing.
enum class fill_shows { value, stand_in };
void note_fill(QWidget* control, fill_shows shown);

// A record's fill of the control is over: an edit's text now stands for the value stored in
// `record` (for none when null), and the user's changes count from here. Before any fill the
// user's changes count from the first call.
void note_record_fill(QWidget* control, const void* record);

// The forms in which a control holds the stored value as filled, each ended by its own change.
enum class held_as {
  // The stand-in, while the control shows it. The user's change to another state ends it, also
  // when the user changes back; the program's change to another state counts while it lasts.
  stand_in,
  // An edit's text as filled from `record` (from any when null), until the text changes to
  // another value, by the user or the program: the commits into that record pass over the edit
  // and leaving it checks nothing.
  filled_text,
  // Whatever it shows, the user has not changed it (typed, chosen, clicked; a box ticked by the
  // program counts as well) since its last record fill. A detail panel's control the user merely
  // passed through says nothing and changes nothing.
  untouched,
};

// Does the control still hold the stored value as filled, in that form?
bool holds_stored_value(const QWidget* control, held_as form, const void* record = nullptr);

// Shows the text the fill wrote again in an edit still standing for it (the bare digits a money
// edit shows while it has the focus become the grouped money text), the mark kept.
void show_filled_text_again(QLineEdit* edit);
