/*
 * Finds the links that cross borders. LoadBorderTable gets its rows from the folder's file or from
 * builtInRows, then holds each row against the graph's link lists. A row names its links by
 * position, so one that does not fit the graph is dropped without an error, and the result may be
 * empty. A file too short for its own count makes the whole load fail.
 */
#include "cartavel/routing/graph/border_table.h"

#include "cartavel/mapdata/codec/bytes.h"
#include "cartavel/mapdata/codec/data_file.h"

#include <algorithm>
#include <array>

namespace cartavel {
namespace {

/// A node at a crossing, and where its first three links lead; 0 or less for a link that stays open.
struct BorderRow {
    int borderNode = 0;
    std::array<int, 3> borderNeighbours{};
};

/// The crossings of the one data release that came without a border file.
constexpr BorderRow builtInRows[] = {
    {81947, {82150, 90544}},    {77555, {77554, 91999}},
    {77553, {77552, 92008}},    {13572, {541, 95317}},
    {77558, {77559, 92134}},    {77561, {77560, 92135}},
    {77562, {77564, 92132}},    {77568, {77569, 91723}},
    {77574, {77575, 91738}},    {77585, {77584, 91388}},
    {82065, {82066, 91059}},    {82069, {82068, 91050}},
    {82088, {82093, 90838}},    {82174, {82099, 90840}},
    {82176, {82175, 90836}},    {82152, {82151, 90546}},
    {81789, {81788, 90704}},    {344, {235, 98305}},
    {4329, {4328, 101896}},     {3354, {3355, 97428}},
    {3303, {3304, 95406}},      {3266, {3265, 95639}},
    {81383, {81384, 91063}},    {81392, {82068, 91051}},
    {224, {2425, 2428, 98165}}, {227, {226, 98117}},
    {2435, {2434, 98075}},      {2437, {2436, 98075}},
    {306, {229, 230, 98287}},   {337, {232, 97967}},
    {2500, {523, 97928}},       {2495, {234, 97887}},
    {2499, {2498, 98291}},      {203, {265, 97305}},
    {194, {1404, 97299}},       {4331, {64, 101281}},
    {81965, {81964, 90841}},    {328, {3267, 95424}},
    {3271, {3276, 95636}},      {3273, {3297, 95637}},
    {3341, {3342, 95406}},      {3329, {3331, 97439}},
    {3360, {3359, 95388}},      {284, {3325, 95421}},
    {277, {252, 95420}},        {3546, {251, 95702}},
    {3556, {3561, 95417}},      {3558, {3557, 95416}},
    {3470, {3472, 95733}},      {4334, {3578, 95628}},
    {13659, {13656, 102961}},   {4333, {4332, 101255}},
    {6121, {6136, 101894}},     {4330, {10, 101895}},
    {60901, {60899, 100414}},   {60903, {59654, 100484}},
    {60555, {60556, 92909}},    {52748, {52753, 92593, 92592}},
    {56894, {51829, 92418}},    {56893, {52842, 92390}},
    {52832, {51749, 91998}},    {52834, {52833, 92005}},
    {52831, {52916, 91995}},    {52250, {52894, 92012}},
    {51738, {51740, 92011}},    {77028, {77027, 92010}},
    {77551, {77011, 92140}},    {77009, {77204, 92125}},
    {77070, {77563, 91683}},    {77008, {77571, 91732}},
    {77006, {77005, 91735}},    {76999, {76998, 91749}},
    {77001, {77000, 91745}},    {77194, {77193, 91740}},
    {77546, {77545, 91747}},    {76909, {77186, 91748}},
    {76908, {76907, 91733}},    {77183, {77182, 91407}},
    {76900, {77583, 91408}},    {76898, {76899, 91392}},
    {76897, {77063, 91413}},    {76896, {77584, 91056}},
    {81962, {82087, 90818}},    {81959, {82097, 90834}},
    {81957, {82173, 90839}},    {81379, {81377, 90837}},
    {81954, {82104, 90832}},    {81938, {81939, 90545}},
    {81937, {82151, 90674}},    {81378, {81377, 90819}},
    {81402, {81403, 90822}},    {3298, {3302, 95638}},
    {77582, {77581, 91405}},    {82536, {82535, 95390}},
    {13658, {13657, 102961}},   {81936, {81935, 90710}},
};

std::optional<std::vector<BorderRow>> readRows(const QString& folder, int dataType) {
    const auto file = readFileOfType(folder, "dataw14", dataType);
    if (!file)
        return std::vector(std::begin(builtInRows), std::end(builtInRows));
    ByteReader in(*file, dataType == legacyDataType ? 0 : sizeof(int32_t));
    const int count = in.i16();
    // The count comes from the file, so the remaining length is tested before memory is set aside
    // for the rows. A row takes 16 bytes, so 3 rows need 48.
    if (!in.expectRest(count, sizeof(int32_t[4])))
        return std::nullopt;
    std::vector<BorderRow> rows(count);
    // Reads within braces run from left to right, so the node comes first and its three neighbours
    // after it; arguments in ordinary parentheses would carry no such promise.
    for (BorderRow& row : rows)
        row = {in.i32(), {in.i32(), in.i32(), in.i32()}};
    return rows;
}

/// None unless all of them match the graph.
std::vector<int32_t> linksOfRow(const RoadGraph& graph, const BorderRow& row) {
    if (!graph.hasNode(row.borderNode))
        return {};
    std::vector<int32_t> links;
    // A node's links lie side by side, from firstLink[n] up to but not including firstLink[n + 1].
    // If firstLink[2500] were 700, the row {2500, {523, 97928}} would need link 700 to lead to 523
    // and link 701 to 97928, and would then yield both.
    int link = graph.firstLink[row.borderNode];
    for (const int neighbour : row.borderNeighbours) {
        if (neighbour > 0) {
            // The range is tested before the target is read, so a node with too few links rejects
            // the row instead of being compared with the next node's links. Links already
            // collected are given up too.
            if (link >= graph.firstLink[row.borderNode + 1] || graph.linkTarget[link] != neighbour)
                return {};
            links.push_back(link);
        }
        // An open entry still uses up its place, or the entries after it would be compared with
        // the wrong links.
        ++link;
    }
    return links;
}

} // namespace

std::optional<std::vector<int32_t>> LoadBorderTable(const RoadGraph& graph, const QString& folder, int dataType) {
    const auto rows = readRows(folder, dataType);
    if (!rows)
        return std::nullopt;
    std::vector<int32_t> links;
    // Links come out in row order, and a repeated row repeats its links.
    for (const BorderRow& row : *rows)
        std::ranges::copy(linksOfRow(graph, row), std::back_inserter(links));
    return links;
}

} // namespace cartavel
