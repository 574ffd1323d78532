// The illustration half of the catalogue page: the page selector, the page with its hotspots, the
// highlight, the memo tooltip, zoom, fit, the key shortcuts, save and print.

#include "catalogue_page/frmTxtSearch.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SharedMaps.h"
#include "platform/SafePath.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "platform/widgets/IllustrationViewer.h"
#include "ui/ChildActivation.h"
#include "ui/LoadOrTell.h"
#include "ui/WindowRoutines.h"
#include "ui/frmTTip.h"

#include <QLabel>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace catalogue_page {

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

// The colours here hold blue in the high byte and red in the low one, the order colorFromBgr
// takes: 0x241CED is red 237, green 28, blue 36. A value copied from an RGB notation would show
// with red and blue swapped.
constexpr int kMemoHotspot = 0xFF00;         // green
constexpr int kPlainHotspot = 0xFFE7CE;      // RGB(206, 231, 255)
constexpr int kHighlightHotspot = 0xB4B4FF;  // RGB(255, 180, 180)
constexpr int kPageLabel = 0xB39A80;         // grey blue
constexpr int kPageLabelOnScreen = 0x241CED; // red
constexpr int kPageLabelWidth = 315;         // twips per page in the selector

// Works on a copy of the label's palette and replaces only the text colour, so the label keeps its
// other colours.
void setForeColour(QLabel* label, int bgr) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, platform::colorFromBgr(bgr));
    label->setPalette(p);
}

// The digit of the image code that chooses fit and print orientation: the fifth character from
// the end of the image name ("...2.tif").
QChar imageCodeDigit(const QString& imageName) {
    // Four characters of ".tif" follow the digit, so it is the last digit of the code that
    // ShowIllustPage puts into the name. A name under five characters gives a null character,
    // which matches neither '1' nor '2' and so leads to fit mode 1 and a portrait page.
    return imageName.size() >= 5 ? imageName.at(imageName.size() - 5) : QChar();
}

} // namespace

void frmTxtSearch::showStatus(int label, const QString& what) {
    if (m_s.showStatusText)
        m_s.showStatusText(
            core::FormatLabel(core::GetLabel(m_s, "CATPAGE", label), QStringLiteral("%s"), what));
}

// ---- pages ----

bool frmTxtSearch::ShowTIF(const QString& groupNo, int page) {
    // Only the page selector depends on this query. After a database error the selector keeps its
    // size and the page is still tried below.
    try {
        auto rs =
            m_s.pcDb().query(QStringLiteral("SELECT GIIMGB FROM MDBGILPF WHERE GIBPNO = ?1 AND GIGRNO = ?2"),
                             {m_s.car.i_BPCNo, groupNo});
        int pages = 0;
        while (rs.next())
            ++pages;
        if (pages > 0) {
            // The selector ends 300 twips before the right edge of the page: three pages make it
            // 945 twips wide, with its left side at the inner width less 1245.
            const int width = pages * kPageLabelWidth;
            panIPage->setGeometry(twipsToPixels(scaleWidth() - width - 300), panIPage->y(),
                                  twipsToPixels(width), panIPage->height());
        } else {
            // a group without pages shows no picture rather than the hotspots of the group before
            GroupViewer->Clear();
        }
    } catch (const platform::DbError& e) {
        showStatus(4, e.text());
    }
    // This also runs for a group without pages: the group and page labels then name that group, no
    // row is found and the result is false.
    return ShowIllustPage(m_s.car.i_BPCNo, groupNo, page);
}

void frmTxtSearch::lblNowPage_Click(int index) {
    // The page number comes from the label's text and not from the index, which only has to lie
    // within the array.
    if (index < 0 || index >= int(lblNowPage.size())) return;
    ShowIllustPage(m_s.car.i_BPCNo, lblGrNo->text(), lblNowPage[size_t(index)]->text().toInt());
}

