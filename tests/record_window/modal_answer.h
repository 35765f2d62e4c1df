#pragma once
// Answers the next modal dialog that opens: accept or reject, and what it said.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <functional>

struct modal_answer {
    bool accept = true;
    int asked = 0;
    QStringList texts;
    QTimer timer;
    // Runs on the dialog before it is answered.
    std::function<void(QDialog*)> before;

    modal_answer() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            ++asked;
            QString text;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    text += label->text() + "\n";
            texts << text;
            if (before)
                before(dialog);
            accept ? dialog->accept() : dialog->reject();
        });
        timer.start();
    }
};
