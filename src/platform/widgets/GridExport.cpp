// Export of a grid to .xlsx (libxlsxwriter) and to CSV.

#include "platform/GridFiles.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"

#include <QFile>
#include <QHash>

#include <xlsxwriter.h>

#include <cerrno>
#include <vector>

namespace platform {

namespace {

constexpr int kMaxCellChars = 32767; // the most a spreadsheet cell holds

// Sheet names: at most 31 characters, none of []:*?/\ , not empty.
QString sheetNameFrom(const QString& wanted) {
    // Unwanted characters become "_" and apostrophes at either end are dropped, so "'Q1/Q2'" gives
    // "Q1_Q2". A name with nothing left falls back to "Sheet1".
    QString name = wanted.trimmed();
    for (QChar& ch : name)
        if (QStringLiteral("[]:*?/\\").contains(ch)) ch = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    if (name.size() > 31) name.truncate(31);
    return name.isEmpty() ? QStringLiteral("Sheet1") : name;
}

QString cellTextLimited(const QString& text) {
    if (text.size() <= kMaxCellChars) return text;
    QString cut = text.left(kMaxCellChars);
    // The cut can fall between the two halves of a surrogate pair. A lone high half cannot be
    // encoded as UTF-8, so it goes too and 32766 units remain.
    if (cut.back().isHighSurrogate()) cut.chop(1);
    return cut;
}

lxw_color_t xlsxColor(int bgrValue) {
    // QColor::rgb() gives 0xAARRGGBB and the mask drops the alpha byte. The grid's 0xFF6C00 is
    // RGB(0, 108, 255) and comes out as 0x006CFF, the red-first order that libxlsxwriter takes.
    return lxw_color_t(colorFromBgr(bgrValue).rgb() & 0xFFFFFF);
}

} // namespace

bool Grid::exportToExcel(const QString& path, const QString& sheetName) {
    m_lastError.clear();
    GridPendingFile pending;
    // The writer works on the temporary path, and commit() runs only once the whole export has
    // been written, so a failed write returns without committing.
    if (!pending.open(path, &m_lastError)) return false;
    if (!writeXlsx(pending.tempPath(), sheetName)) {
        // writeXlsx leaves only the reason in m_lastError; the path the caller asked for is put in
        // front here, because the writer knows just the temporary one. Passing both to one arg()
        // call keeps a "%1" or "%2" inside the path from being replaced.
        m_lastError = QStringLiteral("Cannot write %1: %2").arg(path, m_lastError);
        return false;
    }
    return pending.commit(&m_lastError);
}

bool Grid::exportToCsv(const QString& path) {
    m_lastError.clear();
    GridPendingFile pending;
    if (!pending.open(path, &m_lastError)) return false;
    if (!writeCsv(pending.tempPath())) {
        m_lastError = QStringLiteral("Cannot write %1: %2").arg(path, m_lastError);
        return false;
    }
    return pending.commit(&m_lastError);
}

bool Grid::writeXlsx(const QString& target, const QString& sheetName) {
    const QByteArray fileName = QFile::encodeName(target);
    lxw_workbook* wb = workbook_new(fileName.constData());
    if (!wb) {
        m_lastError = QStringLiteral("the spreadsheet could not be created.");
        return false;
    }
    const QByteArray name = sheetNameFrom(sheetName).toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());
    if (!ws) {
        // Closing is also what frees the workbook, so it is needed on this path as well.
        workbook_close(wb);
        m_lastError = QStringLiteral("the sheet \"%1\" could not be added.").arg(QString::fromUtf8(name));
        return false;
    }

