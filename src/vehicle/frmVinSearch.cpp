#include "frmVinSearch.h"

#include "CandidateListHookup.h"
#include "ColourLookups.h"
#include "ModelLookups.h"
#include "VehicleHost.h"
#include "VinCandidates.h"
#include "VinDecoding.h"
#include "frmFindModel.h"
#include "frmVINList.h"

#include "core/FormLayout.h"
#include "core/Labels.h"
#include "core/ModalDialog.h"
#include "core/UserDb.h"
#include "core/WindowRegistry.h"
#include "core/WindowRoutines.h"
#include "core/frmHelp.h"

#include "main_window/controls/Label_VCenter.h"
#include "main_window/controls/imgButton.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridColor.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace vehicle {

using core::GetLabel;
using core::NewControl;
using platform::Grid;
using platform::twipsToPixels;

namespace {

constexpr int kBandColor = 12679597;
constexpr int kBorderColor = 12947053;
constexpr int kFrameLine = 13743048;
const QString kNoCode = QStringLiteral("A99");

QString nationCode(const core::CurrentVehicle& c) {
    return c.i_Naif.isEmpty() ? kNoCode : c.i_Naif.left(3);
}

void fillSwatch(QLabel* swatch, const QColor& colour) {
    QPixmap pm(swatch->size().isEmpty() ? QSize(33, 15) : swatch->size());
    pm.fill(colour);
    swatch->setPixmap(pm);
    swatch->show();
}

void paintWhite(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
}

// One catalogue that fits the window's vehicle.
struct WindowCatalog {
    QString CMBPNO, CMCRNM, CMHSGB, CMHKGB, CMGRTY, CMREG1, CMCRGB, CMPKGB, CMPNGB, CMPCGB, CMSGDS, CMEFIN;
    QString MLUCDT;
    std::array<QString, 10> MLUC;
};

// The catalogues whose model rows fit the vehicle: on its date (current) or beginning on or after
// it (later); the area decides for a VIN, not for an old VIN.
std::vector<WindowCatalog> windowCatalogs(core::AppState& s, const core::CurrentVehicle& c, bool later,
                                          bool oldVin) {
    const QString date = c.i_SDate.isEmpty() ? c.i_PDate : c.i_SDate;
    QString sql = QStringLiteral(
        "SELECT DISTINCT B.MLUCDT, B.MLUC01, B.MLUC02, B.MLUC03, B.MLUC04, B.MLUC05, B.MLUC06, B.MLUC07, "
        "B.MLUC08,"
        " B.MLUC09, B.MLUC10, A.CMBPNO, A.CMCRNM, A.CMHSGB, A.CMHKGB, A.CMGRTY, A.CMREG1, A.CMCRGB, A.CMPKGB,"
        " A.CMPNGB, A.CMPCGB, A.CMSGDS, A.CMEFIN"
        " FROM MDBCATPF A INNER JOIN MDBMLAPF B ON A.CMBPNO = B.MLBPNO WHERE B.MLMICD = ?1");
    platform::SqlParams params{c.i_MiCd, date};
    if (later)
        sql += QStringLiteral(" AND (A.CMEFIN = '' OR A.CMEFIN >= ?2) AND (A.CMEFOT = '' OR A.CMEFOT > ?2)");
    else
        sql += QStringLiteral(" AND (A.CMEFIN = '' OR A.CMEFIN <= ?2) AND (A.CMEFOT = '' OR A.CMEFOT > ?2)");
    if (!oldVin) {
        if (!c.i_Area.isEmpty() && c.i_Area != kNoCode) {
            params.push_back(c.i_Area);
            params.push_back(c.i_Naif.left(3));
            sql += QStringLiteral(" AND (B.MLAREA = ?3 OR B.MLAREA = ?4)");
        } else {
            sql += QStringLiteral(" AND (B.MLAREA = '' OR B.MLAREA = 'A99')");
        }
    }
    if (later) sql += QStringLiteral(" AND A.CMVIEW = 'Y'");
    std::vector<WindowCatalog> out;
    auto rs = s.catalogDb().query(sql, params);
    while (rs.next()) {
        WindowCatalog k;
        k.MLUCDT = rs.field(0);
        for (int i = 0; i < 10; ++i)
            k.MLUC[size_t(i)] = rs.field(1 + i);
        k.CMBPNO = rs.field(11);
        k.CMCRNM = rs.field(12);
        k.CMHSGB = rs.field(13);
        k.CMHKGB = rs.field(14);
        k.CMGRTY = rs.field(15);
        k.CMREG1 = rs.field(16);
        k.CMCRGB = rs.field(17);
        k.CMPKGB = rs.field(18);
        k.CMPNGB = rs.field(19);
        k.CMPCGB = rs.field(20);
        k.CMSGDS = rs.field(21);
        k.CMEFIN = rs.field(22);
        out.push_back(std::move(k));
        if (later) break; // the first row returned is taken
    }
    return out;
}

void takeWindowCatalog(core::CurrentVehicle& c, const WindowCatalog& k, bool oldVin) {
    c.i_BPCNo = k.CMBPNO;
    c.i_CarNm = k.CMCRNM;
    c.i_Host = k.CMHSGB;
    c.i_TPGB = k.CMHSGB == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("T");
    c.i_HkGB = k.CMHKGB;
    c.i_GrTy = k.CMGRTY;
    c.i_Reg1 = k.CMREG1;
    c.i_CarGB = k.CMCRGB;
    c.i_PKGb = k.CMPKGB;
    c.i_PncGB = k.CMPNGB;
    c.i_optCarGB = k.CMPCGB;
    c.i_SgmtDesc = k.CMSGDS;
    if (oldVin) c.i_DT = k.MLUCDT;
    for (int i = 0; i < 10; ++i)
        c.i_VinUCC[size_t(i + 1)] = k.MLUC[size_t(i)];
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
    q.sql =
        QStringLiteral("SELECT %1VIN as VVIN, %1VINS as VVINS, %1MICD as VMI, %1PDAT as VPDT FROM %2 WHERE ")
            .arg(p, table);
    if (serial) {
        q.sql += ser + QStringLiteral(" = ?1");
        q.params = {text};
        return q;
    }
    QString column = head, prefix = text;
    if (text.size() > 11) {
        q.sql += head + QStringLiteral(" = ?1 AND ");
        q.params.push_back(text.left(11));
        column = ser;
        prefix = text.mid(11);
    }
    q.params.push_back(prefix);
    q.sql += QStringLiteral("%1 >= ?%2").arg(column).arg(q.params.size());
    const QString upper = PrefixUpperBound(prefix);
    if (!upper.isEmpty()) {
        q.params.push_back(upper);
        q.sql += QStringLiteral(" AND %1 < ?%2").arg(column).arg(q.params.size());
    }
    return q;
}

} // namespace

