// The game in the player's language: the catalogue chosen from the preferred languages, Qt's own
// texts with it, and every catalogue in translations/ checked entry by entry: finished, its
// placeholders, accelerators and line breaks kept, its language named, embedded in the program.

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Catalogues.h"
#include "Seams.h"
#include "platform/MessageDlg.h"
#include "platform/Translations.h"
#include "uMain.h"
#include "uNewHighScore.h"

using testing::IsEmpty;

namespace {

// --- The language ---

QString English(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

TEST(Translations, TheFirstPreferredLanguageWithACatalogueWinsAndEnglishCountsAsOne) {
    const struct {
        QStringList preferred;
        const char* chosen;  // empty: the program speaks English
    } cases[] = {
        {{"de"}, "de"},
        {{"de-DE", "de-Latn-DE", "de"}, "de"},
        // The country does not matter when only the language has a catalogue.
        {{"de-AT"}, "de"},
        {{"de-CH", "en"}, "de"},
        // Languages without a catalogue give way to the next one.
        {{"fi", "sv-SE", "de"}, "de"},
        // English is the program's own: preferred first, it wins over any catalogue.
        {{"en", "de"}, ""},
        {{"en-GB", "de-DE"}, ""},
        {{"fi", "en-US", "de"}, ""},
        {{"fi", "sv"}, ""},
        {{"C"}, ""},
        {{}, ""},
        // A name is a language, never a path to a file.
        {{"../../../tmp/tumbix_de", "/i18n/tumbix_de.qm"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferred.join(u',').toStdString());
        const platform::Translations translations(c.preferred);
        if (*c.chosen == '\0') {
            EXPECT_EQ(translations.Language(), "");
            EXPECT_EQ(TfrmMain::tr("&New"), "&New");
        } else {
            EXPECT_EQ(QLocale(translations.Language()), QLocale(QLatin1String(c.chosen)));
            EXPECT_NE(TfrmMain::tr("&New"), "&New");
        }
    }
}

TEST(Translations, QtsOwnTextsComeInTheCataloguesLanguageAndLeaveWithIt) {
    {
        const platform::Translations german({"de"});
        EXPECT_EQ(TfrmMain::tr("&New"), "&Neu");
        // The name field's context menu is Qt's.
        EXPECT_EQ(English("QLineEdit", "&Undo"), "&Rückgängig");
    }
    EXPECT_EQ(TfrmMain::tr("&New"), "&New");
    EXPECT_EQ(English("QLineEdit", "&Undo"), "&Undo");

    // Qt's texts follow the catalogue, not the first preferred language that Qt happens to have.
    const platform::Translations german({"fi", "de"});
    EXPECT_EQ(English("QLineEdit", "&Undo"), "&Rückgängig");
}

TEST(Translations, MessageBoxesTakeTheirCaptionsAndButtonsInTheLanguage) {
    const platform::Translations german({"de"});
    MessageRecorder messages;
    platform::MessageDlg("?", platform::TMsgDlgType::mtWarning, platform::mbYes | platform::mbNo);
    platform::MessageDlg("!", platform::TMsgDlgType::mtError, platform::mbOK);
    ASSERT_EQ(messages.requests.size(), 2u);
    EXPECT_EQ(messages.requests[0].caption, "Warnung");
    EXPECT_EQ(messages.requests[1].caption, "Fehler");
    std::vector<QString> buttons;
    for (const platform::MessageRequest& request : messages.requests) {
        const std::unique_ptr<QMessageBox> box = platform::MessageBox(request);
        EXPECT_EQ(box->windowTitle(), request.caption);
        for (const QAbstractButton* button : box->buttons()) {
            buttons.push_back(button->text());
        }
    }
    EXPECT_THAT(buttons, testing::UnorderedElementsAre("&Ja", "&Nein", "OK"));
}

TEST(Translations, EnglishInstallsNothingOfQtsEither) {
    const platform::Translations english({"en", "de"});
    EXPECT_EQ(English("QLineEdit", "&Undo"), "&Undo");
    EXPECT_EQ(English("TfrmOptions", "Cancel"), "Cancel");
}

// --- The catalogues ---

class CatalogueEntries : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(catalogues::Read(catalogues::SourceFile(GetParam()), catalogue));
        ASSERT_FALSE(catalogue.entries.empty());
    }

    // Every entry that fails the test, as "context: source -> translation".
    template <class Fails>
    std::vector<std::string> Failing(const Fails& fails) const {
        std::vector<std::string> failing;
        for (const catalogues::Entry& entry : catalogue.entries) {
            for (const QString& translation : entry.translations) {
                if (fails(entry.source, translation)) {
                    failing.push_back(entry.context.toStdString() + ": " +
                                      entry.source.toStdString() + " -> " +
                                      translation.toStdString());
                }
            }
        }
        return failing;
    }

    catalogues::Catalogue catalogue;
};

TEST_P(CatalogueEntries, NamesTheLanguageOfItsFileName) {
    EXPECT_EQ(QLocale(catalogue.language), QLocale(QString::fromStdString(GetParam())))
        << catalogue.language.toStdString();
    EXPECT_EQ(catalogue.sourceLanguage, "en");
}

TEST_P(CatalogueEntries, EveryEntryIsTranslatedAndNoneIsLeftOver) {
    std::vector<std::string> open;
    for (const catalogues::Entry& entry : catalogue.entries) {
        const bool empty = std::any_of(entry.translations.begin(), entry.translations.end(),
                                       [](const QString& text) { return text.isEmpty(); });
        if (!entry.type.isEmpty() || empty || entry.translations.empty()) {
            open.push_back(entry.context.toStdString() + ": " + entry.source.toStdString() + " (" +
                           (entry.type.isEmpty() ? "empty" : entry.type.toStdString()) + ")");
        }
    }
    EXPECT_THAT(open, IsEmpty());
}

// %1, %2 ... and the plural's %n, as a set: a translation may put them in another order.
std::multiset<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:[1-9][0-9]?|n)"));
    std::multiset<QString> found;
    for (const auto& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

TEST_P(CatalogueEntries, KeepEveryPlaceholder) {
    EXPECT_THAT(Failing([](const QString& source, const QString& translation) {
                    return Placeholders(source) != Placeholders(translation);
                }),
                IsEmpty());
}

// An accelerator is a single ampersand; "&&" shows one.
int Accelerators(const QString& text) {
    return int(QString(text).remove(QStringLiteral("&&")).count(u'&'));
}

TEST_P(CatalogueEntries, KeepTheAcceleratorOfEachTextThatHasOne) {
    EXPECT_THAT(Failing([](const QString& source, const QString& translation) {
                    return Accelerators(translation) != Accelerators(source);
                }),
                IsEmpty());
}

// Message boxes and the credits break their rows with line feeds and carriage returns.
QString LineBreaks(const QString& text) {
    QString breaks;
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r') {
            breaks += c;
        }
    }
    return breaks;
}

