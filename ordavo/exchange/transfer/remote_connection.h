#pragma once

#include "ordavo/core/progress.h"
#include "ordavo/exchange/transfer/questions.h"
#include "ordavo/store/store.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>

namespace ordavo::exchange {

/// Copies rows between stored tables and the tables of another database, by field name. Each copy is one transaction;
/// it gives 1, or 0 when it failed, and then `lastError` says why.
class RemoteConnection {
public:
    struct Link {
        QString remoteTable;
        Query local;
        std::string keyField = "keyid";
        /// New rows get `foreignKey` in this field, if it is above 0. It also bounds which remote rows are the link's.
        std::string foreignKeyField = {};
        int foreignKey = 0;
        bool withMemos = true;
        QString caption = {};
    };

    RemoteConnection(Store& store, const QSqlDatabase& remote, Questions questions, StatusLine notice = noStatus);

    /// Whether the database can be opened. It is left as it was; a copy opens it for itself.
    bool connect();
    /// Gives 1 if there was a connection to end, else 0.
    int disconnect();
    /// Goes over to the connection on which a remote view lives; without one, to none.
    bool gethandle(const QSqlDatabase& connection = {});
    /// Waits for a server that does not answer, some five seconds at most. Gives the number of checks left.
    int connectionbusy();
    /// The identity value of the last row that updatesql added; -1, with a message, when there is none.
    qint64 getidentity() const;

    /// Makes the remote rows the same as the local ones.
    int updatesql(const Link& link);
    /// Brings the remote rows in, with their time stamps. Deletes none.
    int updatelocal(const Link& link);
    /// Deletes rows that have been uploaded, but never an audit itself. Gives their number.
    int deletelocal(const Query& rows);

    bool deleteafterupload = true;
    /// The last status line.
    QString statement;
    QString lastError;

private:
    bool open();
    std::optional<std::map<QString, Record>> localRows(const Link& link);
    QSqlQuery run(const QString& sql, const QVariantList& values = {});
    QSqlQuery remoteRows(const Link& link);
    QString quoted(const QString& name) const;
    std::vector<Field> sharedFields(const Link& link) const;
    void upload(const Link& link);

    Store& store_;
    QSqlDatabase remote_;
    Questions questions_;
    StatusLine notice_;
    QVariant identity_;
};

} // namespace ordavo::exchange
