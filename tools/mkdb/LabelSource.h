#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The eight languages of the label table, in its column order: KR, EG, GE, FR, SP, JP, CH, RU.
const QStringList& labelLanguages();

// One text of the label source: a type, an index and its text in the eight languages.
struct LabelRow {
    QString type;
    int index = 0;
    QStringList texts; // in the order of labelLanguages()
    QString where;     // file and line, for messages
};

struct LabelTable {
    std::vector<LabelRow> rows;
};

// Reads every .tsv file of a folder (in name order). Each file: '#' comment lines, one header
// line (type, index, then the eight language codes in any order), then one row per text. "\n"
// and "\t" in a text stand for a line break and a tab. Every text must be given in every
// language, and a type and index only once across the folder; otherwise the error says where.
bool readLabelFolder(const QString& folder, LabelTable* table, QString* error);
