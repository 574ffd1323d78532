#include "IniFile.h"

#include "platform/GridFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// One line of a settings file as it lies on disk: its bytes and its own line end ("\r\n", "\n",
// "\r", or nothing for a last line without one). A write changes one line and passes the others
// through untouched, whatever their encoding.
struct RawLine {
    QByteArray bytes;
    QByteArray end;
};

// The text of a line for comparing names; a byte order mark in front of the first line is no part
// of it.
QString decoded(const QByteArray& bytes, bool first) {
    QString text = QString::fromUtf8(bytes);
    if (first && text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

// The next line of the file up to and with its '\n', at most `limit` bytes of it. It is read in
// blocks, so that a short line costs a short buffer and not one of `limit` bytes.
QByteArray readBoundedLine(QIODevice& f, qint64 limit) {
    constexpr qint64 kBlock = 4096;
    QByteArray line;
    while (line.size() < limit) {
        const QByteArray block = f.readLine(std::min(kBlock, limit - line.size()));
        if (block.isEmpty()) break;
        line += block;
        if (line.endsWith('\n')) break;
    }
    return line;
}

std::vector<RawLine> splitLines(const QByteArray& data) {
    std::vector<RawLine> lines;
    qsizetype start = 0;
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data.at(i);
        if (c != '\n' && c != '\r') continue;
        const qsizetype endLength = (c == '\r' && i + 1 < n && data.at(i + 1) == '\n') ? 2 : 1;
        lines.push_back({data.mid(start, i - start), data.mid(i, endLength)});
        i += endLength - 1;
        start = i + 1;
    }
    if (start < n) lines.push_back({data.mid(start), QByteArray()});
    return lines;
}

// The section name of a "[name]" line, or a null string when the line is not one.
QString sectionOf(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(QChar('['))) return QString();
    const int end = t.indexOf(QChar(']'));
    if (end < 0) return QString();
    return t.mid(1, end - 1).trimmed();
}

bool splitPair(const QString& line, QString* key, QString* value) {
    const int eq = line.indexOf(QChar('='));
    if (eq <= 0) return false;
    const QString k = line.left(eq).trimmed();
    if (k.isEmpty() || k.startsWith(QChar(';'))) return false;
    *key = k;
    *value = line.mid(eq + 1).trimmed();
    return true;
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool IniFile::tooLarge(const QString& path) {
    return QFile(path).size() > kMaxWritableSize;
}

namespace {

// Every key=value pair of the file's sections in file order, with its value as read() gives it:
// `pair` returns true to stop. Line by line, so that a file of any size is read to its end; a line
// is taken up to its first kMaxWritableSize bytes, the rest of it passed over.
template <class F> void walkPairs(const QString& path, F&& pair) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    QString section; // null before the first section
    bool first = true;
    while (!f.atEnd()) {
        QByteArray bytes = readBoundedLine(f, IniFile::kMaxWritableSize);
        if (bytes.isEmpty()) break;
        if (!bytes.endsWith('\n') && !f.atEnd()) {
            char c = 0;
            while (f.getChar(&c) && c != '\n') {
            }
        }
        // a lone "\r" ends a line too
        const QList<QByteArray> parts = bytes.split('\r');
        for (const QByteArray& part : parts) {
            const QString line = decoded(part, first);
            first = false;
            const QString name = sectionOf(line);
            if (!name.isNull()) {
                section = name;
                continue;
            }
            if (section.isNull()) continue;
            QString k, v;
            if (!splitPair(line, &k, &v)) continue;
            const int nul = v.indexOf(QChar(0));
            if (nul >= 0) v.truncate(nul);
            if (v.size() >= 2 && v.startsWith(QChar('"')) && v.endsWith(QChar('"')))
                v = v.mid(1, v.size() - 2);
            if (v.size() > IniFile::kMaxValueLength) v.truncate(IniFile::kMaxValueLength);
            if (pair(section, k, v)) return;
        }
    }
}

QString foldedName(const QString& section, const QString& key) {
    return section.toCaseFolded() + QChar('\n') + key.toCaseFolded();
}

} // namespace

