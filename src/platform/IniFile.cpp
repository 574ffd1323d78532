#include "IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace platform {

namespace {

constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

QStringList readLines(const QString& path, bool* ok = nullptr) {
    QFile f(path);
    if (ok) *ok = true;
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok) *ok = false;
        return {};
    }
    const QByteArray bytes = f.read(kMaxFileSize);
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text.split(QChar('\n'));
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

QString IniFile::read(const QString& path, const QString& section, const QString& key) {
    const QStringList lines = readLines(path);
    bool inSection = false;
    for (const QString& line : lines) {
        const QString name = sectionOf(line);
        if (!name.isNull()) {
            inSection = same(name, section);
            continue;
        }
        if (!inSection) continue;
        QString k, v;
        if (!splitPair(line, &k, &v) || !same(k, key)) continue;
        const int nul = v.indexOf(QChar(0));
        if (nul >= 0) v.truncate(nul);
        if (v.size() >= 2 && v.startsWith(QChar('"')) && v.endsWith(QChar('"'))) v = v.mid(1, v.size() - 2);
        if (v.size() > kMaxValueLength) v.truncate(kMaxValueLength);
        return v;
    }
    return QString();
}

bool IniFile::write(const QString& path, const QString& section, const QString& key, const QString& value) {
    bool ok = true;
    QStringList lines = readLines(path, &ok);
    if (!ok) return false;
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();

    QString clean = value;
    clean.replace(QChar('\r'), QChar(' ')).replace(QChar('\n'), QChar(' ')).replace(QChar(0), QChar(' '));
    const QString newLine = key.trimmed() + QChar('=') + clean;

    int sectionLine = -1;
    int lastInSection = -1; // last non-blank line of the section
    int keyLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString name = sectionOf(lines[i]);
        if (!name.isNull()) {
            if (sectionLine >= 0) break; // the end of our section
            if (same(name, section)) {
                sectionLine = i;
                lastInSection = i;
            }
            continue;
        }
        if (sectionLine < 0) continue;
        if (!lines[i].trimmed().isEmpty()) lastInSection = i;
        QString k, v;
        if (splitPair(lines[i], &k, &v) && same(k, key)) {
            keyLine = i;
            break;
        }
    }

    if (keyLine >= 0) {
        lines[keyLine] = newLine;
    } else if (sectionLine >= 0) {
        lines.insert(lastInSection + 1, newLine);
    } else {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
        lines << QStringLiteral("[%1]").arg(section.trimmed()) << newLine;
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = (lines.join(QStringLiteral("\n")) + QChar('\n')).toUtf8();
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace platform