frmVinSearch::frmVinSearch(core::AppState& s, VehicleHost& host, QWidget* parent)
    : QWidget(parent), m_s(s), m_host(host) {
    setObjectName(QStringLiteral("frmVinSearch"));
    core::WindowRegistry::Register(this);
    showModal = [](QDialog& d) { return core::ShowModal(d); };
    resize(twipsToPixels(15000), twipsToPixels(10500));

    auto label = [](QWidget* parentWidget, const char* name, int l, int t, int w, int h, bool bold = false) {
        auto* lbl = NewControl<QLabel>(parentWidget, name, l, t, w, h);
        if (bold) lbl->setStyleSheet(QStringLiteral("font-weight: bold;"));
        return lbl;
    };
    auto value = [](QWidget* parentWidget, const char* name, int l, int t, int w, int h) {
        auto* v = NewControl<controls::Label_VCenter>(parentWidget, name, l, t, w, h);
        v->setBorderColor(kFrameLine);
        return v;
    };
    auto button = [&](const char* picture, const char* name, QWidget* parentWidget) {
        auto* b =
            new controls::imgButton(core::ButtonPictures(s, QString::fromLatin1(picture)), parentWidget);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    lbl_Title1 = label(this, "lbl_Title1", 300, 240, 3000, 300, true);
    lbl_Title1->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    lbl_Title2 = label(this, "lbl_Title2", 3400, 240, 4500, 300);
    lbl_Title2->setStyleSheet(QStringLiteral("color: white;"));
    btnVinSearchHelp = button("btn_help", "btnVinSearchHelp", this);

    panVin1 = NewControl<QWidget>(this, "panVin1", 150, 795, 7995, 3645);
    paintWhite(panVin1);
    lblVIN = label(panVin1, "lblVIN", 150, 180, 1600, 330, true);
    txtVIN = NewControl<QLineEdit>(panVin1, "txtVIN", 1800, 150, 3600, 360);
    txtVIN->installEventFilter(this);
    imgFindCarNm = new controls::imgButton(core::ButtonPictures(s, QStringLiteral("btn_go")), panVin1);
    imgFindCarNm->setObjectName(QStringLiteral("imgFindCarNm"));
    core::MoveTwips(imgFindCarNm, 5460, 165);
    btnVinFind = button("btn_search", "btnVinFind", panVin1);
    core::MoveTwips(btnVinFind, 6000, 120);

    const int headLeft = 150, headWidth = 1600, valueLeft = 1800;
    int top = 660;
    auto row = [&](QLabel*& heading, const char* hName, controls::Label_VCenter*& v, const char* vName,
                   int width = 6000) {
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
    for (int i = 0; i < 2; ++i) {
        picExColor[size_t(i)] = NewControl<QLabel>(panVin1, i == 0 ? "picExColor_0" : "picExColor_1",
                                                   valueLeft + i * 1500, top + 60, 495, 225);
        picExColor[size_t(i)]->hide();
        clbl_ExColor[size_t(i)] = value(panVin1, i == 0 ? "clbl_ExColor_0" : "clbl_ExColor_1",
                                        valueLeft + 540 + i * 1500, top, 900, 345);
    }
    clbl_ExColorNm = value(panVin1, "clbl_ExColorNm", valueLeft + 3000, top, 3000, 345);
    top += 420;
    lbl_InColor = label(panVin1, "lbl_InColor", headLeft, top + 30, headWidth, 300, true);
    lbl_InColor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    picInColor = NewControl<QLabel>(panVin1, "picInColor", valueLeft, top + 60, 495, 225);
    picInColor->hide();
    clbl_InColor = value(panVin1, "clbl_InColor", valueLeft + 540, top, 900, 345);
    clbl_InColorNm = value(panVin1, "clbl_InColorNm", valueLeft + 1500, top, 4500, 345);
    top += 420;
    row(lbl_UccDesc, "lbl_UccDesc", clbl_UccDesc, "clbl_UccDesc");
    row(lbl_Nation, "lbl_Nation", clbl_Nation, "clbl_Nation");
    lblNowVIN = NewControl<QLabel>(panVin1, "lblNowVIN");
    lblNowVIN->hide();

    panVin2 = NewControl<QWidget>(this, "panVin2", 150, 4590, 7995, 3000);
    paintWhite(panVin2);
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

    sprCarNm = NewControl<Grid>(this, "sprCarNm", 1950, 1320, 5000, 600);
    sprCarNm->setMaxCols(2);
    sprCarNm->setColHeadersShow(false);
    sprCarNm->setRowHeadersShow(false);
    sprCarNm->setSelectMode(Grid::SelectMode::SingleRow);
    sprCarNm->setColWidth(1, 22);
    sprCarNm->setColWidth(2, 36);
    sprCarNm->hide();
    connect(sprCarNm, &Grid::Click, this, &frmVinSearch::sprCarNm_Click);
    connect(sprCarNm, &Grid::LostFocus, this, [this] { sprCarNm->hide(); });

    connect(btnVinFind, &controls::imgButton::Click, this, &frmVinSearch::btnVinFind_Click);
    connect(imgFindCarNm, &controls::imgButton::Click, this, &frmVinSearch::imgFindCarNm_Click);
    connect(btnVinSearchHelp, &controls::imgButton::Click, this, &frmVinSearch::btnVinSearchHelp_Click);

    LoadVinHistory();
    core::SetFormFont(s, this, QStringLiteral("GulimChe"));
    SetLang();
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
    for (auto* v : findChildren<controls::Label_VCenter*>()) {
        if (v->objectName().toUpper().startsWith(QLatin1String("CLBL"))) v->setCaption(QString());
    }
    m_car = core::CurrentVehicle{};
}

void frmVinSearch::FindVin(const QString& vin) {
    try {
        findVin(vin);
    } catch (const platform::DbError&) {
        // a database that cannot answer finds nothing: the window stays cleared
    }
}

void frmVinSearch::findVin(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        platform::Dialogs::message(this, GetLabel(m_s, "MSG", 3), QString(), platform::MsgIcon::Information);
        return;
    }
    ClearFrm();
    if (text.size() != kVinLength) {
        findCandidates(text);
        return;
    }
    if (!GetVinData(text) && !GetOldVinData(text)) return;
    lblNowVIN->setText(text);
    DispCarInfo();
    core::AddVinHistory(m_s, text, m_car.i_CarNm);
    LoadVinHistory();
    if (m_list) m_list->close();
}

void frmVinSearch::findCandidates(const QString& text) {
    const bool serial = text.size() <= 6 && IsDigitsOnly(text);
    const QString key = serial ? text.rightJustified(6, QChar('0')) : text;
    auto& dvin = core::AppState::requireOpen(m_s.g_DbDVin, "D_VIN database");
    const VinQuery domestic = candidateQuery(false, key, serial);
    auto rows = dvin.query(domestic.sql, domestic.params);
    VinQuery overflow;
    if (serial) overflow = candidateQuery(true, key, true);
    if (!rows.next()) {
        if (!serial || !m_s.g_DbOldVin) return;
        rows = m_s.g_DbOldVin->query(overflow.sql, overflow.params);
        if (!rows.next()) return;
        overflow = VinQuery{};
    }
    m_list = std::make_unique<frmVINList>(m_s, window());
    m_list->m_Tag = QStringLiteral("VIN");
    m_list->vinSearch = this;
    m_list->VINLstShow(std::move(rows), overflow);
    showModal(*m_list);
    m_list.reset(); // a later search starts a fresh list
}

bool frmVinSearch::GetVinData(const QString& vin) {
    if (!m_s.g_DbDVin) return false;
    const VinKey key = SplitVin(vin);
    auto rs = m_s.g_DbDVin->query(
        QStringLiteral(
            "SELECT VXTAG, VDNAIF, VDMICD, VDOOCN, VDVER, VDPDAT, VDSDAT, VDAREA, VDPJYY, VDECRD, VDICRD "
            "FROM MDBVNDPF WHERE VDVIN = ?1 AND VDVINS = ?2"),
        {key.head, key.serial});
    if (!rs.next()) return false;
    auto& c = m_car;
    c.i_VIN = vin; // the VIN tag is selected but left alone: this window shows no VIN source
    c.i_Naif = rs.field(1);
    c.i_MiCd = rs.field(2);
    c.i_OoCn = rs.field(3);
    c.i_Ver = rs.field(4);
    c.i_PDate = rs.field(5);
    c.i_SDate = rs.field(6);
    c.i_Area = rs.field(7);
    c.i_Year = rs.field(8);
    c.i_ExColor = rs.field(9);
    c.i_InColor = rs.field(10);
    if (!GetVinCatalog(Mode::Vin) && !GetLaterVinCatalog(Mode::Vin)) return false;
    readOptions();
    return true;
}

void frmVinSearch::readOptions() {
    auto& c = m_car;
    const QString nation = nationCode(c);
    const QString nationCondition =
        nation == kNoCode ? QStringLiteral("(VONAIF = ?5 OR VONAIF = '')") : QStringLiteral("VONAIF = ?5");
    auto rs = m_s.catalogDb().query(
        QStringLiteral("SELECT VOUCDT, VOSOPT, VOOOPT FROM MDBVNOPF WHERE VOMICD = ?1 AND "
                       "VOOOCN = ?2 AND VOVER = ?3 AND VOTPGB = ?4 AND %1")
            .arg(nationCondition),
        {c.i_MiCd, c.i_OoCn, c.i_Ver, c.i_TPGB, c.i_Naif});
    if (!rs.next()) return;
    c.i_DT = rs.field(0);
    const QString standard = rs.field(1), optional = rs.field(2);
    c.i_OptStr = BuildOptionString(standard, optional, 4, nation, c.i_Area.isEmpty() ? kNoCode : c.i_Area);
    if (c.i_OptStr.isEmpty()) return;
    for (const QString& codes : {standard, optional}) {
        for (int i = 0; i < codes.size(); i += 4) {
            const QString code = codes.mid(i, 4);
            if (!code.trimmed().isEmpty()) addOptionRow(code);
        }
    }
    addOptionRow(nation);
}

void frmVinSearch::addOptionRow(const QString& code) {
    const int row = sprVinOpt->maxRows() + 1;
    sprVinOpt->setMaxRows(row);
    sprVinOpt->setCellText(1, row, code);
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
    c = core::CurrentVehicle{};
    c.i_MiCd = rs.field(0);
    c.i_ExColor = rs.field(2);
    c.i_InColor = rs.field(3);
    c.i_PDate = rs.field(4);
    c.i_TPGB = QStringLiteral("T");
    return GetVinCatalog(Mode::OldVin) || GetLaterVinCatalog(Mode::OldVin);
}

bool frmVinSearch::GetVinCatalog(Mode mode) {
    const bool oldVin = mode == Mode::OldVin;
    const auto found = windowCatalogs(m_s, m_car, false, oldVin);
    if (found.empty()) return false;
    sprBPCNO->setMaxRows(0);
    if (found.size() > 1) {
        // several fit: the user chooses in the model finder; this window only lists them
        QStringList listed;
        for (const WindowCatalog& k : found) {
            if (listed.contains(k.CMBPNO)) continue;
            listed << k.CMBPNO;
            const int row = sprBPCNO->maxRows() + 1;
            sprBPCNO->setMaxRows(row);
            sprBPCNO->setCellText(1, row, k.CMBPNO);
            sprBPCNO->setCellText(2, row, k.CMCRNM);
        }
        return true;
    }
    takeWindowCatalog(m_car, found.front(), oldVin);
    sprBPCNO->setMaxRows(1);
    sprBPCNO->setCellText(1, 1, m_car.i_BPCNo);
    sprBPCNO->setCellText(2, 1, m_car.i_CarNm);
    GetExColorInfo(m_car.i_ExColor, m_car.i_HkGB);
    GetInColorInfo(m_car.i_InColor);
    return true;
}

bool frmVinSearch::GetLaterVinCatalog(Mode mode) {
    const bool oldVin = mode == Mode::OldVin;
    const auto found = windowCatalogs(m_s, m_car, true, oldVin);
    if (found.empty()) return false;
    takeWindowCatalog(m_car, found.front(), oldVin);
    m_car.i_PDate = found.front().CMEFIN;
    sprBPCNO->setMaxRows(1);
    sprBPCNO->setCellText(1, 1, m_car.i_BPCNo);
    sprBPCNO->setCellText(2, 1, m_car.i_CarNm);
    GetExColorInfo(m_car.i_ExColor, m_car.i_HkGB);
    GetInColorInfo(m_car.i_InColor);
    return true;
}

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
    clbl_Nation->setCaption(m_s.optionNameMap.value(nationCode(c) + c.i_optCarGB));
    QString desc;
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
    std::vector<VinHistoryEntry> entries;
    try {
        entries = VinHistory(m_s);
    } catch (const platform::DbError&) {
        return;
    }
    if (entries.empty()) return;
    sprCarNm->setMaxRows(0);
    for (const auto& e : entries) {
        const int row = sprCarNm->maxRows() + 1;
        sprCarNm->setMaxRows(row);
        sprCarNm->setCellText(1, row, e.vin);
        sprCarNm->setCellText(2, row, e.carName);
    }
    const int shown = std::min(sprCarNm->maxRows(), 10);
    const int rowTwips = int(sprCarNm->rowHeight(1) * 20);
    sprCarNm->resize(sprCarNm->width(), twipsToPixels(rowTwips * shown + 30));
}

