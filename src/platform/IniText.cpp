#include "platform/IniText.h"

#include <QMap>
#include <QStringView>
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

// Letters, digits, '_', '-' and '.' stand as they are, '/' as '\', anything else as %XX or
// %UXXXX. A '/' at the end is %2F: a '\' there would escape the '=' or ']' after it.
void AppendKey(QByteArray& out, QStringView key) {
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t unit = key[i].unicode();
        if (unit == u'/' && i + 1 < key.size()) {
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

// Code units that UTF-8 cannot carry as they are: the reader drops a U+FEFF that starts the
// value's bytes, and a lone surrogate has no UTF-8 form.
bool NeedsHexEscape(QStringView text, qsizetype i) {
    const char16_t unit = text[i].unicode();
    if (unit == 0xFEFF) {
        return true;
    }
    if (QChar::isHighSurrogate(unit)) {
        return i + 1 == text.size() || !QChar::isLowSurrogate(text[i + 1].unicode());
    }
    return QChar::isLowSurrogate(unit) &&
           (i == 0 || !QChar::isHighSurrogate(text[i - 1].unicode()));
}

// The text in the reader's escapes, quoted where blanks at its ends or a separator would
// otherwise be lost; a leading '@' doubled, so that it never reads as a typed value.
QByteArray EscapedText(QStringView text) {
    QByteArray out;
    if (text.startsWith(u'@')) {
        out += '@';
    }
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
        } else if (unit <= 0x1F || NeedsHexEscape(text, i)) {
            out += "\\x" + QByteArray::number(unit, 16);
            escapeHexDigit = true;
        } else if (unit < 0x80) {
            out += char(unit);
        } else {
            // A whole run at once, so that surrogate pairs are encoded together.
            qsizetype end = i + 1;
            while (end < text.size() && text[end].unicode() >= 0x80 && !NeedsHexEscape(text, end)) {
                ++end;
            }
            out += text.sliced(i, end - i).toUtf8();
            i = end - 1;
        }
    }
    if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) {
        out.prepend('"');
        out += '"';
    }
    return out;
}

void AppendSectionHeader(QByteArray& out, const QString& section) {
    if (section.isEmpty()) {
        out += "[General]";
    } else if (section.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0) {
        // The reader takes [General] for the keys outside any section.
        out += "[%" + section.toLatin1() + ']';
    } else {
        out += '[';
        AppendKey(out, section);
        out += ']';
    }
}

}  // namespace

namespace platform {

QByteArray IniText(const TIniContents& contents) {
    // Sections in order of name; a key's section is what comes before its first '/', unless the
    // key starts with one.
    QMap<QString, std::vector<std::pair<QStringView, const TIniValue*>>> sections;
    for (auto entry = contents.Values.cbegin(); entry != contents.Values.cend(); ++entry) {
        const QString& key = entry.key();
        const qsizetype slash = key.indexOf(u'/');
        auto& section = sections[slash > 0 ? key.first(slash) : QString()];
        section.emplace_back(slash > 0 ? QStringView(key).sliced(slash + 1) : QStringView(key),
                             &entry.value());
    }
    for (const QString& name : contents.Sections) {
        const QString prefix = name + u'/';
        const auto holdsValue = contents.Values.lowerBound(prefix);
        if (holdsValue == contents.Values.cend() || !holdsValue.key().startsWith(prefix)) {
            sections[name];
        }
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
            out += value->Raw;
            out += '\n';
        }
    }
    return out;
}

TIniValue IniValue(const QString& text) {
    return {EscapedText(text), TIniKind::Text, text};
}

}  // namespace platform
