#pragma once
// The program's own notices (what was found at start, recovered recordings, a
// record folder standing in for another), shown one after another: notices
// shown together are drawn over each other, and a notice told while a
// recording runs would cover the recording. The rule that keeps it right: a
// notice is shown only once the one before it has closed and nothing holds
// the line.

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QWidget;

class notice_line : public QObject {
    Q_OBJECT
public:
    // show puts one notice on the screen and answers its window (it deletes
    // itself when it closes); held tells whether notices must wait for now.
    notice_line(std::function<QWidget*(const QString&)> show, std::function<bool()> held,
                QObject* parent = nullptr);

    // Shown now, or once the notices before it have closed and the hold is over.
    void tell(const QString& text);
    // Called when what held the line (a recording) is over.
    void resume();

    QStringList waiting() const { return m_waiting; }

private:
    void show_next();

    std::function<QWidget*(const QString&)> m_show;
    std::function<bool()> m_held;
    QStringList m_waiting;
    QPointer<QWidget> m_shown;
    QString m_shown_text;
};
