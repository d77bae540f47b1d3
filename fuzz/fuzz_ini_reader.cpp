// The settings file's reader on arbitrary bytes, in memory: ReadIni gives some contents for any
// bytes, and what IniText writes of them reads back the same, each value with its raw text and its
// reading and every section; each text written anew, as the store writes a value it changes,
// reads back as that text.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "PlayChecks.h"
#include "platform/IniReader.h"
#include "platform/IniText.h"

using fuzz::Described;
using fuzz::Require;
using platform::TIniContents;
using platform::TIniKind;
using platform::TIniValue;

namespace {

// Every section that exists: those named, and those that hold a value.
QSet<QString> ExistingSections(const TIniContents& contents) {
    QSet<QString> sections = contents.Sections;
    for (auto entry = contents.Values.cbegin(); entry != contents.Values.cend(); ++entry) {
        const QString& key = entry.key();
        for (qsizetype slash = key.indexOf(u'/'); slash >= 0;
             slash = key.indexOf(u'/', slash + 1)) {
            sections.insert(key.first(slash));
        }
    }
    return sections;
}

void RequireReadBack(const TIniContents& contents, const char* what) {
    const TIniContents again = platform::ReadIni(platform::IniText(contents));
    Require(again.Values.size() == contents.Values.size(), what, QStringLiteral("the same keys"));
    for (auto entry = contents.Values.cbegin(); entry != contents.Values.cend(); ++entry) {
        const auto read = again.Values.constFind(entry.key());
        Require(read != again.Values.cend() && *read == *entry, what, Described(entry.key()));
    }
    Require(ExistingSections(again) == ExistingSections(contents), what,
            QStringLiteral("the same sections"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TIniContents contents =
        platform::ReadIni(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const TIniValue& value : contents.Values) {
        Require(value.Kind != TIniKind::List || value.Text.isEmpty(), "a list holds no text");
    }
    RequireReadBack(contents, "what is read is written back the same");

    TIniContents rewritten = contents;
    for (TIniValue& value : rewritten.Values) {
        if (value.Kind == TIniKind::Text) {
            value = platform::IniValue(value.Text);
        }
    }
    RequireReadBack(rewritten, "a text written anew reads back the same");
    return 0;
}
