#pragma once
// The look every update window shares: one style sheet and one drop shadow.

class QObject;
class QWidget;

class UgStyle {
public:
    // Gives the window the update windows' style sheet (":/qss/upgrade.qss").
    static void apply(QWidget* window);
    // Text browsers without a document margin, so their lines fit the heights the forms give.
    static void tightenTextBrowsers(QWidget* window);
    // Installs the soft panel shadow on w; owner keeps the effect.
    static void shadow(QObject* owner, QWidget* w);
};
