#include "ordavo/exchange/utilities/data_utilities.h"

#include "ordavo/core/error.h"
#include "ordavo/core/text.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstring>
#include <unordered_set>

namespace ordavo::exchange {
namespace {

const QString schemaNamespace = "http://www.w3.org/2001/XMLSchema";
constexpr int mostColumns = 255; // As many fields as a table can have.
/// Rows that each hold a few of many columns would make a table far larger than the file: it may have a cell for each
/// of the file's bytes, or this many.
constexpr std::size_t cellsOfAnyFile = 1'000'000;

[[noreturn]] void refuseWideTable() {
    throw Error(QString("The table has more than %1 columns.").arg(mostColumns));
}

/// The XML reader checks each attribute of an element against all the others, so an element of many would keep it
/// busy for minutes: such a file is refused before it is read. Counts the "=" within tags, outside quotes; comments,
/// character data and processing instructions are passed over.
void refuseElementsOfManyAttributes(const QByteArray& xml) {
    const auto skipTo = [&](qsizetype from, const char* end) {
        const qsizetype found = xml.indexOf(end, from);
        return found < 0 ? xml.size() : found + qsizetype(std::strlen(end));
    };
    for (qsizetype at = xml.indexOf('<'); at >= 0 && at < xml.size(); at = xml.indexOf('<', at)) {
        const QByteArrayView rest = QByteArrayView(xml).sliced(at);
        if (rest.startsWith("<!--")) {
            at = skipTo(at, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            at = skipTo(at, "]]>");
        } else if (rest.startsWith("<?")) {
            at = skipTo(at, "?>");
        } else {
            int attributes = 0;
            char quote = 0;
            for (++at; at < xml.size() && (quote || xml[at] != '>'); ++at) {
                if (quote)
                    quote = xml[at] == quote ? 0 : quote;
                else if (xml[at] == '"' || xml[at] == '\'')
                    quote = xml[at];
                else if (xml[at] == '=' && ++attributes > mostColumns)
                    refuseWideTable();
            }
        }
    }
}

struct Node {
    QString name;
    QString text = {};
    bool hasChildren = false;
    /// Its attributes, and its children that have none of their own.
    QList<std::pair<std::string, QString>> values = {};
};

/// The elements that hold values, in the order in which they end. Refuses a table of more than the most columns as
/// soon as it shows.
std::vector<Node> nodesWithValues(QXmlStreamReader& reader) {
    std::vector<Node> found;
    std::unordered_set<std::string> columns; // Of the elements named as the first one found.
    std::vector<Node> open(1);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.namespaceUri() == schemaNamespace) {
            reader.skipCurrentElement();
        } else if (reader.isStartElement()) {
            open.back().hasChildren = true;
            open.push_back({reader.name().toString()});
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                open.back().values.emplace_back(attribute.name().toString().toLower().toStdString(),
                                                attribute.value().toString());
        } else if (reader.isCharacters()) {
            open.back().text += reader.text();
        } else if (reader.isEndElement()) {
            Node node = std::move(open.back());
            open.pop_back();
            if (!node.values.empty() && (found.empty() || node.name == found.front().name)) {
                for (const auto& [column, text] : node.values)
                    columns.insert(column);
                if (columns.size() > mostColumns)
                    refuseWideTable();
            }
            if (!node.values.empty())
                found.push_back(std::move(node));
            else if (!node.hasChildren)
                open.back().values.emplace_back(node.name.toLower().toStdString(), node.text.trimmed());
        }
    }
    return found;
}

void writeSchema(QXmlStreamWriter& writer, const Table& table) {
    writer.writeNamespace(schemaNamespace, "xsd");
    writer.writeStartElement(schemaNamespace, "schema");
    writer.writeStartElement(schemaNamespace, "element");
    writer.writeAttribute("name", table.name().c_str());
    writer.writeStartElement(schemaNamespace, "complexType");
    writer.writeStartElement(schemaNamespace, "sequence");
    for (const Field& field : table.fields()) {
        writer.writeEmptyElement(schemaNamespace, "element");
        writer.writeAttribute("name", field.name.c_str());
        writer.writeAttribute("type", field.kind == Value::Kind::Number ? "xsd:decimal" : "xsd:string");
    }
    for (int open = 4; open > 0; --open)
        writer.writeEndElement();
}

} // namespace

int cguid(Store& store, const Query& rows) {
    if (!rows.table()->has("keyid"))
        throw Error(QString("The table %1 has no field keyid.").arg(rows.table()->name().c_str()));
    Records all = store.load(Query(rows).only({"keyid"}));
    for (Record& row : all)
        row.set("keyid", createguid());
    store.save(all);
    return int(all.size());
}

QString newKeysReport(int rows) {
    return QString(rows == 1 ? "%1 row has a new key." : "%1 rows have new keys.").arg(rows);
}

Records rowsFromXml(const QByteArray& xml) {
    refuseElementsOfManyAttributes(xml);
    QXmlStreamReader reader(xml);
    std::vector<Node> nodes = nodesWithValues(reader);
    if (reader.hasError())
        throw Error(QString("Line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    if (nodes.empty())
        throw Error("The file holds no table.");
    const QString name = nodes.front().name;
    std::erase_if(nodes, [&](const Node& node) { return node.name != name; });

    std::vector<Field> fields;
    std::unordered_set<std::string> named;
    for (const Node& node : nodes) {
        for (const auto& [column, text] : node.values) {
            if (named.insert(column).second)
                fields.push_back(field::memo(column));
        }
    }
    if (nodes.size() * fields.size() > std::max(std::size_t(xml.size()), cellsOfAnyFile))
        throw Error(QString("The table would have %1 rows of %2 columns, more than the file can fill.")
                        .arg(nodes.size())
                        .arg(fields.size()));
    Records rows(nodes.size(), Record(makeTable(name.toStdString(), fields)));
    for (size_t index = 0; index < nodes.size(); ++index)
        for (const auto& [column, text] : nodes[index].values)
            rows[index].set(column, text);
    return rows;
}

QByteArray rowsToXml(const Table& table, const Records& rows) {
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("data");
    writeSchema(writer, table);
    for (const Record& row : rows) {
        writer.writeStartElement(table.name().c_str());
        for (const Field& field : table.fields())
            writer.writeTextElement(field.name.c_str(), row[field.name].toString());
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return xml;
}

const TablePtr& employeesShape() {
    static const TablePtr shape = makeTable("curEmployees", {field::number("employeeid"), field::memo("lastname")});
    return shape;
}

Records employees(Store& store) {
    Records rows;
    for (const Record& user : store.load(Query("user")))
        rows.push_back(Record(employeesShape(), {{"employeeid", user["userno"]}, {"lastname", user["lastname"]}}));
    return rows;
}

} // namespace ordavo::exchange
