#include "TextFit.h"

#include "platform/widgets/Grid.h"
#include "platform/widgets/PaintedTexts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

constexpr QChar kEllipsis(0x2026);
// Rounding of glyph edges: a part of a pixel past the box is not a cut.
constexpr double kTolerance = 0.5;

QString pathOf(const QWidget* w, const QWidget* window) {
    QStringList parts;
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
    return parts.join(u'/');
}

// The part of a widget that the window shows, in the window's coordinates: the widget's rectangle
// cut by every parent's up to the window.
QRect shownRect(const QWidget* w, const QWidget* window) {
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= QRect(p == window ? QPoint(0, 0) : p->mapTo(window, QPoint(0, 0)), p->size());
        if (p == window) break;
    }
    return r;
}

// The tooltip that shows over a widget: its own, else the nearest of its parents' inside the window.
QString tipOver(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (!p->toolTip().isEmpty()) return p->toolTip();
        if (p == window) break;
    }
    return {};
}

// The text a button shows: "&&" is an ampersand, another "&" marks the mnemonic and is not drawn.
QString withoutMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size()) ++i;
        out += text.at(i);
    }
    return out;
}

// The rows of ink that a text drawn into box (as the control's painter draws it: same font,
// alignment and box) puts above or below the rows of shown, counted in pixels. Faint edge pixels
// of the glyphs' smoothing are not ink.
int inkOutside(const QString& text, const QFont& font, const QRect& box, Qt::Alignment align,
               const QRect& shown) {
    constexpr int kPad = 16;
    constexpr int kInk = 96; // of 255
    QImage img(std::max(1, box.width()) + 2 * kPad, box.height() + 2 * kPad,
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        // unclipped: what the control would draw, the part outside its box included
        p.drawText(QRect(kPad, kPad, box.width(), box.height()), int(align) | Qt::TextDontClip, text);
    }
    const int firstShown = kPad + (shown.top() - box.top());
    const int lastShown = kPad + (shown.bottom() - box.top());
    int above = 0, below = 0;
    for (int y = 0; y < img.height(); ++y) {
        if (y >= firstShown && y <= lastShown) continue;
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        bool ink = false;
        for (int x = 0; x < img.width() && !ink; ++x)
            ink = qAlpha(line[x]) >= kInk;
        if (!ink) continue;
        if (y < firstShown)
            above = std::max(above, firstShown - y);
        else
            below = std::max(below, y - lastShown);
    }
    return above + below;
}

// What a control is to the texts beside it: a control that shows text or takes input ends the room
// beside a text, a picture takes its own width of that room, and a panel that only holds other
// controls takes none.
enum class Beside { Panel, Picture, Text };

Beside besideKind(const QWidget* w) {
    if (qobject_cast<const platform::Grid*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
        qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMdiSubWindow*>(w))
        return Beside::Text;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->pixmap().isNull() ? Beside::Picture : l->text().isEmpty() ? Beside::Panel : Beside::Text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text().isEmpty() ? Beside::Picture : Beside::Text;
    for (const QObject* child : w->children())
        if (auto* c = qobject_cast<const QWidget*>(child); c && !c->isWindow() && !c->isHidden())
            return Beside::Panel;
    return w->autoFillBackground() && !qobject_cast<const QFrame*>(w) ? Beside::Panel : Beside::Picture;
}

bool isAncestorOf(const QWidget* ancestor, const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p == ancestor) return true;
    return false;
}

// Whether widget a is painted over b (both inside the window, neither inside the other).
bool paintedOver(const QWidget* a, const QWidget* b) {
    // the two children of their nearest common parent that hold them: the later one is on top
    for (const QWidget* pa = a; pa; pa = pa->parentWidget())
        for (const QWidget* pb = b; pb; pb = pb->parentWidget())
            if (pa->parentWidget() && pa->parentWidget() == pb->parentWidget() && pa != pb) {
                const QObjectList& order = pa->parentWidget()->children();
                return order.indexOf(const_cast<QWidget*>(pa)) > order.indexOf(const_cast<QWidget*>(pb));
            }
    return false;
}

