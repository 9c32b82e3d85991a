/*
 * Turns the text of a formula into a tree of nested closures that can be run on many scopes. The
 * text is first cut into tokens, then a recursive descent parser builds a Term for each part,
 * handing operators and functions alike to call(). While it parses, it also records which names
 * are read and in what role, so the names are complete only once the whole text has been parsed.
 */
#include "ordavo/print/expression/expression.h"

#include "ordavo/core/error.h"
#include "ordavo/print/expression/functions.h"

#include <QRegularExpression>

namespace ordavo::print {
namespace {

/// Bounds how deep parsing and evaluation can recurse.
constexpr int maxTokens = 1000;

// The order of the alternatives matters: quoted texts come first so that operators inside them
// stay text, and a lone character is the last resort. The lookahead keeps `a.and.b` from being
// read as a field of a set; it yields a, and, b.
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
        // Everything but quoted text is put in lower case, which makes names, functions and
        // operators independent of case.
        tokens.append(isText ? text : spellings.value(text.toLower(), text.toLower()));
    }
    return tokens;
}

Term constant(const Value& value) {
    return {[value](const Scope&) { return value; }};
}

// Only a name without a point is kept in the Term, since only such a name can turn out to be a row
// set when it comes first in a function over rows.
Term named(const QString& name) {
    const std::string field = name.section('.', -1).toStdString();
    if (!name.contains('.'))
        return {[field](const Scope& scope) { return scope.value(field); }, name};
    return {[set = name.section('.', 0, 0), field](const Scope& scope) { return scope.value(set, field); }};
}

class Parser {
public:
    explicit Parser(const QString& source) : source_(source), tokens_(tokensOf(source)) {}

    const Expression::Names& names() const { return names_; }

    Term whole() {
        // Checked before parsing starts, because each nesting level uses up at least one token and
        // so the count limits the recursion.
        if (tokens_.size() > maxTokens)
            throw Error("The expression is too long.");
        Term term = binary(0);
        // Tokens left over mean that the text goes on after a complete expression, as in `1 2`.
        if (next_ < tokens_.size())
            fail();
        return term;
    }

private:
    static constexpr std::size_t comparisonLevel = 2;

    // Level 0 binds loosest. Each level reads its operands from the next one, so `1 + 2 * 3`
    // multiplies first.
    Term binary(std::size_t level) {
        static const std::vector<QStringList> levels = {
            {"or"}, {"and"}, {"=", "<>", "<", "<=", ">", ">=", "$"}, {"+", "-"}, {"*", "/"}};
        if (level == levels.size())
            return operand();
        // `not` covers a whole comparison but stops before `and`: `not a = b and c` means (not (a
        // = b)) and c. It is the function empty(), so 0 and blank text negate to true.
        if (level == comparisonLevel && accept("not"))
            return call("empty", {binary(level)});
        Term left = binary(level + 1);
        while (levels[level].contains(tokens_.value(next_))) {
            const QString symbol = tokens_[next_++];
            // The result so far becomes the left operand, so `9 - 3 - 2` is (9 - 3) - 2 = 4.
            left = call(symbol, {std::move(left), binary(level + 1)});
        }
        return left;
    }

    Term operand() {
        // The sign takes just the next operand and is worked out as a subtraction from 0.
        if (accept("-"))
            return call("-", {constant(0), operand()});
        if (accept("(")) {
            Term inner = binary(0);
            expect(")");
            return inner;
        }
        // Past the end value() gives an empty token, which fails below, so no range check is
        // needed here.
        const QString token = tokens_.value(next_++);
        if (token.size() >= 2 && (token[0] == '"' || token[0] == '\''))
            return constant(token.mid(1, token.size() - 2));
        if (token == "true" || token == "false")
            return constant(token == "true");
        if (const auto number = Decimal::parse(token))
            return constant(*number);
        if (token.isEmpty() || !(token[0].isLetter() || token[0] == '_'))
            fail();
        if (!accept("("))
            return name(token);
        const auto values = valuesOverRows(token);
        // A counter rather than a flag, so that leaving an inner function over rows does not end
        // the outer one.
        overRows_ += int(values.has_value());
        std::vector<Term> terms = arguments();
        overRows_ -= int(values.has_value());
        // The depth is already restored here, so noteRows() sees 0 just for an outermost function.
        // It tolerates a wrong number of arguments, which call() rejects afterwards.
        if (values)
            noteRows(qsizetype(*values), terms);
        return call(token, std::move(terms));
    }

    Term name(const QString& token) {
        if (!token.contains('.'))
            (overRows_ > 0 ? names_.rowFields : names_.plain).append(token);
        else if (const QString set = token.section('.', 0, 0); set != u"outer")
            names_.sets.append(set);
        return named(token);
    }

    /// A name first among more arguments than the values is that of a set; with one more, it may be a condition.
    void noteRows(qsizetype values, const std::vector<Term>& terms) {
        // Signed, so that too few arguments give a negative number. For `sum(v_trucks, miles,
        // active)` it is 3 - 1 = 2, which makes v_trucks a set.
        const qsizetype spare = qsizetype(terms.size()) - values;
        if ((spare == 1 || spare == 2) && !terms[0].name.isEmpty()) {
            // arguments() has just noted the name as a row field; one entry is taken back, and
            // other uses of the same name stay.
            names_.rowFields.removeOne(terms[0].name);
            (spare == 2 ? names_.sets : names_.setsOrFields).append(terms[0].name);
        } else if (overRows_ == 0) {
            names_.overPlace = true;
        }
    }

    // Expects the opening parenthesis to be consumed already and consumes the closing one.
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
    Expression::Names names_;
    int overRows_ = 0; ///< How deep among the arguments of functions over rows.
};

} // namespace

Expression::Expression(const QString& source) : source_(source.trimmed()) {
    Parser parser(source_);
    // whole() has to run before names(), which it fills.
    evaluate_ = parser.whole().evaluate;
    names_ = parser.names();
}

QString quotedText(const QString& text) {
    // Quoted text has no escapes, so a quote is spliced in as '"' and a line break as chr(10): a"b
    // becomes "a" + '"' + "b". Quotes are replaced first, or those added for the line breaks would
    // be split too.
    return '"' + QString(text).replace('"', R"(" + '"' + ")").replace('\n', R"(" + chr(10) + ")") + '"';
}

} // namespace ordavo::print
