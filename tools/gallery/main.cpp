// gallery: the system's own controls and small windows as PNG files, and the picture stock.
//   gallery --out DIR [--app DIR] [--scale 2]
//                                   renders every control state and window into DIR (at 200%
//                                   with --scale 2)
//   gallery --pictures DIR          writes the picture stock (1x and 2x) into DIR

#include "PictureArt.h"
#include "core/TextRoutines.h"

#include "core/AppState.h"
#include "core_windows/frmAbout.h"
#include "core_windows/frmChkMem.h"
#include "core_windows/frmHelp.h"
#include "core_windows/frmWait.h"
#include "platform/Database.h"
#include "platform/widgets/MessageHook.h"
#include "ui/Label_VCenter.h"
#include "ui/WindowRoutines.h"
#include "ui/clsStandardScrollBar.h"
#include "ui/imgButton.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Set once in main, before the first sheet is drawn. save() resolves picture names against it, so
// nothing may be saved earlier.
QString g_out;
int g_written = 0;

// A file that cannot be written is reported on stderr and left out of g_written, and the run goes
// on with the next picture. The total printed at the end therefore counts successful writes.
void save(const QString& name, const QImage& image) {
    const QString file = QDir(g_out).filePath(name + QStringLiteral(".png"));
    if (image.save(file, "PNG")) {
        ++g_written;
    } else {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    }
}

// The widget has to be shown and the pending events handled before the grab, because layouts and
// first-show work are settled then. The widget stays the caller's.
void saveWidget(const QString& name, QWidget* w) {
    w->show();
    QCoreApplication::processEvents();
    save(name, w->grab().toImage());
}

// A control on a small grey board, so that its edges show.
void saveOnBoard(const QString& name, const std::function<void(QWidget*)>& fill, QSize size) {
    // The board lives on the stack and is the parent of what fill creates with it, so those
    // controls are deleted when this function returns.
    QWidget board;
    board.setAutoFillBackground(true);
    QPalette pal = board.palette();
    // The same grey that controlsSheet gives the buttons as their back colour, so that button and
    // board blend.
    pal.setColor(QPalette::Window, QColor(0xE5, 0xE5, 0xE5));
    board.setPalette(pal);
    board.resize(size);
    // Filling comes after the resize and before the show in saveWidget, so a layout installed by
    // fill is worked out for the final size.
    fill(&board);
    saveWidget(name, &board);
}

// Delivers the event straight to the widget, so the focused look needs no active window. sendEvent
// returns after the event is handled, which is why a local event object will do.
void sendFocusIn(QWidget* w) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
}

