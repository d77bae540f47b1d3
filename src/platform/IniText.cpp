#include "platform/IniText.h"

#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace {

bool IsAsciiLetterOrNumber(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= u'0' && unit <= u'9');
}

bool IsHexDigit(char16_t unit) {
    return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'f') ||
           (unit >= u'A' && unit <= u'F');
}

void AppendUpperHex(QByteArray& out, uint value, int width) {
    out += QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}

// Letters, digits, '_', '-' and '.' stand as they are, '/' as '\', anything else as %XX or %UXXXX.
void AppendKey(QByteArray& out, QStringView key) {
    for (const QChar c : key) {
        const char16_t unit = c.unicode();
        if (unit == u'/') {
            out += '\\';
        } else if (IsAsciiLetterOrNumber(unit) || unit == u'_' || unit == u'-' || unit == u'.') {
            out += char(unit);
        } else if (unit <= 0xFF) {
            out += '%';
            AppendUpperHex(out, unit, 2);
        } else {
            out += "%U";
            AppendUpperHex(out, unit, 4);
        }
    }
}

const char* ShortEscape(char16_t unit) {
    switch (unit) {
        case u'\a':
            return "\\a";
        case u'\b':
            return "\\b";
        case u'\f':
            return "\\f";
        case u'\n':
            return "\\n";
        case u'\r':
            return "\\r";
        case u'\t':
            return "\\t";
        case u'\v':
            return "\\v";
        case u'"':
            return "\\\"";
        case u'\\':
            return "\\\\";
        default:
            return nullptr;
    }
}

// A value's text in the reader's escapes, quoted where blanks at its ends or a separator would
// otherwise be lost. The @ByteArray and @Variant forms hold bytes, written as escapes above ASCII;
// other text is written as UTF-8.
void AppendText(QByteArray& out, QStringView text) {
    const bool bytes = text.startsWith(u"@ByteArray(") || text.startsWith(u"@Variant(");
    const qsizetype start = out.size();
    bool needsQuotes = false;
    // After \0 and \xNN the reader would take a following hex digit as part of the escape.
    bool escapeHexDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        needsQuotes = needsQuotes || unit == u';' || unit == u',' || unit == u'=';
        if (escapeHexDigit && IsHexDigit(unit)) {
            out += "\\x" + QByteArray::number(unit, 16);
            continue;
        }
        escapeHexDigit = false;
        if (unit == 0) {
            out += "\\0";
            escapeHexDigit = true;
        } else if (const char* escape = ShortEscape(unit)) {
            out += escape;
        } else if (unit <= 0x1F || (unit >= 0x7F && bytes)) {
            out += "\\x" + QByteArray::number(unit, 16);
            escapeHexDigit = true;
        } else if (unit < 0x80) {
            out += char(unit);
        } else {
            // A whole run at once, so that surrogate pairs are encoded together.
            qsizetype end = i + 1;
            while (end < text.size() && text[end].unicode() >= 0x80) {
                ++end;
            }
            out += text.sliced(i, end - i).toUtf8();
            i = end - 1;
        }
    }
    if (needsQuotes || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// The text form of a single value, marked with its type where it is not plain text.
QString VariantText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            return QStringLiteral("@Invalid()");
        case QMetaType::QString: {
            const QString text = value.toString();
            if (text.contains(QChar::Null)) {
                return QStringLiteral("@String(") + text + u')';
            }
            return text.startsWith(u'@') ? u'@' + text : text;
        }
        case QMetaType::QByteArray:
            return QStringLiteral("@ByteArray(") + QLatin1StringView(value.toByteArray()) + u')';
        case QMetaType::QRect: {
            const QRect r = value.toRect();
            return QStringLiteral("@Rect(%1 %2 %3 %4)")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        }
        case QMetaType::QSize: {
            const QSize s = value.toSize();
            return QStringLiteral("@Size(%1 %2)").arg(s.width()).arg(s.height());
        }
        case QMetaType::QPoint: {
            const QPoint p = value.toPoint();
            return QStringLiteral("@Point(%1 %2)").arg(p.x()).arg(p.y());
        }
        default: {
            QByteArray stream;
            {
                QDataStream out(&stream, QIODevice::WriteOnly);
                out.setVersion(QDataStream::Qt_4_0);
                out << value;
            }
            return QStringLiteral("@Variant(") + QLatin1StringView(stream) + u')';
        }
    }
}

void AppendValue(QByteArray& out, const QVariant& value) {
    const bool list = value.typeId() == QMetaType::QStringList ||
                      (value.typeId() == QMetaType::QVariantList && value.toList().size() != 1);
    if (!list) {
        AppendText(out, VariantText(value));
        return;
    }
    const QVariantList items = value.toList();
    if (items.isEmpty()) {
        // An empty list reads back from the invalid value, as QVariant().toStringList() is empty.
        out += "@Invalid()";
        return;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i != 0) {
            out += ", ";
        }
        AppendText(out, VariantText(items[i]));
    }
}

void AppendSectionHeader(QByteArray& out, const QString& section) {
    if (section.isEmpty()) {
        out += "[General]";
    } else if (section.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0) {
        // The reader takes [General] for the keys outside any section.
        out += "[%General]";
    } else {
        out += '[';
        AppendKey(out, section);
        out += ']';
    }
}

}  // namespace

namespace platform {

QByteArray IniText(const QSettings::SettingsMap& values) {
    // Sections in order of name; a key's section is what comes before its first '/'.
    QMap<QString, std::vector<std::pair<QString, const QVariant*>>> sections;
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry) {
        const QString& key = entry.key();
        const qsizetype slash = key.indexOf(u'/');
        const QString section = slash < 0 ? QString() : key.first(slash);
        sections[section].emplace_back(slash < 0 ? key : key.sliced(slash + 1), &entry.value());
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!out.isEmpty()) {
            out += '\n';
        }
        AppendSectionHeader(out, section.key());
        out += '\n';
        for (const auto& [name, value] : section.value()) {
            AppendKey(out, name);
            out += '=';
            AppendValue(out, *value);
            out += '\n';
        }
    }
    return out;
}

}  // namespace platform
