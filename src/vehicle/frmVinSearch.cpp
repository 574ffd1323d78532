/*
 * Looks a vehicle up by its VIN and shows its data, catalogue numbers and options. Both ways of
 * starting a search go through FindVin, which reports database errors, to findVin, which splits by
 * length: a full VIN is read from D_VIN and then, failing that, from OLD_VIN, while any other text
 * opens a list of candidates. What is found collects in m_car, this window's own vehicle, which
 * the catalogue match must complete before colours and options are looked up. A double click on a
 * catalogue number hands the VIN last found to the model finder, which searches again.
 */
#include "frmVinSearch.h"
#include "core/TextRoutines.h"
#include "ui/ChildActivation.h"
#include "ui/ErrorBoundary.h"

#include "CandidateListHookup.h"
#include "CatalogMatch.h"
#include "ColourLookups.h"
#include "ModelLookups.h"
#include "VehicleHost.h"
#include "VinCandidates.h"
#include "VinDecoding.h"
#include "VinHistoryList.h"
#include "frmFindModel.h"
#include "frmVINList.h"

#include "core/Labels.h"
#include "core/UserDb.h"
#include "core_windows/frmHelp.h"
#include "ui/FormLayout.h"
#include "ui/GridFit.h"
#include "ui/LoadOrTell.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "ui/Label_VCenter.h"
#include "ui/imgButton.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace vehicle {

using core::GetLabel;
using platform::Grid;
using platform::twipsToPixels;
using ui::NewControl;

namespace {

constexpr int kBandColor = 12679597;
constexpr int kBorderColor = 12947053;
constexpr int kFrameLine = 13743048;
// Passed to BuildOptionString in place of the area when the vehicle has none.
const QString kNoCode = QStringLiteral("A99");

void fillSwatch(QLabel* swatch, const QColor& colour) {
    // A label without a size would give a null pixmap, so 33 by 15 pixels steps in: the swatches'
    // 495 by 225 twips at 15 twips to a pixel.
    QPixmap pm(swatch->size().isEmpty() ? QSize(33, 15) : swatch->size());
    pm.fill(colour);
    swatch->setPixmap(pm);
    swatch->show();
}

// The VIN rows of a serial or a VIN beginning in D_VIN or OLD_VIN, under the candidate list's
// column names. A beginning is matched as a range of the index, so every character of it,
// "%" and "_" too, stands only for itself.
VinQuery candidateQuery(bool oldVin, const QString& text, bool serial) {
    const QString table = oldVin ? QStringLiteral("MDBOVMPF") : QStringLiteral("MDBVNDPF");
    const QString head = oldVin ? QStringLiteral("OVVIN") : QStringLiteral("VDVIN");
    const QString ser = oldVin ? QStringLiteral("OVVINS") : QStringLiteral("VDVINS");
    const QString p = oldVin ? QStringLiteral("OV") : QStringLiteral("VD");
    VinQuery q;
    // The aliases give both tables the same column names, so the candidate list can read rows from
    // either without knowing which one they came from.
    q.sql =
        QStringLiteral("SELECT %1VIN as VVIN, %1VINS as VVINS, %1MICD as VMI, %1PDAT as VPDT FROM %2 WHERE ")
            .arg(p, table);
    // A serial is matched whole, by equality, which is why the caller pads it first.
    if (serial) {
        q.sql += ser + QStringLiteral(" = ?1");
        q.params = {text};
        return q;
    }
    QString column = head, prefix = text;
    // The tables keep a VIN in two columns, the first 11 characters and the serial. A text of 14
    // characters becomes VDVIN = ?1 for its first 11 and a range on VDVINS for the other 3; one of
    // exactly 11 stays a range on VDVIN.
    if (text.size() > 11) {
        q.sql += head + QStringLiteral(" = ?1 AND ");
        q.params.push_back(text.left(11));
        column = ser;
        prefix = text.mid(11);
    }
    q.params.push_back(prefix);
    // The parameter is pushed before its number is written, so the list's size is the right index:
    // ?1 for a short text, ?2 once the head has taken ?1.
    q.sql += QStringLiteral("%1 >= ?%2").arg(column).arg(q.params.size());
    const QString upper = PrefixUpperBound(prefix);
    // Without an upper bound the range stays open at the top, and only the lower limit applies.
    if (!upper.isEmpty()) {
        q.params.push_back(upper);
        q.sql += QStringLiteral(" AND %1 < ?%2").arg(column).arg(q.params.size());
    }
    return q;
}

// The rows of panVin1: the headings, right-aligned, take the room the longest language needs;
// the values follow.
constexpr int headLeft = 90, headWidth = 1860, valueLeft = 1980, valueWidth = 5820;

} // namespace

