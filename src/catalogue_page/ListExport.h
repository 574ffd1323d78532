#pragma once

// Saving and printing a parts list of the catalogue page (the parts list or the key-parts list).

#include <QByteArray>
#include <QString>

class QWidget;

namespace core {
struct AppState;
}
namespace platform {
class Grid;
}

namespace catalogue_page {

// The CSV text of a parts grid: one line per part row (a row whose column 2 holds a part number;
// header rows are left out), no heading line, fields separated by "," and lines ended by CR LF, in
// UTF-8. Fields: group, hotspot key, column 1, part number as shown, part name, quantity, validity,
// description, remark, list price, discount rate, discount price. The description is always
// enclosed in double quotes; any other field only when it holds a comma, a double quote or a line
// break; a double quote inside a quoted field is doubled.
QByteArray PartsCsv(const platform::Grid& grid);
// Writes PartsCsv under a temporary name and renames it; false with the reason in *error.
bool SaveSpreadCsv(const QString& fileName, const platform::Grid& grid, QString* error);

// What a save ended with.
enum class SaveOutcome { Cancelled, Declined, Written, Failed, UnknownType };

// Asks for a file name (spreadsheet or CSV), asks once before replacing a file, and writes the
// grid: a name ending in .xls or .xlsx (any case) as an .xlsx workbook of texts (a name ending in
// .xls gets the .xlsx ending), one ending in .csv as PartsCsv. A failed write is reported in a
// message box; a name of another kind writes nothing.
SaveOutcome saveSpread(core::AppState& s, QWidget* parent, platform::Grid& grid);
// Asks for a printer (landscape preset) and prints the grid in the orientation chosen; a failed
// print is reported. False when nothing was printed.
bool prtSpread(core::AppState& s, QWidget* parent, platform::Grid& grid);

} // namespace catalogue_page
