#include "XmlAnswer.h"

#include "platform/Charset.h"

XmlAnswer::XmlAnswer(const QString& root) : m_root(elementName(root)) {}

void XmlAnswer::openSection(const QString& name) {
    closeSection();
    m_body += "  <" + elementName(name).toUtf8() + ">\n";
    m_inSection = true;
    m_section = name;
}

void XmlAnswer::closeSection() {
    if (!m_inSection) return;
    m_body += "  </" + elementName(m_section).toUtf8() + ">\n";
    m_inSection = false;
}

void XmlAnswer::item(const QString& name, const QString& text) {
    const QByteArray n = elementName(name).toUtf8();
    m_body += "    <" + n + '>' + escape(text) + "</" + n + ">\n";
}

void XmlAnswer::emptyItem(const QString& name, const QStringList& attrs) {
    m_body += "    <" + elementName(name).toUtf8();
    for (qsizetype i = 0; i + 1 < attrs.size(); i += 2)
        m_body += ' ' + elementName(attrs[i]).toUtf8() + "=\"" + escape(attrs[i + 1]) + '"';
    m_body += "/>\n";
}

void XmlAnswer::row(const QStringList& columns, const QStringList& values) {
    m_body += "    <vo>";
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QByteArray n = columns[i].toUtf8(); // already element names
        m_body += '<' + n + '>' + escape(i < values.size() ? values[i] : QString()) + "</" + n + '>';
    }
    m_body += "</vo>\n";
}

std::optional<QByteArray> XmlAnswer::finish(const QString& charset) const {
    const QString label = platform::Charset::isUtf8(charset) ? QStringLiteral("UTF-8") : charset;
    QByteArray utf8 =
        "<?xml version=\"1.0\" encoding=\"" + escape(label) + "\"?>\n<" + m_root.toUtf8() + ">\n";
    utf8 += m_body;
    if (m_inSection) utf8 += "  </" + elementName(m_section).toUtf8() + ">\n";
    utf8 += "</" + m_root.toUtf8() + ">\n";
    return platform::Charset::fromUtf8(utf8, charset, true);
}

QString XmlAnswer::elementName(const QString& column) {
    QString out;
    out.reserve(column.size());
    for (qsizetype i = 0; i < column.size(); ++i) {
        const QChar c = column.at(i);
        const bool letter = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                            (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_');
        const bool more = c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.');
        out += (letter || (i > 0 && more && c.unicode() < 128)) ? c : QLatin1Char('_');
    }
    if (out.isEmpty()) out = QStringLiteral("_");
    if (out.startsWith(QLatin1String("xml"), Qt::CaseInsensitive)) out.prepend(QLatin1Char('_'));
    return out;
}

QByteArray XmlAnswer::escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\t':
        case '\n':
            out += c;
            break;
        case '\r':
            out += QLatin1String("&#xD;");
            break;
        default:
            // Control characters and non-characters have no place in XML 1.0.
            if (u < 0x20 || u == 0xFFFE || u == 0xFFFF) continue;
            out += c;
        }
    }
    return out.toUtf8(); // an unpaired surrogate becomes U+FFFD here
}
