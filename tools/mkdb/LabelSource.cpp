#include "LabelSource.h"

#include <QFile>
#include <QSet>

namespace {

QString unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QChar('\\') && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == QChar('n')) { out += QChar('\n'); ++i; continue; }
            if (next == QChar('t')) { out += QChar('\t'); ++i; continue; }
            if (next == QChar('\\')) { out += QChar('\\'); ++i; continue; }
        }
        out += text[i];
    }
    return out;
}

} // namespace

bool readLabelFile(const QString& path, LabelTable* table, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot be read").arg(path);
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QChar('\n'));
    QSet<QString> seen;
    bool header = false;
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QChar('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QChar('#'))) continue;
        const QStringList fields = line.split(QChar('\t'));
        if (!header) {
            if (fields.size() < 3) {
                *error = QStringLiteral("%1:%2: the header needs type, index and languages").arg(path).arg(n + 1);
                return false;
            }
            table->languages = fields.mid(2);
            header = true;
            continue;
        }
        if (fields.size() != table->languages.size() + 2) {
            *error = QStringLiteral("%1:%2: %3 columns, %4 expected").arg(path).arg(n + 1).arg(fields.size()).arg(
                table->languages.size() + 2);
            return false;
        }
        LabelRow row;
        row.type = fields[0].trimmed();
        bool ok = false;
        row.index = fields[1].trimmed().toInt(&ok);
        row.line = n + 1;
        if (row.type.isEmpty() || !ok) {
            *error = QStringLiteral("%1:%2: a type and a whole-number index are needed").arg(path).arg(n + 1);
            return false;
        }
        const QString key = row.type.toUpper() + QChar('/') + QString::number(row.index);
        if (seen.contains(key)) {
            *error = QStringLiteral("%1:%2: %3 %4 is given twice").arg(path).arg(n + 1).arg(row.type).arg(row.index);
            return false;
        }
        seen.insert(key);
        for (int i = 2; i < fields.size(); ++i) {
            const QString text = unescape(fields[i]);
            if (text.trimmed().isEmpty()) {
                *error = QStringLiteral("%1:%2: %3 %4 has no %5 text")
                             .arg(path)
                             .arg(n + 1)
                             .arg(row.type)
                             .arg(row.index)
                             .arg(table->languages[i - 2]);
                return false;
            }
            row.texts << text;
        }
        table->rows.push_back(row);
    }
    if (!header) {
        *error = QStringLiteral("%1: no header line").arg(path);
        return false;
    }
    return true;
}