    // one format per style used, the heading rows bold on grey
    QHash<uint32_t, lxw_format*> dataFormats, headFormats;
    // Gives the format for a style, or null for a data cell in the default style. Nulls are cached
    // too. Headings have their own cache because the same style index gives a different format
    // there.
    auto formatFor = [&](uint32_t styleIndex, bool heading) -> lxw_format* {
        QHash<uint32_t, lxw_format*>& cache = heading ? headFormats : dataFormats;
        if (const auto it = cache.constFind(styleIndex); it != cache.cend()) return it.value();
        const GridStyle& s = m_model->styleEntry(styleIndex).style;
        lxw_format* f = nullptr;
        if (heading || !(s == GridStyle{})) {
            f = workbook_add_format(wb);
            if (heading || s.bold) format_set_bold(f);
            if (s.underline) format_set_underline(f, LXW_UNDERLINE_SINGLE);
            if (s.fore >= 0) format_set_font_color(f, xlsxColor(s.fore));
            // The style's own colour wins; without one, headings turn grey and data cells get no
            // fill. The alignment below is chosen in the same way.
            const int back = s.back >= 0 ? s.back : heading ? bgr(230, 230, 230) : -1;
            if (back >= 0) {
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, xlsxColor(back));
            }
            const int h = s.hAlign ? s.hAlign : heading ? int(HAlign::Center) : 0;
            if (h == int(HAlign::Left))
                format_set_align(f, LXW_ALIGN_LEFT);
            else if (h == int(HAlign::Right))
                format_set_align(f, LXW_ALIGN_RIGHT);
            else if (h == int(HAlign::Center))
                format_set_align(f, LXW_ALIGN_CENTER);
            // Horizontal and vertical alignment are separate properties of a format, so this call
            // does not undo the one above. A style with no vertical alignment is centred.
            if (s.vAlign == int(VAlign::Top))
                format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
            else if (s.vAlign == int(VAlign::Bottom))
                format_set_align(f, LXW_ALIGN_VERTICAL_BOTTOM);
            else
                format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        }
        cache.insert(styleIndex, f);
        return f;
    };

    std::vector<int> cols; // visible columns, in order
    // Maps a grid column, counted from 1, to its sheet column, counted from 0, with -1 for hidden
    // ones. With column 2 of 4 hidden, columns 1, 3 and 4 map to 0, 1 and 2.
    std::vector<int> sheetCol(m_model->maxCols() + 1, -1);
    for (int c = 1; c <= m_model->maxCols(); ++c) {
        if (colHidden(c)) continue;
        sheetCol[c] = int(cols.size());
        cols.push_back(c);
    }
    const int heads = m_colHeadersShow ? m_model->headerRows() : 0;

    lxw_error err = LXW_NO_ERROR;
    auto put = [&](lxw_row_t r, lxw_col_t c, const GridCell& cell, bool heading) {
        // The first error sticks: later cells and merges are skipped, and the error is reported
        // after the workbook is closed.
        if (err != LXW_NO_ERROR) return;
        lxw_format* f = formatFor(cell.style, heading);
        if (cell.text.isEmpty()) {
            // An empty cell is written only for the sake of its format, such as a background
            // colour.
            if (f) err = worksheet_write_blank(ws, r, c, f);
            return;
        }
        // always a string cell: a text that starts with "=" stays a text
        const QByteArray utf8 = cellTextLimited(cell.text).toUtf8();
        err = worksheet_write_string(ws, r, c, utf8.constData(), f);
    };
    // Narrows a span to its visible columns. A span over columns 2 to 4 with column 3 hidden
    // covers two neighbouring sheet columns.
    auto merge = [&](const GridSpan& s, int sheetRow, bool heading) {
        if (err != LXW_NO_ERROR) return;
        int first = -1, last = -1;
        for (int c = s.col; c < s.col + s.numCols && c <= m_model->maxCols(); ++c) {
            if (sheetCol[c] < 0) continue;
            if (first < 0) first = sheetCol[c];
            last = sheetCol[c];
        }
        // libxlsxwriter refuses to merge a single cell, and that error would fail the export.
        if (first < 0 || (first == last && s.numRows < 2)) return;
        // The anchor's text is used even when its own column is hidden. Heading spans hold the row
        // as a positive index, while cell() takes heading rows as 0, -1, -2.
        const GridCell* anchor = m_model->cell(s.col, heading ? -s.row : s.row);
        if (!anchor) return;
        const QByteArray utf8 = cellTextLimited(anchor->text).toUtf8();
        err = worksheet_merge_range(ws, lxw_row_t(sheetRow), lxw_col_t(first),
                                    lxw_row_t(sheetRow + s.numRows - 1), lxw_col_t(last), utf8.constData(),
                                    formatFor(anchor->style, heading));
    };

    for (size_t i = 0; i < cols.size(); ++i) {
        const double width = colWidth(cols[i]);
        worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), width > 0 ? width : 9, nullptr);
    }
    for (int k = 0; k < heads; ++k)
        for (size_t i = 0; i < cols.size(); ++i)
            put(lxw_row_t(k), lxw_col_t(i), *m_model->cell(cols[i], -k), true);
    // Data follows the headings: with two heading rows, data row 1 lands on sheet row 2, counted
    // from 0.
    for (int r = 1; r <= m_model->maxRows() && err == LXW_NO_ERROR; ++r)
        for (size_t i = 0; i < cols.size(); ++i)
            put(lxw_row_t(heads + r - 1), lxw_col_t(i), *m_model->cell(cols[i], r), false);
    if (heads > 0)
        m_model->forEachHeaderSpan([&](const GridSpan& s) {
            if (s.row < heads)
                merge(GridSpan{s.col, s.row, s.numCols, std::min(s.numRows, heads - s.row)}, s.row, true);
        });
    // Merges come after the cell loops, because a merge writes the anchor's text into its first
    // cell and the loops would overwrite it. The height is clipped since a span can reach past the
    // last row after setMaxRows has shrunk the grid.
    m_model->forEachDataSpan([&](const GridSpan& s) {
        merge(GridSpan{s.col, s.row, s.numCols, std::min(s.numRows, m_model->maxRows() - s.row + 1)},
              heads + s.row - 1, false);
    });
    if (heads > 0 && err == LXW_NO_ERROR) worksheet_freeze_panes(ws, lxw_row_t(heads), 0);

    // A successful call does not reset errno, so it is cleared first and read straight after the
    // close, before another call can change it.
    errno = 0;
    const lxw_error closeErr = workbook_close(wb);
    const int systemError = errno; // what the library's failing file operation met, a full disk say
    // The close runs even after an earlier error, but that earlier error is the one reported.
    if (err == LXW_NO_ERROR) err = closeErr;
    if (err != LXW_NO_ERROR) {
        m_lastError = QString::fromUtf8(lxw_strerror(err));
        if (systemError != 0) m_lastError += QStringLiteral(" (%1)").arg(SystemReason(systemError));
        return false;
    }
    return true;
}

