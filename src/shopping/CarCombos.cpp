/*
 * Fills two combo boxes in one loop over the catalogue's cars, so that the same row index stands
 * for the same car in both.
 */
#include "shopping/CarCombos.h"

#include "shopping/ShopList.h"

#include <QComboBox>

namespace shopping {

void FillCarCombos(core::AppState& s, QComboBox* carNames, QComboBox* catalogNos) {
    const std::vector<CatalogCar> cars = CatalogueCars(s);
    if (cars.empty()) return;
    carNames->clear();
    catalogNos->clear();
    for (const CatalogCar& car : cars) {
        carNames->addItem(car.carName);
        catalogNos->addItem(car.catalogNo);
    }
    carNames->setCurrentIndex(-1);
}

} // namespace shopping