void frmVinSearch::imgFindCarNm_Click() {
    if (sprCarNm->maxRows() < 1) {
        sprCarNm->hide();
        return;
    }
    sprCarNm->show();
    sprCarNm->raise();
    sprCarNm->setFocus();
}

void frmVinSearch::sprCarNm_Click(int, int row) {
    if (row < 1) return;
    txtVIN->setText(sprCarNm->cellText(1, row));
    sprCarNm->hide();
}

// ---- events ----

void frmVinSearch::txtVIN_Enter() {
    if (QWidget* main = m_host.hostWindow()) {
        if (auto* start = main->findChild<QLabel*>(QStringLiteral("picExImage"))) start->show();
    }
    FindVin(txtVIN->text());
}

void frmVinSearch::btnVinFind_Click() {
    FindVin(txtVIN->text());
}

void frmVinSearch::sprBPCNO_DblClick(int, int row) {
    try {
        if (row < 1 || sprBPCNO->cellText(1, row).isEmpty()) return;
        frmFindModel* finder = nullptr;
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
        auto& registry = core::WindowRegistry::instance();
        for (const char* name : {"frmUGrSearch", "frmTxtSearch", "frmVinInfo"}) {
            for (QWidget* w : registry.find(QString::fromLatin1(name)))
                w->close();
        }
        if (finder->cboUGrType->currentIndex() == frmFindModel::kNoLargeGroup)
            finder->cboUGrType->setCurrentIndex(0);
        // the model finder repeats the whole look-up, so the user chooses when several fit
        finder->FindVin(lblNowVIN->text(), QString());
    } catch (...) {
        // the hand-over ignores every error
    }
}