// The order matters: the page memo map and the hotspot names are loaded before the hotspots are
// added, because each hotspot takes its colour from the one and its text from the other. lblGrNo
// and lblPage serve as the record of the page on screen for the memo, tooltip and click handlers.
bool frmTxtSearch::ShowIllustPage(const QString& catalogNo, const QString& groupNo, int page) {
    try {
        core::LoadPageMemoPncs(m_s, catalogNo, groupNo, page);
    } catch (const platform::DbError&) {
        // An empty map draws the hotspots plain; the memos of the page before would otherwise
        // colour keys of this one.
        m_s.pageMemoMap.clear();
    }
    lblGrNo->setText(groupNo);
    lblPage->setText(QString::number(page));
    // Labels count from 0 and pages from 1, so page 3 turns the label at index 2 red and sets the
    // others back to grey blue.
    for (int i = 0; i < int(lblNowPage.size()); ++i)
        setForeColour(lblNowPage[size_t(i)], i == page - 1 ? kPageLabelOnScreen : kPageLabel);

    QString imageCode;
    try {
        auto rs = m_s.pcDb().query(
            QStringLiteral("SELECT GIIMGB FROM MDBGILPF WHERE GIBPNO = ?1 AND GIGRNO = ?2 AND GIILPG = ?3"),
            {catalogNo, groupNo, page});
        if (!rs.next()) return false; // the picture shown stays
        imageCode = QString::number(rs.fieldInt(QStringLiteral("GIIMGB")));
    } catch (const platform::DbError& e) {
        showStatus(4, e.text());
        return false;
    }
    LoadHotspotNames(catalogNo, groupNo);

    // names from data: the entry is looked up by name only, the pack stays in its folder
    const QString imageName = groupNo + QString::number(page) + imageCode + QStringLiteral(".tif");
    const QString pack = m_s.dataFile(QStringLiteral("GROUP/") + catalogNo + QStringLiteral(".tkf"));
    // The old hotspots go before the new image is tried, so that a failed load cannot leave them
    // clickable under the new page number.
    GroupViewer->ClearAnnotations();
    if (!platform::SafePath::isSafeName(imageName) || pack.isEmpty()) {
        GroupViewer->Clear();
        showStatus(4, imageName);
        return false;
    }
    GroupViewer->setContainerFile(pack);
    GroupViewer->setImageName(imageName);
    if (!GroupViewer->LoadImage()) {
        showStatus(4, GroupViewer->lastError());
        return false;
    }
    // The fit reads its digit from the viewer's image name, so it has to come after setImageName.
    FitIllust();
    GroupViewer->Redraw();

    try {
        // Hotspots are stored under group number and page joined without a separator, the same
        // start as the image name: group G10, page 2 is looked up as G102.
        auto rs = m_s.pcDb().query(
            QStringLiteral("SELECT ORPNCD, OROCX1, OROCY1, OROCW1, OROCH1 FROM MDBOCRPF WHERE ORFIND = ?1"),
            {groupNo + QString::number(page)});
        while (rs.next()) {
            const QString key = rs.field(0);
            // The colour and rectangle calls take no key, so both must directly follow the
            // AddAnnotation they belong to. A key without a name gets an empty text.
            GroupViewer->AddAnnotation(key, hotspotNames.value(key));
            GroupViewer->setAnnotationColor(m_s.pageMemoMap.value(key) == QLatin1String("O") ? kMemoHotspot
                                                                                             : kPlainHotspot);
            GroupViewer->AddAnnotationRect(
                int(rs.fieldInt(QStringLiteral("OROCX1"))), int(rs.fieldInt(QStringLiteral("OROCY1"))),
                int(rs.fieldInt(QStringLiteral("OROCW1"))), int(rs.fieldInt(QStringLiteral("OROCH1"))));
        }
    } catch (const platform::DbError& e) {
        // The image is already up at this point, so an error here costs only the hotspots not yet
        // read, and the page still counts as shown.
        showStatus(4, e.text());
    }
    GroupViewer->Redraw();
    return true;
}

void frmTxtSearch::LoadHotspotNames(const QString& catalogNo, const QString& groupNo) {
    // Cleared before the query, so that after an error no names of the group before stay behind.
    hotspotNames.clear();
    // on a database error the hotspots get no names and the user is told
    ui::LoadOrTell(m_s, [&] {
        // Column names cannot be bound as query values and are put into the SQL text instead. The
        // key column is therefore one of two literals and the language code is checked against a
        // fixed list; code EG gives the column PNLGEG.
        const QString key =
            m_s.car.i_PKGb == QLatin1String("K") ? QStringLiteral("CDKEY1") : QStringLiteral("CDPNCD");
        const QString name =
            QStringLiteral("PNLG") +
            platform::Database::checkOneOf(m_s.g_Lang, {"KR", "EG", "GE", "FR", "SP", "JP", "CH", "RU"},
                                           "language code");
        auto rs = m_s.pcDb().query(
            QStringLiteral("SELECT DISTINCT A.%1, B.%2 FROM MDBCDMPF A INNER JOIN MDBPNCPF B "
                           "ON A.CDPNCD = B.PNPNCD WHERE A.CDBPNO = ?1 AND A.CDGRNO = ?2")
                .arg(key, name),
            {catalogNo, groupNo});
        // DISTINCT drops only equal pairs of key and name. A key that comes with two names arrives
        // twice, and the first one read is kept.
        while (rs.next())
            if (!hotspotNames.contains(rs.field(0))) hotspotNames.insert(rs.field(0), rs.field(1));
    });
}

