/*
 * Joins the tables of all topics into one list, built when first asked for, and looks them up by
 * name through an index built the same way.
 */
#include "ordavo/store/schema.h"

#include "ordavo/store/schema/definitions.h"

#include <stdexcept>

namespace ordavo::schema {

const std::vector<StoredTable>& tables() {
    static const Tables all = [] {
        Tables list;
        for (const auto topic : {auditTables, iftaTables, irpTables, surveyTables, referenceTables, settingsTables,
                                 reportTables, downloadTables})
            std::ranges::move(topic(), std::back_inserter(list));
        return list;
    }();
    return all;
}

const StoredTable* find(std::string_view name) {
    // The index holds pointers into the list of tables(), which stays valid because that list is
    // never changed once built. If two tables had the same name, emplace would keep the first.
    static const auto byName = [] {
        std::unordered_map<std::string_view, const StoredTable*> index;
        for (const StoredTable& stored : tables())
            index.emplace(stored.table->name(), &stored);
        return index;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TablePtr& table(std::string_view name) {
    const StoredTable* stored = find(name);
    if (!stored)
        throw std::logic_error("There is no table " + std::string(name) + ".");
    return stored->table;
}

} // namespace ordavo::schema
