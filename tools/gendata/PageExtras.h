#pragma once

// The page cases the catalogue page is tried on in the demo data: in the first catalogue whose keys
// are numbers, its first group has three pages, the second of them listed without an image in the
// pack, and its second group has no pages at all. The large size has none of them.

#include "Content.h"

namespace gendata {

// The number of illustration pages of a group (the planned number unless the group is one of the
// cases above).
int pageCountOf(const Plan& plan, const CataloguePlan& c, const Layout& layout, const UnitGroupUse& use,
                int index, int planned);
// False for the page whose row names an image that the pack does not hold.
bool pageImageStored(const Plan& plan, const CataloguePlan& c, const Group& g, const Page& page);

} // namespace gendata
