// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Says a sentence to the screen reader without moving the keyboard focus:
// a question that appears, a verdict, the time left.
//
// Orca (43, Debian 12) drops changes of a name or a description, which Qt
// 6.4 sends without their text; what it speaks reliably is a notification
// that appears. The announcer is an invisible status bar holding one
// notification, shown anew with each sentence; inside a status bar Orca
// leaves out the word "powiadomienie" and says only the text.
//
// A screen reader cuts off what it is saying for whatever comes next, so the
// sentences said within a moment (SpeakDelayMs) are joined and spoken once,
// after the focus moves made meanwhile, whose speech would otherwise cut
// them off (a quiz answer moves the focus to the arrow only after its sound):
//
//   auto* speech = new ui::Announcer(window);
//   speech->say(u"Dobrze!"_s);
//   speech->say(u"Wszystkie odpowiedzi poprawne - celujący"_s);

#include <QStringList>
#include <QWidget>

namespace lumora::ui {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    static constexpr int SpeakDelayMs = 250;

    // A sentence with a topic replaces the one of the same topic still
    // waiting to be said (the cursor's cell, when keys come quickly).
    void say(const QString& sentence, const QString& topic = {});
    // Drops the sentence of this topic that is still waiting: something
    // else, a focus move, says it now.
    void withdraw(const QString& topic);
    // Speaks at once what was said in this turn (the window is about to
    // hide, or a long wait follows).
    void flush();
    // The last text handed to the screen reader: the sentences of one turn.
    QString lastSaid() const { return m_last; }

    // Sentences joined into one text: each ends with a full stop unless it
    // already ends with a mark of its own.
    static QString joined(const QStringList& sentences);

signals:
    void said(const QString& text);

protected:
    // The window closes: what it said is over. Its notification does not
    // come back when the window opens again, where a screen reader would
    // speak it once more before the window's new text.
    void hideEvent(QHideEvent* e) override;

private:
    QWidget* m_notice;
    QStringList m_pending;
    QStringList m_topics;
    QString m_last;
    bool m_flushQueued = false;
};

} // namespace lumora::ui