TEST_P(CatalogueEntries, KeepTheLineBreaks) {
    EXPECT_THAT(Failing([](const QString& source, const QString& translation) {
                    return LineBreaks(source) != LineBreaks(translation);
                }),
                IsEmpty());
}

// The program carries the compiled catalogue, and it says what the .ts file says.
TEST_P(CatalogueEntries, AreEmbeddedInTheProgramAsWritten) {
    QTranslator embedded;
    ASSERT_TRUE(embedded.load(
        QStringLiteral(":/i18n/tumbix_%1.qm").arg(QString::fromStdString(GetParam()))));
    std::vector<std::string> differing;
    for (const catalogues::Entry& entry : catalogue.entries) {
        const QByteArray context = entry.context.toUtf8();
        const QByteArray source = entry.source.toUtf8();
        if (embedded.translate(context, source) != entry.translations.front()) {
            differing.push_back(entry.context.toStdString() + ": " + entry.source.toStdString());
        }
    }
    EXPECT_THAT(differing, IsEmpty());
}

// The plural forms that Qt's catalogues give each language: one (Japanese, Chinese), three
// (Polish, Russian, Ukrainian: one, few, many) or two.
std::size_t PluralForms(const std::string& language) {
    if (language == "ja" || language == "zh_CN") {
        return 1;
    }
    if (language == "pl" || language == "ru" || language == "uk") {
        return 3;
    }
    return 2;
}

TEST_P(CatalogueEntries, GiveEveryPluralTheFormsOfTheLanguage) {
    std::vector<std::string> wrong;
    for (const catalogues::Entry& entry : catalogue.entries) {
        if (entry.numerus && entry.translations.size() != PluralForms(GetParam())) {
            wrong.push_back(entry.source.toStdString());
        }
    }
    EXPECT_THAT(wrong, IsEmpty());
}

