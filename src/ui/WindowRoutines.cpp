/*
 * Gathers the helpers that windows share, for fonts, painting, grids, combo boxes, screen size,
 * pictures and caption-less dialogs. A font request goes through FormFace() and InstalledFace() to
 * one family, which applyFormFont() sets on the controls that forEachControl() finds. The picture
 * calls first point Pictures at the folder of the state and then ask it. DrawRoundBox() turns
 * twips into pixels at the start and paints with whole-pixel boxes and smoothed circles.
 * DialogMover filters events and keeps the drag state from a press to its release.
 */
#include "ui/WindowRoutines.h"

#include "core/AppState.h"
#include "ui/WindowRegistry.h"

#include "platform/SafePath.h"
#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace ui {

using namespace core;

// ---- fonts ----

QString FormFace(const QString& lang, const QString& designFace) {
    if (lang == QLatin1String("CH")) return QStringLiteral("SimSun");
    if (lang == QLatin1String("RU")) return QStringLiteral("Arial");
    return designFace;
}

namespace {

QStringList languageFamilies(const QString& lang) {
    if (lang == QLatin1String("KR"))
        return {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Noto Sans KR")};
    if (lang == QLatin1String("JP"))
        return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP")};
    if (lang == QLatin1String("CH"))
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC")};
    // Latin and Cyrillic: Arial's metrics, which the windows' sizes were made for
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
}

// Asking the font database costs a font-configuration look-up each time; the fonts installed do
// not change while the program runs, so each family is asked once.
bool installed(const QString& family) {
    static QHash<QString, bool> known;
    const auto it = known.constFind(family);
    if (it != known.constEnd()) return it.value();
    const bool found = QFontDatabase::hasFamily(family);
    known.insert(family, found);
    return found;
}

} // namespace

QString InstalledFace(const QString& face, const QString& lang) {
    // Case and spaces do not matter: "Gulim Che" and "GulimChe" give the same key. In "JP" that
    // key starts with "gulim", so the Japanese families are tried in order and the first installed
    // one wins.
    const QString key = face.toLower().remove(u' ');
    QStringList candidates;
    if (key == QLatin1String("simsun") || key == QLatin1String("nsimsun")) {
        // SimSun takes the Chinese families whatever the language passed in.
        candidates = languageFamilies(QStringLiteral("CH"));
    } else if (key == QLatin1String("arial")) {
        // "EG" has no branch of its own in languageFamilies() and so selects the Latin and
        // Cyrillic list.
        candidates = languageFamilies(QStringLiteral("EG"));
    } else if (key.startsWith(QLatin1String("gulim")) || key.startsWith(QLatin1String("dotum")) ||
               key.startsWith(QLatin1String("batang"))) {
        candidates = languageFamilies(lang);
    } else {
        if (!face.isEmpty() && installed(face)) return face;
        candidates = languageFamilies(lang);
    }
    for (const QString& family : candidates) {
        if (installed(family)) return family;
    }
    return face;
}

namespace {

void applyControlFont(QWidget* control, const QString& face) {
    QFont f = control->font();
    // Replaces the whole family list, so no family of an earlier language stays as a fallback.
    // Bold and italic are left as the control had them.
    f.setFamilies({face});
    f.setPointSize(9);
    control->setFont(f);
}

bool isGridName(const QString& name) {
    return name.left(3).toLower() == QLatin1String("spr");
}

// The controls of a window: its named child widgets, depth first in child order. Qt's own inner
// widgets ("qt_..."), the inside of a grid and child windows are not controls of this window.
void forEachControl(QWidget* parent, const std::function<void(QWidget*)>& visit) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Dialogs parented to the window and registered child windows are skipped with all they
        // contain.
        if (!w || w->isWindow() || WindowRegistry::isRegisteredWindow(w)) continue;
        const QString name = w->objectName();
        const bool control = !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
        if (control) visit(w);
        // A grid is visited itself, but its inner widgets are not.
        if (control && isGridName(name)) continue;
        // The walk goes on below unnamed widgets: a plain container without a name is not visited,
        // yet the named controls inside it are.
        forEachControl(w, visit);
    }
}

} // namespace

namespace {

// The font of one control in the face of its window: 9 points, and for a grid its tips too.
void applyFormFont(QWidget* control, const QString& face) {
    if (isGridName(control->objectName())) {
        // The name alone does not make a grid: a "spr" control of another type gets only the
        // control font.
        if (auto* grid = qobject_cast<platform::Grid*>(control)) {
            QFont tip(face);
            tip.setPointSize(9);
            tip.setBold(false);
            tip.setItalic(false);
            grid->setTipAppearance(tip, 0xFFFFFF, 0x000000);
        }
    }
    applyControlFont(control, face);
}

} // namespace

