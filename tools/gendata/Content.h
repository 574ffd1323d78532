#pragma once

// The content of one catalogue: its unit groups and groups, and for each group its conditions,
// detail lines, illustration pages and callouts. A group is made from a random stream of its own
// (seed, catalogue, group number), so groups can be made one at a time and in any order.

#include "Plan.h"
#include "Vocabulary.h"

#include <QRect>
#include <QSize>

#include <array>
#include <vector>

namespace gendata {

struct Line {
    QString group, key1, key2, key3, part, pnc, from, to, driveType, weight;
    std::array<QString, 10> uc;
    QString colours;        // CDKYCL
    int optionCount = 0;    // CDOPCT
    QStringList conditions; // CDOP01..
    QString mark, remark, quantity;
};

struct GroupCondition {
    QString driveType;
    std::array<QString, 10> uc;
    int optionCount = 0;
    QStringList conditions; // GDOP01..GDOP05
};

struct Page {
    int number = 1;
    int imageCode = 0; // GIIMGB
    QSize size;
    QString imageName(const QString& group) const {
        return group + QString::number(number) + QString::number(imageCode) + QStringLiteral(".tif");
    }
};

struct Callout {
    QString key;
    int page = 1;
    QRect rect;
    QString partName; // English, for the drawing
};

struct UnitGroupUse {
    int unit = 0; // index into unitGroups()
    QString number;
    QString thumbPage; // UILRPG
    int groupCount = 0;
    int extra = -1; // one of the special unit groups of GroupExtras (-1: the catalogue's own)
};

struct Group {
    QString number;
    const UnitGroupUse* use = nullptr;
    int index = 0; // within the unit group
    std::vector<GroupCondition> conditions;
    std::vector<Line> lines;
    std::vector<Page> pages;
    std::vector<Callout> callouts;
    QString name(int language) const;
};

struct Layout {
    std::vector<UnitGroupUse> units;
    int keysLow = 6, keysHigh = 16; // keys per group
};

Layout layoutFor(const Plan& plan, const CataloguePlan& c);
Group makeGroup(const Plan& plan, const CataloguePlan& c, const Layout& layout, const UnitGroupUse& use,
                int index);

// The thumbnail page of a unit group: the same in every catalogue ("" for some).
QString thumbPageOf(const QString& unitGroup);
// The name of a part-name code, the same in every catalogue.
const Text& pncText(const QString& pnc);
// Label size of a callout at page scale 1.
QSize calloutLabelSize(const CataloguePlan& c);

} // namespace gendata
