#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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
/// The byte that stands for the character in code page 1252; nothing for one that the code page lacks, nor for 0.
std::optional<char> codePageByte(char16_t code);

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

/// What the first bytes of a table file say of it.
struct Header {
    qint64 rowCount = 0;
    int firstRow = 0; ///< The size of the header and the list of fields.
    int rowSize = 0;
};

/// Nothing unless the bytes begin a table of a known version.
std::optional<Header> readHeader(QByteArrayView bytes);
/// The size that the first bytes of a memo file give it; nothing unless they are a memo file's.
std::optional<qint64> memoFileSize(QByteArrayView bytes);

/// Where one field lies in a row, and how it is written there.
struct Column {
    char type = 'C';
    int offset = 0;
    int width = 0;
    int decimals = 0;
};

} // namespace ordavo::dbf
