// mkdb: writes the databases that ship with the program.
//   mkdb labels OUT.mdb FORMDIR MSGDIR         the label database from every .tsv file of the two
//                                              folders (texts of FORMLABEL, messages of PGMMSG)
//   mkdb schema SCRIPT.sql OUT.mdb                 a database made by a schema script
// The output is written under a temporary name and renamed when complete.

#include "LabelSource.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

using platform::Database;

namespace {

const QStringList& kLanguages = labelLanguages();

// Creates one table and fills it. The table and column names become part of the SQL text, while
// the row values are bound as parameters.
void writeTable(Database& db, const LabelTable& t, const QString& table, const QString& typeCol,
                const QString& indexCol, const QString& prefix) {
    QStringList cols{typeCol, indexCol};
    QStringList defs{typeCol + QStringLiteral(" TEXT COLLATE NOCASE NOT NULL"),
                     indexCol + QStringLiteral(" INTEGER NOT NULL")};
    QStringList marks{QStringLiteral("?1"), QStringLiteral("?2")};
    // The three lists grow in step, so a column, its definition and its parameter share one
    // position. With the prefix LBL, i = 0 gives the column LBLKR and the parameter ?3, since ?1
    // and ?2 are the type and the index.
    for (int i = 0; i < kLanguages.size(); ++i) {
        cols << prefix + kLanguages[i];
        defs << prefix + kLanguages[i] + QStringLiteral(" TEXT DEFAULT ''");
        marks << QStringLiteral("?%1").arg(i + 3);
    }
    db.execute(QStringLiteral("CREATE TABLE %1 (%2, PRIMARY KEY (%3, %4)) WITHOUT ROWID")
                   .arg(table, defs.join(QStringLiteral(", ")), typeCol, indexCol));
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    for (const LabelRow& row : t.rows) {
        platform::SqlParams values{row.type, row.index};
        // The texts are stored in the order of labelLanguages(), the same order the columns were
        // made in, so they can be appended without looking up a language.
        for (const QString& text : row.texts)
            values.push_back(text);
        db.execute(insert, values);
    }
}

// Puts the finished file in place and returns the exit code of the program. The old output is
// removed first because QFile::rename does not overwrite an existing file.
int finish(const QString& temp, const QString& out) {
    QFile::remove(out);
    if (!QFile::rename(temp, out)) {
        std::fprintf(stderr, "mkdb: cannot write %s\n", qPrintable(out));
        QFile::remove(temp);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 4 && args[0] == QLatin1String("labels")) {
            LabelTable labels, messages;
            QString error;
            // Both folders are read in full before any file is touched, so a fault in the sources
            // leaves the earlier output as it was. Each call keeps its own record of keys, so a
            // label and a message may share a type and index.
            if (!readLabelFolder(args[2], &labels, &error) || !readLabelFolder(args[3], &messages, &error)) {
                std::fprintf(stderr, "mkdb: %s\n", qPrintable(error));
                return 1;
            }
            const QString temp = args[1] + QStringLiteral(".new");
            // A file left by an interrupted run would already hold the tables.
            QFile::remove(temp);
            {
                // The inner block ends the transaction and then releases the database before
                // finish() renames the file.
                auto db = Database::create(temp);
                platform::Transaction tx(*db);
                writeTable(*db, labels, QStringLiteral("FORMLABEL"), QStringLiteral("LBLTYPE"),
                           QStringLiteral("TINDEX"), QStringLiteral("LBL"));
                writeTable(*db, messages, QStringLiteral("PGMMSG"), QStringLiteral("MMTYPE"),
                           QStringLiteral("MMSEQ"), QStringLiteral("MML"));
                tx.commit();
            }
            return finish(temp, args[1]);
        }
        if (args.size() == 3 && args[0] == QLatin1String("schema")) {
            QFile script(args[1]);
            if (!script.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "mkdb: cannot read %s\n", qPrintable(args[1]));
                return 1;
            }
            const QString temp = args[2] + QStringLiteral(".new");
            QFile::remove(temp);
            {
                // As above, the database object is gone before the rename.
                auto db = Database::create(temp);
                db->executeScript(QString::fromUtf8(script.readAll()));
            }
            return finish(temp, args[2]);
        }
    } catch (const platform::DbError& e) {
        std::fprintf(stderr, "mkdb: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: mkdb labels OUT.mdb FORMDIR MSGDIR | mkdb schema SCRIPT.sql OUT.mdb\n");
    // 2 stands for a wrong command line, 1 for work that failed.
    return 2;
}
