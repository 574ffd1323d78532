/*
 * Fills a grid with VIN candidates page by page and hands the picked VIN to the window that opened
 * it. The lines come from one of two sources, the cursor made by viewVinSerial or the recordset
 * given to VINLstShow; whether m_cursor is set decides which one paging goes on with. For either
 * source addVin turns a candidate into lines by way of the cached catalogue rows. Scrolling near
 * the end reads the next page. A double-click or OK ends in handBack, which starts the opener's
 * own look-up before the window closes.
 */
#include "frmVINList.h"

#include "frmFindModel.h"
#include "frmVinSearch.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "ui/FormLayout.h"
#include "ui/LoadOrTell.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "ui/clsSpread.h"
#include "ui/imgButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace vehicle {

using core::GetLabel;
using platform::Grid;
using platform::twipsToPixels;

namespace {

constexpr int kBackColor = ui::colors::kLightGrey;
constexpr int kOddRow = 16777215;
constexpr int kEvenRow = 16316664; // RGB(248, 248, 248)
constexpr int kAttributeTexts = 7;

// A count and not a flag, so g_VinListOpen stays true until the last of several lists is
// destroyed. A hidden list still counts.
int g_openLists = 0;

// The catalogue rows of a model index. The first fill of a search lists each distinct named row,
// the caller's rows take the first named one, a further page every row.
const char* const kCatalogDistinct =
    "SELECT DISTINCT CMCRNM, CMCRGB, MLUCDT, MLUC01, MLUC02, MLUC03, MLUC04, MLUC05, MLUC06, MLUC07, "
    "MLUC08, MLUC09, MLUC10 FROM MDBMLAPF A LEFT JOIN MDBCATPF B ON A.MLBPNO=B.CMBPNO "
    "WHERE A.MLMICD = ?1 and cmcrnm is not null";
const char* const kCatalogNamed =
    "SELECT CMCRNM, CMCRGB, MLUCDT, MLUC01, MLUC02, MLUC03, MLUC04, MLUC05, MLUC06, MLUC07, "
    "MLUC08, MLUC09, MLUC10 FROM MDBMLAPF A LEFT JOIN MDBCATPF B ON A.MLBPNO=B.CMBPNO "
    "WHERE A.MLMICD = ?1 and cmcrnm is not null LIMIT 1";
const char* const kCatalogAll =
    "SELECT CMCRNM, CMCRGB, MLUCDT, MLUC01, MLUC02, MLUC03, MLUC04, MLUC05, MLUC06, MLUC07, "
    "MLUC08, MLUC09, MLUC10 FROM MDBMLAPF A LEFT JOIN MDBCATPF B ON A.MLBPNO=B.CMBPNO "
    "WHERE A.MLMICD = ?1";

} // namespace