// ---- hotspots ----

void frmTxtSearch::restoreHotspotColour(const QString& key) {
    // SetSelectedColor acts on the selected hotspot, so the selection comes first. Nothing is
    // redrawn here; callers do that once after their last colour change. A key missing from the
    // memo map reads as an empty string and gets the plain colour.
    GroupViewer->SelectAnnotation(key);
    GroupViewer->SetSelectedColor(m_s.pageMemoMap.value(key) == QLatin1String("O") ? kMemoHotspot
                                                                                   : kPlainHotspot);
}

void frmTxtSearch::ShowHS(const QString& key) {
    // The old highlight is undone before the new one is set. In the other order, a second click on
    // the same hotspot would wipe its own highlight.
    for (const QString& k : std::as_const(lstNowHS))
        restoreHotspotColour(k);
    lstNowHS.clear();
    GroupViewer->SelectAnnotation(key);
    GroupViewer->SetSelectedColor(kHighlightHotspot);
    GroupViewer->Redraw();
    lstNowHS << key;
}

bool frmTxtSearch::isActiveChild() const {
    return ui::IsActiveChild(this);
}

// After a group fill the hotspot's lines are already in the parts list and are only selected
// there. After a text search that list holds the hits, so the hotspot's lines go into the
// key-parts list, which is opened when needed.
void frmTxtSearch::GroupViewer_AnnotationClick(const QString& key, const QString&) {
    ShowHS(key);
    const QString group = lblGrNo->text();
    if (fState != PageFill::TextSearch) {
        if (isActiveChild()) SelectKeyRows(group, key);
        return;
    }
    // isHidden tells whether the list itself was hidden; isVisible would also be false while a
    // parent window is not showing. A list already open keeps the splitter where the user put it.
    if (sprKeyParts->isHidden()) {
        sprKeyParts->show();
        // The splitter goes 2040 twips above the bottom edge before G_YGubunExe runs.
        picYGubun->move(picYGubun->x(), twipsToPixels(scaleHeight() - 2040));
        picYGubun->show();
        G_YGubunExe();
    }
    ShowKeyParts(group, key);
}

void frmTxtSearch::SelectKeyRows(const QString& groupNo, const QString& key) {
    // one walk, with no other event in between: a second click cannot re-enter it
    platform::Grid& g = *sprParts2;
    platform::ReDrawOff quiet(g);
    // rowIndex gives the last row of the block, so the walk goes upwards. With a block in rows 5
    // to 8 it selects 8, 7, 6 and 5, stops at row 4 and scrolls row 5 to the top. An unknown key
    // gives 0: the selection is cleared and the list does not scroll.
    const int last = rowIndex.value(groupNo.trimmed() + key.trimmed(), 0);
    g.clearSelection();
    int top = 0;
    for (int r = std::min(last, g.maxRows()); r >= 1; --r) {
        if (g.cellText(14, r) != groupNo || g.cellText(15, r) != key) {
            top = r + 1;
            break;
        }
        g.setRowSelected(r, true);
        top = r;
    }
    if (top > 0) g.setTopRow(std::min(top, g.maxRows()));
}

void frmTxtSearch::GroupViewer_AnnotationDblClick(const QString& key, const QString&) {
    // The tip goes first because the editor is modal, and while it is open the pointer events that
    // hide the tip may not reach this page.
    HideMemoTip();
    if (openCalloutMemo) openCalloutMemo(lblGrNo->text(), lblPage->text().toInt(), key);
}

void frmTxtSearch::G_CalloutMemoChanged(const QString& key, bool hasMemo) {
    // The map changes before the colour is restored, since the colour is read from it. Having no
    // memo means having no entry.
    if (hasMemo)
        m_s.pageMemoMap.insert(key, QStringLiteral("O"));
    else
        m_s.pageMemoMap.remove(key);
    // the callout shows at once whether it has memos, also while it is the one highlighted
    restoreHotspotColour(key);
    GroupViewer->Redraw();
}

// ---- the memo tooltip ----