void SetFormFont(AppState& s, QWidget* window, const QString& designFace) {
    if (!window) return;
    // With g_Lang "RU" the design face "GulimChe" becomes Arial and then Liberation Sans, if that
    // is installed.
    const QString face = InstalledFace(FormFace(s.g_Lang, designFace), s.g_Lang);
    // The window comes before its controls because Qt hands a parent's font down to children that
    // have not set their own. Only the family changes here.
    QFont own = window->font();
    own.setFamilies({face});
    window->setFont(own);
    forEachControl(window, [&](QWidget* control) { applyFormFont(control, face); });
}

void SetControlFonts(AppState& s, QWidget* control, const QString& designFace) {
    if (!control) return;
    const QString face = InstalledFace(FormFace(s.g_Lang, designFace), s.g_Lang);
    applyFormFont(control, face);
    // As in forEachControl(), the inside of a grid is left alone.
    if (!isGridName(control->objectName()))
        forEachControl(control, [&](QWidget* inner) { applyFormFont(inner, face); });
}

// ---- painting ----

namespace {

int px(double twips) {
    // Rounds to the nearest pixel: at 15 twips to the pixel, 100 twips give 7 and 110 also give 7.
    return int(std::lround(twips / platform::kTwipsPerPixel));
}

// A box from (x1, y1) to (x2, y2), both corners included, in pixels.
void fillBox(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c) {
    // The corners may come in either order. QRect built from two points includes both, so 2 to 5
    // fills four pixels and equal values fill one.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), c);
}

void outlinedBox(QPainter& p, int x1, int y1, int x2, int y2, const QColor& fill, const QColor& border) {
    // The fill goes first because the four border lines lie on its outermost pixels.
    fillBox(p, x1, y1, x2, y2, fill);
    fillBox(p, x1, y1, x2, y1, border);
    fillBox(p, x1, y2, x2, y2, border);
    fillBox(p, x1, y1, x1, y2, border);
    fillBox(p, x2, y1, x2, y2, border);
}

void circle(QPainter& p, int cx, int cy, int r, const QColor& fill, const QColor& border) {
    // A radius of 7 twips or less rounds to 0 pixels; the corner is then a single border pixel.
    if (r <= 0) {
        fillBox(p, cx, cy, cx, cy, border);
        return;
    }
    // The smoothing, pen and brush set here must not reach the box fills that follow, so the
    // painter's state is put back.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    // Pixel centres lie at +0.5: the circle passes through the centres of cx - r and cx + r.
    p.drawEllipse(QPointF(cx + 0.5, cy + 0.5), r, r);
    p.restore();
}

} // namespace

void StyleBandCaption(QLabel* caption) {
    caption->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
}

void DrawRoundBox(QPainter& p, bool roundTopLeft, bool roundTopRight, bool roundBottomLeft,
                  bool roundBottomRight, int left, int top, int width, int height, int radius, int fillColor,
                  int borderColor) {
    // The coordinates with a width are summed as double, so a large left plus width does not
    // overflow int. For left 0, width 3000 and radius 150 the four are 0, 10, 190 and 200, and the
    // box covers 201 pixel columns.
    const int x0 = px(left), x1 = px(left + radius), x2 = px(double(left) + width - radius),
              x3 = px(double(left) + width);
    const int y0 = px(top), y1 = px(top + radius), y2 = px(double(top) + height - radius),
              y3 = px(double(top) + height);
    const int r = px(radius);
    const QColor fill = platform::colorFromBgr(fillColor);
    const QColor border = platform::colorFromBgr(borderColor);

    p.save();
    // Only the circles are smoothed; circle() switches that on for itself. Each corner is drawn
    // whole here, and the bands leave just its outer quarter showing.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Corners: top-left, top-right, bottom-left, bottom-right.
    if (roundTopLeft)
        circle(p, x1, y1, r, fill, border);
    else
        outlinedBox(p, x0, y0, x1, y1, fill, border);
    if (roundTopRight)
        circle(p, x2, y1, r, fill, border);
    else
        outlinedBox(p, x2, y0, x3, y1, fill, border);
    if (roundBottomLeft)
        circle(p, x1, y2, r, fill, border);
    else
        outlinedBox(p, x0, y2, x1, y3, fill, border);
    if (roundBottomRight)
        circle(p, x2, y2, r, fill, border);
    else
        outlinedBox(p, x2, y2, x3, y3, fill, border);
    // The two bands cover the inner parts of the corners.
    fillBox(p, x1, y0, x2, y3, fill);
    // The bands reach the outermost rows and columns of the box, so the edges have to be painted
    // after them.
    fillBox(p, x0, y1, x3, y2, fill);
    // The straight edges.
    fillBox(p, x1, y0, x2, y0, border);
    fillBox(p, x0, y1, x0, y2, border);
    fillBox(p, x3, y1, x3, y2, border);
    fillBox(p, x1, y3, x2, y3, border);
    p.restore();
}

// ---- grids and combo boxes ----

void ApplyPriceColumns(const AppState& s, platform::Grid& grid) {
    // An empty switch or a lower-case "y" hides its column.
    grid.setColHidden(9, s.g_VPrice != QLatin1String("Y"));
    grid.setColHidden(10, s.g_VDc != QLatin1String("Y"));
    grid.setColHidden(11, s.g_VDcPrice != QLatin1String("Y"));
}

