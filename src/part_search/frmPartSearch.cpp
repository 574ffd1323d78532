/*
 * Runs a part-number search and shows the result in one window. A search clears the display, then
 * tries an exact match, then a prefix match through a modal list, then gives a message. An exact
 * match fills the value boxes, the where-used grid and finally the photos, which come last because
 * a remote fetch lets other events run meanwhile. The found number lives in the hidden
 * lblFindPartNo, which gates the bag and price actions, while the memos, photos and catalogue jump
 * read the text in cboPtNo. The photo list lstPartImg, also hidden, drives the previous and next
 * buttons.
 */
#include "part_search/frmPartSearch.h"

#include "part_search/PartLookups.h"
#include "part_search/PartPhotos.h"
#include "part_search/frmPartList.h"
#include "part_search/frmRealPartImg.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core_windows/frmHelp.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "shopping/ShopOrder.h"
#include "shopping/frmAddPtPrice.h"
#include "ui/CapitalLetters.h"
#include "ui/ChildActivation.h"
#include "ui/ComboHistory.h"
#include "ui/FormLayout.h"
#include "ui/Label_VCenter.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"
#include "ui/clsSpread.h"
#include "ui/imgButton.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

namespace part_search {

using core::GetLabel;
using platform::Dialogs;
using platform::Grid;
using platform::MsgIcon;
using platform::pixelsToTwips;

namespace {

// The history is loaded and saved under this one key, so both calls must keep using it.
const QString kHistoryKey = QStringLiteral("CBOPART");
// These colours hold blue in the high byte and red in the low one: 0x5B9DFA is blue 0x5B (91),
// green 0x9D (157), red 0xFA (250). A QColor therefore has to be made through colorFromBgr, as
// paintEvent does.
constexpr int kBandColor = 0x5B9DFA;   // RGB(250, 157, 91): the top band and its buttons
constexpr int kBarColor = 0xC58E6D;    // RGB(109, 142, 197): the bars along the right and bottom
constexpr int kPanelFill = 0xDDE2EA;   // RGB(234, 226, 221)
constexpr int kPanelEdge = 0xABB7CC;   // RGB(204, 183, 171)
constexpr int kValueBack = 0xF0F0F0;   // the value boxes
constexpr int kValueBorder = 0xF0F0F0; // the system's button face
constexpr int kPriceBorder = 0x0000FF; // red
constexpr int kStripColor = 0xB07C4A;  // the title strip of the detail panel

// Columns of sprPCParts, counted from 1; the last one must equal the number given to setMaxCols.
enum Column { kColCarName = 1, kColCatalog = 2, kColGroup = 3, kColPnc = 4 };
// Indexes into txtPinfo, and so also into kBoxes in the constructor: moving an entry there means
// changing the number here. kBoxPrice is the last index, kValueBoxes - 1.
enum Box { kBoxPnc = 0, kBoxFrom = 1, kBoxTo = 2, kBoxName = 3, kBoxMemo = 4, kBoxPrice = 11 };

// The detail panel: a rounded box drawn behind its controls.
class DetailPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The white fill comes first because the rounded corners leave small areas outside the box.
    // Sizes are in twips, 1440 to the inch, so the 15 taken off is one pixel at 96 dpi and keeps
    // the right and bottom edges inside the widget.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        ui::DrawRoundBox(p, true, true, true, true, 0, 0, pixelsToTwips(width()) - 15,
                         pixelsToTwips(height()) - 15, 75, kPanelFill, kPanelEdge);
    }
};

QLabel* boldLabel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* l = ui::NewControl<QLabel>(parent, name, left, top, width, height);
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

} // namespace