void frmTxtSearch::GroupViewer_AnnotationMouseIn(const QString& key, const QString& text, int x, int y) {
    if (!GroupViewer->ImageLoaded()) return;
    QString memo;
    try {
        auto rs =
            m_s.userDb().query(QStringLiteral("SELECT GMDATE, GMMEMO FROM GRMEMO WHERE GMBPNO = ?1 AND "
                                              "GMGRNO = ?2 AND GMILPG = ?3 AND GMPNCD = ?4 ORDER BY GMSEQ"),
                               {m_s.car.i_BPCNo, lblGrNo->text(), lblPage->text().toInt(), key});
        bool first = true;
        while (rs.next()) {
            QString line = rs.field(1);
            // Line breaks inside the second and later memos are followed by eleven blanks, which
            // sets their continuation lines off from the lines that start with a date.
            if (!first) line.replace(QStringLiteral("\r\n"), QStringLiteral("\r\n") + QString(11, u' '));
            // Each memo starts with a line break because the hotspot's own text stands on the
            // first line. Without memos the tip shows that text alone.
            memo += QStringLiteral("\r\n") + rs.field(0) + QStringLiteral(" : ") + line;
            first = false;
        }
    } catch (const platform::DbError& e) {
        // a pointer resting on a hotspot opens no message box: the tip says what failed
        memo = QStringLiteral("\r\n") + e.text();
    }
    // The window is made on first use and then kept. The guarded pointer turns null if the window
    // is destroyed elsewhere, and a new one is made at the next hotspot.
    if (!m_tip) {
        m_tip = new ui::frmTTip(m_host.frameWindow(),
                                [this](QWidget* w, const QString& face) { ui::SetFormFont(m_s, w, face); });
    }
    m_tip->lblTip->setText(text + memo);
    const int w = pixelsToTwips(m_tip->lblTip->width()), h = pixelsToTwips(m_tip->lblTip->height());
    // from the frame's outer corner: the viewer's place in its panel and the panel's on the page,
    // the page's place in the frame taken as fixed
    const QWidget* frame = m_host.frameWindow();
    const QPoint frameAt = frame ? frame->pos() : QPoint();
    int left = pixelsToTwips(GroupViewer->x()) + pixelsToTwips(panImgView->x()) + pixelsToTwips(frameAt.x()) +
               x + 765;
    // A tip that would pass the right screen edge is moved to end at it, counting the 120 twips
    // the window is wider than its label: on a 15360 screen a label of 2000 puts left at 13240,
    // and 13240 + 2120 is 15360. A screen width of 0 leaves the place as computed.
    if (m_s.g_ScreenWidth > 0 && left + w > m_s.g_ScreenWidth) left = m_s.g_ScreenWidth - w - 120;
    const int top = pixelsToTwips(GroupViewer->y()) + pixelsToTwips(frameAt.y()) + 2760 + y + 930;
    m_tip->lblTip->move(twipsToPixels(45), twipsToPixels(45));
    m_tip->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(w + 120),
                       twipsToPixels(h + 120));
    if (m_tip->isHidden()) {
        // HideMemoTip does nothing unless this flag is set, so it must go with every show. A tip
        // already up is only moved and given its new text.
        fTipShown = true;
        m_tip->show();
    }
    // The page takes the keyboard focus, so that keys pressed while the tip is up go to it.
    setFocus();
}

ui::frmTTip* frmTxtSearch::memoTip() const {
    return m_tip;
}

void frmTxtSearch::HideMemoTip() {
    // Every pointer move over the viewer or the parts list ends up here, so the usual case of no
    // tip returns at once.
    if (!fTipShown) return;
    fTipShown = false;
    if (m_tip) m_tip->hide();
}

// ---- view ----

void frmTxtSearch::FitIllust() {
    // Image code digit 1 asks for fit mode 2; every other digit, and a name too short to have one,
    // gets mode 1. Since ShowIllustPage calls this, a page change also ends panning and box zoom.
    GroupViewer->FitImage(imageCodeDigit(GroupViewer->ImageName()) == u'1' ? 2 : 1);
    GroupViewer->Redraw();
    GroupViewer->setMouseMode(platform::IllustrationViewer::Pointer);
}

namespace {

// The zoom as the steps count it: rounded to a whole percent (a half to the even neighbour), then
// down to a multiple of ten.
int zoomStep(double zoom) {
    // The integer division cuts off the units: 119.6 rounds to 120 and stays 120, while 119.4
    // rounds to 119 and becomes 110.
    return int(std::nearbyint(zoom)) / 10 * 10;
}

} // namespace