struct Checker {
    QWidget* window;
    QList<CutCaption> cuts;
    QList<QWidget*> shown; // every control shown in the window, child windows' insides left out

    void collect(QWidget* parent) {
        for (QObject* child : parent->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow() || !w->isVisibleTo(window)) continue;
            shown << w;
            if (!qobject_cast<QMdiSubWindow*>(w) && !qobject_cast<platform::Grid*>(w) &&
                !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractScrollArea*>(w))
                collect(w);
        }
    }

    // The room free beside a text whose box is `box` (window coordinates) on the side(s) it runs
    // out of: up to the nearest control with text (or the edge of the panel that holds it), less
    // the pictures on the way.
    double freeBeside(const QWidget* w, const QRect& box, Qt::Alignment h) {
        // the room of the panel that holds the text: its parent's part of the window
        const QRect area =
            w->parentWidget() && w != window ? shownRect(w->parentWidget(), window) : window->rect();
        auto side = [&](bool right) {
            const int from = right ? box.right() + 1 : box.left();
            int end = right ? area.right() + 1 : area.left();
            QList<std::pair<int, int>> pictures;
            for (const QWidget* o : shown) {
                if (o == w || isAncestorOf(o, w) || isAncestorOf(w, o)) continue;
                const QRect r = shownRect(o, window);
                if (r.isEmpty() || r.bottom() < box.top() || r.top() > box.bottom()) continue;
                const Beside kind = besideKind(o);
                if (kind == Beside::Panel) continue;
                if (right ? r.right() < from : r.left() >= from) continue;
                if (kind == Beside::Text) {
                    end = right ? std::min(end, std::max(from, r.left()))
                                : std::max(end, std::min(from, r.right() + 1));
                } else {
                    pictures << std::pair{std::max(r.left(), right ? from : area.left()),
                                          std::min(r.right() + 1, right ? area.right() + 1 : from)};
                }
            }
            // the pictures' widths between the text and what ends its room, each pixel once
            std::sort(pictures.begin(), pictures.end());
            int covered = 0, reach = right ? from : end;
            const int lo = right ? from : end, hi = right ? end : from;
            for (auto [a, b] : pictures) {
                a = std::max({a, lo, reach});
                b = std::min(b, hi);
                if (b > a) covered += b - a;
                reach = std::max(reach, b);
            }
            return double(std::max(0, (right ? end - from : from - end) - covered));
        };
        if (h & Qt::AlignRight) return side(false);
        if (h & Qt::AlignHCenter) return std::min(side(false), side(true)) * 2;
        return side(true);
    }

    // A control painted over the part of w where its text is drawn (rect in w's coordinates).
    void coveredBy(const QWidget* w, const QString& what, const QString& text, const QRectF& ink) {
        const QRect drawn = ink.toAlignedRect().translated(w->mapTo(window, QPoint(0, 0)));
        for (const QWidget* o : shown) {
            if (o == w || isAncestorOf(o, w) || isAncestorOf(w, o) || besideKind(o) == Beside::Panel)
                continue;
            const QRect r = shownRect(o, window) & drawn;
            if (r.width() > 1 && r.height() > 1 && paintedOver(o, w))
                report(w, what, text,
                       QStringLiteral("%1 px of it under %2").arg(r.width()).arg(pathOf(o, window)));
        }
    }

    void report(const QWidget* w, const QString& what, const QString& text, const QString& how) {
        cuts << CutCaption{pathOf(w, window), what, text, how};
    }

    // A single-line text drawn into box (in w's coordinates) with the alignment: its width and
    // ink within the part of the box the window shows.
    void measureLine(const QWidget* w, const QString& what, const QString& text, const QFont& font,
                     const QRect& box, Qt::Alignment align, const QString& tooltip) {
        if (text.trimmed().isEmpty()) return;
        const QFontMetricsF fm(font);
        if (text.endsWith(kEllipsis)) {
            const QString kept = text.chopped(1);
            if (!(tooltip.size() > kept.size() && tooltip.startsWith(kept))) {
                report(w, what, text, QStringLiteral("cut short without the whole text in its tooltip"));
            } else {
                const QRect inWindow = box.translated(w->mapTo(window, QPoint(0, 0)));
                const Qt::Alignment h =
                    QStyle::visualAlignment(w->layoutDirection(), align) & Qt::AlignHorizontal_Mask;
                cutBeside(w, what, tooltip, fm.horizontalAdvance(tooltip) - box.width(),
                          freeBeside(w, inWindow, h), fm);
            }
        }
        const QStringList lines = text.split(u'\n');
        double width = 0;
        for (const QString& line : lines)
            width = std::max(width, fm.horizontalAdvance(line));

        const QRect shown = shownRect(w, window).translated(-w->mapTo(window, QPoint(0, 0)));
        const QRectF room = QRectF(box) & QRectF(shown);
        if (room.isEmpty()) return;

        double left = box.left();
        const Qt::Alignment h =
            QStyle::visualAlignment(w->layoutDirection(), align) & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignRight)
            left = box.left() + box.width() - width;
        else if (h & Qt::AlignHCenter)
            left = box.left() + (box.width() - width) / 2;
        const double right = left + width;
        if (left < room.left() - kTolerance || right > room.right() + kTolerance)
            report(w, what, text,
                   QStringLiteral("needs %1 px, has %2").arg(std::ceil(width)).arg(std::floor(room.width())));

        const QRect inkRoom = room.toAlignedRect() & box;
        const int outside = inkOutside(text, font, box, align, inkRoom);
        if (outside > 0)
            report(w, what, text, QStringLiteral("ink %1 px above or below its box").arg(outside));
        const double top = box.top() + (box.height() - fm.height()) / 2;
        coveredBy(w, what, text,
                  QRectF(std::max(left, double(box.left())), std::max(top, double(box.top())),
                         std::min(width, double(box.width())), std::min(fm.height(), double(box.height()))));
    }

    // A text cut short by `missing` pixels may be cut only where the room beside it would not show
    // it whole nor three more of its characters.
    void cutBeside(const QWidget* w, const QString& what, const QString& whole, double missing, double free,
                   const QFontMetricsF& fm) {
        if (missing <= 0) return;
        if (free >= std::min(missing, 3 * fm.averageCharWidth()))
            report(w, what, whole,
                   QStringLiteral("cut short by %1 px with %2 px free beside it")
                       .arg(std::ceil(missing))
                       .arg(std::floor(free)));
    }

    void label(QLabel* l) {
        if (!l->pixmap().isNull() || l->text().isEmpty()) return;
        QString text = l->text();
        const bool rich =
            l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        QRect box = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->indent() > 0) {
            const Qt::Alignment a = l->alignment();
            if (a & Qt::AlignLeft) box.setLeft(box.left() + l->indent());
            if (a & Qt::AlignRight) box.setRight(box.right() - l->indent());
            if (a & Qt::AlignTop) box.setTop(box.top() + l->indent());
            if (a & Qt::AlignBottom) box.setBottom(box.bottom() - l->indent());
        }
        if (l->wordWrap()) {
            wrappedLines(l, QStringLiteral("label"), text, l->font(), box.width());
            const int needed = l->heightForWidth(l->width());
            if (needed > l->height())
                report(l, QStringLiteral("label"), text,
                       QStringLiteral("wrapped needs %1 px high, has %2").arg(needed).arg(l->height()));
            return;
        }
        measureLine(l, QStringLiteral("label"), text, l->font(), box, l->alignment(), tipOver(l, window));
    }

    // A word-wrapped text: a line that cannot break (a word longer than the box) runs past the box.
    void wrappedLines(const QWidget* w, const QString& what, const QString& text, const QFont& font,
                      int width) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (line.naturalTextWidth() > width + kTolerance)
                report(w, what, text,
                       QStringLiteral("the line \"%1\" needs %2 px, has %3")
                           .arg(text.mid(line.textStart(), line.textLength()).trimmed())
                           .arg(std::ceil(line.naturalTextWidth()))
                           .arg(width));
        }
        layout.endLayout();
    }

    // The texts a control paints itself, each measured in its box like a label's.
    void painted(QWidget* w, const platform::PaintedTexts& texts) {
        const QFontMetrics fm(w->font());
        for (const platform::PaintedTexts::Text& t : texts.paintedTexts()) {
            if (t.text.trimmed().isEmpty()) continue;
            const QString what = QStringLiteral("painted text");
            if (t.flags & Qt::TextWordWrap) {
                wrappedLines(w, what, t.text, w->font(), t.box.width());
                const int needed =
                    fm.boundingRect(QRect(0, 0, t.box.width(), 2000), t.flags, t.text).height();
                if (needed > t.box.height())
                    report(
                        w, what, t.text,
                        QStringLiteral("wrapped needs %1 px high, has %2").arg(needed).arg(t.box.height()));
                continue;
            }
            measureLine(w, what, t.text, w->font(), t.box,
                        Qt::Alignment(t.flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)),
                        tipOver(w, window));
        }
    }

    void button(QAbstractButton* b) {
        if (b->text().isEmpty()) return;
        const QString text = withoutMnemonic(b->text());
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        QString what = QStringLiteral("button");
        Qt::Alignment align = Qt::AlignCenter;
        if (qobject_cast<QCheckBox*>(b)) {
            contents = QStyle::SE_CheckBoxContents;
            what = QStringLiteral("check box");
            align = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<QRadioButton*>(b)) {
            contents = QStyle::SE_RadioButtonContents;
            what = QStringLiteral("option");
            align = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (!qobject_cast<QPushButton*>(b)) {
            return;
        }
        QRect box = b->style()->subElementRect(contents, &opt, b);
        if (!opt.icon.isNull()) box.setLeft(box.left() + opt.iconSize.width() + 4);
        measureLine(b, what, text, b->font(), box, align, tipOver(b, window));
    }

    void combo(QComboBox* c) {
        if (c->isEditable()) return; // what is typed is the user's
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = false;
        opt.frame = c->hasFrame();
        opt.subControls = QStyle::SC_All;
        const QRect field = c->style()
                                ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
                                .adjusted(1, 0, -1, 0);
        for (int i = 0; i < c->count(); ++i)
            measureLine(c, QStringLiteral("item %1").arg(i), c->itemText(i), c->font(), field,
                        Qt::AlignLeft | Qt::AlignVCenter, c->itemData(i, Qt::ToolTipRole).toString());
    }

    void grid(platform::Grid* g) {
        if (!g->colHeadersShow()) return;
        for (int k = 0; k < g->colHeaderRows(); ++k) {
            const int row = platform::Grid::SpreadHeader + k;
            for (int c = 1; c <= g->maxCols(); ++c) {
                if (g->colHidden(c)) continue;
                const QString text = g->cellText(c, row);
                if (text.trimmed().isEmpty()) continue;
                const QRect room = g->cellTextRect(c, row);
                if (room.isEmpty()) continue;
                // the whole heading row counts, also where the grid is scrolled sideways
                const QFontMetricsF fm(g->cellFont(c, row));
                const QString line = QString(text).replace(u'\n', u' ');
                const double width = fm.horizontalAdvance(line);
                const QString what = QStringLiteral("heading %1 of column %2").arg(k).arg(c);
                if (width > room.width() + kTolerance)
                    report(g, what, text,
                           QStringLiteral("needs %1 px, has %2").arg(std::ceil(width)).arg(room.width()));
                const int outside = inkOutside(line, g->cellFont(c, row), room, Qt::AlignCenter, room);
                if (outside > 0)
                    report(g, what, text, QStringLiteral("ink %1 px above or below its cell").arg(outside));
            }
        }
    }

    // The data cells: a text cut short in its cell is a fault while the grid leaves room free
    // beside its columns, or while the last column is wider than its own width and texts need.
    void gridCells(platform::Grid* g) {
        int last = 0;
        for (int c = 1; c <= g->maxCols(); ++c)
            if (!g->colHidden(c)) last = c;
        if (!last || g->maxRows() == 0) return;
        const QRect lastCell = g->cellRect(last, 1);
        int viewRight = lastCell.right() + 1;
        if (auto* area = g->findChild<QAbstractScrollArea*>())
            viewRight = area->viewport()->mapTo(g, QPoint(area->viewport()->width(), 0)).x();
        const double gap = std::max(0, viewRight - (lastCell.right() + 1));
        double lastNeeds = g->colWidth(last) * QFontMetricsF(g->font()).horizontalAdvance(u'0');
        for (int row = 1; row <= g->maxRows(); ++row)
            lastNeeds = std::max(
                lastNeeds, QFontMetricsF(g->cellFont(last, row)).horizontalAdvance(g->cellText(last, row)) +
                               lastCell.width() - g->cellTextRect(last, row).width());
        const double slack = std::max(0.0, lastCell.width() - lastNeeds);
        for (int row = 1; row <= g->maxRows(); ++row)
            for (int c = 1; c <= g->maxCols(); ++c) {
                if (g->colHidden(c) || !g->cellTextElided(c, row)) continue;
                const QFontMetricsF fm(g->cellFont(c, row));
                const double missing =
                    fm.horizontalAdvance(g->cellText(c, row)) - g->cellTextRect(c, row).width();
                cutBeside(g, QStringLiteral("cell %1 of row %2").arg(c).arg(row), g->cellText(c, row),
                          missing, c == last ? gap : gap + slack, fm);
            }
    }

    void walk(QWidget* parent) {
        for (QObject* child : parent->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow() || qobject_cast<QMdiSubWindow*>(w) || !w->isVisibleTo(window)) continue;
            w->ensurePolished();
            if (auto* g = qobject_cast<platform::Grid*>(w)) {
                grid(g);
                gridCells(g);
                continue;
            }
            if (auto* c = qobject_cast<QComboBox*>(w)) {
                combo(c);
                continue;
            }
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QMenuBar*>(w) ||
                qobject_cast<QAbstractScrollArea*>(w))
                continue;
            if (auto* texts = dynamic_cast<const platform::PaintedTexts*>(w)) painted(w, *texts);
            if (auto* l = qobject_cast<QLabel*>(w))
                label(l);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                button(b);
            walk(w);
        }
    }
};

} // namespace

