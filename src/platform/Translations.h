#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace platform {

// The program's texts in the player's language: the program's own catalogue for the first of the
// preferred languages that it carries (embedded under ":/i18n"), and Qt's own texts (the standard
// context menus, the names of keys) in the same language from Qt's installed translations. Both
// are installed in the application for the object's lifetime.
//
// The preferred languages are the desktop's, as Qt reads them from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG. English, the language the program is written in, counts as carried: preferred before
// any other, it installs nothing, and the program shows its texts as written.
class Translations {
public:
    explicit Translations(const QStringList& preferred = QLocale::system().uiLanguages());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language of the installed catalogue as it names itself ("de", "pt_BR"); empty when the
    // program speaks English.
    QString Language() const;

private:
    QTranslator FProgram;
    QTranslator FQt;
};

}  // namespace platform
