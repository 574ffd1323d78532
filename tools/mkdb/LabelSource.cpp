/*
 * Turns a folder of tab-separated files into the rows of a LabelTable; the first fault ends the
 * reading with a message and false. readLabelFolder hands each file to readFile together with one
 * shared map of the keys seen so far, so a repeat is caught across files too. readFile locates the
 * language columns from the header, then unescapes and stores the texts in the order of
 * labelLanguages(). Rows read before a fault stay in the table, so its content counts only after
 * true.
 */
#include "LabelSource.h"

#include <QDir>
#include <QFile>
#include <QHash>

// Built on the first call, so a static object of another source file can bind to it during
// start-up, as kLanguages in mkdb does.
const QStringList& labelLanguages() {
    static const QStringList langs{QStringLiteral("KR"), QStringLiteral("EG"), QStringLiteral("GE"),
                                   QStringLiteral("FR"), QStringLiteral("SP"), QStringLiteral("JP"),
                                   QStringLiteral("CH"), QStringLiteral("RU")};
    return langs;
}

namespace {

// One pass from left to right: two backslashes and an n give a backslash and an n, not a line
// break. Other pairs, and a backslash at the end, stay as they are.
QString unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QChar('\\') && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == QChar('n') || next == QChar('t') || next == QChar('\\')) {
                out += next == QChar('n') ? QChar('\n') : next == QChar('t') ? QChar('\t') : QChar('\\');
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool readFile(const QString& path, LabelTable* table, QHash<QString, QString>* seen, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot be read").arg(path);
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QChar('\n'));
    std::vector<int> column; // language position -> field index
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QChar('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QChar('#'))) continue;
        const QString where = QStringLiteral("%1:%2").arg(QFileInfo(path).fileName()).arg(n + 1);
        const QStringList fields = line.split(QChar('\t'));
        if (column.empty()) {
            for (const QString& lang : labelLanguages()) {
                const int i = int(fields.indexOf(lang));
                // indexOf gives -1 for a missing name, and 0 and 1 are the places of type and
                // index, so one test refuses both cases.
                if (i < 2) {
                    *error = QStringLiteral("%1: the header must name type, index and the column %2")
                                 .arg(where, lang);
                    return false;
                }
                column.push_back(i);
            }
            continue;
        }
        if (fields.size() != labelLanguages().size() + 2) {
            *error = QStringLiteral("%1: %2 columns, %3 expected")
                         .arg(where)
                         .arg(fields.size())
                         .arg(labelLanguages().size() + 2);
            return false;
        }
        LabelRow row;
        row.type = fields[0].trimmed();
        bool ok = false;
        row.index = fields[1].trimmed().toInt(&ok);
        row.where = where;
        if (row.type.isEmpty() || !ok) {
            *error = QStringLiteral("%1: a type and a whole-number index are needed").arg(where);
            return false;
        }
        // Spellings of one key are made equal: "frm" with 07 and "FRM" with 7 both give "FRM 7".
        // The tables mkdb fills ignore case in their primary key, so such a pair would fail there.
        const QString key = row.type.toUpper() + QChar(' ') + QString::number(row.index);
        if (seen->contains(key)) {
            *error = QStringLiteral("%1: %2 is given already at %3").arg(where, key, seen->value(key));
            return false;
        }
        seen->insert(key, where);
        for (int l = 0; l < labelLanguages().size(); ++l) {
            const QString text = unescape(fields[column[size_t(l)]]);
            // Tested after unescaping, so a text of nothing but line breaks and tabs counts as
            // missing.
            if (text.trimmed().isEmpty()) {
                *error = QStringLiteral("%1: %2 has no %3 text").arg(where, key, labelLanguages()[l]);
                return false;
            }
            row.texts << text;
        }
        table->rows.push_back(row);
    }
    return true;
}

} // namespace

bool readLabelFolder(const QString& folder, LabelTable* table, QString* error) {
    const QDir dir(folder);
    if (!dir.exists()) {
        *error = QStringLiteral("%1: no such folder").arg(folder);
        return false;
    }
    QHash<QString, QString> seen;
    const QStringList files = dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        if (!readFile(dir.filePath(name), table, &seen, error)) return false;
    }
    return true;
}
