#include "ordavo/exchange/utilities/data_utilities.h"

#include "ordavo/core/error.h"
#include "ordavo/core/text.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace ordavo::exchange {
namespace {

const QString schemaNamespace = "http://www.w3.org/2001/XMLSchema";

struct Node {
    QString name;
    QString text = {};
    bool hasChildren = false;
    /// Its attributes, and its children that have none of their own.
    QList<std::pair<std::string, QString>> values = {};
};

/// The elements that hold values, in the order in which they end.
std::vector<Node> nodesWithValues(QXmlStreamReader& reader) {
    std::vector<Node> found;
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

Records rowsFromXml(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    std::vector<Node> nodes = nodesWithValues(reader);
    if (reader.hasError())
        throw Error(QString("Line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    if (nodes.empty())
        throw Error("The file holds no table.");
    const QString name = nodes.front().name;
    std::erase_if(nodes, [&](const Node& node) { return node.name != name; });

    std::vector<Field> fields;
    for (const Node& node : nodes)
        for (const auto& [column, text] : node.values)
            if (std::ranges::count(fields, column, &Field::name) == 0)
                fields.push_back(field::memo(column));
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
