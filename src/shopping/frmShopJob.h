#pragma once

#include "shopping/JobTab.h"
#include "shopping/ShopOutputs.h"
#include "shopping/ShopTab.h"
#include "ui/CaptionlessDialog.h"

#include <QString>

#include <vector>

class QLabel;

namespace core {
struct AppState;
}

namespace shopping {

// The shopping and job window: a modal window with two tabs on one strip, the bag tab (ShopTab,
// `panShop`) and the job tab (JobTab, `panJob`), of which one is shown. The window holds the tab
// strip, the buttons' states of both tabs, the language texts, and what both tabs use: the
// failure message, the place of their dialogs and the file outputs' dialogs. Esc and the close
// buttons close the window.
class frmShopJob : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 11520;
    static constexpr int kHeightTwips = 8100;

    explicit frmShopJob(core::AppState& s, QWidget* owner = nullptr);
    ~frmShopJob() override;

    // Shows the bag tab for 0 and the job tab for 1, as a click on that tab; other values change
    // nothing.
    void SelectJobShop(int aGubun);
    // The tab shown: 0 bag, 1 jobs.
    int shownTab() const { return m_tab; }
    // Reloads the bag (the bag's dialogs call it after every change).
    void reViewShop() { LoadShopList(); }
    // Fills the bag grid, the item count and the total, the buttons and the main window's bag
    // picture.
    void LoadShopList();
    // The buttons of both tabs by the grids' row counts.
    void SetShopJobButtons();
    void SetLang() override;

    // A mouse button released on the tab strip at a horizontal position in twips.
    void picTab_MouseUp(int xTwips);

    // The job tab, made when it is first needed: showing the bag needs none of it.
    JobTab* jobTab();

    // ---- controls ----
    QWidget* picTab = nullptr;
    QLabel* lblShopCaption = nullptr;
    QLabel* lblJobCaption = nullptr;
    ShopTab* panShop = nullptr;
    JobTab* panJob = nullptr; // none until the job tab is first shown (or asked for by jobTab)

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // what the two tabs share
    friend class ShopTab;
    friend class JobTab;
    void showBagTab();
    void showJobTab();
    // A dialog of this window placed at an offset in twips from the window's top-left corner.
    void placeDialog(QWidget* dialog, int leftTwips, int topTwips) const;
    // A failed read or write of the bag or the jobs, told with its reason.
    void tellFailure(const QString& reason);
    // The save dialog of an output, with the folder of the last file chosen (the setting `dirKey`
    // of [TKDIR], written back once a file is chosen); empty when cancelled.
    QString chooseOutputFile(const char* dirKey, const QString& filter);
    // The question before an existing file is replaced: true to go on.
    bool mayReplace(const QString& path);
    void tellWriteFailure(const QString& reason);
    void writeDealerFile(const std::vector<OutputRow>& rows);

    core::AppState& m_s;
    int m_tab = -1;
};

// Opens the shopping and job window modally on the tab (0 bag, 1 jobs) with `owner` (the main
// window) as its owner.
void OpenShopJob(core::AppState& s, QWidget* owner, int tab);

} // namespace shopping