frmVINList::frmVINList(core::AppState& s, QWidget* parent)
    : ui::CaptionlessDialog(s,
                            {"frmVINList", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                             kBackColor, Qt::Dialog | Qt::FramelessWindowHint, true, true},
                            parent),
      m_s(s) {
    ++g_openLists;

    Image1 = ui::NewControl<QLabel>(this, "Image1");
    Image1->setPixmap(ui::Picture(s, QStringLiteral("icon_app"), QSize(16, 16))
                          .scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->move(twipsToPixels(270), twipsToPixels(270));
    Image1->resize(16, 16);
    lblVinInfoCaption = ui::NewControl<QLabel>(this, "lblVinInfoCaption");
    ui::MoveTwips(lblVinInfoCaption, 600, 300);
    ui::StyleBandCaption(lblVinInfoCaption);

    sprVINList = ui::NewControl<Grid>(this, "sprVINList", 120, 810, 11130, 6045);
    sprVINList->setMaxCols(4);
    sprVINList->setMaxRows(0);
    sprVINList->setRowHeadersShow(false);
    sprVINList->setSelectMode(Grid::SelectMode::SingleRow);
    sprVINList->setRowHeight(0, 18);
    sprVINList->setColWidth(1, 24);
    sprVINList->setColWidth(2, 22);
    // the attribute texts give the production date room for its heading in every language
    sprVINList->setColWidth(3, 46);
    sprVINList->setColWidth(4, 18);
    connect(sprVINList, &Grid::TopLeftChange, this,
            [this](int, int, int, int newTop) { sprVINList_TopLeftChange(newTop); });
    connect(sprVINList, &Grid::Click, this, &frmVINList::sprVINList_Click);
    connect(sprVINList, &Grid::DblClick, this, &frmVINList::sprVINList_DblClick);
    connect(sprVINList, &Grid::KeyDown, this, [this](int& key, int) {
        if (key == 13) {
            key = 0;
            btnOK_Click();
        }
    });

    btnOK = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_ok")), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setBackColor(kBackColor);
    ui::MoveTwips(btnOK, 5160, 6990);
    btnCancel = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_cancel")), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setBackColor(kBackColor);
    ui::MoveTwips(btnCancel, 5745, 6990);
    connect(btnOK, &ui::imgButton::Click, this, &frmVINList::btnOK_Click);
    connect(btnCancel, &ui::imgButton::Click, this, &frmVINList::btnCancel_Click);

    mover()->setEscapeAction([this] { btnCancel_Click(); });
    finishSetup();
}

frmVINList::~frmVINList() {
    --g_openLists;
}

bool frmVINList::g_VinListOpen() {
    return g_openLists > 0;
}

void frmVINList::SetListLang() {
    sprVINList->setCellText(1, 0, GetLabel(m_s, "FRMFINDMODEL", 5));
    sprVINList->setCellText(2, 0, GetLabel(m_s, "FRMOTHERSEARCH", 28));
    sprVINList->setCellText(3, 0, GetLabel(m_s, "FRMOTHERSEARCH", 8));
    sprVINList->setCellText(4, 0, GetLabel(m_s, "FRMOTHERSEARCH", 15));
    lblVinInfoCaption->setText(GetLabel(m_s, "FORM", 55));
    lblVinInfoCaption->adjustSize();
    setWindowTitle(lblVinInfoCaption->text());
    btnOK->setToolTip(GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(GetLabel(m_s, "BUTTON", 7));
}

// ---- filling ----

int frmVINList::stage() const {
    return m_cursor ? m_cursor->stage() : 0;
}

bool frmVINList::pageAtEnd() const {
    if (m_cursor) return m_cursor->atEnd();
    return m_rowsEnd;
}

const std::vector<frmVINList::CatalogRow>& frmVINList::catalogRows(const QString& modelCode, Lines form) {
    // Each form has its own cache, as the same model can give different rows per form. An empty
    // result is cached too, so a model without catalogue rows is not queried again. The returned
    // reference points into the hash: use it up before the next call, which may insert.
    auto& cache = m_catalogCache[size_t(form)];
    auto it = cache.find(modelCode);
    if (it != cache.end()) return it.value();
    const char* sql = form == Lines::Distinct ? kCatalogDistinct
                      : form == Lines::First  ? kCatalogNamed
                                              : kCatalogAll;
    std::vector<CatalogRow> rows;
    auto rs = m_s.catalogDb().query(QString::fromLatin1(sql), {modelCode});
    while (rs.next()) {
        CatalogRow r;
        r.carName = rs.field(0);
        r.carGroup = rs.field(1);
        for (int n = 0; n < kAttributeTexts; ++n)
            r.ucc[size_t(n)] = rs.field(3 + n);
        rows.push_back(std::move(r));
    }
    return cache.insert(modelCode, std::move(rows)).value();
}

void frmVINList::addLine(const CatalogRow& c, const VinCandidate& vin) {
    const int row = sprVINList->maxRows() + 1;
    sprVINList->setMaxRows(row);
    ui::clsSpread colours;
    colours.SetSpread(sprVINList);
    colours.SetRowBackColor(row, row % 2 == 1 ? kOddRow : kEvenRow);
    QString attributes;
    // For n = 1 the name is looked up under car group + "01" + the first code. Codes without a
    // name are left out, and each name found is followed by "> ", so two names give "A> B> ".
    for (int n = 1; n <= kAttributeTexts; ++n) {
        const QString text = m_s.uccNameMap.value(
            c.carGroup + QStringLiteral("%1").arg(n, 2, 10, QChar('0')) + c.ucc[size_t(n - 1)]);
        if (!text.isEmpty()) attributes += text + QStringLiteral("> ");
    }
    sprVINList->setCellText(1, row, c.carName);
    sprVINList->setCellText(2, row, vin.vin());
    sprVINList->setCellText(3, row, attributes);
    sprVINList->setCellText(4, row, vin.productionDate);
}

bool frmVINList::addVin(const VinCandidate& vin, Lines form) {
    const auto& rows = catalogRows(vin.modelCode, form);
    if (rows.empty()) return false;
    for (const CatalogRow& r : rows)
        addLine(r, vin);
    ++m_shownVins;
    return true;
}

void frmVINList::readCursor(Lines form) {
    int counted = 0;
    while (!m_cursor->atEnd()) {
        const int before = m_cursor->stage();
        // Candidates are fetched singly, so the cursor stands right behind the last VIN shown when
        // a page is full, and the next page goes on from there.
        const auto batch = m_cursor->next(1);
        if (batch.empty()) break;
        // Say a further page has shown 10 VINs when the stage changes: the count restarts, and up
        // to 50 VINs of the new database follow in the same call, with its distinct named rows
        // instead of all rows.
        if (m_cursor->stage() != before) {
            // the next database: it starts its own page, as a new search does
            counted = 0;
            form = Lines::Distinct;
        }
        if (addVin(batch.front(), form) && ++counted >= kPageVins) return;
    }
    SortVinList();
}

void frmVINList::readRows(Lines form) {
    int counted = 0;
    while (m_rows && !m_rowsEnd) {
        VinCandidate vin{m_rows->field(QStringLiteral("VVIN")), m_rows->field(QStringLiteral("VVINS")),
                         m_rows->field(QStringLiteral("VMI")), m_rows->field(QStringLiteral("VPDT"))};
        const bool shown = addVin(vin, form);
        m_rowsEnd = !m_rows->next();
        // This runs as soon as the last row is used, even if it also fills the page, so pageAtEnd
        // stays false while OLD_VIN rows wait. The exchange empties m_overflow, so the query runs
        // once at most. The page count carries on: 30 VINs shown from the caller's rows leave room
        // for 20 from OLD_VIN.
        if (m_rowsEnd && !m_overflow.isEmpty()) {
            // the caller's rows are done: the old-VIN rows follow
            const VinQuery overflow = std::exchange(m_overflow, VinQuery{});
            m_rows.reset();
            if (m_s.g_DbOldVin) {
                m_rows.emplace(m_s.g_DbOldVin->query(overflow.sql, overflow.params));
                m_rowsEnd = !m_rows->next();
            }
        }
        if (shown && ++counted >= kPageVins) return;
    }
}

void frmVINList::viewVinSerial(const QString& text, int stage, const QString& kind) {
    m_text = text;
    m_kind = kind;
    m_rows.reset();
    m_rowsEnd = true;
    // the cursor reads the databases in their order from 5_VIN: every caller begins there
    (void)stage;
    // A set cursor makes paging, stage and pageAtEnd follow the search and not a caller's rows.
    // Lines are added below those already in the grid.
    m_cursor = std::make_unique<VinCandidateCursor>(m_s, text, kind);
    platform::ReDrawOff quiet(*sprVINList);
    readCursor(Lines::Distinct);
}

void frmVINList::VINLstShow(platform::Recordset rows, const VinQuery& overflow) {
    // Dropping the cursor switches paging to the caller's rows. If these are already at their end,
    // the loop in readRows does not start and the overflow query does not run either.
    m_cursor.reset();
    m_overflow = overflow;
    m_rows.emplace(std::move(rows));
    m_rowsEnd = m_rows->atEnd();
    platform::ReDrawOff quiet(*sprVINList);
    readRows(Lines::First);
}

void frmVINList::SortVinList(bool descending) {
    if (sprVINList->maxRows() < 1) return;
    // Setting descending turns round the car names alone; VINs of one name stay in ascending
    // order.
    sprVINList->sort(-1, -1,
                     {{1, descending ? Grid::SortOrder::Descending : Grid::SortOrder::Ascending},
                      {2, Grid::SortOrder::Ascending}});
}

// ---- events ----

void frmVINList::sprVINList_TopLeftChange(int newTop) {
    // New lines, the sort and setTopRow can raise this event again; m_reading keeps such a nested
    // call from starting another page.
    if (m_reading || pageAtEnd()) return;
    // With 100 lines the next page is read once row 77 or a later one is at the top.
    if (newTop < sprVINList->maxRows() - kPagingMargin) return;
    m_reading = true;
    const int top = sprVINList->topRow();
    // a failed page ends this step: the list keeps what it has and the user is told
    ui::LoadOrTell(m_s, [this] {
        if (m_cursor)
            readCursor(Lines::All);
        else
            readRows(Lines::All);
    });
    // Restored while m_reading is still set, so this scroll reads no page.
    sprVINList->setTopRow(top);
    m_reading = false;
}

void frmVINList::sprVINList_Click(int col, int row) {
    if (row == 0) {
        if (col != 1) return;
        // The first click on the heading of column 1 sorts ascending, the next descending, and so
        // on. Only the lines read so far take part.
        SortVinList(m_sortDescending);
        m_sortDescending = !m_sortDescending;
        return;
    }
    if (row > 0) m_clickedRow = row;
}

void frmVINList::sprVINList_DblClick(int, int row) {
    if (row < 1) return;
    // The row noted by the last click is taken; the double-clicked row serves only when no click
    // was noted.
    if (m_clickedRow < 1) m_clickedRow = row;
    hide();
    sprVINList->setEnabled(false);
    // The opener's FindVin is called here with the list hidden and its grid disabled; only after
    // it returns does done() set the result.
    handBack(sprVINList->cellText(2, m_clickedRow));
    sprVINList->setEnabled(true);
    done(QDialog::Accepted);
}

void frmVINList::btnOK_Click() {
    hide();
    // Goes by the grid's selection, not by m_clickedRow, and takes the first selected row. With
    // none selected the window closes as if cancelled.
    for (int row = 1; row <= sprVINList->maxRows(); ++row) {
        if (sprVINList->rowSelected(row)) {
            handBack(sprVINList->cellText(2, row));
            done(QDialog::Accepted);
            return;
        }
    }
    done(QDialog::Rejected);
}

void frmVINList::btnCancel_Click() {
    done(QDialog::Rejected);
}

void frmVINList::handBack(const QString& vin) {
    if (vin.isEmpty()) return;
    if (m_Tag == Opener::ModelFinder) {
        // The QPointer turns null when the opener is destroyed; the VIN is then dropped, while the
        // window still closes as accepted.
        if (!modelFinder) return;
        modelFinder->cboFindText->setText(vin);
        modelFinder->FindVin(vin, QString());
    } else {
        if (!vinSearch) return;
        vinSearch->lblNowVIN->setText(vin);
        vinSearch->txtVIN->setText(vin);
        vinSearch->FindVin(vin);
    }
}

void frmVINList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(kBackColor));
    ui::DrawTitleBand(p, platform::pixelsToTwips(width()));
}

} // namespace vehicle
