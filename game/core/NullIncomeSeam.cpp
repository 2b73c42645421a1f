/*
 * Supplies the income seam's fallback, which logs the call and reports zero income.
 */
#include "core/NullIncomeSeam.h"

std::unique_ptr<IIncomeSeam> IIncomeSeam::MakeNull() {
    return std::make_unique<NullIncomeSeam>();
}

double NullIncomeSeam::IncomePerSecond() {
    m_log.Skipped("IncomePerSecond");
    return 0.0;
}
