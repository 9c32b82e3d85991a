#pragma once

#include "cartavel/mapdata/map_data_set.h"

#include <QTemporaryDir>

namespace cartavel {

inline constexpr int alabama = 3;
inline constexpr int oklahoma = 44;
inline constexpr int ontario = 45;
inline constexpr int texas = 55;

/// A temporary data folder.
class ScratchFolder {
public:
    QString path() const { return folder_.path(); }
    QString path(const QString& name) const { return folder_.filePath(name); }
    QByteArray read(const QString& name) const { return readDataFile(path(), name).value(); }
    void write(const QString& name, const QByteArray& content) const;

private:
    QTemporaryDir folder_;
};

/// The same small map in any data type, laid out field by field without the library's encoders.
///
/// Places: 1 ABBEVILLE AL 36310; 2 to 4 DALLAS TX with several zips, 75201 and 75202; 5 FORT WORTH 76102;
/// 6 GARLAND 75203; 7 HILLSBORO 76645. Place k lies in county 1, k km east of node 1 and 1,609 m north of road 1, the
/// I-80 from node 1 to node 2. Canada: 1 OTTAWA K1A, 2 OTTAWA K1A 0B1, 3 TORONTO M5V; postal codes 1 to 3 of
/// K1A 0A1, 0B1 and 0Z9, and 4 M5V 3L9. Junction 0 is that of I-80 and TX-6, junction 1 the crossing into Oklahoma.
class HandWrittenFolder : public ScratchFolder {
public:
    static constexpr MapPoint node1{5000, 1'145'000};
    static constexpr MapPoint node2{21'080, 1'145'000};

    explicit HandWrittenFolder(int dataType);
};

} // namespace cartavel