// A number followed by a noun in the plural ("%1 points", "%2 cells") is a count: its sentence
// must be a plural (%n), which every language words for each count.
TEST_P(CatalogueEntries, ACountInASentenceIsAPlural) {
    static const QRegularExpression count(QStringLiteral("%[1-9][0-9]? +[A-Za-z]+s\\b"));
    std::vector<std::string> counts;
    for (const catalogues::Entry& entry : catalogue.entries) {
        if (count.match(entry.source).hasMatch() ||
            entry.numerus != entry.source.contains(QStringLiteral("%n"))) {
            counts.push_back(entry.source.toStdString());
        }
    }
    EXPECT_THAT(counts, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueEntries, testing::ValuesIn(catalogues::Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace

namespace {

// The counts where the languages with three forms part: 1 and 21 take the first, 2 and 22 the
// second, 5 the third (Polish has 21 in the third).
// Japanese and Chinese write a label's access key after it, in brackets: "初級 (9x9)(&B)", or
// before the dots of an item that opens a dialog: "遊び方(&I)...".
TEST(Translations, AccessKeysOfJapaneseAndChineseStandAtTheEnd) {
    static const QRegularExpression atTheEnd(QStringLiteral("\\(&[^&]\\)(\\.\\.\\.|…)?$"));
    for (const std::string language : {"ja", "zh_CN"}) {
        catalogues::Catalogue catalogue;
        ASSERT_TRUE(catalogues::Read(catalogues::SourceFile(language), catalogue));
        std::vector<std::string> misplaced;
        for (const catalogues::Entry& entry : catalogue.entries) {
            for (const QString& translation : entry.translations) {
                if (Accelerators(translation) > 0 && !atTheEnd.match(translation).hasMatch()) {
                    misplaced.push_back(language + ": " + translation.toStdString());
                }
            }
        }
        EXPECT_THAT(misplaced, IsEmpty());
    }
}

TEST(Translations, CountsTakeTheFormOfTheirNumber) {
    const struct {
        const char* language;
        std::array<const char*, 5> points;  // "You scored %n points" for 1, 2, 5, 21, 22
        std::array<const char*, 5> cells;   // "Board, %n by %n cells"
    } cases[] = {
        {"pl",
         {"1 punkt!", "2 punkty!", "5 punktów!", "21 punktów!", "22 punkty!"},
         {"1 na 1 pole", "2 na 2 pola", "5 na 5 pól", "21 na 21 pól", "22 na 22 pola"}},
        {"ru",
         {"1 очко!", "2 очка!", "5 очков!", "21 очко!", "22 очка!"},
         {"1 на 1 клетку", "2 на 2 клетки", "5 на 5 клеток", "21 на 21 клетку", "22 на 22 клетки"}},
        {"uk",
         {"1 очко!", "2 очки!", "5 очок!", "21 очко!", "22 очки!"},
         {"1 на 1 клітинку", "2 на 2 клітинки", "5 на 5 клітинок", "21 на 21 клітинку",
          "22 на 22 клітинки"}},
    };
    const std::array<int, 5> counts = {1, 2, 5, 21, 22};
    for (const auto& c : cases) {
        const platform::Translations translations({QString::fromLatin1(c.language)});
        for (std::size_t i = 0; i < counts.size(); ++i) {
            SCOPED_TRACE(std::string(c.language) + " " + std::to_string(counts[i]));
            EXPECT_THAT(TfrmHighScore::ScoreText(counts[i], 3, QStringLiteral("X")).toStdString(),
                        testing::HasSubstr(c.points[i]));
            EXPECT_THAT(TfrmMain::tr("Board, %n by %n cells", nullptr, counts[i]).toStdString(),
                        testing::HasSubstr(c.cells[i]));
        }
    }
}

TEST(Translations, EnglishCountsKeepTheGamesOwnWords) {
    EXPECT_EQ(TfrmHighScore::ScoreText(1500, 3, QStringLiteral("Expert")),
              "You scored 1500 points! You are in position 3 in the \"Expert\" high score table!");
    EXPECT_EQ(TfrmMain::tr("Board, %n by %n cells", nullptr, 15), "Board, 15 by 15 cells");
}

}  // namespace
