#pragma once

#include "cartavel/mapdata/stations/truck_stop_record.h"

#include <optional>
#include <vector>

namespace cartavel {

class CStationLinkFile;

enum class TruckStopOrder { Jurisdiction = 1, Name, Chain, Location };

struct TruckStopDistance {
    int TSID = 0;
    int metres = 0;
};

/// The truck stops of `tsdat.bin` and their comments. It is optional: while it is closed every query finds nothing.
class CTruckStopDatabase {
public:
    static constexpr char fileName[] = "tsdat.bin";

    /// True at once when it is open already. A file that is damaged or cut short is refused whole.
    bool Open(const QString& folder);
    bool IsOpen() const { return !file_.isEmpty(); }
    /// The file was there but refused. When it is closed and not damaged, there is no file.
    bool IsDamaged() const { return damaged_; }
    int GetMaxTSID() const { return IsOpen() ? int(slotOf_.size()) - 1 : 0; }

    std::optional<TruckStopRecord> ReadTruckStop(int tsid) const;
    /// Null for an id without a record. Valid until the next save.
    const TruckStopHead* ReadTruckStopHead(int tsid) const;
    /// All ids. The order by location is from west to east.
    std::vector<int> GetOrder(TruckStopOrder order) const;
    /// Those nearer than the radius, from west to east.
    std::vector<TruckStopDistance> FindTruckStopsInRadius(MapPoint centre, double metres) const;

    /// Replaces the record of that id or adds it, and keeps its links to the roads in step. A new record that could not
    /// be linked stays, though the answer is false; after any other failure nothing has changed.
    bool SaveTruckStop(const TruckStopRecord& record, CStationLinkFile& links);

    /// Keeps 199 characters.
    bool SetComments(int tsid, const QString& text);
    QString GetComments(int tsid) const;

private:
    QByteArray plainRecord(int slot) const;
    bool write(qint64 offset, QByteArray plain, quint32 key);
    bool replace(const TruckStopRecord& record, CStationLinkFile& links);
    bool append(const TruckStopRecord& record);

    QString path_;
    QString commentsPath_;
    /// As it is on the disk.
    QByteArray file_;
    /// By slot.
    std::vector<TruckStopHead> heads_;
    /// By id; -1 for one without a record.
    std::vector<int> slotOf_;
    bool damaged_ = false;
};

/// A whole `tsdat.bin`.
QByteArray encodeTruckStopFile(std::span<const TruckStopRecord> records);

} // namespace cartavel
