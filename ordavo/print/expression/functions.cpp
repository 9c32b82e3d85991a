/*
 * Holds the operators and functions of the expression language and binds them to their arguments.
 * Three tables divide them by how arguments are evaluated: ordinary functions get finished values,
 * functions over rows evaluate their terms once for each row, and special ones receive the
 * unevaluated terms. call() looks a name up and checks the argument count while the formula is
 * parsed, and returns a closure that does the work for a given scope. Arithmetic goes through
 * numberOf() and comparisons through compareLoosely(), so the rules for blanks and mixed kinds are
 * kept in those two.
 */
#include "ordavo/print/expression/functions.h"

#include "ordavo/core/error.h"
#include "ordavo/core/text.h"
#include "ordavo/print/expression/format.h"
#include "ordavo/print/layout/typesetter.h"

#include <QLocale>

namespace ordavo::print {
namespace {

using Kind = Value::Kind;
using Values = std::span<const Value>;
using Terms = std::vector<Term>;

// The upper limit for functions that take a list of any practical length.
constexpr std::size_t many = 100;

bool isBlankText(const Value& value) {
    return value.kind() == Kind::Text && value.isBlank();
}

int wholeOf(const Value& value) {
    return numberOf(value).toInt();
}

int decimalsOf(Values arguments) {
    // Without a second argument the result is 0 decimals; a value out of range is clamped instead
    // of refused.
    return arguments.size() > 1 ? std::clamp(wholeOf(arguments[1]), 0, Decimal::maxDecimals) : 0;
}

// A date on the left moves by days. Otherwise a text that is not empty makes it a joining, so "5"
// + 1 is "51".
Value plus(Values v) {
    if (v[0].kind() == Kind::Date && v[1].kind() == Kind::Number)
        return v[0].date().addDays(wholeOf(v[1]));
    const auto isText = [](const Value& value) { return value.kind() == Kind::Text && !value.text().isEmpty(); };
    // An empty text beside a number takes part in the sum. Two operands of which neither is a
    // number are joined, so two empty texts stay text.
    if (isText(v[0]) || isText(v[1]) || (v[0].kind() != Kind::Number && v[1].kind() != Kind::Number))
        return v[0].toString() + v[1].toString();
    return numberOf(v[0]) + numberOf(v[1]);
}

Value minus(Values v) {
    if (v[0].kind() != Kind::Date)
        return numberOf(v[0]) - numberOf(v[1]);
    // Two dates give the days from the right one to the left: March 10 minus March 1 is 9. A date
    // less a number is an earlier date.
    return v[1].kind() == Kind::Date ? Value(v[1].date().daysTo(v[0].date())) : v[0].date().addDays(-wholeOf(v[1]));
}

// Compares only the first two values, which is why `between` tests its third one separately.
int order(Values v) {
    return compareLoosely(v[0], v[1]);
}

Value isAmong(Values v) {
    // The search stops at the first match, so a later value of another kind raises its error only
    // when nothing before it matched.
    return std::ranges::any_of(v.subspan(1), [&](const Value& other) { return compareLoosely(v[0], other) == 0; });
}

Value firstFilled(Values v) {
    const auto filled = std::ranges::find(v, false, &Value::isBlank);
    // When all are blank the last one is returned, so `either(rate, 0)` gives 0 for a blank rate.
    return filled == v.end() ? v.back() : *filled;
}

QStringList filledTexts(Values values) {
    QStringList texts;
    for (const Value& value : values) {
        if (!value.toString().trimmed().isEmpty())
            texts.append(value.toString().trimmed());
    }
    return texts;
}

/// One text that is the same for two lists of values just when they agree as codes do.
Value keyOf(Values values) {
    QString key;
    // The bar after each part keeps the parts distinct: 1 and 23 give "1|23|", 12 and 3 give
    // "12|3|".
    for (const Value& value : values)
        key += normalized(value.toString()) + '|';
    return key;
}

Value periodText(Values v) {
    // If just one end is blank, the text still has its " to "; only two blank ends give an empty
    // text.
    return v[0].isBlank() && v[1].isBlank() ? QString() : v[0].toString() + " to " + v[1].toString();
}

/// `fit(text, points, "8.5 serif bold")`: the text cut short to fit that width on one line in that type.
Value fittedText(Values v) {
    const Typefaces faces;
    const Runs runs =
        Typesetter(faces).elided({{v[0].toString(), typeNamed(v[2].toString())}}, numberOf(v[1]).toDouble());
    return runs.front().text;
}

// Both bounds are inclusive. call() enforces them, so the functions index their values without
// checking.
struct Function {
    std::size_t fewest, most;
    Value (*apply)(Values);
};

const QHash<QString, Function>& functions() {
    // Operators stand here under their symbols, since the parser passes them to call() like
    // function names. Text positions count from 1: `substr("abcdef", 3, 2)` reads from index 2 and
    // gives "cd". On a tie, `min` and `max` return their first argument.
    static const QHash<QString, Function> byName = {
        {"+", {2, 2, plus}},
        {"-", {2, 2, minus}},
        {"*", {2, 2, [](Values v) -> Value { return numberOf(v[0]) * numberOf(v[1]); }}},
        {"/", {2, 2, [](Values v) -> Value { return ratio(numberOf(v[0]), numberOf(v[1])); }}},
        {"=", {2, 2, [](Values v) -> Value { return order(v) == 0; }}},
        {"<>", {2, 2, [](Values v) -> Value { return order(v) != 0; }}},
        {"<", {2, 2, [](Values v) -> Value { return order(v) < 0; }}},
        {"<=", {2, 2, [](Values v) -> Value { return order(v) <= 0; }}},
        {">", {2, 2, [](Values v) -> Value { return order(v) > 0; }}},
        {">=", {2, 2, [](Values v) -> Value { return order(v) >= 0; }}},
        {"$", {2, 2, [](Values v) -> Value { return v[1].toString().contains(v[0].toString(), Qt::CaseInsensitive); }}},
        {"between", {3, 3, [](Values v) -> Value { return order(v) >= 0 && compareLoosely(v[0], v[2]) <= 0; }}},
        {"inlist", {2, many, isAmong}},
        {"empty", {1, 1, [](Values v) -> Value { return v[0].isBlank(); }}},
        {"key", {1, many, keyOf}},
        {"either", {2, many, firstFilled}},
        {"min", {2, 2, [](Values v) { return order(v) <= 0 ? v[0] : v[1]; }}},
        {"max", {2, 2, [](Values v) { return order(v) >= 0 ? v[0] : v[1]; }}},
        {"abs", {1, 1, [](Values v) -> Value { return numberOf(v[0]).abs(); }}},
        {"int", {1, 1, [](Values v) -> Value { return numberOf(v[0]).truncated(); }}},
        {"round", {1, 2, [](Values v) -> Value { return numberOf(v[0]).rounded(decimalsOf(v)); }}},
        {"val", {1, 1, [](Values v) -> Value { return Decimal::leading(v[0].toString()); }}},
        {"str", {1, 1, [](Values v) -> Value { return v[0].toString(); }}},
        {"transform", {2, 2, [](Values v) -> Value { return Format(v[1].text())(v[0]); }}},
        {"alltrim", {1, 1, [](Values v) -> Value { return v[0].toString().trimmed(); }}},
        {"upper", {1, 1, [](Values v) -> Value { return v[0].toString().toUpper(); }}},
        {"lower", {1, 1, [](Values v) -> Value { return v[0].toString().toLower(); }}},
        {"proper", {1, 1, [](Values v) -> Value { return properCase(v[0].toString()); }}},
        {"len", {1, 1, [](Values v) -> Value { return v[0].toString().size(); }}},
        {"left", {2, 2, [](Values v) -> Value { return v[0].toString().left(wholeOf(v[1])); }}},
        {"right", {2, 2, [](Values v) -> Value { return v[0].toString().right(wholeOf(v[1])); }}},
        {"substr", {3, 3, [](Values v) -> Value { return v[0].toString().mid(wholeOf(v[1]) - 1, wholeOf(v[2])); }}},
        {"chr", {1, 1, [](Values v) -> Value { return QString(QChar(char16_t(wholeOf(v[0])))); }}},
        {"fit", {3, 3, fittedText}},
        {"join", {2, many, [](Values v) -> Value { return filledTexts(v.subspan(1)).join(v[0].text()); }}},
        {"lines", {1, many, [](Values v) -> Value { return filledTexts(v).join('\n'); }}},
        {"period", {2, 2, periodText}},
        {"year", {1, 1, [](Values v) -> Value { return v[0].date().year(); }}},
        {"month", {1, 1, [](Values v) -> Value { return v[0].date().month(); }}},
        {"day", {1, 1, [](Values v) -> Value { return v[0].date().day(); }}},
        {"cmonth", {1, 1, [](Values v) -> Value { return QLocale::c().monthName(v[0].date().month()); }}},
        {"gomonth", {2, 2, [](Values v) -> Value { return v[0].date().addMonths(wholeOf(v[1])); }}},
    };
    return byName;
}

// A value that is text and not blank raises an error here instead of being skipped.
Value total(Values values) {
    Decimal sum;
    for (const Value& value : values)
        sum += numberOf(value);
    return sum;
}

bool isLess(const Value& left, const Value& right) {
    return compareLoosely(left, right) < 0;
}

Value distinctTexts(Values values, const QString& separator) {
    // Blank texts are dropped and the first occurrence keeps its place. Duplicates are found by
    // exact text, so "tx" and "TX" both remain.
    QStringList texts = filledTexts(values);
    texts.removeDuplicates();
    return texts.join(separator);
}

/// A function over rows: `name([set,] value [, separator] [, condition])`.
struct Aggregate {
    // The set and the condition are not included in this count.
    std::size_t needed; ///< None, the value, or the value and the separator.
    Value (*apply)(Values, const QString& separator);
};

const QHash<QString, Aggregate>& aggregates() {
    using Text = const QString&;
    // The values may be empty when no row qualifies, so the functions that pick one return an
    // empty Value then. `average` divides by the number of rows kept, including those whose value
    // is blank. `list` keeps blank texts, unlike `distinct`.
    static const QHash<QString, Aggregate> byName = {
        {"count", {0, [](Values v, Text) -> Value { return v.size(); }}},
        {"sum", {1, [](Values v, Text) { return total(v); }}},
        {"average", {1, [](Values v, Text) -> Value { return ratio(total(v).number(), v.size()); }}},
        {"first", {1, [](Values v, Text) { return v.empty() ? Value() : v.front(); }}},
        {"last", {1, [](Values v, Text) { return v.empty() ? Value() : v.back(); }}},
        {"lowest", {1, [](Values v, Text) { return v.empty() ? Value() : *std::ranges::min_element(v, isLess); }}},
        {"highest", {1, [](Values v, Text) { return v.empty() ? Value() : *std::ranges::max_element(v, isLess); }}},
        {"list",
         {2,
          [](Values v, Text separator) -> Value {
              QStringList texts;
              for (const Value& value : v)
                  texts.append(value.toString());
              return texts.join(separator);
          }}},
        {"distinct", {2, distinctTexts}},
    };
    return byName;
}

// Relies on call() having checked that there are between `needed` and `needed + 2` terms; the
// unsigned subtraction below would wrap around with fewer.
Value aggregateOver(const Scope& scope, const Aggregate& aggregate, std::span<const Term> terms) {
    QString set;
    const std::size_t spare = terms.size() - aggregate.needed;
    if (spare == 2 && terms[0].name.isEmpty())
        throw Error("The name of a row set must come first.");
    // With one term to spare, the data decides: `count(v_trucks)` counts the rows of that set if
    // there is one, while `count(accmpg)` counts the place's rows where accmpg is not blank. With
    // none to spare the list may be empty, so the first term is not touched.
    if (spare == 2 || (spare == 1 && scope.data().find(terms[0].name))) {
        set = terms[0].name;
        // From here on the value, if needed, comes first and a condition, if given, comes last.
        terms = terms.subspan(1);
    }
    // Rows of the place itself keep the name of the place's set in their own scope.
    const QString setName = set.isEmpty() ? scope.setName() : set;
    std::vector<Value> values;
    int number = 0;
    // Bound by reference to the list's own element, so that {&row, 1} is a span of that single
    // row.
    for (const Record* const& row : scope.rows(set)) {
        // The number goes up for each row, also for those that the condition leaves out, so
        // recno() in an argument is the position in the set.
        const Scope onRow(scope, setName, {&row, 1}, ++number);
        // The condition is tested first, so the value is not evaluated on rows that are left out.
        // For `count` an empty Value stands for each row, as only their number matters.
        if (terms.size() == aggregate.needed || !terms.back()(onRow).isBlank())
            values.push_back(aggregate.needed > 0 ? terms[0](onRow) : Value());
    }
    // The separator is evaluated once, on the outer scope and not on a row.
    return aggregate.apply(values, aggregate.needed == 2 ? terms[1](scope).text() : QString());
}

/// The functions that read the scope itself, or leave an argument unevaluated.
struct Special {
    std::size_t count;
    Value (*apply)(const Terms&, const Scope&);
};

const QHash<QString, Special>& specials() {
    // `iif` evaluates just the branch it takes, and `and` and `or` stop once the left side
    // decides, so an error in the skipped part is not raised.
    static const QHash<QString, Special> byName = {
        {"iif", {3, [](const Terms& t, const Scope& s) { return t[0](s).isBlank() ? t[2](s) : t[1](s); }}},
        {"and", {2, [](const Terms& t, const Scope& s) -> Value { return !t[0](s).isBlank() && !t[1](s).isBlank(); }}},
        {"or", {2, [](const Terms& t, const Scope& s) -> Value { return !t[0](s).isBlank() || !t[1](s).isBlank(); }}},
        {"date", {0, [](const Terms&, const Scope& s) -> Value { return s.data().today(); }}},
        {"recno", {0, [](const Terms&, const Scope& s) -> Value { return s.number(); }}},
    };
    return byName;
}

} // namespace

// For `count` this is a present 0, not an empty optional, so callers must test has_value() and not
// the number.
std::optional<std::size_t> valuesOverRows(const QString& name) {
    const auto aggregate = aggregates().find(name);
    return aggregate == aggregates().end() ? std::nullopt : std::optional(aggregate->needed);
}

Decimal numberOf(const Value& value) {
    // Blank text passes as a number, so empty fields can be used in sums. Dates, truth values and
    // other text are refused, even text made of digits.
    if (value.kind() != Kind::Number && !isBlankText(value))
        throw Error(QString("\"%1\" is not a number.").arg(value.toString()));
    return value.number();
}

int compareLoosely(const Value& left, const Value& right) {
    // Outer blanks and case are ignored, so "tx " equals "TX". As with the other branches, only
    // the sign of the result has meaning.
    if (left.kind() == Kind::Text && right.kind() == Kind::Text)
        return left.text().trimmed().compare(right.text().trimmed(), Qt::CaseInsensitive);
    if (left.kind() == right.kind())
        return compare(left, right);
    // Blank text takes on the kind of the other side and is compared as that kind's blank, so an
    // empty field can be compared with a number or a date without an error.
    if (isBlankText(left))
        return compare(Value::blank(right.kind()), right);
    if (isBlankText(right))
        return compare(left, Value::blank(left.kind()));
    throw Error(QString("\"%1\" and \"%2\" are of different kinds.").arg(left.toString(), right.toString()));
}

// Names and argument counts are settled here, so a misspelled function fails when the Expression
// is built; unsuitable values show up only on evaluation.
Term call(const QString& name, std::vector<Term> arguments) {
    const auto takes = [&](std::size_t fewest, std::size_t most) {
        if (arguments.size() < fewest || arguments.size() > most)
            throw Error(QString("%1() cannot take %2 arguments.").arg(name).arg(arguments.size()));
    };
    if (const auto special = specials().find(name); special != specials().end()) {
        // The check reads the size of the list, so it has to come before the list is moved into
        // the closure, here and in the branches below.
        takes(special->count, special->count);
        return {
            [apply = special->apply, terms = std::move(arguments)](const Scope& scope) { return apply(terms, scope); }};
    }
    if (const auto aggregate = aggregates().find(name); aggregate != aggregates().end()) {
        // Up to two more are accepted: a row set in front and a condition at the end.
        takes(aggregate->needed, aggregate->needed + 2);
        return {[aggregate = *aggregate, terms = std::move(arguments)](const Scope& scope) {
            return aggregateOver(scope, aggregate, terms);
        }};
    }
    const auto function = functions().find(name);
    if (function == functions().end())
        throw Error(QString("There is no function %1().").arg(name));
    takes(function->fewest, function->most);
    return {[apply = function->apply, terms = std::move(arguments)](const Scope& scope) {
        // All arguments are evaluated, in order, before the function runs. Up to four values need
        // no heap allocation, which covers every function with a fixed number of arguments.
        QVarLengthArray<Value, 4> values;
        for (const Term& term : terms)
            values.append(term(scope));
        return apply(Values(values.data(), values.size()));
    }};
}

} // namespace ordavo::print
