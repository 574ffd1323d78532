#include "PageExtras.h"

namespace gendata {

namespace {

// The catalogue of the cases: the first one whose keys are numbers.
bool isCaseCatalogue(const Plan& plan, const CataloguePlan& c) {
    if (plan.settings.size != Size::Demo) return false;
    for (const CataloguePlan& other : plan.catalogues)
        if (other.keyKind != QLatin1String("P")) return other.number == c.number;
    return false;
}

// The group of the cases by its place: group `index` of the first unit group.
bool isCaseGroup(const Layout& layout, const UnitGroupUse& use, int index, int wanted) {
    return !layout.units.empty() && &use == &layout.units.front() && index == wanted;
}

} // namespace

int pageCountOf(const Plan& plan, const CataloguePlan& c, const Layout& layout, const UnitGroupUse& use,
                int index, int planned) {
    if (!isCaseCatalogue(plan, c)) return planned;
    if (isCaseGroup(layout, use, index, 0)) return 3;
    if (isCaseGroup(layout, use, index, 1)) return 0;
    return planned;
}

bool pageImageStored(const Plan& plan, const CataloguePlan& c, const Group& g, const Page& page) {
    return !(isCaseCatalogue(plan, c) && g.use && g.index == 0 && page.number == 2 && g.pages.size() == 3);
}

} // namespace gendata
