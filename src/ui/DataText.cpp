#include "ui/DataText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui {

namespace {

// The room a label gives its text: its contents less the margin and indent.
int labelRoom(const QLabel* l) {
    int room = l->contentsRect().width() - 2 * l->margin();
    if (l->indent() > 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight))) room -= l->indent();
    return room;
}

// The room a check box, option button or push button gives its text (beside its indicator and
// icon).
int buttonRoom(const QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
        contents = QStyle::SE_RadioButtonContents;
    int room = b->style()->subElementRect(contents, &opt, b).width();
    if (!opt.icon.isNull()) room -= opt.iconSize.width() + 4;
    return room;
}

// Keeps the whole text of its control and fits it again when the control's room or font changes.
class DataTextFitter : public QObject {
public:
    explicit DataTextFitter(QWidget* control) : QObject(control), m_control(control) {
        control->installEventFilter(this);
    }

    static DataTextFitter* of(const QWidget* control) {
        return control ? control->findChild<DataTextFitter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }
    static DataTextFitter* attach(QWidget* control) {
        DataTextFitter* f = of(control);
        return f ? f : new DataTextFitter(control);
    }

    void set(const QString& text) {
        m_text = text;
        m_control->setToolTip(text);
        fit();
    }
    const QString& text() const { return m_text; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_control) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::StyleChange:
            case QEvent::Polish:
                fit();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fit() {
        if (!m_control || m_fitting) return;
        m_fitting = true;
        if (auto* l = qobject_cast<QLabel*>(m_control.data())) {
            const QString shown = ElidedText(m_text, l->font(), labelRoom(l));
            if (l->text() != shown) l->setText(shown);
        } else if (auto* b = qobject_cast<QAbstractButton*>(m_control.data())) {
            const QString shown = ElidedText(m_text, b->font(), buttonRoom(b));
            if (b->text() != shown) b->setText(shown);
        }
        m_fitting = false;
    }

    QPointer<QWidget> m_control;
    QString m_text;
    bool m_fitting = false;
};

} // namespace

QString ElidedText(const QString& text, const QFont& font, int width) {
    const QFontMetricsF fm(font);
    if (fm.horizontalAdvance(text) <= width) return text;
    // the shortened text is shaped anew (the ellipsis beside other glyphs), so it is measured
    // again until it fits
    for (int room = width; room > 0; --room) {
        const QString shown = fm.elidedText(text, Qt::ElideRight, room);
        if (fm.horizontalAdvance(shown) <= width) return shown;
    }
    return QString();
}

void SetDataText(QLabel* label, const QString& text) {
    if (!label) return;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    DataTextFitter::attach(label)->set(text);
}

void SetDataText(QAbstractButton* button, const QString& text) {
    if (!button) return;
    DataTextFitter::attach(button)->set(text);
}

QString DataText(const QWidget* control) {
    if (const DataTextFitter* f = DataTextFitter::of(control)) return f->text();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    return {};
}

} // namespace ui