// Presses the left button at the centre and sends no release, so the control is still held down
// when its picture is taken.
void pressOn(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void controlsSheet(core::AppState& s) {
    using ui::imgButton;
    const char* buttons[] = {"btn_ok",      "btn_cancel",    "btn_close",  "btn_help",
                             "btn_go",      "btn_search",    "btn_reload", "btn_ucc",
                             "btn_addshop", "btn_vindetail", "btn_price"};
    for (const char* name : buttons) {
        const QString base = QString::fromLatin1(name);
        saveOnBoard(
            QStringLiteral("imgButton_%1").arg(base),
            [&](QWidget* board) {
                // A layout built with the board as its parent installs itself there. The buttons
                // stand left to right in the order of the add calls: normal, hover, pressed,
                // focused, disabled.
                auto* lay = new QHBoxLayout(board);
                // The state function runs last, on a button that already has its pictures, its
                // back colour and its place in the layout.
                auto add = [&](const std::function<void(imgButton*)>& state) {
                    auto* b = new imgButton(ui::LoadButtonPictures(s, base), board);
                    b->setBackColor(0xE5E5E5);
                    lay->addWidget(b);
                    state(b);
                };
                // Only the fourth shows the focus frame.
                add([](imgButton* b) { b->setFocusPolicy(Qt::NoFocus); });
                // Hover is shown without a mouse: the hover picture takes the place of the enabled
                // one.
                add([](imgButton* b) {
                    b->setFocusPolicy(Qt::NoFocus);
                    b->setEnablePicture(b->HoverPicture());
                });
                add([](imgButton* b) {
                    b->setFocusPolicy(Qt::NoFocus);
                    pressOn(b);
                });
                // Keeps its focus policy, unlike the three before it, and gets the focus event
                // directly.
                add([](imgButton* b) { sendFocusIn(b); });
                // Needs no focus policy of its own, since a disabled widget cannot take the focus.
                add([](imgButton* b) { b->setEnabled(false); });
            },
            QSize(5 * 62, 52));
    }

    saveOnBoard(
        QStringLiteral("Label_VCenter"),
        [&](QWidget* board) {
            auto* a = new ui::Label_VCenter(QStringLiteral("Label_VCenter, border colour set"), board);
            a->setGeometry(10, 10, 260, 30);
            a->setBorderColor(0x808080);
            auto* b = new ui::Label_VCenter(QStringLiteral("Centred in a taller box"), board);
            b->setGeometry(10, 50, 260, 50);
            b->setBackColor(0xF5EEE3);
            b->setForeColor(0x663D1F);
            b->setBorderColor(0xC5A86D);
            // The box is 9 pixels high on purpose, to show what the label does with text that does
            // not fit.
            auto* c = new ui::Label_VCenter(QStringLiteral("Taller than its box"), board);
            c->setGeometry(10, 110, 260, 9);
            c->setBorderColor(0x0000C0);
            ui::SetFormFont(s, board, QStringLiteral("GulimChe"));
            // Comes after SetFormFont, so that each label is handed its caption again once that
            // call has run.
            for (auto* l : {a, b, c})
                l->setCaption(l->Caption());
        },
        QSize(280, 130));

    saveOnBoard(
        QStringLiteral("clsStandardScrollBar"),
        [&](QWidget* board) {
            auto* area = new QAbstractScrollArea(board);
            area->setGeometry(10, 10, 200, 160);
            // The hook is attached to the scroll area before the bar is initialized with it.
            auto* hook = new platform::MessageHook(board);
            hook->Attach(area);
            auto* bar = new ui::clsStandardScrollBar(board);
            bar->Initialize(hook, ui::clsStandardScrollBar::Vertical, 0, 100, 5, 20, 10);
            bar->setValue(40);
            auto* label = new QLabel(area->viewport());
            // The text is read back from the bar instead of repeating the numbers passed in, so
            // the sheet shows what the control really holds.
            label->setText(QStringLiteral("Value %1 of %2\n(page %3)")
                               .arg(bar->Value())
                               .arg(bar->Max())
                               .arg(bar->LargeChange()));
            label->move(10, 10);
        },
        QSize(220, 180));
}

// Works in two passes per scale: the first places the pictures, because the sheet's height is
// known only after the last row; the second draws them. places[i] belongs to stock[i].
void stockSheet() {
    // Every picture of the stock, packed in rows: at 2x as drawn, and at 1x enlarged three times
    // without smoothing (to see the pixels). Odd rows lie on the strip's blue.
    const auto& stock = gallery::pictureStock();
    for (int scale : {2, 1}) {
        const int zoom = scale == 1 ? 3 : 1;
        const int width = 1400, gap = 14, caption = 16;
        QList<QRect> places;
        int x = gap, y = gap, rowHeight = 0;
        for (const auto& art : stock) {
            const QSize size = art.size * scale * zoom;
            // A slot is at least 90 wide to leave room for the caption. A 16 x 16 picture at scale
            // 2 is 32 wide but takes 90, and the next one starts at 14 + 90 + 14 = 118.
            const int w = std::max(size.width(), 90);
            // Starts a new row when the slot would run into the right margin at 1386. With slots
            // of 90, thirteen fit in a row: the last starts at 1262, and the next would end at
            // 1456.
            if (x + w > width - gap) {
                x = gap;
                y += rowHeight + caption + gap;
                rowHeight = 0;
            }
            places.append(QRect(x, y, w, size.height()));
            x += w + gap;
            rowHeight = std::max(rowHeight, size.height());
        }
        // The last row has not been added to y yet, so its height, caption and lower gap are added
        // here.
        QImage sheet(width, y + rowHeight + caption + gap, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(0xF4, 0xF4, 0xF4));
        QPainter p(&sheet);
        for (int i = 0; i < stock.size(); ++i) {
            const QImage img = gallery::render(stock[i], scale);
            const QRect r = places[i];
            // The test is on the picture's index, so neighbours alternate between the grey sheet
            // and a blue patch 3 pixels larger than the slot.
            if (i % 2) p.fillRect(r.adjusted(-3, -3, 3, 3), QColor(109, 142, 197));
            // The target takes its size from the image and not from the slot, so a narrow picture
            // is not stretched to 90. QPainter enlarges without smoothing unless a render hint
            // asks for it.
            p.drawImage(QRect(r.topLeft(), img.size() * zoom), img);
            p.setPen(Qt::black);
            p.drawText(QRect(r.x() - 6, r.bottom() + 2, r.width() + 12, caption), Qt::AlignCenter,
                       stock[i].name);
        }
        // Painting must be finished before the image is saved.
        p.end();
        save(QStringLiteral("stock_%1x").arg(scale), sheet);
    }
}

// The language is set in the shared state before each window is constructed from it, and a new
// window is built for each language.
void windows(core::AppState& s) {
    for (const char* lang : {"EG", "KR", "RU"}) {
        s.g_Lang = QString::fromLatin1(lang);
        core_windows::frmWait wait(s);
        // Calls the timer's handler eight times directly, which moves the window on without
        // waiting for real time.
        for (int i = 0; i < 8; ++i)
            wait.Timer1_Timer();
        saveWidget(QStringLiteral("frmWait_%1").arg(lang), &wait);
    }
    for (const char* lang : {"EG", "KR", "CH", "JP"}) {
        s.g_Lang = QString::fromLatin1(lang);
        core_windows::frmAbout about(s);
        saveWidget(QStringLiteral("frmAbout_%1").arg(lang), &about);
    }
    for (const char* lang : {"EG", "KR", "CH"}) {
        s.g_Lang = QString::fromLatin1(lang);
        for (const char* page : {"vhelp00.htm", "vhelp_login.htm"}) {
            core_windows::frmHelp help(s);
            help.Navigate(core::HelpPagePath(s, QString::fromLatin1(page)));
            // The part before the first dot names the file: vhelp00.htm in EG gives
            // frmHelp_EG_vhelp00.png.
            saveWidget(
                QStringLiteral("frmHelp_%1_%2").arg(lang, QString::fromLatin1(page).section(u'.', 0, 0)),
                &help);
        }
    }
    // The loops above leave the last language they used in the state, so it is set back to EG. The
    // sample car is filled in before the window is constructed.
    s.g_Lang = QStringLiteral("EG");
    s.car.i_BPCNo = QStringLiteral("A100");
    s.car.i_CarNm = QStringLiteral("Sample car");
    s.car.i_Reg1 = QStringLiteral("GEN");
    s.car.i_VinUCC[1] = QStringLiteral("D4");
    core_windows::frmChkMem chk(s);
    chk.Timer1_Timer();
    saveWidget(QStringLiteral("frmChkMem"), &chk);
}

} // namespace