frmVinSearch::frmVinSearch(core::AppState& s, VehicleHost& host, QWidget* parent)
    : QWidget(parent), m_s(s), m_host(host) {
    setObjectName(QStringLiteral("frmVinSearch"));
    ui::WindowRegistry::Register(this);
    ui::OnChildActivated(this, [this] { Form_Activate(); });
    // Both dialogs opened by this window, the candidate list and the help, run through this
    // member, so replacing it changes how they are shown.
    showModal = [](QDialog& d) { return ui::ShowModal(d); };
    resize(twipsToPixels(15000), twipsToPixels(10500));

    auto label = [](QWidget* parentWidget, const char* name, int l, int t, int w, int h, bool bold = false) {
        auto* lbl = NewControl<QLabel>(parentWidget, name, l, t, w, h);
        if (bold) lbl->setStyleSheet(QStringLiteral("font-weight: bold;"));
        return lbl;
    };
    auto value = [](QWidget* parentWidget, const char* name, int l, int t, int w, int h) {
        auto* v = NewControl<ui::Label_VCenter>(parentWidget, name, l, t, w, h);
        v->setBorderColor(kFrameLine);
        v->setElidesCaption(true); // the boxes show the vehicle's data
        return v;
    };
    auto button = [&](const char* picture, const char* name, QWidget* parentWidget) {
        auto* b = new ui::imgButton(ui::LoadButtonPictures(s, QString::fromLatin1(picture)), parentWidget);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    lbl_Title1 = label(this, "lbl_Title1", 300, 240, 3000, 300, true);
    ui::StyleBandCaption(lbl_Title1);
    lbl_Title2 = label(this, "lbl_Title2", 3400, 240, 4500, 300);
    lbl_Title2->setStyleSheet(QStringLiteral("color: white;"));
    btnVinSearchHelp = button("btn_help", "btnVinSearchHelp", this);

    panVin1 = NewControl<QWidget>(this, "panVin1", 150, 795, 7995, 3645);
    ui::FillBackground(panVin1, Qt::white);
    lblVIN = label(panVin1, "lblVIN", 90, 180, 1860, 330, true);
    txtVIN = NewControl<QLineEdit>(panVin1, "txtVIN", 1980, 150, 3600, 360);
    txtVIN->installEventFilter(this);
    imgFindCarNm = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_go")), panVin1);
    imgFindCarNm->setObjectName(QStringLiteral("imgFindCarNm"));
    ui::MoveTwips(imgFindCarNm, 5640, 165);
    btnVinFind = button("btn_search", "btnVinFind", panVin1);
    ui::MoveTwips(btnVinFind, 6180, 120);

    // Running top of the next row in panVin1. The row helper and the two colour rows built by hand
    // each advance it by 420, so the order of the calls is the order on screen. Seven rows from
    // 660 put the last one at 3180; it ends at 3525, inside the panel's 3645.
    int top = 660;
    // Takes the member pointers by reference and sets them, so each call both creates a pair of
    // controls and stores it.
    auto row = [&](QLabel*& heading, const char* hName, ui::Label_VCenter*& v, const char* vName,
                   int width = valueWidth) {
        heading = label(panVin1, hName, headLeft, top + 30, headWidth, 300, true);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v = value(panVin1, vName, valueLeft, top, width, 345);
        top += 420;
    };
    row(lbl_Pdate, "lbl_Pdate", clbl_Pdate, "clbl_Pdate");
    row(lbl_MI, "lbl_MI", clbl_MI, "clbl_MI");
    row(lbl_EngNo, "lbl_EngNo", clbl_EngNo, "clbl_EngNo");
    lbl_ExColor = label(panVin1, "lbl_ExColor", headLeft, top + 30, headWidth, 300, true);
    lbl_ExColor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each tone takes 1500 twips: the swatch at 1980 or 3480, its code box 540 further on. The
    // name starts at 4980 and ends at 7800, level with the full-width boxes.
    for (int i = 0; i < 2; ++i) {
        picExColor[size_t(i)] = NewControl<QLabel>(panVin1, i == 0 ? "picExColor_0" : "picExColor_1",
                                                   valueLeft + i * 1500, top + 60, 495, 225);
        picExColor[size_t(i)]->hide();
        clbl_ExColor[size_t(i)] = value(panVin1, i == 0 ? "clbl_ExColor_0" : "clbl_ExColor_1",
                                        valueLeft + 540 + i * 1500, top, 900, 345);
    }
    clbl_ExColorNm = value(panVin1, "clbl_ExColorNm", valueLeft + 3000, top, valueWidth - 3000, 345);
    top += 420;
    lbl_InColor = label(panVin1, "lbl_InColor", headLeft, top + 30, headWidth, 300, true);
    lbl_InColor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    picInColor = NewControl<QLabel>(panVin1, "picInColor", valueLeft, top + 60, 495, 225);
    picInColor->hide();
    clbl_InColor = value(panVin1, "clbl_InColor", valueLeft + 540, top, 900, 345);
    clbl_InColorNm = value(panVin1, "clbl_InColorNm", valueLeft + 1500, top, valueWidth - 1500, 345);
    top += 420;
    row(lbl_UccDesc, "lbl_UccDesc", clbl_UccDesc, "clbl_UccDesc");
    row(lbl_Nation, "lbl_Nation", clbl_Nation, "clbl_Nation");
    // Never shown: it only remembers the VIN last found, for sprBPCNO_DblClick to pass on.
    lblNowVIN = NewControl<QLabel>(panVin1, "lblNowVIN");
    lblNowVIN->hide();

    panVin2 = NewControl<QWidget>(this, "panVin2", 150, 4590, 7995, 3000);
    ui::FillBackground(panVin2, Qt::white);
    sprBPCNO = NewControl<Grid>(panVin2, "sprBPCNO", 90, 90, 7815, 2800);
    sprBPCNO->setMaxCols(2);
    sprBPCNO->setRowHeadersShow(false);
    sprBPCNO->setSelectMode(Grid::SelectMode::SingleRow);
    sprBPCNO->setColWidth(1, 16);
    sprBPCNO->setColWidth(2, 50);
    connect(sprBPCNO, &Grid::DblClick, this, &frmVinSearch::sprBPCNO_DblClick);

    sprVinOpt = NewControl<Grid>(this, "sprVinOpt", 8280, 795, 6000, 9000);
    sprVinOpt->setMaxCols(2);
    sprVinOpt->setRowHeadersShow(false);
    sprVinOpt->setRowHeight(0, 18);
    sprVinOpt->setColWidth(1, 10);
    sprVinOpt->setColWidth(2, 50);

    // The place is that of txtVIN seen from the window: 150 + 1980 = 2130 across, and just under
    // its lower edge at 795 + 150 + 360 = 1305. The history list thus drops down from the input
    // box.
    sprCarNm = vin_history::Make(this, QRect(2130, 1320, 5000, 600), 36,
                                 [this](int row) { sprCarNm_Click(1, row); });

    connect(btnVinFind, &ui::imgButton::Click, this, &frmVinSearch::btnVinFind_Click);
    connect(imgFindCarNm, &ui::imgButton::Click, this, &frmVinSearch::imgFindCarNm_Click);
    connect(btnVinSearchHelp, &ui::imgButton::Click, this, &frmVinSearch::btnVinSearchHelp_Click);

    LoadVinHistory();
    ui::SetFormFont(s, this, QStringLiteral("GulimChe"));
    SetLang();
    layOut(); // the places that follow the size, also before the first resize
}

frmVinSearch::~frmVinSearch() = default;

void frmVinSearch::SetLang() {
    lbl_Title1->setText(GetLabel(m_s, "ICON", 30));
    lbl_Title2->setText(GetLabel(m_s, "FRMOTHERSEARCH", 29));
    lblVIN->setText(GetLabel(m_s, "FRMFINDMODEL", 3));
    lbl_Pdate->setText(GetLabel(m_s, "FRMOTHERSEARCH", 15));
    lbl_MI->setText(GetLabel(m_s, "FRMOTHERSEARCH", 7));
    lbl_EngNo->setText(GetLabel(m_s, "FRMOTHERSEARCH", 18));
    lbl_ExColor->setText(GetLabel(m_s, "FRMOTHERSEARCH", 19));
    lbl_InColor->setText(GetLabel(m_s, "FRMOTHERSEARCH", 5));
    lbl_UccDesc->setText(GetLabel(m_s, "FRMOTHERSEARCH", 8));
    lbl_Nation->setText(GetLabel(m_s, "FRMOTHERSEARCH", 3));
    btnVinFind->setToolTip(GetLabel(m_s, "ICON", 2));
    btnVinSearchHelp->setToolTip(GetLabel(m_s, "ICON", 8));
    sprVinOpt->setCellText(1, Grid::SpreadHeader, GetLabel(m_s, "SPREAD", 21));
    sprVinOpt->setCellText(2, Grid::SpreadHeader, GetLabel(m_s, "SPREAD", 24));
}

// ---- the search ----

void frmVinSearch::ClearFrm() {
    sprVinOpt->setMaxRows(0);
    sprBPCNO->setMaxRows(0);
    lblNowVIN->clear();
    for (auto* v : findChildren<ui::Label_VCenter*>()) {
        if (v->objectName().toUpper().startsWith(QLatin1String("CLBL"))) v->setCaption(QString());
    }
    m_car = core::CurrentVehicle{};
}

// Differs from findVin only in the case of its first letter: this is the guarded entry for the
// event handlers, the other does the work and may throw.
void frmVinSearch::FindVin(const QString& vin) {
    // a database that cannot answer finds nothing: the window stays cleared and the user is told
    // as the model finder tells it
    ui::LoadOrTell(
        [this](const QString& what) {
            platform::Dialogs::message(
                this, core::FormatLabel(GetLabel(m_s, "SYSTEM", 22), QStringLiteral("%s"), what), QString(),
                platform::MsgIcon::Information);
        },
        [&] { findVin(vin); });
}

void frmVinSearch::findVin(const QString& typed) {
    const QString text = typed.trimmed();
    // Tested before ClearFrm, so an empty input leaves the vehicle on show as it is.
    if (text.isEmpty()) {
        platform::Dialogs::message(this, GetLabel(m_s, "MSG", 3), QString(), platform::MsgIcon::Information);
        return;
    }
    ClearFrm();
    // Longer texts go to the candidates as well, not only shorter ones.
    if (text.size() != kVinLength) {
        findCandidates(text);
        return;
    }
    // OLD_VIN is asked only when D_VIN gave no usable vehicle, which includes a VIN that was read
    // but matches nothing in the catalogue. When both fail, the VIN is neither remembered nor
    // added to the history.
    if (!GetVinData(text) && !GetOldVinData(text)) return;
    lblNowVIN->setText(text);
    DispCarInfo();
    core::AddVinHistory(m_s, text, m_car.i_CarNm);
    LoadVinHistory();
    // findCandidates holds m_list while the list runs modally, so a search started from the list
    // arrives here with it still open. It is only closed, not destroyed: findCandidates releases
    // it once showModal has returned.
    if (m_list) m_list->close();
}

void frmVinSearch::findCandidates(const QString& text) {
    // Up to six digits count as a serial and are padded to six: "1234" is looked up as "001234".
    // Seven digits, or any letter, make the text the beginning of a VIN.
    const bool serial = text.size() <= 6 && IsDigitsOnly(text);
    const QString key = serial ? text.rightJustified(6, QChar('0')) : text;
    auto& dvin = core::AppState::requireOpen(m_s.g_DbDVin, "D_VIN database");
    const VinQuery domestic = candidateQuery(false, key, serial);
    auto rows = dvin.query(domestic.sql, domestic.params);
    VinQuery overflow;
    // Only a serial is also looked up in OLD_VIN; the beginning of a VIN is sought in D_VIN alone.
    if (serial) overflow = candidateQuery(true, key, true);
    // This test already moves to the first row, so the candidate list receives the rows standing
    // on it and must read that row before moving on.
    if (!rows.next()) {
        if (!serial || !m_s.g_DbOldVin) return;
        rows = m_s.g_DbOldVin->query(overflow.sql, overflow.params);
        if (!rows.next()) return;
        // The OLD_VIN rows are now the main result, so the follow-up query is emptied; otherwise
        // the list would be given the same rows twice.
        overflow = VinQuery{};
    }
    m_list = std::make_unique<frmVINList>(m_s, window());
    m_list->m_Tag = frmVINList::Opener::VinSearch;
    m_list->vinSearch = this;
    m_list->VINLstShow(std::move(rows), overflow);
    showModal(*m_list);
    m_list.reset(); // a later search starts a fresh list
}

// True only when the VIN was read and the catalogue knows the vehicle. A current match is
// preferred, a later one is the fallback. Options come last, since they are read for the vehicle
// in m_car. On failure m_car may be partly filled, and GetOldVinData resets it.
bool frmVinSearch::GetVinData(const QString& vin) {
    if (!m_s.g_DbDVin || !ReadDomesticVin(*m_s.g_DbDVin, vin, m_car)) return false;
    // the window reads no VIN tag or source: no overseas-plant rule, no source shown
    m_car.i_VinTag.clear();
    m_car.i_VinSrc.clear();
    if (!GetVinCatalog(Mode::Vin) && !GetLaterVinCatalog(Mode::Vin)) return false;
    readOptions();
    return true;
}

void frmVinSearch::readOptions() {
    auto& c = m_car;
    const QString nation = NationOf(c);
    const auto row = DomesticOptionRow(m_s, c);
    if (!row) return;
    c.i_DT = row->driveType;
    const QString standard = row->standardOptions, optional = row->optionalOptions;
    // If the combined string is empty the grid stays empty too, without even the nation row.
    c.i_OptStr = BuildOptionString(standard, optional, 4, nation, c.i_Area.isEmpty() ? kNoCode : c.i_Area);
    if (c.i_OptStr.isEmpty()) return;
    // Codes stand in fixed fields of four characters, the standard ones listed before the optional
    // ones. Blank fields are skipped, but a code shorter than its field keeps its padding, and the
    // padding is part of the key in addOptionRow. With ten characters the fields start at 0, 4 and
    // 8, and the last is only two long.
    for (const QString& codes : {standard, optional}) {
        for (int i = 0; i < codes.size(); i += 4) {
            const QString code = codes.mid(i, 4);
            if (!code.trimmed().isEmpty()) addOptionRow(code);
        }
    }
    // The nation closes the list, as its name is in the same map as the option names.
    addOptionRow(nation);
}

void frmVinSearch::addOptionRow(const QString& code) {
    const int row = sprVinOpt->maxRows() + 1;
    sprVinOpt->setMaxRows(row);
    sprVinOpt->setCellText(1, row, code);
    // Reads with value(), so a missing code shows no text and adds no key to the map.
    sprVinOpt->setCellText(2, row, QStringLiteral(" ") + m_s.optionNameMap.value(code + m_car.i_optCarGB));
}

bool frmVinSearch::GetOldVinData(const QString& vin) {
    if (!m_s.g_DbOldVin) return false;
    const VinKey key = SplitVin(vin);
    auto rs =
        m_s.g_DbOldVin->query(QStringLiteral("SELECT OVMICD, OVEGNO, OVECRD, OVICRD, OVPDAT, OVNANM FROM "
                                             "MDBOVMPF WHERE OVVIN = ?1 AND OVVINS = ?2"),
                              {key.head, key.serial});
    if (!rs.next()) return false;
    auto& c = m_car;
    // Starts afresh, as the attempt on D_VIN may have left some of its fields behind.
    c = core::CurrentVehicle{};
    // The field numbers follow the order of the SELECT above, counted from 0; columns 1 and 5 are
    // not taken over, so a change to that list must keep these in step.
    c.i_MiCd = rs.field(0);
    c.i_ExColor = rs.field(2);
    c.i_InColor = rs.field(3);
    c.i_PDate = rs.field(4);
    c.i_TPGB = QStringLiteral("T");
    // No options are read on this way, so the option grid stays as ClearFrm left it.
    return GetVinCatalog(Mode::OldVin) || GetLaterVinCatalog(Mode::OldVin);
}

// Answers false only when nothing fits. A single match completes m_car and shows the colours;
// several matches count as found too, but m_car then gets no catalogue fields and no colours are
// shown.
bool frmVinSearch::GetVinCatalog(Mode mode) {
    const bool oldVin = mode == Mode::OldVin;
    const auto found =
        FindCatalogCandidates(m_s, m_car, MatchWhen::Current, oldVin ? MatchMode::OldVin : MatchMode::Vin);
    if (found.empty()) return false;
    sprBPCNO->setMaxRows(0);
    if (found.size() > 1) {
        // several fit: the user chooses in the model finder; this window only lists them
        QStringList listed;
        for (const CatalogCandidate& k : found) {
            // One catalogue number can come up for several candidates; the first one's name is
            // kept. Numbers P1, P2, P1 give two rows.
            if (listed.contains(k.CMBPNO)) continue;
            listed << k.CMBPNO;
            const int row = sprBPCNO->maxRows() + 1;
            sprBPCNO->setMaxRows(row);
            sprBPCNO->setCellText(1, row, k.CMBPNO);
            sprBPCNO->setCellText(2, row, k.CMCRNM);
        }
        return true;
    }
    // Has to come before the colour look-ups, which read m_car.
    ApplyCatalogFields(m_car, found.front(), {oldVin, false});
    sprBPCNO->setMaxRows(1);
    sprBPCNO->setCellText(1, 1, m_car.i_BPCNo);
    sprBPCNO->setCellText(2, 1, m_car.i_CarNm);
    GetExColorInfo(m_car.i_ExColor, m_car.i_HkGB);
    GetInColorInfo(m_car.i_InColor);
    return true;
}

// The fallback takes the first candidate even when several fit, so unlike GetVinCatalog it ends
// with one row and a completed m_car.
bool frmVinSearch::GetLaterVinCatalog(Mode mode) {
    const bool oldVin = mode == Mode::OldVin;
    const auto found =
        FindCatalogCandidates(m_s, m_car, MatchWhen::Later, oldVin ? MatchMode::OldVin : MatchMode::Vin);
    if (found.empty()) return false;
    ApplyCatalogFields(m_car, found.front(), {oldVin, true});
    sprBPCNO->setMaxRows(1);
    sprBPCNO->setCellText(1, 1, m_car.i_BPCNo);
    sprBPCNO->setCellText(2, 1, m_car.i_CarNm);
    GetExColorInfo(m_car.i_ExColor, m_car.i_HkGB);
    GetInColorInfo(m_car.i_InColor);
    return true;
}

// When the colour is not found the boxes are left alone; after ClearFrm their captions are empty.
void frmVinSearch::GetExColorInfo(const QString& code, const QString& keyGroup) {
    if (code.isEmpty()) {
        for (QLabel* p : picExColor)
            p->hide();
        return;
    }
    const auto colour = FindExteriorColour(m_s, code, keyGroup);
    if (!colour) return;
    clbl_ExColor[0]->setCaption(colour->tone1Code);
    clbl_ExColor[1]->setCaption(colour->tone2Code);
    clbl_ExColorNm->setCaption(colour->name);
    fillSwatch(picExColor[0], colour->tone1);
    fillSwatch(picExColor[1], colour->tone2);
}

void frmVinSearch::GetInColorInfo(const QString& code) {
    if (code.isEmpty()) {
        picInColor->hide();
        return;
    }
    const auto colour = FindInteriorColour(m_s, code);
    if (!colour) return;
    // Shows the code that was asked for, and only once a colour was found for it.
    clbl_InColor->setCaption(code);
    clbl_InColorNm->setCaption(colour->name);
    fillSwatch(picInColor, colour->colour);
}

void frmVinSearch::DispCarInfo() {
    const auto& c = m_car;
    clbl_Pdate->setCaption(c.i_PDate);
    clbl_MI->setCaption(c.i_MiCd);
    clbl_EngNo->setCaption(QString());
    // nation names live in the option name map, under nation code & option class
    clbl_Nation->setCaption(m_s.optionNameMap.value(NationOf(c) + c.i_optCarGB));
    QString desc;
    // Joins the names of the codes in places 1 to 7, each followed by ">", so two names read
    // "A>B>". The key is the car class, the place as two digits and the code: place 3 contributes
    // "03". Empty places are skipped.
    for (int n = 1; n <= 7; ++n) {
        const QString& code = c.i_VinUCC[size_t(n)];
        if (code.isEmpty()) continue;
        desc += m_s.uccNameMap.value(c.i_CarGB + QStringLiteral("%1").arg(n, 2, 10, QChar('0')) + code) +
                QStringLiteral(">");
    }
    clbl_UccDesc->setCaption(desc);
}

// ---- history ----

void frmVinSearch::LoadVinHistory() {
    vin_history::Load(m_s, *sprCarNm);
}

void frmVinSearch::imgFindCarNm_Click() {
    vin_history::Drop(*sprCarNm);
}

void frmVinSearch::sprCarNm_Click(int, int row) {
    // A click outside the entries, on a header for instance, changes nothing and leaves the list
    // open.
    if (row < 1 || row > sprCarNm->maxRows()) return;
    // Only fills the input box; the search waits for Enter or the search button.
    txtVIN->setText(sprCarNm->cellText(1, row));
    sprCarNm->hide();
}

// ---- events ----

void frmVinSearch::txtVIN_Enter() {
    // Enter puts the host's start picture up before searching; the search button goes straight to
    // FindVin.
    m_host.ShowStartPicture();
    FindVin(txtVIN->text());
}

void frmVinSearch::btnVinFind_Click() {
    FindVin(txtVIN->text());
}

void frmVinSearch::sprBPCNO_DblClick(int, int row) {
    // Qt does not support exceptions leaving a slot, so a database error from the finder has to be
    // caught here.
    try {
        if (row < 1 || sprBPCNO->cellText(1, row).isEmpty()) return;
        frmFindModel* finder = nullptr;
        // A loader, when one is set, supplies the finder, and its null answer ends the hand-over
        // quietly. Otherwise this window makes its own on first use and keeps it, so the candidate
        // list is connected to it just once.
        if (loadModelFinder) {
            finder = loadModelFinder();
        } else {
            if (!m_finder) {
                m_finder = std::make_unique<frmFindModel>(m_s, m_host, m_host.hostWindow());
                ConnectCandidateList(m_s, *m_finder);
            }
            finder = m_finder.get();
        }
        if (!finder) return;
        // Comes after the finder is known to exist, so a hand-over that cannot happen closes
        // nothing.
        m_host.CloseVehicleWindows();
        if (finder->cboUGrType->currentIndex() == frmFindModel::kNoLargeGroup)
            finder->cboUGrType->setCurrentIndex(0);
        // the model finder repeats the whole look-up, so the user chooses when several fit
        finder->FindVin(lblNowVIN->text(), QString());
    } catch (const platform::DbError& e) {
        // the hand-over goes no further; the user learns why
        ui::ShowError(m_s, e.text());
    }
}

void frmVinSearch::btnVinSearchHelp_Click() {
    core_windows::frmHelp help(m_s, this);
    help.setSizeTwips(core_windows::frmHelp::kDefaultSize);
    help.Navigate(core::HelpPagePath(m_s, QStringLiteral("vhelp03.htm")));
    // Returns when the help is closed, which is why the dialog can live on the stack.
    showModal(help);
}

// Runs when a child window is activated and again on every show, so the host's tab follows in both
// cases.
void frmVinSearch::Form_Activate() {
    m_host.G_LeftTab_Click(2);
}

void frmVinSearch::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

bool frmVinSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtVIN && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
        // Answering true keeps the key press from the input box.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtVIN_Enter();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmVinSearch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

// Only the lower panel, its grid, the option grid and the help button follow the size; panVin1
// stays fixed. The minimums keep the sizes positive in a very small window.
void frmVinSearch::layOut() {
    const int w = platform::pixelsToTwips(width()), h = platform::pixelsToTwips(height());
    // 4785 is the top, 4590, plus a margin of 195. The grid inside loses another 180, 90 above and
    // 90 below: at a height of 10500 the panel gets 5715 and the grid 5535.
    ui::PlaceTwips(panVin2, 150, 4590, 7995, std::max(600, h - 4785));
    ui::PlaceTwips(sprBPCNO, 90, 90, 7815, std::max(300, h - 4785 - 180));
    // Ends 210 twips from the right and lower edges: at 15000 wide, 8280 + 6510 = 14790.
    ui::PlaceTwips(sprVinOpt, 8280, 795, std::max(1500, w - 8490), std::max(600, h - 1005));
    ui::MoveTwips(btnVinSearchHelp, std::max(0, w - 645), 225);
}

void frmVinSearch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int w = platform::pixelsToTwips(width()), h = platform::pixelsToTwips(height());
    // From 150 with a width of w - 360 the band ends 210 twips from the right, in line with the
    // option grid below it.
    ui::DrawRoundBox(p, true, true, true, true, 150, 150, w - 360, 525, 75, kBandColor, kBandColor);
    p.setPen(platform::colorFromBgr(kBorderColor));
    // The last visible pixel is width() - 1 or height() - 1; a line at width() itself would fall
    // outside the window.
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    Q_UNUSED(h);
}

} // namespace vehicle
