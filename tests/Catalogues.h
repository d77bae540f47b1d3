#pragma once

// The catalogues of translations/ as the tests read them: the languages present, and each file's
// entries.

#include <QDir>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <string>
#include <vector>

namespace catalogues {

// The folder of the catalogues in the source tree.
inline QString Folder() {
    return QStringLiteral(TUMBIX_TRANSLATIONS_DIR);
}

// The language of every catalogue present, from its file name tumbix_<language>.ts.
inline std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    const QStringList files =
        QDir(Folder()).entryList({QStringLiteral("tumbix_*.ts")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages.push_back(file.mid(7).chopped(3).toStdString());
    }
    return languages;
}

inline QString SourceFile(const std::string& language) {
    return Folder() + QStringLiteral("/tumbix_%1.ts").arg(QString::fromStdString(language));
}

struct Entry {
    QString context;
    QString source;
    QString type;                       // "unfinished", "obsolete", "vanished" or empty
    bool numerus = false;               // a text with a count (%n), one translation per form
    std::vector<QString> translations;  // one, or one per plural form
};

struct Catalogue {
    QString language;
    QString sourceLanguage;
    std::vector<Entry> entries;
};

// The text of the element the reader stands on; a <byte value="xd"/> inside stands for that
// character (lupdate writes control characters so).
inline QString ElementText(QXmlStreamReader& reader) {
    QString text;
    const QString element = reader.name().toString();
    while (reader.readNext() != QXmlStreamReader::Invalid) {
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("byte")) {
            text +=
                QChar(reader.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        } else if (reader.isEndElement() && reader.name() == element) {
            break;
        }
    }
    return text;
}

inline bool Read(const QString& path, Catalogue& catalogue) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QXmlStreamReader reader(&file);
    QString context;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = reader.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = reader.attributes().value(QLatin1String("language")).toString();
            catalogue.sourceLanguage =
                reader.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            const bool numerus =
                reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            catalogue.entries.push_back({context, {}, {}, numerus, {}});
        } else if (name == QLatin1String("source") && !catalogue.entries.empty()) {
            catalogue.entries.back().source = ElementText(reader);
        } else if (name == QLatin1String("translation") && !catalogue.entries.empty()) {
            Entry& entry = catalogue.entries.back();
            entry.type = reader.attributes().value(QLatin1String("type")).toString();
            // A plural's forms are the <numerusform> elements inside.
            if (!entry.numerus) {
                entry.translations.push_back(ElementText(reader));
            }
        } else if (name == QLatin1String("numerusform") && !catalogue.entries.empty()) {
            catalogue.entries.back().translations.push_back(ElementText(reader));
        }
    }
    return !reader.hasError();
}

}  // namespace catalogues
