/*
 * Checks how a CSV file of stations becomes truck stop records and prices. Each text goes through
 * a temporary file into readStationList; a well formed one is compared field by field, and a
 * faulty one must throw a CompileError whose text names the fault, with its line where there is
 * one.
 */
#include "cartavel/mapc/input/station_list.h"
#include "cartavel/mapc/map_content.h"

#include <QTemporaryFile>

namespace cartavel::mapc {
namespace {

StationList listOf(const QByteArray& text) {
    QTemporaryFile file;
    file.open();
    file.write(text);
    // Closing flushes the text to disk before the reader opens the file by name. The file lasts
    // until the object goes out of scope, after the list is read.
    file.close();
    return readStationList(file.fileName());
}

TEST(StationList, ReadsColumnsByName) {
    const StationList list =
        listOf("# A comment\r\nName,id,latitude,longitude,price,chain,facilities,fuel_cards,closed\r\n"
               "\"Al's \"\"Big\"\", East\",7,39,-96,3.5,Tomahawk,ATM; fedex,EFS,1\r\n");
    const TruckStopRecord& stop = list.truckStops.at(0);
    EXPECT_EQ(stop.Name, "Al's \"Big\", East");
    // The two facilities set bits 7 and 59, so their mask needs 64 bits.
    EXPECT_EQ(std::tuple(stop.TSID, stop.Chain, stop.Facilities, stop.FuelCards, stop.isClosed()),
              std::tuple(7, 56, 1ULL << 7 | 1ULL << 59, 1U << 5, true));
    EXPECT_EQ(list.prices.at(7).retail, 3.5);
}

TEST(StationList, NamesTheLineOfAFault) {
    const QByteArray header = "id,name,latitude,longitude,price\n";
    const std::pair<QByteArray, const char*> cases[] = {
        {"id,name,latitude\n", "line 1: the column \"longitude\" is missing"},
        {header + "40000,A,39,-96,3\n", "line 2: id must be a number from 1 to 32767"},
        {header + "1,A,39,-96,cheap\n", "line 2: price must be"},
        {header + "1,A,39,-96\n", "line 2: there are 4 fields"},
        {header + "1,\"A,39,-96,3\n", "line 2: a quote is misplaced"},
        {header + "1,A,39,-96,3\n1,B,40,-96,\n", "line 3: the id 1 is used twice"},
        {header, "lists no stations"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            listOf(text);
            ADD_FAILURE() << reason;
        } catch (const CompileError& error) {
            EXPECT_TRUE(QString(error.what()).contains(reason)) << error.what();
        }
    }
}

} // namespace
} // namespace cartavel::mapc