QString IniFile::read(const QString& path, const QString& section, const QString& key) {
    QString found;
    walkPairs(path, [&](const QString& sec, const QString& k, const QString& v) {
        if (!same(sec, section) || !same(k, key)) return false;
        found = v;
        return true;
    });
    return found;
}

IniFile::Snapshot IniFile::readAll(const QString& path) {
    Snapshot snapshot;
    walkPairs(path, [&](const QString& sec, const QString& k, const QString& v) {
        const QString name = foldedName(sec, k);
        if (!snapshot.m_values.contains(name)) snapshot.m_values.insert(name, v);
        return false;
    });
    return snapshot;
}

QString IniFile::Snapshot::value(const QString& section, const QString& key) const {
    return m_values.value(foldedName(section, key));
}

bool IniFile::write(const QString& path, const QString& section, const QString& key, const QString& value) {
    QByteArray data;
    {
        QFile f(path);
        if (f.exists()) {
            // the whole file is rewritten: one that is too large to hold is refused, never cut
            if (f.size() > kMaxWritableSize || !f.open(QIODevice::ReadOnly)) return false;
            data = f.read(kMaxWritableSize + 1);
            if (data.size() > kMaxWritableSize || f.error() != QFileDevice::NoError) return false;
        }
    }
    std::vector<RawLine> lines = splitLines(data);

    // new lines end as the file's lines do
    QByteArray lineEnd = "\n";
    for (const RawLine& l : lines) {
        if (!l.end.isEmpty()) {
            lineEnd = l.end;
            break;
        }
    }

    QString clean = value;
    clean.replace(QChar('\r'), QChar(' ')).replace(QChar('\n'), QChar(' ')).replace(QChar(0), QChar(' '));
    const QByteArray newLine = (key.trimmed() + QChar('=') + clean).toUtf8();

    int sectionLine = -1;
    int lastInSection = -1; // last non-blank line of the section
    int keyLine = -1;
    for (int i = 0; i < int(lines.size()); ++i) {
        const QString text = decoded(lines[size_t(i)].bytes, i == 0);
        const QString name = sectionOf(text);
        if (!name.isNull()) {
            if (sectionLine >= 0) break; // the end of our section
            if (same(name, section)) {
                sectionLine = i;
                lastInSection = i;
            }
            continue;
        }
        if (sectionLine < 0) continue;
        if (!text.trimmed().isEmpty()) lastInSection = i;
        QString k, v;
        if (splitPair(text, &k, &v) && same(k, key)) {
            keyLine = i;
            break;
        }
    }

    if (keyLine >= 0) {
        QByteArray& bytes = lines[size_t(keyLine)].bytes;
        // a byte order mark in front of the line stays where it was
        const bool bom = keyLine == 0 && bytes.startsWith("\xEF\xBB\xBF");
        bytes = bom ? QByteArray("\xEF\xBB\xBF") + newLine : newLine;
    } else if (sectionLine >= 0) {
        RawLine& before = lines[size_t(lastInSection)];
        if (before.end.isEmpty()) before.end = lineEnd;
        lines.insert(lines.begin() + lastInSection + 1, RawLine{newLine, lineEnd});
    } else {
        if (!lines.empty()) {
            if (lines.back().end.isEmpty()) lines.back().end = lineEnd;
            if (!decoded(lines.back().bytes, lines.size() == 1).trimmed().isEmpty())
                lines.push_back({QByteArray(), lineEnd});
        }
        lines.push_back({QStringLiteral("[%1]").arg(section.trimmed()).toUtf8(), lineEnd});
        lines.push_back({newLine, lineEnd});
    }

    QByteArray out;
    out.reserve(data.size() + newLine.size() + 64);
    for (const RawLine& l : lines)
        out += l.bytes + l.end;

    QSaveFile save(path);
    if (!save.open(QIODevice::WriteOnly)) return false;
    if (!WriteAllBytes(save, out, nullptr)) {
        save.cancelWriting();
        return false;
    }
    return save.commit();
}

} // namespace platform
