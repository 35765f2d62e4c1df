#pragma once
// The look every update window shares: one style sheet and one drop shadow.

class QObject;
class QWidget;

class UgStyle {
public:
    // Gives the window the update windows' style sheet (":/qss/upgrade.qss").
    static void apply(QWidget* window);
    // Installs the soft panel shadow on w; owner keeps the effect.
    static void shadow(QObject* owner, QWidget* w);
};
