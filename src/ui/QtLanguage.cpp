/*
 * Maps a language code to a Qt locale and swaps the installed Qt translator for that locale's.
 * UseQtLanguage() loads the new translator before it takes the old one out, and current() owns the
 * installed one between calls.
 */
#include "ui/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace ui {

namespace {

// The translation in use; one at a time.
std::unique_ptr<QTranslator>& current() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString QtLocaleName(const QString& lang) {
    struct Entry {
        const char* code;
        const char* locale;
    };
    static const Entry kLocales[] = {{"KR", "ko"}, {"EG", "en"}, {"GE", "de"},    {"FR", "fr"},
                                     {"SP", "es"}, {"JP", "ja"}, {"CH", "zh_CN"}, {"RU", "ru"}};
    for (const Entry& e : kLocales)
        if (lang == QLatin1String(e.code)) return QString::fromLatin1(e.locale);
    return {};
}

bool UseQtLanguage(const QString& lang) {
    auto next = std::make_unique<QTranslator>();
    const QString locale = QtLocaleName(lang);
    const QString file = QStringLiteral("qtbase_") + locale;
    const bool loaded =
        !locale.isEmpty() && next->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    std::unique_ptr<QTranslator>& translator = current();
    // The old translator leaves the application before it is destroyed. This also happens when the
    // new one did not load, so no earlier language stays behind.
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    if (!loaded) return false;
    QCoreApplication::installTranslator(next.get());
    translator = std::move(next);
    return true;
}

} // namespace ui