void frmTxtSearch::ZoomIn() {
    const int z = zoomStep(GroupViewer->Zoom());
    // The step starts from the rounded-down value, so a fitted zoom of 95 counts as 90 and goes to
    // 100. The last step leads from 190 to 200.
    if (z < 200) {
        GroupViewer->setZoom(z + 10);
        GroupViewer->Redraw();
    }
}

void frmTxtSearch::ZoomOut() {
    const int z = zoomStep(GroupViewer->Zoom());
    // A zoom of 95 counts as 90 and goes down to 80. The last step leads from 30 to 20; anything
    // that counts as 20 or less stays.
    if (z > 20) {
        GroupViewer->setZoom(z - 10);
        GroupViewer->Redraw();
    }
}

void frmTxtSearch::Form_KeyPress(const QString& text) {
    // Keys without text, such as the arrows, end here. Letters work in either case because they
    // are compared in upper case.
    if (text.size() != 1) return;
    switch (text.at(0).toUpper().unicode()) {
    case '+':
        ZoomIn();
        break;
    case '-':
        ZoomOut();
        break;
    case 'F':
        FitIllust();
        break;
    case 'N':
        GroupViewer->setMouseMode(platform::IllustrationViewer::Pointer);
        break;
    case 'P':
        GroupViewer->setMouseMode(platform::IllustrationViewer::Pan);
        break;
    case 'Z':
        GroupViewer->setMouseMode(platform::IllustrationViewer::ZoomBox);
        break;
    default:
        break;
    }
}

// ---- save and print ----

void frmTxtSearch::btnillSave_Click() {
    if (!GroupViewer->ImageLoaded()) return;
    const QString name =
        platform::Dialogs::saveFileName(this, QString(), QString(), QStringLiteral("GIF File (*.gif)"));
    // An empty name means the dialog was cancelled, which ends the save without a message.
    if (name.isEmpty()) return;
    if (!GroupViewer->SaveImage(name, platform::IllustrationViewer::Gif))
        platform::Dialogs::message(this,
                                   core::FormatLabel(core::GetLabel(m_s, "CATPAGE", 6), QStringLiteral("%s"),
                                                     GroupViewer->lastError()),
                                   QString(), platform::MsgIcon::Warning);
}

void frmTxtSearch::btnillPrint_Click() {
    if (!GroupViewer->ImageLoaded()) return;
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::Dialogs::print(this, printer)) return;
    if (!PrintIllustration(printer))
        platform::Dialogs::message(this,
                                   core::FormatLabel(core::GetLabel(m_s, "CATPAGE", 7), QStringLiteral("%s"),
                                                     printer.outputFileName()),
                                   QString(), platform::MsgIcon::Warning);
}

bool frmTxtSearch::PrintIllustration(QPrinter& printer) {
    if (!GroupViewer->ImageLoaded()) return false;
    const QImage picture = GroupViewer->Picture();
    // a landscape page for image code digit 2: 7 twips to an image pixel; else portrait, 8.5
    const bool landscape = imageCodeDigit(GroupViewer->ImageName()) == u'2';
    // The orientation must be set before the painter begins, and the paint area read further down
    // depends on it.
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const double perPixel = landscape ? 7 : 8.5;
    const int x0 = landscape ? 1500 : 1250, y0 = landscape ? 1000 : 1200;
    QPainter p;
    if (!p.begin(&printer)) return false;
    // A twip is 1/1440 inch. At 600 dots per inch this is about 0.417, so a portrait picture 1000
    // pixels wide takes 8500 twips, or about 3542 dots.
    const double dots = printer.resolution() / 1440.0; // device pixels per twip
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    // the picture at its scaled size from the offset, made smaller when the paper is too small
    QRectF target(x0 * dots, y0 * dots, picture.width() * perPixel * dots,
                  picture.height() * perPixel * dots);
    // The tighter of the two directions decides, and one factor for both keeps the proportions:
    // 4000 dots of picture with 3500 dots of room give 0.875.
    const double room = std::min((area.width() - target.left()) / target.width(),
                                 (area.height() - target.top()) / target.height());
    // A picture that fits is not enlarged. When the offset alone uses up the paint area, the
    // factor is zero or negative and the size stays as it was.
    if (room < 1 && room > 0) target.setSize(target.size() * room);
    p.drawImage(target, picture);
    // A pen of width 0 draws a line one device pixel wide at any resolution, here as a frame
    // around the picture.
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(target);
    return p.end();
}

} // namespace catalogue_page
