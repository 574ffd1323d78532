#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One text of the label source: a type, an index and its text in the eight languages.
struct LabelRow {
    QString type;
    int index = 0;
    QStringList texts; // in the order of the header's language columns
    int line = 0;
};

struct LabelTable {
    QStringList languages; // from the header, e.g. KR, EG, ...
    std::vector<LabelRow> rows;
};

// Reads a tab-separated label file: '#' comment lines, one header line (type, index, languages),
// then one row per text. "\n" and "\t" in a text stand for a line break and a tab. Every text
// must be given in every language and a type and index only once; otherwise the error says
// which line is wrong.
bool readLabelFile(const QString& path, LabelTable* table, QString* error);
