#include "ordavo/store/sqlite/connection.h"

#include "ordavo/store/store_error.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSysInfo>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace ordavo {
namespace {

constexpr std::size_t mostKeptStatements = 500;

StoreError::Cause causeOf(const QSqlError& error) {
    using enum StoreError::Cause;
    switch (error.nativeErrorCode().toInt()) { // SQLite's extended result codes.
    case 5:
    case 6: return Locked;
    case 275: return Rule;
    case 1299: return NotNull;
    case 1811: return Trigger;
    case 1555:
    case 2067: return Unique;
    default: return Other;
    }
}

[[noreturn]] void fail(const QSqlError& error, const QString& sql) {
    using enum StoreError::Action;
    const auto action = sql.startsWith("INSERT")   ? Insert
                        : sql.startsWith("UPDATE") ? Update
                        : sql.startsWith("DELETE") ? Delete
                                                   : Other;
    const QString reason = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    throw StoreError(QString("The database reports: %1.").arg(reason), causeOf(error), action);
}

/// The copy that a lock file names.
struct Holder {
    qint64 pid = 0;
    QString host;
};

/// The copy that the lock file names, as every copy writes in it at once after making the file.
std::optional<Holder> holderOf(const QLockFile& lock) {
    Holder holder;
    QString application;
    if (!lock.getLockInfo(&holder.pid, &holder.host, &application) || holder.pid <= 0)
        return {};
    return holder;
}

/// Whether the process is known to have ended. Only a copy on this computer can be looked for.
bool hasEnded(qint64 pid) {
#ifdef Q_OS_UNIX
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
#else
    Q_UNUSED(pid);
    return false;
#endif
}

/// Whether the file belongs to another user than the one who runs this copy.
bool ofAnotherUser(const QFileInfo& file) {
#ifdef Q_OS_UNIX
    return file.ownerId() != ::geteuid();
#else
    Q_UNUSED(file);
    return false;
#endif
}

/// Why the lock of the database at `path`, which no copy here has let go, cannot be taken.
QString refusal(const QLockFile& lock, const QString& path) {
    const QFileInfo file(path + ".lock");
    if (file.isDir())
        return QString("Ordavo cannot tell whether another copy is using the audits in %1: %2, the file that would "
                       "tell it, is a folder. Remove the folder, then start Ordavo again.")
            .arg(file.path(), file.filePath());
    const QString owner = file.owner().isEmpty() ? QString::number(file.ownerId()) : file.owner();
    if (const std::optional<Holder> holder = holderOf(lock)) {
        if (!holder->host.isEmpty() && holder->host != QSysInfo::machineHostName())
            return QString("Ordavo on the computer %1 is using the audits in %2, or has stopped there without letting "
                           "them go. Close it there first. If it no longer runs there, remove the file %3.")
                .arg(holder->host, file.path(), file.filePath());
        if (hasEnded(holder->pid))
            return QString("A copy of Ordavo that has stopped left the audits in %1 locked, and Ordavo cannot remove "
                           "its lock file %2. %3")
                .arg(file.path(), file.filePath(),
                     ofAnotherUser(file)
                         ? QString("The file belongs to the user %1: that user or an administrator must remove it.")
                               .arg(owner)
                         : QString("The folder may be read-only."));
    }
    // Another user's lock may not be read, or may name a process that is no copy of Ordavo, and it cannot be removed:
    // whether its copy still runs is not known here.
    if (ofAnotherUser(file))
        return QString("A copy of Ordavo of the user %1 is using the audits in %2, or has stopped without letting them "
                       "go. Close it first. If it no longer runs, the user %1 or an administrator must remove the "
                       "file %3.")
            .arg(owner, file.path(), file.filePath());
    return QString("Another copy of Ordavo is using the audits in %1. Close it first.").arg(file.path());
}

void takeLock(QLockFile& lock, const QString& path) {
    lock.setStaleLockTime(0); // Stale only when its process is gone, however long it has been held.
    if (lock.tryLock())
        return;
    // A copy killed, or a machine cut off, between making the file and writing in it leaves a file that names
    // nobody. Look again once a copy starting at this very moment has had time to write its name; a running copy
    // holds the file, so that removing it fails.
    if (lock.error() == QLockFile::LockFailedError && !holderOf(lock)) {
        QThread::msleep(100);
        if (!holderOf(lock) && lock.removeStaleLockFile() && lock.tryLock())
            return;
    }
    if (lock.error() == QLockFile::LockFailedError)
        throw Error(refusal(lock, path));
    throw Error(
        QString("Ordavo cannot write in the folder %1. It may be read-only or full.").arg(QFileInfo(path).path()));
}

void ensureWritableFile(const QString& path) {
    QFile file(path);
    if (!file.open(QFile::ReadWrite, QFile::ReadOwner | QFile::WriteOwner))
        throw Error(QString("Ordavo cannot write to %1: %2.").arg(path, file.errorString()));
}

} // namespace

