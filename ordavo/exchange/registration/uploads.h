#pragma once

#include "ordavo/core/record.h"

#include <optional>

namespace ordavo::exchange {

/// The audited miles of one registration year: its `ir_yr` row and its `ir_yrjr` rows.
struct AuditedYear {
    Record year;
    Records lines;
};

/// The AuditUpload XML file. Without a year it holds the auditor's information only.
QByteArray auditUploadXml(const QString& auditorName, const QString& caseNumber,
                          const std::optional<AuditedYear>& audited);

/// The comma-separated IRP upload file.
QByteArray irpUploadText(const QString& auditorName, const AuditedYear& audited);

} // namespace ordavo::exchange
