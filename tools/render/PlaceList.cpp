/*
 * Prints the catalogue as rows in index order, joining each place with its category through
 * categoryOf.
 */
#include "tools/render/PlaceList.h"

#include "catalogue/PlaceGroupings.h"
#include "catalogue/PlaceTable.h"

#include <iomanip>

void printPlaceList(std::ostream& out)
{
    const auto& table = placeTable();
    for (int index = 0; index < kNumPlaces; ++index)
    {
        const auto& entry = table[static_cast<std::size_t>(index)];
        const auto& category = placeCategories[static_cast<std::size_t>(categoryOf(index))];
        // The width applies to the index alone, so 7 prints as 07.
        out << std::setw(2) << std::setfill('0') << index << '\t' << category.nameEn << '\t'
            << entry.nameEs << '\t' << entry.nameEn << '\n';
    }
}
