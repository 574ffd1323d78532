#pragma once

#include "core/WebSession.h"
#include "ui/FrameHost.h"

#include <QWidget>

namespace testsupport {

// The frame as a window sees it, doing nothing: a plain frame window, an empty picture stock and
// a web session that is logged out. Tests and benchmarks derive from it and override only the
// calls they record or answer.
class QuietFrame : public ui::FrameHost {
public:
    QWidget* frameWindow() override { return &frame; }
    void ShowChild(ui::FrameChild& child) override { child.childWidget()->show(); }
    void G_LeftTab_Click(int) override {}
    void G_TopTab_Click(int) override {}
    int CurrentLargeGroup() const override { return 0; }
    void G_LGrClick() override {}
    QString FindText() const override { return {}; }
    int FindType() const override { return 0; }
    const ui::PictureStock& Pictures() const override { return pictures; }
    core::WebSession& Web() override { return web; }
    void ShowPartsPopup(const QString&, int, platform::Grid*, const QPoint&) override {}
    void RefreshActiveChild() override {}
    void ShowStartPicture() override {}
    void CloseVehicleWindows() override {}

    QWidget frame;
    ui::PictureStock pictures;
    core::WebSession web;
};

} // namespace testsupport
