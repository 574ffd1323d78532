#include "ui/CaptionlessDialog.h"

#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/widgets/GridColor.h"

#include <QPalette>

namespace ui {

CaptionlessDialog::CaptionlessDialog(core::AppState& s, const DialogLook& look, QWidget* parent)
    : QDialog(parent), m_state(s) {
    setObjectName(QString::fromLatin1(look.name));
    setWindowFlags(look.flags);
    if (look.modal) setModal(true);
    WindowRegistry::Register(this);
    if (!look.size.isEmpty()) setFixedSize(look.size);
    if (look.backColor >= 0) FillBackground(this, look.backColor);
    if (look.movable) m_mover = DialogMover::install(this);
}

void CaptionlessDialog::finishSetup() {
    SetFormFont(m_state, this, QStringLiteral("GulimChe"));
    SetLang();
}

} // namespace ui