// Exit codes: 0 when done, 1 when a folder, the pictures or the label database fail, 2 for wrong
// usage.
int main(int argc, char** argv) {
    QString out, pictures, app = QStringLiteral(TAV_STAGE_DIR);
    // Options are read in pairs. A last option without a value is ignored, and an unknown one is
    // skipped together with its value. QT_SCALE_FACTOR has to be set here because Qt reads it when
    // the QApplication is created.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0)
            out = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--pictures") == 0)
            pictures = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--app") == 0)
            app = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--scale") == 0)
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
    }
    if (out.isEmpty() && pictures.isEmpty()) {
        std::fprintf(stderr, "usage: gallery --out DIR [--app DIR] [--scale 2] | --pictures DIR\n");
        return 2;
    }
    // The offscreen platform needs no display. It is chosen just when the caller has not named
    // another, and must be set before the QApplication exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);

    // Writing the picture stock needs neither the program folder nor its database, so a run with
    // --pictures alone ends here.
    if (!pictures.isEmpty()) {
        const int n = gallery::writeStock(pictures);
        if (n < 0) {
            std::fprintf(stderr, "cannot write the pictures into %s\n", qPrintable(pictures));
            return 1;
        }
        std::printf("%d pictures written into %s\n", n, qPrintable(pictures));
        if (out.isEmpty()) return 0;
    }

    // Also succeeds when the folder is already there.
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out));
        return 1;
    }
    g_out = out;
    core::AppState s;
    s.appFolder = QDir(app).absolutePath();
    try {
        s.g_DbLabel = platform::Database::open(QDir(app).filePath(QStringLiteral("LABEL.mdb")), true);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot open the label database of %s: %s\n", qPrintable(app), e.what());
        return 1;
    }
    // Must come before controlsSheet, which loads the button pictures through the same state.
    ui::UsePictureFolder(s);
    controlsSheet(s);
    stockSheet();
    windows(s);
    // A run without failures writes 29: 11 button sheets, the label, the scroll bar, 2 stock
    // sheets and 14 windows.
    std::printf("%d PNG files written into %s\n", g_written, qPrintable(out));
    return 0;
}
