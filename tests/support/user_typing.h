#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

// Replaces an edit's whole text as the user's typing does; the program's setText is no typing,
// and the item panels pass over an edit nobody typed into.
inline void type_over(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  edit->insert(text);
}

// Types the text key by key, each character as the text of its key's press as a keyboard
// layout gives it (a character outside the Basic Multilingual Plane comes as its two halves).
inline void type_characters(QWidget* widget, const QString& text) {
  for (qsizetype at = 0; at < text.size();) {
    const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(at, length),
                        Qt::NoModifier);
    at += length;
  }
}
