#include "ordavo/print/expression/expression.h"

#include "ordavo/core/error.h"
#include "ordavo/print/expression/functions.h"

#include <QRegularExpression>

namespace ordavo::print {
namespace {

/// Bounds how deep parsing and evaluation can recurse.
constexpr int maxTokens = 1000;

QStringList tokensOf(const QString& source) {
    static const QRegularExpression token(
        R"("[^"]*"|'[^']*'|\.(?:t|f|and|or|not)\.|\d*\.?\d+|[a-z_]\w*(?:\.(?!(?:and|or)\.)[a-z_]\w*)?|[<>!=]=|<>|\S)",
        QRegularExpression::CaseInsensitiveOption);
    static const QHash<QString, QString> spellings = {{".t.", "true"}, {".f.", "false"}, {".and.", "and"},
                                                      {".or.", "or"},  {".not.", "not"}, {"!", "not"},
                                                      {"==", "="},     {"!=", "<>"}};
    QStringList tokens;
    for (const auto& match : token.globalMatch(source)) {
        const QString text = match.captured();
        const bool isText = text.startsWith('"') || text.startsWith('\'');
        tokens.append(isText ? text : spellings.value(text.toLower(), text.toLower()));
    }
    return tokens;
}

Term constant(const Value& value) {
    return {[value](const Scope&) { return value; }};
}

Term named(const QString& name) {
    const std::string field = name.section('.', -1).toStdString();
    if (!name.contains('.'))
        return {[field](const Scope& scope) { return scope.value(field); }, name};
    return {[set = name.section('.', 0, 0), field](const Scope& scope) { return scope.value(set, field); }};
}

class Parser {
public:
    explicit Parser(const QString& source) : source_(source), tokens_(tokensOf(source)) {}

    Term whole() {
        if (tokens_.size() > maxTokens)
            throw Error("The expression is too long.");
        Term term = binary(0);
        if (next_ < tokens_.size())
            fail();
        return term;
    }

private:
    static constexpr std::size_t comparisonLevel = 2;

    Term binary(std::size_t level) {
        static const std::vector<QStringList> levels = {
            {"or"}, {"and"}, {"=", "<>", "<", "<=", ">", ">=", "$"}, {"+", "-"}, {"*", "/"}};
        if (level == levels.size())
            return operand();
        if (level == comparisonLevel && accept("not"))
            return call("empty", {binary(level)});
        Term left = binary(level + 1);
        while (levels[level].contains(tokens_.value(next_))) {
            const QString symbol = tokens_[next_++];
            left = call(symbol, {std::move(left), binary(level + 1)});
        }
        return left;
    }

    Term operand() {
        if (accept("-"))
            return call("-", {constant(0), operand()});
        if (accept("(")) {
            Term inner = binary(0);
            expect(")");
            return inner;
        }
        const QString token = tokens_.value(next_++);
        if (token.size() >= 2 && (token[0] == '"' || token[0] == '\''))
            return constant(token.mid(1, token.size() - 2));
        if (token == "true" || token == "false")
            return constant(token == "true");
        if (const auto number = Decimal::parse(token))
            return constant(*number);
        if (token.isEmpty() || !(token[0].isLetter() || token[0] == '_'))
            fail();
        return accept("(") ? call(token, arguments()) : named(token);
    }

    std::vector<Term> arguments() {
        std::vector<Term> terms;
        if (accept(")"))
            return terms;
        do {
            terms.push_back(binary(0));
        } while (accept(","));
        expect(")");
        return terms;
    }

    bool accept(const char* token) {
        const bool found = tokens_.value(next_) == token;
        next_ += found;
        return found;
    }

    void expect(const char* token) {
        if (!accept(token))
            fail();
    }

    [[noreturn]] void fail() const { throw Error(QString("The expression \"%1\" cannot be read.").arg(source_)); }

    QString source_;
    QStringList tokens_;
    qsizetype next_ = 0;
};

} // namespace

Expression::Expression(const QString& source)
    : source_(source.trimmed()), evaluate_(Parser(source_).whole().evaluate) {}

QString quotedText(const QString& text) {
    return '"' + QString(text).replace('"', R"(" + '"' + ")").replace('\n', R"(" + chr(10) + ")") + '"';
}

} // namespace ordavo::print
