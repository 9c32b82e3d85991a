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
    /// A file that does not exist yet is made under another name, so that an empty file is never one of ours.
    explicit Connection(const QString& path);
    ~Connection();

    /// Whether the file is being made, and has not yet taken its name.
    bool isNew() const { return !making_.isEmpty(); }
    /// Gives the new file, now complete, its name.
    void takeName();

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

    void open(const QString& file);

    QLockFile lock_;
    QString name_;
    QString path_;
    QString making_; ///< The name of a new file until it is complete.
    std::map<QString, QSqlQuery> statements_;
    std::vector<Level> levels_;
    qint64 transactions_ = 0;
    bool lost_ = false; ///< SQLite has itself rolled back the whole open transaction, as it does on a full disk.
};

} // namespace ordavo
