#pragma once
// Keeps the shared libraries' translations in step with the interface language.

#include <QList>
#include <QObject>
#include <QString>

#include "marlo_core_global.h"

class QTranslator;
class LanguageNotify;

class MARLO_CORE_EXPORT MarloTranslatorManage : public QObject {
    Q_OBJECT
public:
    static MarloTranslatorManage* Instance();

    // Loads and installs the libraries' catalogues for a two-letter code (empty: "en").
    void changeLanguage(const QString& code);
    void notify();
    void addLanguageNotifyWidget(LanguageNotify* w);
    void removeLanguageNotifyWidget(LanguageNotify* w);

    QString currentLanguage() const { return m_language; }

private:
    MarloTranslatorManage() = default;
    void loadFamily(QTranslator*& translator, const QString& resource);

    QTranslator* m_widgets = nullptr;
    QTranslator* m_downloader = nullptr;
    QTranslator* m_plain = nullptr;
    QList<LanguageNotify*> m_notifies;
    QString m_language;
};

// Objects that re-translate themselves when the libraries' language changes.
class MARLO_CORE_EXPORT LanguageNotify {
public:
    LanguageNotify();
    virtual ~LanguageNotify();
    // Called after every language change, in registration order.
    virtual void onLanguageChangedNotify() = 0;
};
