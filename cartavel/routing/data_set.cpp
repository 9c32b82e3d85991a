/*
 * Holds the process's data set in a function-local static pointer, which resetShared points at a
 * fresh set.
 */
#include "cartavel/routing/data_set.h"

namespace cartavel {
namespace {

std::shared_ptr<DataSet>& processDataSet() {
    static auto data = std::make_shared<DataSet>();
    return data;
}

} // namespace

std::shared_ptr<DataSet> DataSet::shared() {
    return processDataSet();
}

void DataSet::resetShared() {
    processDataSet() = std::make_shared<DataSet>();
}

} // namespace cartavel
