/*
 * Writes a filled parts grid to a CSV file or a workbook, or sends it to the printer. For a CSV
 * save, saveSpread settles the name and SaveSpreadCsv has PartsCsv build all the bytes in memory
 * before they are written; a workbook is written by the grid itself. The CSV is made from the cell
 * texts, so it depends on what WriteList put into the grid. Both kinds of save leave their reason
 * in one error text, reported in a single place.
 */
#include "catalogue_page/ListExport.h"

#include "catalogue_page/PartsList.h"
#include "core/Labels.h"
#include "platform/GridFiles.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"

#include <QFile>
#include <QFileInfo>

namespace catalogue_page {

using platform::Dialogs;
using platform::Grid;

namespace {

bool needsQuotes(const QString& text) {
    return text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
}

QString quoted(const QString& text) {
    QString q = text;
    // Doubled before the outer quotes are added, or those would be doubled too: 5" bolt becomes
    // "5"" bolt".
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString field(const QString& text) {
    return needsQuotes(text) ? quoted(text) : text;
}

} // namespace

QByteArray PartsCsv(const Grid& grid) {
    static constexpr int order[] = {colGroupKey, colHotspot, colName,   colPartNo, colPartName, colQty,
                                    colValidity, colDesc,    colRemark, colPrice,  colDcRate,   colDcPrice};
    QByteArray out;
    for (int row = 1; row <= grid.maxRows(); ++row) {
        // WriteList writes no colPartNo in a heading row, which is what drops those rows here.
        if (grid.cellText(colPartNo, row).isEmpty()) continue;
        QString line;
        for (int i = 0; i < int(std::size(order)); ++i) {
            if (i) line += u',';
            const QString text = grid.cellText(order[i], row);
            // An empty description thus comes out as "", any other empty field as nothing between
            // its commas.
            line += order[i] == colDesc ? quoted(text) : field(text);
        }
        line += QStringLiteral("\r\n");
        out += line.toUtf8();
    }
    return out;
}

bool SaveSpreadCsv(const QString& fileName, const Grid& grid, QString* error) {
    return platform::WriteOutputBytes(fileName, PartsCsv(grid), error);
}

SaveOutcome saveSpread(core::AppState& s, QWidget* parent, Grid& grid) {
    QString name = Dialogs::saveFileName(
        parent, QString(), QString(), QStringLiteral("Excel File (*.xlsx *.xls);;CSV File (*.csv)"), false);
    if (name.isEmpty()) return SaveOutcome::Cancelled;
    // Only the text after the last dot counts: a.b.xls gives XLS, and a name without a dot ends as
    // UnknownType.
    const QString suffix = QFileInfo(name).suffix().toUpper();
    const bool sheet = suffix == QLatin1String("XLS") || suffix == QLatin1String("XLSX");
    if (!sheet && suffix != QLatin1String("CSV")) return SaveOutcome::UnknownType;
    // an .xls name is written as the workbook it is
    if (suffix == QLatin1String("XLS")) name += u'x';
    // Checked after the ending is completed, so that the question is about the file really
    // written: for parts.xls it looks for parts.xlsx.
    if (QFileInfo::exists(name)) {
        const auto answer =
            Dialogs::message(parent, core::GetLabel(s, "FORM", 56).replace(QLatin1Char('%'), name), QString(),
                             platform::MsgIcon::Question, platform::MsgButtons::YesNo);
        if (answer != platform::MsgAnswer::Yes) return SaveOutcome::Declined;
    }
    QString error;
    bool ok = false;
    if (sheet) {
        ok = grid.exportToExcel(name);
        error = grid.lastError();
    } else {
        ok = SaveSpreadCsv(name, grid, &error);
    }
    if (ok) return SaveOutcome::Written;
    Dialogs::message(parent, core::FormatLabel(core::GetLabel(s, "CATPAGE", 1), QStringLiteral("%s"), error),
                     QString(), platform::MsgIcon::Warning);
    return SaveOutcome::Failed;
}

bool prtSpread(core::AppState& s, QWidget* parent, Grid& grid) {
    grid.setPrintOrientation(Grid::PrintOrientation::Landscape);
    if (grid.printSheet()) return true;
    // An empty lastError means there is nothing to report, so false is returned without a message.
    if (!grid.lastError().isEmpty())
        Dialogs::message(
            parent,
            core::FormatLabel(core::GetLabel(s, "CATPAGE", 2), QStringLiteral("%s"), grid.lastError()),
            QString(), platform::MsgIcon::Warning);
    return false;
}

} // namespace catalogue_page
