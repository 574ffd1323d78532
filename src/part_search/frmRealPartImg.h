#pragma once

#include "ui/CaptionlessDialog.h"

#include <QPixmap>

class QLabel;

namespace part_search {

// A part photo at its own size in a window of its own, centred on the screen; a click on the
// photo or Esc closes it. It lives on its own, apart from the part search.
class frmRealPartImg : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    frmRealPartImg(core::AppState& s, const QPixmap& photo, QWidget* parent = nullptr);
    void SetLang() override {}

    void imgReal_Click();

    QLabel* imgReal = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace part_search
