#pragma once

#include "ui/FormLayout.h"
#include "ui/Localized.h"

#include <QDialog>
#include <QSize>

namespace core {
struct AppState;
}

namespace ui {

class DialogMover;

// How a dialog of the program is set up.
struct DialogLook {
    const char* name;   // the window's name (its class name, e.g. "frmLogin")
    QSize size;         // fixed size in pixels; empty when the window sizes itself later
    int backColor = -1; // 24-bit blue-green-red background; -1 keeps the style's
    Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint;
    bool modal = false;  // modal even when shown with show()
    bool movable = true; // dragged by its background and closed with Esc (DialogMover)
};

// The base of the program's dialogs: a window without the system's caption, registered for the
// language switch, of fixed size, with its background colour, dragged by its background and
// closed with Esc. A window builds its controls in its constructor and then calls finishSetup().
class CaptionlessDialog : public QDialog, public Localized {
    Q_OBJECT
public:
    CaptionlessDialog(core::AppState& s, const DialogLook& look, QWidget* parent);

    // The window's drag-and-Esc handler (null when the look is not movable).
    DialogMover* mover() const { return m_mover; }

protected:
    // After the controls: the language fonts of the window and its texts (SetLang).
    void finishSetup();

private:
    core::AppState& m_state;
    DialogMover* m_mover = nullptr;
};

} // namespace ui
