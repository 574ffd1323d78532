#pragma once

class QComboBox;

namespace core {
struct AppState;
}

namespace shopping {

// Fills the pair of car lists of an entry dialog: the car names in one, the catalogue numbers at
// the same places in the other (CatalogueCars); no car is chosen afterwards. Lists stay as they
// are when the master has no catalogue.
void FillCarCombos(core::AppState& s, QComboBox* carNames, QComboBox* catalogNos);

} // namespace shopping
