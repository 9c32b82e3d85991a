#include "ordavo/store/schema/definitions.h"

namespace ordavo::schema {
namespace {

std::vector<Field> indexLine() {
    return {number("lineno", 0, 4), text("indexcode", 10), text("indexname", 80), logical("include"),
            logical("mustinclude")};
}

} // namespace

// clang-format off
Tables reportTables() {
    return {
        // Stored layouts: `name` is the layout's file name, `expr` its text.
        shared("reports", {
            text("key", 40), text("name", 40), number("objtype", 0, 2), number("objcode", 0, 3),
            memo("expr"), memo("tag"), memo("tag2"), memo("bmp")}),

        // The bookmarks of each document template, and what fills each bookmark.
        shared("wordrptslist", {text("reportname", 100), memo("bookmarklist")}),
        shared("wordrpts", {text("bookmark", 60), memo("tablefield")}),

        // An audit's documents and workbooks.
        unstampedAuditRows("wordlist", {
            key("key"), text("taxtype", 2),
            text("image", 3), // "doc" or "xls"
            text("users_filename", 65), text("filename", 254), // as listed; in its folder
            number("pkey", 0, 1), // 1 a document, 2 a workbook
            text("type", 1), // "R": made from a report template
            timestamp()}),

        // The index of an audit's papers, and the lines with which each index starts.
        auditRows("aindex", {indexLine()}),
        shared("aindexstatic", {indexLine()}),
    };
}
// clang-format on

} // namespace ordavo::schema