bool Grid::writeCsv(const QString& target) {
    QFile file(target);
    // Without a buffer, a failed write shows up in WriteAllBytes and not later in close(), whose
    // outcome is not looked at.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_lastError = file.errorString();
        return false;
    }
    std::vector<int> cols;
    for (int c = 1; c <= m_model->maxCols(); ++c)
        if (!colHidden(c)) cols.push_back(c);
    const int heads = m_colHeadersShow ? m_model->headerRows() : 0;
    QByteArray out;
    auto line = [&](int row) {
        for (size_t i = 0; i < cols.size(); ++i) {
            if (i) out += ',';
            // cell() cannot give null here, as both the columns and the rows come from the model's
            // own ranges.
            out += CsvField(m_model->cell(cols[i], row)->text).toUtf8();
        }
        out += "\r\n";
    };
    for (int k = 0; k < heads; ++k)
        line(-k);
    for (int r = 1; r <= m_model->maxRows(); ++r) {
        line(r);
        // Rows are gathered and written once they pass 1 MiB, so a large grid is never held in
        // memory as one text.
        if (out.size() > (1 << 20)) {
            if (!WriteAllBytes(file, out, &m_lastError)) return false;
            out.clear();
        }
    }
    if (!WriteAllBytes(file, out, &m_lastError)) return false;
    file.close();
    return true;
}

} // namespace platform
