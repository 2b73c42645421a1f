/*
 * Supplies the fallback unit table, with a count of zero and empty text for each key.
 */
#include "core/NullUnitSeam.h"

std::unique_ptr<IUnitSeam> IUnitSeam::MakeNull() {
    return std::make_unique<NullUnitSeam>();
}

int NullUnitSeam::UnitCount() {
    m_log.Skipped("UnitCount");
    return 0;
}

std::string NullUnitSeam::UnitPart(int) {
    m_log.Skipped("UnitPart");
    return "";
}
