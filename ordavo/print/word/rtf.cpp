#include "ordavo/print/word/rtf.h"

#include "ordavo/core/error.h"
#include "ordavo/core/text.h"
#include "ordavo/core/value.h"

#include <QRegularExpression>

namespace ordavo::print {
namespace {

/// Goes through a document token by token, copying all but the old text of the bookmarks that it fills.
class Filler {
public:
    Filler(const QByteArray& rtf, const QMap<QString, QString>& values)
        : source_(QString::fromLatin1(rtf)), values_(values) {}

    /// Empty when the braces do not balance.
    std::optional<QByteArray> fill() {
        while (at_ < source_.size() && isBalanced_) {
            if (QStringView(source_).mid(at_).startsWith(u"{\\*"))
                copyDestination();
            else
                copy(token());
        }
        if (!isBalanced_ || depth_ != 0)
            return std::nullopt;
        return filled_.toLatin1();
    }

private:
    /// A brace, a control word or symbol, or a stretch of text.
    QString token() {
        static const QRegularExpression form(R"(\\bin(\d+) ?|\\[a-zA-Z]+-?\d* ?|\\'..|\\.?|[{}]|[\r\n]+|[^\\{}\r\n]+)",
                                             QRegularExpression::DotMatchesEverythingOption);
        const auto match = form.match(source_, at_, QRegularExpression::NormalMatch,
                                      QRegularExpression::AnchorAtOffsetMatchOption |
                                          QRegularExpression::DontCheckSubjectStringMatchOption);
        QString text = source_.mid(at_, match.capturedLength() + match.captured(1).toInt());
        at_ += text.size();
        balance(text);
        return text;
    }

    /// The document is one group, which closes at the end: only line ends and blanks may follow it.
    void balance(const QString& token) {
        static const QRegularExpression blank(R"(^[\s\x{0}]*$)");
        if (depth_ == 0 && at_ > token.size() && !token.contains(blank))
            isBalanced_ = false;
        depth_ += (token == "{") - (token == "}");
        isBalanced_ = isBalanced_ && depth_ >= 0;
    }

    QString group() {
        QString text;
        int depth = 0;
        do {
            const QString next = token();
            depth += (next == "{") - (next == "}");
            text += next;
        } while (depth > 0 && at_ < source_.size());
        return text;
    }

    static bool isText(const QString& token) {
        static const QRegularExpression printing(
            R"(^([^\\{}\r\n]|\\['\\{}~_-]|\\u-?\d|\\(tab|line|par|e[mn]dash|[lr](dbl)?quote|bullet) ?$))");
        return token.contains(printing);
    }

    void copy(const QString& token) {
        if (open_.isEmpty() || !isText(token))
            filled_ += token;
        else
            insertValue();
    }

    /// Once for each bookmark: in place of its first text, else at its end.
    void insertValue() {
        // Empty braces end the control word before the text that is dropped.
        filled_ += std::exchange(inserted_, true) ? "{}" : "{\\uc1 " + rtfText(values_.value(open_.first())) + '}';
    }

    void copyDestination() {
        static const QRegularExpression bookmark(R"(^\{\\\*\\bkmk(start|end)(?:\\\w+)* ([^{}]*)\})");
        const QString text = group();
        const auto match = bookmark.match(text);
        const QString name = normalized(match.captured(2));
        if (match.captured(1) == "end" && !open_.isEmpty() && name == open_.first()) {
            insertValue();
            inserted_ = false;
        }
        if (match.captured(1) == "end")
            open_.removeAll(name);
        else if (values_.contains(name) && source_.indexOf("\\bkmkend " + match.captured(2) + '}', at_) >= 0)
            open_.append(name);
        filled_ += withCheckBoxSet(text);
    }

    QString withCheckBoxSet(QString destination) const {
        static const QRegularExpression fieldName(R"(\\ffname ([^{}]*)\})");
        static const QRegularExpression state(R"(\\ff(def)?res\d+)");
        static const QRegularExpression type(R"(\\fftype1(?!\d))");
        const auto value = values_.find(normalized("cbx_" + fieldName.match(destination).captured(1)));
        if (value == values_.end() || !destination.contains(type))
            return destination;
        const bool ticked = Value::parse(*value, Value::Kind::Logical) == Value(true);
        destination.replace(state, R"(\ffprot0)");
        return destination.replace(type, QString(R"(\fftype1\ffres%1\ffdefres%1)").arg(int(ticked)));
    }

    const QString source_;
    const QMap<QString, QString>& values_;
    qsizetype at_ = 0;
    int depth_ = 0;
    bool isBalanced_ = true;
    QString filled_;
    /// The first is the bookmark whose old text is being dropped. Its neighbour may be started before it is ended.
    QStringList open_;
    bool inserted_ = false;
};

} // namespace

QByteArray rtfText(const QString& text) {
    QByteArray rtf;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == '\\' || code == '{' || code == '}')
            rtf.append('\\').append(char(code));
        else if (code == '\n' || code == '\t')
            rtf += code == '\n' ? "\\line " : "\\tab ";
        else if (code > '~')
            rtf += "\\u" + QByteArray::number(qint16(code)) + "\\'3f";
        else if (code >= ' ')
            rtf += char(code);
    }
    return rtf;
}

QByteArray fillBookmarks(const QByteArray& rtf, const QMap<QString, QString>& values, const QString& name) {
    if (!rtf.startsWith("{\\rtf"))
        throw Error("The template is not in Rich Text Format. Save it in that format, under the same name.");
    const std::optional<QByteArray> filled = Filler(rtf, values).fill();
    if (!filled)
        throw Error(QString("The template %1 is damaged or cut short: its braces do not balance.").arg(name));
    return *filled;
}

} // namespace ordavo::print
