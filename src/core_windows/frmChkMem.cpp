#include "core_windows/frmChkMem.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/SafePath.h"
#include "platform/Twips.h"
#include "platform/widgets/Grid.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSaveFile>
#include <QTimer>

namespace core_windows {

using namespace core;
using namespace ui;

using platform::twipsToPixels;

frmChkMem::frmChkMem(AppState& s, QWidget* parent) : QDialog(parent), m_s(s) {
    setObjectName(QStringLiteral("frmChkMem"));
    WindowRegistry::Register(this);
    setWindowTitle(QStringLiteral("frmChkMem"));
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));

    sprMem = new platform::Grid(this);
    sprMem->setObjectName(QStringLiteral("sprMem"));
    sprMem->setGeometry(2, 2, twipsToPixels(3495), twipsToPixels(6825));
    sprMem->setMaxCols(2);
    sprMem->setMaxRows(int(fieldNames().size()));
    sprMem->setRowHeadersShow(false);
    sprMem->setColWidth(1, 12);
    sprMem->setColWidth(2, 17);
    sprMem->fitColumnsToTexts(); // the names and values take the room the grid leaves
    connect(sprMem, &platform::Grid::DblClick, this, [this](int, int) { Form_DblClick(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &frmChkMem::Timer1_Timer);
    Timer1->start();

    SetFormFont(s, this, QStringLiteral("GulimChe"));
    SetLang();
    // The first values show at once rather than a second later.
    Timer1_Timer();
}

const QStringList& frmChkMem::fieldNames() {
    static const QStringList names = [] {
        QStringList n{"i_BPCNo", "i_Host", "i_TPGB",  "i_GrTy",     "i_Reg1",     "i_CarNm",
                      "i_CarGB", "i_PKGb", "i_PncGB", "i_optCarGB", "i_SgmtDesc", "i_DT"};
        for (int i = 1; i <= 10; ++i)
            n << QStringLiteral("i_VinUCC(%1)").arg(i);
        return n;
    }();
    return names;
}

QStringList frmChkMem::fieldValues(const AppState& s) {
    const CurrentVehicle& c = s.car;
    QStringList v{c.i_BPCNo, c.i_Host, c.i_TPGB,  c.i_GrTy,     c.i_Reg1,     c.i_CarNm,
                  c.i_CarGB, c.i_PKGb, c.i_PncGB, c.i_optCarGB, c.i_SgmtDesc, c.i_DT};
    for (int i = 1; i <= 10; ++i)
        v << c.i_VinUCC[size_t(i)];
    return v;
}

void frmChkMem::SetLang() {
    // the headings of the two columns; the field names are the program's own and stay
    sprMem->setCellText(1, 0, GetLabel(m_s, "FRMCHKMEM", 1));
    sprMem->setCellText(2, 0, GetLabel(m_s, "FRMCHKMEM", 2));
}

void frmChkMem::Timer1_Timer() {
    const QStringList& names = fieldNames();
    const QStringList values = fieldValues(m_s);
    platform::ReDrawOff quiet(*sprMem);
    for (int i = 0; i < names.size(); ++i) {
        sprMem->setCellText(1, i + 1, names[i]);
        sprMem->setCellText(2, i + 1, values[i]);
    }
}

QString frmChkMem::Form_DblClick() {
    const QString path = platform::SafePath::child(m_s.appFolder, QString::fromLatin1(kKeysFile));
    if (path.isEmpty()) return QString();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return QString();
    const QStringList keys = m_s.partLineMap.keys();
    for (const QString& key : keys) {
        file.write(key.toUtf8());
        file.write("\n");
        QCoreApplication::processEvents();
    }
    return file.commit() ? path : QString();
}

void frmChkMem::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    Form_DblClick();
}

} // namespace core_windows