void SetComboDropHeight(QComboBox* combo) {
    if (!combo) return;
    QAbstractItemView* view = combo->view();
    int row = combo->count() > 0 ? view->sizeHintForRow(0) : 0;
    // An empty list, or a view that gives no row height, is measured by the text height plus 4
    // pixels; this also keeps the division below from meeting zero.
    if (row <= 0) row = combo->fontMetrics().height() + 4;
    // With rows of 18 pixels, 400 / 18 gives 22 rows. A row taller than 400 pixels would give 0,
    // hence the lower limit of 1.
    combo->setMaxVisibleItems(std::max(1, kComboDropHeight / row));
    // The list's frame may add a few pixels; the popup itself never grows past the limit.
    if (QWidget* popup = view->window(); popup && popup != combo->window())
        popup->setMaximumHeight(kComboDropHeight);
}

// ---- screen ----

void MeasureScreen(core::AppState& s) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize px = screen->size();
    // A screen that reports no density counts as 96 dots per inch, which avoids dividing by zero.
    const double dpiX = screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
    // An inch is 1440 twips: 1920 pixels at 96 dots per inch are 28800 twips, and at 120 they are
    // 23040. The fraction is cut off.
    s.g_ScreenWidth = int(px.width() * (1440.0 / dpiX));
    s.g_ScreenHeight = int(px.height() * (1440.0 / dpiY));
}

// ---- pictures ----

void UsePictureFolder(const AppState& s) {
    const QString folder = s.appFolder.isEmpty() ? QString() : s.appFolder + QStringLiteral("/pictures");
    // An empty application folder leaves the loader's current folder as it is.
    if (folder != ui::Pictures::folder() && !folder.isEmpty()) ui::Pictures::setFolder(folder);
}

QPixmap Picture(const AppState& s, const QString& name, QSize placeholderSize) {
    UsePictureFolder(s);
    return ui::Pictures::load(name, placeholderSize);
}

ui::ButtonPictures LoadButtonPictures(const AppState& s, const QString& base) {
    // The folder is set before the look-up because Pictures::button() reads from it and makes it
    // part of the key it keeps the looks under.
    UsePictureFolder(s);
    return ui::Pictures::button(base);
}

// ---- panels ----

bool OnBareBackground(const QWidget* panel, const QMouseEvent* event) {
    // childAt() wants panel coordinates. Qt maps the position to the parent when a child passes a
    // mouse event up, so this holds for such events too. A null panel or event gives false.
    return panel && event && panel->childAt(event->position().toPoint()) == nullptr;
}

// ---- caption-less dialogs ----

DialogMover* DialogMover::install(QWidget* window) {
    if (!window) return nullptr;
    // A second call returns the mover already there, so its settings are kept and no further
    // filter is added.
    if (auto* existing = window->findChild<DialogMover*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new DialogMover(window);
}

DialogMover::DialogMover(QWidget* window) : QObject(window), m_window(window) {
    // With the filter on the application as well, the window's own mouse events pass through
    // eventFilter() twice. The drag bears this because each move is worked out from the fixed grab
    // point, so repeating it gives the same position.
    window->installEventFilter(this);
    // Key preview: the keys of every control of the window pass here first.
    qApp->installEventFilter(this);
}

bool DialogMover::eventFilter(QObject* watched, QEvent* event) {
    // The pointer turns null when the window is destroyed; events that still arrive are let
    // through.
    if (!m_window) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only a bare Esc counts: with Shift or Ctrl held, or with Esc switched off, the key goes
        // on to its control.
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || !m_escapeEnabled)
            return false;
        auto* target = qobject_cast<QWidget*>(watched);
        // The application filter sees the keys of the whole program, so those for other top-level
        // windows, and for objects that are not widgets, are passed on.
        if (!target || target->window() != m_window->window()) return false;
        if (m_escape)
            m_escape();
        else
            m_window->close();
        // Stops the key here, so that the control or a dialog's own Esc handling does not act on
        // it as well.
        return true;
    }
    case QEvent::MouseButtonPress:
        // Presses on a child arrive here as the window's only when that child ignored them, so
        // buttons and edit fields do not start a drag.
        if (watched != m_window || !m_dragEnabled) return false;
        m_dragging = true;
        // Global positions are used because local ones shift along with the window while it moves.
        m_grabGlobal = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        m_grabPos = m_window->pos();
        return false;
    case QEvent::MouseMove:
        if (watched != m_window || !m_dragging) return false;
        // Grabbed at (500, 300) with the window at (400, 200), a mouse now at (510, 305) puts the
        // window at (410, 205).
        m_window->move(m_grabPos +
                       (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_grabGlobal));
        return false;
    case QEvent::MouseButtonRelease:
        if (watched == m_window) m_dragging = false;
        // The mouse cases return false, so the window still gets these events for its own
        // handlers.
        return false;
    default:
        return false;
    }
}

} // namespace ui