// Builds every control first and calls SetLang and updateButtons last, since both dereference the
// controls without a null check. A new control that gets a text in SetLang must be created above
// that call.
frmPartSearch::frmPartSearch(core::AppState& s, ui::FrameHost& host, QWidget* parent)
    : QWidget(parent), m_s(s), m_host(host) {
    setObjectName(QStringLiteral("frmPartSearch"));
    ui::WindowRegistry::Register(this);
    ui::OnChildActivated(this, [this] { Form_Activate(); });
    // The default can be replaced from outside, but showPartList destroys the dialog as soon as
    // this returns, so a replacement must also block until the dialog is done.
    showModal = [](QDialog& d) { return ui::ShowModal(d); };
    ui::FillBackground(this, Qt::white);
    if (QWidget* frame = host.frameWindow()) resize(frame->size());

    // Makes a button for the top band. It captures locals by reference, so it may only be used
    // inside the constructor; btnPrev and btnNext are built separately because they sit on the
    // panel and need its fill colour.
    auto button = [&](const char* picture, const char* name, QWidget* on, int left, int top) {
        auto* b = new ui::imgButton(ui::LoadButtonPictures(s, QString::fromLatin1(picture)), on);
        b->setObjectName(QString::fromLatin1(name));
        b->setBackColor(kBandColor);
        ui::MoveTwips(b, left, top);
        return b;
    };

    // the top band
    lblPtNo = ui::NewControl<QLabel>(this, "lblPtNo", 300, 330, 1700, 255);
    lblPtNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::StyleBandCaption(lblPtNo);
    cboPtNo = ui::NewControl<QComboBox>(this, "cboPtNo", 2055, 270, 2385, 300);
    cboPtNo->setEditable(true);
    // Without this Qt would add the typed text to the list itself when Enter is pressed; here the
    // entries come from the combo history alone.
    cboPtNo->setInsertPolicy(QComboBox::NoInsert);
    ui::TypeInCapitals(cboPtNo->lineEdit());
    // The filter goes on the inner line edit, not the combo, because that is the widget that
    // receives the typed keys; eventFilter turns Enter into a search.
    cboPtNo->lineEdit()->installEventFilter(this);
    btnPartFind = button("btn_search", "btnPartFind", this, 4530, 255);
    btnAddShop = button("btn_addshop", "btnAddShop", this, 5220, 255);
    btnPtPrice = button("btn_price", "btnPtPrice", this, 5910, 255);
    btnPtSearchHelp = button("btn_help", "btnPtSearchHelp", this, 13890, 240);
    connect(btnPartFind, &ui::imgButton::Click, this, &frmPartSearch::btnPartFind_Click);
    connect(btnAddShop, &ui::imgButton::Click, this, &frmPartSearch::btnAddShop_Click);
    connect(btnPtPrice, &ui::imgButton::Click, this, &frmPartSearch::btnPtPrice_Click);
    connect(btnPtSearchHelp, &ui::imgButton::Click, this, &frmPartSearch::btnPtSearchHelp_Click);

    // the detail panel
    panPtSearch = new DetailPanel(this);
    panPtSearch->setObjectName(QStringLiteral("panPtSearch"));
    ui::PlaceTwips(panPtSearch, 150, 840, 6975, 8235);
    Image2 = ui::NewControl<QLabel>(panPtSearch, "Image2", 0, 150, 6960, 315);
    ui::FillBackground(Image2, kStripColor);
    lbl_PartInfoCaption = ui::NewControl<QLabel>(panPtSearch, "lbl_PartInfoCaption", 450, 180, 6000, 255);
    ui::StyleBandCaption(lbl_PartInfoCaption);

    static const char* const kCaptionNames[kCaptions] = {
        "lblPinfo(0)", "lblPinfo(1)", "lblPinfo(2)", "lblPinfo(3)", "lblPinfo(4)",
        "lblPinfo(5)", "lblPinfo(6)", "lblPinfo(7)", "lblPinfo(8)", "lblPinfo(9)"};
    // The tops line up with the rows of kBoxes, 30 twips lower than the box beside them, such as
    // caption 0 at 660 and box 0 at 630. There are fewer captions than boxes because some rows
    // hold two boxes.
    static const int kCaptionTops[kCaptions] = {660, 1080, 1500, 1920, 3300, 4140, 4560, 4980, 5400, 6120};
    for (int i = 0; i < kCaptions; ++i) {
        lblPinfo[size_t(i)] = boldLabel(panPtSearch, kCaptionNames[i], 100, kCaptionTops[i], 2000, 255);
        lblPinfo[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // the photo's caption has the photo's height beside it: a long caption takes a second line
    QLabel* photoCaption = lblPinfo[size_t(kCaptions - 1)];
    // Three lines of 255 make the height 765, and starting one line higher (6120 - 255 = 5865)
    // keeps the middle where the single-line caption had it.
    ui::PlaceTwips(photoCaption, 100, kCaptionTops[kCaptions - 1] - 255, 2000, 765);
    photoCaption->setWordWrap(true);
    struct BoxPlace {
        const char* name;
        int left, top, width, height;
    };
    static const BoxPlace kBoxes[kValueBoxes] = {
        {"txtPinfo(0)", 2220, 630, 1455, 285},   {"txtPinfo(1)", 2220, 1050, 1455, 285},
        {"txtPinfo(2)", 3960, 1050, 1455, 285},  {"txtPinfo(3)", 2220, 1470, 4575, 285},
        {"txtPinfo(4)", 2220, 1890, 4575, 1245}, {"txtPinfo(5)", 2220, 3270, 1995, 285},
        {"txtPinfo(6)", 4560, 3270, 1995, 285},  {"txtPinfo(7)", 2220, 3690, 1995, 285},
        {"txtPinfo(8)", 2220, 4110, 1995, 285},  {"txtPinfo(9)", 2220, 4530, 1995, 285},
        {"txtPinfo(10)", 2220, 4950, 1995, 285}, {"txtPinfo(11)", 2220, 5370, 1995, 285},
    };
    for (int i = 0; i < kValueBoxes; ++i) {
        const BoxPlace& b = kBoxes[i];
        auto* box = ui::NewControl<ui::Label_VCenter>(panPtSearch, b.name, b.left, b.top, b.width, b.height);
        box->setBackColor(kValueBack);
        box->setForeColor(0x000000);
        box->setBorderColor(i == kBoxPrice ? kPriceBorder : kValueBorder);
        // The index is captured by value, so each box reports its own number after the loop has
        // ended; txtPinfo_DblClick reacts to the price box only.
        connect(box, &ui::Label_VCenter::DblClick, this, [this, i] { txtPinfo_DblClick(i); });
        txtPinfo[size_t(i)] = box;
    }
    txtPinfo[kBoxPrice]->setMousePointer(Qt::PointingHandCursor);
    ui::NewControl<QLabel>(panPtSearch, "lblDash", 3750, 1110, 150, 200)->setText(QStringLiteral("-"));
    ui::NewControl<QLabel>(panPtSearch, "lblPlus1", 4335, 3330, 150, 200)->setText(QStringLiteral("+"));
    ui::NewControl<QLabel>(panPtSearch, "lblPlus2", 6660, 3330, 150, 200)->setText(QStringLiteral("+"));

    imgNowPart = ui::NewControl<QLabel>(panPtSearch, "imgNowPart", 2610, 5790, 1440, 840);
    imgNowPart->setScaledContents(true);
    // The enabled state says whether there is a photo to enlarge. imgNowPart_Click reads it
    // itself, because the click arrives through an event filter.
    imgNowPart->setEnabled(false);
    imgNowPart->setCursor(Qt::PointingHandCursor);
    imgNowPart->installEventFilter(this);
    imgNoImg = ui::NewControl<QLabel>(panPtSearch, "imgNoImg", 2640, 6870, 1440, 840);
    // The size matches the label: 1440 by 840 twips are 96 by 56 pixels at 15 twips a pixel. This
    // picture must be set before it is copied into imgNowPart below, and the copy shares its cache
    // key, by which imgNowPart_Click recognises it.
    imgNoImg->setPixmap(ui::Picture(s, QStringLiteral("nophoto"), QSize(96, 56)));
    imgNoImg->hide();
    imgNowPart->setPixmap(imgNoImg->pixmap());
    btnPrev = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_prev")), panPtSearch);
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    btnPrev->setBackColor(kPanelFill);
    ui::MoveTwips(btnPrev, 2310, 6090);
    btnPrev->setEnabled(false);
    btnNext = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_next")), panPtSearch);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setBackColor(kPanelFill);
    ui::MoveTwips(btnNext, 4140, 6090);
    btnNext->setEnabled(false);
    connect(btnPrev, &ui::imgButton::Click, this, &frmPartSearch::btnPrev_Click);
    connect(btnNext, &ui::imgButton::Click, this, &frmPartSearch::btnNext_Click);
    // The rows are the photo file names and the current row is the photo on display, so this list
    // is the state behind btnPrev and btnNext.
    lstPartImg = ui::NewControl<QListWidget>(panPtSearch, "lstPartImg", 3810, 6900, 1155, 780);
    lstPartImg->hide();
    lblFindPartNo = ui::NewControl<QLabel>(panPtSearch, "lblFindPartNo");
    lblFindPartNo->hide();

    // the where-used list
    sprPCParts = ui::NewControl<Grid>(this, "sprPCParts", 7260, 840, 7065, 8205);
    sprPCParts->setMaxCols(4);
    sprPCParts->setMaxRows(0);
    sprPCParts->setRowHeadersShow(false);
    sprPCParts->setSelectMode(Grid::SelectMode::SingleRow);
    sprPCParts->setRowHeight(0, 18);
    sprPCParts->setColWidth(kColCarName, 30);
    sprPCParts->setColWidth(kColCatalog, 12);
    sprPCParts->setColWidth(kColGroup, 10);
    sprPCParts->setColWidth(kColPnc, 10);
    connect(sprPCParts, &Grid::DblClick, this, &frmPartSearch::sprPCParts_DblClick);

    ui::LoadComboHistory(s, kHistoryKey, cboPtNo);
    // Filling a combo box can put an entry into its edit field; the window is to open with an
    // empty one.
    cboPtNo->setEditText(QString());
    ui::SetFormFont(s, this, QStringLiteral("GulimChe"));
    SetLang();
    updateButtons();
}

// Defined here, where frmPartList is a complete type: the header only declares it, and m_list
// needs the full class to delete it.
frmPartSearch::~frmPartSearch() = default;

// Can be called again at any time after construction; it sets texts and tooltips only and leaves
// the search result alone.
void frmPartSearch::SetLang() {
    lbl_PartInfoCaption->setText(GetLabel(m_s, "FRMOTHERSEARCH", 30));
    lblPtNo->setText(GetLabel(m_s, "FRMOTHERSEARCH", 10));
    // Label numbers by caption index, not in numeric order: caption 0 takes label 26 and caption
    // 9, the photo's, takes label 2.
    static const int kCaptionLabels[kCaptions] = {26, 21, 12, 13, 6, 17, 20, 14, 1, 2};
    for (int i = 0; i < kCaptions; ++i)
        lblPinfo[size_t(i)]->setText(GetLabel(m_s, "FRMOTHERSEARCH", kCaptionLabels[i]));
    btnPartFind->setToolTip(GetLabel(m_s, "ICON", 2));
    btnAddShop->setToolTip(GetLabel(m_s, "ICON", 4));
    btnPtPrice->setToolTip(GetLabel(m_s, "FRMUPDATE", 1));
    sprPCParts->setCellText(kColCarName, Grid::SpreadHeader, GetLabel(m_s, "SPREAD", 28));
    sprPCParts->setCellText(kColCatalog, Grid::SpreadHeader, GetLabel(m_s, "SPREAD", 31));
    sprPCParts->setCellText(kColGroup, Grid::SpreadHeader, GetLabel(m_s, "SPREAD", 3));
    sprPCParts->setCellText(kColPnc, Grid::SpreadHeader, GetLabel(m_s, "SPREAD", 33));
    sprPCParts->fitColumnsToTexts();
    // The prefix list exists only while it is open, so an open one has to be told of the language
    // change here.
    if (m_list) m_list->SetLang();
}

QString frmPartSearch::foundPartNo() const {
    return lblFindPartNo->text();
}

// ---- the search ----

void frmPartSearch::G_FindPartNo(const QString& text) {
    // Cleared before the search, as in the two handlers below, so that resetResult finds no part
    // number and switches the price button off. Only showPart sets it again.
    lblFindPartNo->clear();
    FindPartNo(text);
}

void frmPartSearch::btnPartFind_Click() {
    lblFindPartNo->clear();
    FindPartNo(cboPtNo->currentText());
}

void frmPartSearch::cboPtNo_Enter() {
    lblFindPartNo->clear();
    FindPartNo(cboPtNo->currentText());
}

// Empties what the last search showed. It relies on the callers of FindPartNo having cleared
// lblFindPartNo already, since updateButtons derives the button state from it.
void frmPartSearch::resetResult() {
    for (ui::Label_VCenter* box : txtPinfo)
        box->setCaption(QString());
    lstPartImg->clear();
    // The enabled state of imgNowPart is not touched here; a click on the no-photo picture is
    // stopped by the cache key comparison in imgNowPart_Click.
    imgNowPart->setPixmap(imgNoImg->pixmap());
    btnPrev->setEnabled(false);
    btnNext->setEnabled(false);
    sprPCParts->setMaxRows(0);
    updateButtons();
    core::ShowStatusLabel(m_s, "MESSAGE", 6);
}

void frmPartSearch::FindPartNo(const QString& text) {
    // a search started while the photos of the last one are fetched waits for that one
    if (m_fetching) return;
    // Trimming serves this test alone: a text of blanks only is refused, while any other goes to
    // the lookups with its blanks.
    if (text.trimmed().isEmpty()) {
        Dialogs::message(this, GetLabel(m_s, "MESSAGE", 2), QString(), MsgIcon::Information);
        return;
    }
    resetResult();
    // the text as typed: the column compares without regard to case, blanks count
    if (const auto part = FindPartExact(m_s, text)) {
        showPart(*part, text);
        return;
    }
    // Asked before the dialog is built, so the list opens only when there is at least one number
    // to offer.
    if (PartPrefixExists(m_s, text)) {
        showPartList(text);
        return;
    }
    Dialogs::message(this, GetLabel(m_s, "MESSAGE", 7), QString(), MsgIcon::Information);
}

void frmPartSearch::showPart(const PartDetails& part, const QString& text) {
    // Set before updateButtons, which enables the price button only when a found number is there.
    lblFindPartNo->setText(text);
    updateButtons();
    txtPinfo[kBoxPnc]->setCaption(part.pnc);
    txtPinfo[kBoxFrom]->setCaption(FormatPartDate(part.validFrom));
    txtPinfo[kBoxTo]->setCaption(FormatPartDate(part.validTo));
    txtPinfo[kBoxName]->setCaption(part.name);
    const core::PartPrices prices = core::GetPartPrices(m_s, text);
    // Only the exact text "0" selects the plain price; any other setting, an empty one included,
    // shows dcPrice.
    txtPinfo[kBoxPrice]->setCaption(m_s.g_OdrPrice != QLatin1String("0") ? prices.dcPrice : prices.price);
    core::ShowStatusLabel(m_s, "MESSAGE", 18);

    // the history takes the number; what the box shows stays as it is
    const QString shown = cboPtNo->currentText();
    ui::SaveComboHistory(m_s, kHistoryKey, cboPtNo, text);
    // Saving to the history may change the text of the combo box. It is put back at once because
    // the memo and photo lookups below read the part number from there, not from the text
    // parameter.
    if (cboPtNo->currentText() != shown) cboPtNo->setEditText(shown);

    const std::vector<MemoRow> memos = PartMemos(m_s, cboPtNo->currentText());
    if (!memos.empty()) txtPinfo[kBoxMemo]->setCaption(BuildMemoText(memos));
    fillWhereUsed(text);
    // Decided anew for each search, so logging in or out takes effect with the next one.
    if (m_host.Web().loggedIn)
        LoadRemotePartImages();
    else
        LoadLocalPartImages();
}

// ---- photos ----

void frmPartSearch::showNoPhoto() {
    btnPrev->setEnabled(false);
    btnNext->setEnabled(false);
    imgNowPart->setPixmap(imgNoImg->pixmap());
    imgNowPart->setEnabled(false);
}

// When the file is missing or cannot be read, keepWhenMissing leaves the present picture in place;
// otherwise the label is set to a null pixmap and goes blank. The blank one cannot be enlarged, as
// imgNowPart_Click tests for it.
void frmPartSearch::showPhotoFile(const QString& fileName, bool keepWhenMissing) {
    const QString path = CachedPhotoPath(m_s, fileName);
    QPixmap photo;
    if (!path.isEmpty() && QFileInfo(path).isFile()) photo.load(path);
    if (photo.isNull() && keepWhenMissing) return;
    imgNowPart->setPixmap(photo);
}

// Moves the current row and sets both buttons from it. With three photos, index 0 allows only
// next, 1 allows both and 2 allows only previous; a single photo allows neither.
void frmPartSearch::selectPhoto(int index) {
    lstPartImg->setCurrentRow(index);
    btnPrev->setEnabled(index > 0);
    btnNext->setEnabled(index < lstPartImg->count() - 1);
}

void frmPartSearch::LoadLocalPartImages() {
    const std::vector<PhotoRow> rows = LocalPhotoRows(m_s, cboPtNo->currentText());
    lstPartImg->clear();
    for (const PhotoRow& row : rows)
        lstPartImg->addItem(PhotoFileName(row));
    if (lstPartImg->count() == 0) {
        showNoPhoto();
        return;
    }
    imgNowPart->setEnabled(true);
    selectPhoto(0);
    // resetResult has put up the no-photo picture, so a listed first photo whose file is missing
    // leaves that one showing.
    showPhotoFile(lstPartImg->item(0)->text(), true);
}

void frmPartSearch::LoadRemotePartImages() {
    if (m_fetching) return;
    lstPartImg->clear();
    PhotoCacheFolder(m_s, true);
    m_fetching = true;
    // The flag must drop on the exception path too: while it is set FindPartNo returns at once,
    // and no later search would run.
    try {
        DownloadPartImages(cboPtNo->currentText());
    } catch (...) {
        m_fetching = false;
        throw;
    }
    m_fetching = false;
    // Counts the accepted names, not the files that arrived. After a failed or cancelled fetch the
    // list can still have rows, and photos that are not in the cache then show blank.
    if (lstPartImg->count() == 0) {
        showNoPhoto();
        return;
    }
    // Each photo was shown as it arrived, so the display has to go back to the first one to agree
    // with the selected row.
    selectPhoto(0);
    showPhotoFile(lstPartImg->item(0)->text(), false);
    imgNowPart->setEnabled(true);
}

// Lists every accepted photo and fetches them one by one. The connection and the wait window are
// opened at the first accepted row, so a part without photos causes neither.
void frmPartSearch::DownloadPartImages(const QString& partNo) {
    const std::vector<PhotoRow> rows = RemotePhotoRows(m_s, partNo);
    const PhotoServer server = ReadPhotoServer(m_s);
    const QString cache = PhotoCacheFolder(m_s, true);
    bool connected = false, cancelled = false;
    // the wait window goes with the fetch, however it ends
    struct WaitCloser {
        // A reference to the member, so clearing it here clears m_photoWait itself. As a
        // destructor it also runs when the fetch throws, and the test covers a window that has
        // already been deleted.
        QPointer<core_windows::frmWait>& wait;
        ~WaitCloser() {
            if (wait) wait->Unload();
            wait = nullptr;
        }
    } closer{m_photoWait};
    for (const PhotoRow& row : rows) {
        // a name that is not this part's plain photo never becomes a file
        if (!AcceptRemotePhoto(partNo, row)) continue;
        const QString fileName = PhotoFileName(row);
        lstPartImg->addItem(fileName);
        // After a cancel the loop goes on, so the remaining names still get into the list, but
        // nothing more is fetched.
        if (cancelled) continue;
        // one connection serves every photo of the part; the wait window can cancel the fetch
        if (!connected && !server.host.isEmpty()) {
            // A copy, so the limits of this server do not stay in photoFtpOptions. A time-out of
            // 30 seconds becomes 30000 ms, and the size is widened before it is multiplied:
            // 2097152 KB times 1024 is 2^31, one more than a 32-bit int can hold.
            platform::FtpOptions options = photoFtpOptions;
            options.totalTimeoutMs = server.timeoutSeconds * 1000;
            options.maxFileBytes = qint64(server.maxKb) * 1024;
            options.userInput = true; // the wait window is application-modal
            m_ftp = std::make_unique<platform::FtpClient>(options);
            // The callback runs while the client is busy, from the events handled during the
            // transfer. It only asks the client to stop; the loop notices that after the current
            // file.
            m_photoWait = core_windows::frmWait::Open(m_s, m_host.frameWindow(), [this] {
                if (m_ftp) m_ftp->cancel();
            });
            m_ftp->OpenConnection(server.host, server.port, server.user, server.password);
            m_ftp->SetFTPDirectory(server.folder);
            // Records that a connection was tried, not that it succeeded, so a failed one is not
            // repeated for every photo; isConnected below tells the result.
            connected = true;
        }
        const bool fetched =
            m_ftp && m_ftp->isConnected() && !cache.isEmpty() && m_ftp->FTPDownloadFile(cache, fileName);
        // only a photo that arrived is recorded: a failed fetch leaves the table as it was
        if (fetched) {
            showPhotoFile(fileName, false);
            RecordPhoto(m_s, row);
        }
        // Read after each attempt from both the client and the window, since either may know of
        // the cancel.
        cancelled = (m_ftp && m_ftp->wasCancelled()) || (m_photoWait && m_photoWait->cancelled());
    }
}

QString frmPartSearch::lastPhotoError() const {
    // The client is kept after the fetch so that its last error can still be read; the next
    // connection replaces it.
    return m_ftp ? m_ftp->GetLastErrorMessage() : QString();
}

void frmPartSearch::btnNext_Click() {
    // currentRow is -1 when nothing is selected and counts as 0 here. With three photos, row 1
    // leads to 2, and from row 2 the result 3 equals the count and nothing happens.
    const int next = std::max(0, lstPartImg->currentRow()) + 1;
    if (next >= lstPartImg->count()) return;
    selectPhoto(next);
    showPhotoFile(lstPartImg->item(next)->text(), false);
}

void frmPartSearch::btnPrev_Click() {
    const int prev = std::max(0, lstPartImg->currentRow()) - 1;
    if (prev < 0) return;
    selectPhoto(prev);
    showPhotoFile(lstPartImg->item(prev)->text(), false);
}

void frmPartSearch::imgNowPart_Click() {
    // Copies of a pixmap share one cache key until one is changed, so equal keys mean that the
    // label still shows the no-photo picture.
    const QPixmap shown = imgNowPart->pixmap();
    // nothing to enlarge: an empty picture, or the no-photo picture
    if (!imgNowPart->isEnabled() || shown.isNull() || shown.cacheKey() == imgNoImg->pixmap().cacheKey())
        return;
    auto* window = new frmRealPartImg(m_s, shown);
    // Follows the newest window only; a further click opens another one. The QPointer turns null
    // by itself when that window is deleted.
    m_photoWindow = window;
    window->show();
}

QWidget* frmPartSearch::photoWindow() const {
    return m_photoWindow.data();
}

void frmPartSearch::fillWhereUsed(const QString& partNo) {
    const std::vector<WhereUsedRow> rows = WhereUsed(m_s, partNo);
    ui::clsSpread look;
    look.SetSpread(sprPCParts);
    platform::ReDrawOff quiet(*sprPCParts);
    sprPCParts->setMaxRows(int(rows.size()));
    int row = 0;
    for (const WhereUsedRow& r : rows) {
        // Grid rows count from 1, so the first result goes to row 1. The order of the query is
        // kept, and it matters: btnAddShop_Click takes the catalogue and car from row 1.
        ++row;
        sprPCParts->setRowHeight(row, 13);
        sprPCParts->setCellText(kColCarName, row, r.carName);
        look.SetCellFontBold(kColCarName, row, true);
        sprPCParts->setCellText(kColCatalog, row, r.catalogNo);
        sprPCParts->setCellText(kColGroup, row, r.groupNo);
        sprPCParts->setCellText(kColPnc, row, r.pnc);
    }
}

void frmPartSearch::showPartList(const QString& text) {
    if (m_list) {
        // a part handed back by the open list that has no exact match: the list stays the one
        Dialogs::message(this, GetLabel(m_s, "MESSAGE", 7), QString(), MsgIcon::Information);
        return;
    }
    // m_list is set only while the dialog is up. A search handed back by the open list can arrive
    // here again, and assigning a new list then would delete the dialog that is still running,
    // hence the early return above.
    m_list = std::make_unique<frmPartList>(m_s, window());
    m_list->partSearch = this;
    m_list->txtFindText->setText(text);
    m_list->FindPart(text);
    showModal(*m_list);
    m_list.reset();
}

void frmPartSearch::updateButtons() {
    btnPtPrice->setEnabled(!foundPartNo().isEmpty());
}

// ---- the bag and the price ----

bool frmPartSearch::AddPartToBag(const BagEntry& entry) {
    const shopping::AddOutcome outcome = shopping::AddPartToShopList(
        m_s, {entry.partNo, entry.catalogNo, entry.carName, entry.pnc, entry.partName, 1}, this);
    // Any other outcome counts as no change, and btnAddShop_Click then skips its confirmation.
    return outcome == shopping::AddOutcome::Added || outcome == shopping::AddOutcome::Raised;
}

void frmPartSearch::OpenPriceEditor(const QString& partNo) {
    // The callback holds a guarded pointer instead of this, so a price stored after the search
    // window is gone is simply not shown.
    QPointer<frmPartSearch> self(this);
    shopping::EditPartPrice(m_s, m_host.frameWindow(), partNo, [self](const shopping::PriceTexts& texts) {
        if (self) self->txtPinfo[kBoxPrice]->setCaption(shopping::OrderPriceText(self->m_s, texts));
    });
}

void frmPartSearch::btnAddShop_Click() {
    BagEntry entry;
    entry.partNo = cboPtNo->currentText().trimmed();
    // Two conditions come before adding: a found part, and at least one where-used row to supply
    // the catalogue and car name. Each has its own message.
    if (foundPartNo().isEmpty()) {
        Dialogs::message(this, GetLabel(m_s, "MSG", 8), QString(), MsgIcon::Information);
        return;
    }
    if (sprPCParts->maxRows() < 1) {
        Dialogs::message(this, GetLabel(m_s, "MSG", 5), QString(), MsgIcon::Information);
        return;
    }
    // the first where-used row, whichever row is selected
    entry.catalogNo = sprPCParts->cellText(kColCatalog, 1);
    entry.carName = sprPCParts->cellText(kColCarName, 1);
    entry.pnc = txtPinfo[kBoxPnc]->Caption();
    entry.partName = txtPinfo[kBoxName]->Caption();
    if (!AddPartToBag(entry)) return;
    core::ShowStatusLabel(m_s, "FORM", 5);
    Dialogs::message(this, GetLabel(m_s, "FORM", 5), QStringLiteral(" "), MsgIcon::None);
}

void frmPartSearch::btnPtPrice_Click() {
    if (foundPartNo().isEmpty()) return;
    OpenPriceEditor(foundPartNo());
}

void frmPartSearch::txtPinfo_DblClick(int index) {
    if (index != kBoxPrice || foundPartNo().isEmpty()) return;
    OpenPriceEditor(foundPartNo());
}

// ---- the jump to a catalogue ----

void frmPartSearch::sprPCParts_DblClick(int, int row) {
    // Rows count from 1, so this drops double-clicks on the header or outside the filled rows.
    if (row < 1 || row > sprPCParts->maxRows()) return;
    const QString catalogNo = sprPCParts->cellText(kColCatalog, row);
    const QString groupNo = sprPCParts->cellText(kColGroup, row);
    // the vehicle changes only once the catalogue's detail database is open
    if (!SelectCatalogue(m_s, catalogNo)) {
        Dialogs::message(this, GetLabel(m_s, "MSG", 7), QString(), MsgIcon::Information);
        return;
    }
    const QString groupName = GetGroupName(m_s, groupNo);
    m_host.CloseVehicleWindows();
    // Both hooks may be unset, and calling an empty std::function throws, so each is tested. By
    // now the catalogue is selected and the former vehicle's windows have been told to close.
    if (openCataloguePage) openCataloguePage({groupNo, groupName, cboPtNo->currentText()});
    if (showVehicle) showVehicle();
}

// ---- help ----

void frmPartSearch::btnPtSearchHelp_Click() {
    core_windows::frmHelp::Open(m_s, this, QStringLiteral("vhelp04.htm"));
}

// ---- window events ----

void frmPartSearch::Form_Activate() {
    // Reached from the activation callback and from showEvent, so the frame can be told of the
    // same tab twice in a row.
    m_host.G_LeftTab_Click(kTab);
}

void frmPartSearch::Form_Resize() {
    // A minimised frame gives no useful size; the layout is kept for when it comes back.
    if (QWidget* frame = m_host.frameWindow(); frame && frame->isMinimized()) return;
    const int w = pixelsToTwips(width()), h = pixelsToTwips(height());
    // The 1005 is the top of 795 plus a margin of 210 below: a height of 9000 gives 7995, ending
    // at 8790. The grid's 7470 is its left edge of 7260 plus the same margin. The lower bound of
    // 300 keeps sizes positive in a very small window.
    ui::PlaceTwips(panPtSearch, 150, 795, 6975, std::max(300, h - 1005));
    ui::PlaceTwips(sprPCParts, 7260, 795, std::max(300, w - 7470), std::max(300, h - 1005));
    ui::MoveTwips(btnPtSearchHelp, std::max(0, w - 645), 240);
    update();
}

void frmPartSearch::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmPartSearch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmPartSearch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int w = pixelsToTwips(width()), h = pixelsToTwips(height());
    ui::DrawRoundBox(p, true, true, true, true, 150, 150, w - 360, 525, 75, kBandColor, kBandColor);
    const QColor bar = platform::colorFromBgr(kBarColor);
    // 60 twips are 4 pixels at 96 dpi. The bars are placed in pixels from the right and bottom
    // edges, so they follow the window size.
    const int thick = platform::twipsToPixels(60);
    p.fillRect(QRect(width() - thick, 0, thick, height()), bar);
    p.fillRect(QRect(0, height() - thick, width(), thick), bar);
    Q_UNUSED(h);
}

bool frmPartSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgNowPart && event->type() == QEvent::MouseButtonRelease) {
        imgNowPart_Click();
        return true;
    }
    if (watched == cboPtNo->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main key as Return and the one on the number pad as Enter. Returning true
        // keeps the key from the line edit, so the combo box does not handle it as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cboPtNo_Enter();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace part_search
