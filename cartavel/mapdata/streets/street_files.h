#pragma once

#include "cartavel/mapdata/codec/bytes.h"

#include <QString>

namespace cartavel {

/// The three generations of street folders.
enum StreetMode { legacyStreets, plainStreets, routableStreets };

/// What a street folder calls its files.
struct StreetFileNames {
    explicit StreetFileNames(StreetMode mode)
        : stem_(mode == routableStreets ? "datawt" : "dataws"), extension_(mode == legacyStreets ? "" : ".bin") {}

    QString tileIndex() const { return named("b"); }
    QString tileFile(int number) const { return named(QString::number(number)); }
    QString names() const { return named("r"); }
    /// These four are not of mode 0.
    QString zipIndex() const { return named("z"); }
    QString cityIndex() const { return named("c"); }
    QString citySearchIndex() const { return named("cs"); }
    QString cityNames() const { return named("cl"); }

    static constexpr auto nameAttributes = "datawsr.e";
    static constexpr auto featureIndex = "OffBH.bin";
    static constexpr auto featureBlocks = "OffDF.bin";

private:
    QString named(const QString& part) const { return stem_ + part + extension_; }

    QString stem_;
    QString extension_;
};

inline constexpr int streetNameBytes = 30;
inline constexpr int cityNameBytes = 30;
/// A stored street name that begins so stands for one that begins with the code of its link's jurisdiction.
inline constexpr auto jurisdictionPlaceholder = "XX";

/// Where a cell's block lies. Its sections are the shapes, the links, one that is not read, and the areas.
struct StreetTileIndexEntry {
    int cell = 0;
    int fileNumber = 0;
    /// One more than the block's position in the file.
    int blockOffset = 0;
    int linkBytes = 0;
    int shapeBytes = 0;
    int areaBytes = 0;
    int extraBytes = 0;

    static constexpr int bytesIn(StreetMode mode) { return mode == routableStreets ? 28 : 20; }

    static StreetTileIndexEntry read(ByteReader in, StreetMode mode) {
        const auto inMode2 = [&] { return mode == routableStreets ? in.i32() : 0; };
        return {in.i32(), in.i32(), in.i32(), in.i32(), in.i32(), inMode2(), inMode2()};
    }
    void write(ByteWriter& out, StreetMode mode) const {
        out.i32(cell).i32(fileNumber).i32(blockOffset).i32(linkBytes).i32(shapeBytes);
        if (mode == routableStreets)
            out.i32(areaBytes).i32(extraBytes);
    }
};

} // namespace cartavel
