#pragma once

#include <QLockFile>
#include <QSqlQuery>
#include <QVariantList>

#include <functional>
#include <map>
#include <vector>

namespace ordavo {

/// The open database file with its lock, prepared statements and transactions. Failures throw StoreError.
class Connection {
public:
    explicit Connection(const QString& path);
    ~Connection();

    struct Written {
        int rows;
        qint64 lastRowId;
    };
    Written write(const QString& sql, const QVariantList& values = {});
    void read(const QString& sql, const QVariantList& values, const std::function<void(const QSqlQuery&)>& visit);
    /// The first column of the first row.
    QVariant scalar(const QString& sql, const QVariantList& values = {});

    void transaction(const std::function<void()>& work);
    qint64 transactionId() const { return levels_.empty() ? 0 : levels_.back().id; }
    void onRollback(std::function<void()> undo);

private:
    struct Level {
        qint64 id;
        std::vector<std::function<void()>> undos;
    };

    QSqlQuery prepare(const QString& sql) const;
    void run(QSqlQuery& statement, const QVariantList& values);
    void rollBack();

    QLockFile lock_;
    QString name_;
    std::map<QString, QSqlQuery> statements_;
    std::vector<Level> levels_;
    qint64 transactions_ = 0;
    bool lost_ = false; ///< SQLite has itself rolled back the whole open transaction, as it does on a full disk.
};

} // namespace ordavo