QList<CutCaption> CutCaptions(QWidget* window) {
    Checker checker{window, {}, {}};
    if (!window) return {};
    window->ensurePolished();
    checker.collect(window);
    checker.walk(window);
    return checker.cuts;
}

::testing::AssertionResult CaptionsFit(QWidget* window, const QString& tag) {
    SaveShot(window, window->objectName() + QStringLiteral("_") + tag);
    const QList<CutCaption> cuts = CutCaptions(window);
    if (cuts.isEmpty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    const QString name = window->objectName();
    for (const CutCaption& c : cuts)
        failure << qPrintable(
            QStringLiteral("[%1 %2] %3 (%4) \"%5\": %6\n").arg(name, tag, c.control, c.what, c.text, c.how));
    return failure;
}

void SaveShot(QWidget* window, const QString& name) {
    if (!window || !qEnvironmentVariableIsSet("TAV_SCREENSHOT_DIR")) return;
    const QDir folder(qEnvironmentVariable("TAV_SCREENSHOT_DIR"));
    QDir().mkpath(folder.path());
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    window->grab().save(folder.filePath(file + QStringLiteral(".png")));
}

QList<QString> AllLanguages() {
    return {QStringLiteral("KR"), QStringLiteral("EG"), QStringLiteral("GE"), QStringLiteral("FR"),
            QStringLiteral("SP"), QStringLiteral("JP"), QStringLiteral("CH"), QStringLiteral("RU")};
}

} // namespace testsupport