void frmVinSearch::btnVinSearchHelp_Click() {
    core::frmHelp help(m_s, this);
    help.setSizeTwips(core::frmHelp::kDefaultSize);
    help.Navigate(core::HelpPagePath(m_s, QStringLiteral("vhelp03.htm")));
    showModal(help);
}

void frmVinSearch::Form_Activate() {
    if (QWidget* main = m_host.hostWindow())
        QMetaObject::invokeMethod(main, "G_LeftTab_Click", Q_ARG(int, 2));
}

void frmVinSearch::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

bool frmVinSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtVIN && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtVIN_Enter();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmVinSearch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = platform::pixelsToTwips(width()), h = platform::pixelsToTwips(height());
    core::PlaceTwips(panVin2, 150, 4590, 7995, std::max(600, h - 4785));
    core::PlaceTwips(sprBPCNO, 90, 90, 7815, std::max(300, h - 4785 - 180));
    core::PlaceTwips(sprVinOpt, 8280, 795, std::max(1500, w - 8490), std::max(600, h - 1005));
    core::MoveTwips(btnVinSearchHelp, std::max(0, w - 645), 225);
}

void frmVinSearch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int w = platform::pixelsToTwips(width()), h = platform::pixelsToTwips(height());
    core::DrawRoundBox(p, true, true, true, true, 150, 150, w - 360, 525, 75, kBandColor, kBandColor);
    p.setPen(platform::colorFromBgr(kBorderColor));
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    Q_UNUSED(h);
}

} // namespace vehicle
