/*
 * Keeps the whole price file in memory, answers price queries from it and writes a changed price
 * to disk and memory alike. After the head and the tax table come records of five bytes, a retail
 * price and a tax index, placed by truck-stop id.
 */
#include "cartavel/mapdata/stations/price_file.h"

#include "cartavel/mapdata/codec/bytes.h"
#include "cartavel/mapdata/codec/data_file.h"

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

constexpr int version = 1;
constexpr int layout = 10;
constexpr int taxesOffset = 8;
constexpr int taxCount = 64;
constexpr int taxBytes = 4;
constexpr int recordBytes = 5;

// Truck stop 1 lies at 8 + 64 * 4 = 264 and truck stop 3 at 274.
qint64 offsetOf(int tsid) {
    return taxesOffset + taxCount * taxBytes + (qint64(tsid) - 1) * recordBytes;
}

} // namespace

bool PriceFile::Open(const QString& folder) {
    const QByteArray file = readDataFile(folder, fileName).value_or(QByteArray());
    ByteReader in(file);
    damaged_ = false;
    if (in.i32() != version || in.i32() != layout)
        return false;
    // Every record is written whole.
    in.skip(taxCount * taxBytes);
    damaged_ = !in.ok() || in.remaining() % recordBytes != 0;
    if (damaged_)
        return false;
    // Path and bytes are replaced only here, so a refused file leaves an earlier one in use.
    path_ = dataFilePath(folder, fileName);
    file_ = file;
    return true;
}

float PriceFile::price(int tsid, bool exTax) const {
    ByteReader in(file_, offsetOf(tsid));
    const float retail = in.f32();
    const int taxIndex = in.u8();
    // Id 0 would point into the tax table, where the read succeeds, so the id needs its own test.
    if (tsid < 1 || !in.ok() || retail == 0 || (exTax && taxIndex >= taxCount))
        return 0;
    const float price = exTax ? retail - ByteReader(file_, taxesOffset + taxIndex * taxBytes).f32() : retail;
    return std::isfinite(price) ? price : 0;
}

bool PriceFile::setPrice(int tsid, float retail) {
    if (!IsOpen() || tsid < 1)
        return false;
    const qint64 offset = offsetOf(tsid);
    const QByteArray record = ByteWriter().f32(retail).u8(ByteReader(file_, offset + sizeof retail).u8()).data();
    if (!writeInPlace(path_, offset, record))
        return false;
    // Memory changes only after the disk write succeeded. An id past the end first stretches file_
    // with zeros, which read as no price.
    file_ = file_.leftJustified(offset + recordBytes, '\0');
    file_.replace(offset, recordBytes, record);
    return true;
}

QByteArray encodePriceFile(const std::map<int, FuelPrice>& prices) {
    // Entry 0 is no tax: a truck stop that gets its first price later has that one.
    std::vector<float> taxes{0};
    ByteWriter records;
    for (const auto& [tsid, price] : prices) {
        const auto taxIndex = std::ranges::find(taxes, price.tax) - taxes.begin();
        if (taxIndex == taxCount)
            throw std::out_of_range("the price file has room for 63 different taxes");
        if (taxIndex == std::ssize(taxes))
            taxes.push_back(price.tax);
        // Skipped ids become zeros: after id 1, id 4 needs 15 - 5 = 10 of them. This relies on the
        // map's ascending order and on ids from 1.
        records.zeros(offsetOf(tsid) - offsetOf(1) - records.size()).f32(price.retail).u8(taxIndex);
    }
    taxes.resize(taxCount);

    ByteWriter out;
    out.i32(version).i32(layout);
    for (const float tax : taxes)
        out.f32(tax);
    return out.bytes(records.data()).data();
}

} // namespace cartavel