Connection::Connection(const QString& path)
    : lock_(path + ".lock"), name_(QUuid::createUuid().toString()), path_(path) {
    takeLock(lock_, path);
    if (!QFileInfo::exists(path)) {
        making_ = path + ".new";
        for (const QString& leftover : {making_, making_ + "-journal"}) // of a first start that was killed
            QFile::remove(leftover);
    }
    QSqlDatabase::addDatabase("QSQLITE", name_);
    open(isNew() ? making_ : path);
}

void Connection::open(const QString& file) {
    ensureWritableFile(file);
    QSqlDatabase database = QSqlDatabase::database(name_, false);
    database.setDatabaseName(file);
    if (!database.open())
        fail(database.lastError(), {});
}

void Connection::takeName() {
    statements_.clear();
    QSqlDatabase::database(name_, false).close();
    if (!QFile::rename(making_, path_))
        throw Error(
            QString("Ordavo cannot write in the folder %1. It may be read-only or full.").arg(QFileInfo(path_).path()));
    making_.clear();
    open(path_);
}

Connection::~Connection() {
    statements_.clear();
    QSqlDatabase::removeDatabase(name_);
}

QSqlQuery Connection::prepare(const QString& sql) const {
    QSqlQuery statement(QSqlDatabase::database(name_));
    statement.setForwardOnly(true);
    if (!statement.prepare(sql))
        fail(statement.lastError(), sql);
    return statement;
}

void Connection::run(QSqlQuery& statement, const QVariantList& values) {
    if (lost_)
        throw Error("The database gave up this action after an earlier failure. Nothing was stored.");
    // Binding is slow, and from one row of a table to the next most values stay the same.
    for (int index = 0; index < values.size(); ++index) {
        if (statement.boundValue(index) != values[index])
            statement.bindValue(index, values[index]);
    }
    if (!statement.exec())
        fail(statement.lastError(), statement.lastQuery());
}

Connection::Written Connection::write(const QString& sql, const QVariantList& values) {
    auto kept = statements_.find(sql);
    if (kept == statements_.end()) {
        if (statements_.size() >= mostKeptStatements)
            statements_.clear();
        kept = statements_.emplace(sql, prepare(sql)).first;
    }
    QSqlQuery& statement = kept->second;
    run(statement, values);
    const Written written{statement.numRowsAffected(), statement.lastInsertId().toLongLong()};
    statement.finish();
    return written;
}

void Connection::read(const QString& sql, const QVariantList& values,
                      const std::function<void(const QSqlQuery&)>& visit) {
    QSqlQuery statement = prepare(sql);
    run(statement, values);
    while (statement.next())
        visit(statement);
    // A failure half-way must not pass for the end of the rows.
    if (statement.lastError().isValid())
        fail(statement.lastError(), sql);
}

QVariant Connection::scalar(const QString& sql, const QVariantList& values) {
    QVariant first;
    read(sql, values, [&](const QSqlQuery& row) {
        if (!first.isValid())
            first = row.value(0);
    });
    return first;
}

void Connection::transaction(const std::function<void()>& work) {
    const bool outermost = levels_.empty();
    write(outermost ? "BEGIN" : "SAVEPOINT nested");
    levels_.push_back({++transactions_, {}});
    try {
        work();
        write(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        rollBack();
        throw;
    }
    std::vector<std::function<void()>> undos = std::move(levels_.back().undos);
    levels_.pop_back();
    for (std::function<void()>& undo : undos)
        onRollback(std::move(undo));
}

void Connection::onRollback(std::function<void()> undo) {
    if (!levels_.empty())
        levels_.back().undos.push_back(std::move(undo));
}

void Connection::rollBack() {
    Level level = std::move(levels_.back());
    levels_.pop_back();
    QSqlQuery statement(QSqlDatabase::database(name_));
    if (levels_.empty()) {
        statement.exec("ROLLBACK"); // Fails, harmlessly, when SQLite has rolled back already.
        lost_ = false;
    } else if (!statement.exec("ROLLBACK TO nested") || !statement.exec("RELEASE nested")) {
        lost_ = true;
    }
    if (lost_) {
        std::ranges::move(level.undos, std::back_inserter(levels_.back().undos));
        return;
    }
    for (auto undo = level.undos.rbegin(); undo != level.undos.rend(); ++undo)
        (*undo)();
}

} // namespace ordavo
