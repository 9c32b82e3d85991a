#pragma once

#include <QByteArray>
#include <QString>

/// DBF tables with FPT memo files: the form in which rows leave and enter the program.
namespace ordavo::dbf {

enum class Dialect {
    /// Anyone's table: text is code page 1252 and times are local.
    Plain,
    /// What Writer writes: a character that the code page lacks stands as "&#321;", and times are UTC.
    Lossless,
};

QByteArray encodeText(const QString& text);
QString decodeText(QByteArrayView bytes, Dialect dialect);

/// Sizes and places in the two files, in bytes.
namespace layout {
constexpr int headerSize = 32;
constexpr int rowCountAt = 4;
constexpr int firstRowAt = 8;
constexpr int rowSizeAt = 10;
constexpr int flagsAt = 28;
constexpr int codePageAt = 29;

constexpr int columnSize = 32;
constexpr int nameLength = 10;
constexpr int typeAt = 11;
constexpr int offsetAt = 12;
constexpr int widthAt = 16;
constexpr int decimalsAt = 17;
constexpr char endOfColumns = 0x0D;

constexpr int memoHeaderSize = 512;
constexpr int memoBlockSizeAt = 6;
/// Before each memo: its type and its length.
constexpr int memoPrefixSize = 8;
constexpr int memoLengthAt = 4;
} // namespace layout

/// Where one field lies in a row, and how it is written there.
struct Column {
    char type = 'C';
    int offset = 0;
    int width = 0;
    int decimals = 0;
};

} // namespace ordavo::dbf
