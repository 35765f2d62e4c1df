#include "marlo_translator_manage.h"

#include <QCoreApplication>
#include <QTranslator>

MarloTranslatorManage* MarloTranslatorManage::Instance() {
    static MarloTranslatorManage* instance = new MarloTranslatorManage;
    return instance;
}

void MarloTranslatorManage::loadFamily(QTranslator*& translator, const QString& resource) {
    if (!translator)
        translator = new QTranslator(this);
    // A failed load empties the translator; if it was installed it stays so.
    if (translator->load(resource)) {
        // Re-installing moves it to the front instead of listing it twice.
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::installTranslator(translator);
    }
}

void MarloTranslatorManage::changeLanguage(const QString& code) {
    const QString lang = code.isEmpty() ? QStringLiteral("en") : code;
    loadFamily(m_widgets, QStringLiteral(":/ts/marlo_widgets_%1.qm").arg(lang));
    loadFamily(m_downloader, QStringLiteral(":/ts/marlo_component_downloader_%1.qm").arg(lang));
    loadFamily(m_plain, QStringLiteral(":/ts/%1.qm").arg(lang));
    m_language = lang;
    notify();
}

void MarloTranslatorManage::notify() {
    // A copy: a notified object may register or unregister others.
    const QList<LanguageNotify*> targets = m_notifies;
    for (LanguageNotify* n : targets)
        n->onLanguageChangedNotify();
}

void MarloTranslatorManage::addLanguageNotifyWidget(LanguageNotify* w) {
    m_notifies.append(w);
}

void MarloTranslatorManage::removeLanguageNotifyWidget(LanguageNotify* w) {
    m_notifies.removeOne(w);
}

LanguageNotify::LanguageNotify() {
    MarloTranslatorManage::Instance()->addLanguageNotifyWidget(this);
}

LanguageNotify::~LanguageNotify() {
    MarloTranslatorManage::Instance()->removeLanguageNotifyWidget(this);
}
