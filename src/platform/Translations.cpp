#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

Translations::Translations(const QStringList& preferred) {
    for (const QString& name : preferred) {
        const QLocale language(name);
        if (language.language() == QLocale::English) {
            return;
        }
        // Tries the language with its country and script, then without them.
        if (FProgram.load(language, QStringLiteral("tumbix"), QStringLiteral("_"),
                          QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(&FProgram);
            // Qt's own texts follow the catalogue's language, so that one window never mixes two.
            if (FQt.load(QLocale(FProgram.language()), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(&FQt);
            }
            return;
        }
    }
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&FQt);
    QCoreApplication::removeTranslator(&FProgram);
}

QString Translations::Language() const {
    return FProgram.isEmpty() ? QString() : FProgram.language();
}

}  // namespace platform
