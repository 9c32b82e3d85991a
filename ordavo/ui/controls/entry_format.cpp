#include "ordavo/ui/controls/entry_format.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>

namespace ordavo {
namespace {

constexpr int longestUsualText = 24;
constexpr int usualWholeDigits = 9;

/// Also says when its box refuses a text, which the box would drop without a sign: typed, pasted with a key or from
/// the box's menu, or dropped. It watches the box for what is about to come in, so as to say why.
class FormatValidator : public QValidator {
public:
    FormatValidator(EntryFormat format, QLineEdit& box, std::function<void(const QString&)> refused)
        : QValidator(&box), format_(std::move(format)), refused_(std::move(refused)) {
        box.installEventFilter(this);
        connect(&box, &QLineEdit::inputRejected, this, [this, &box] {
            // Nothing was offered when a key or the menu takes text away: that is refused without a sign.
            if (refused_ && box.validator() == this && !offered_.isEmpty())
                refused_(offered_.contains(u'-') && format_.refusesSign() ? EntryFormat::notNegative : QString());
        });
    }
    State validate(QString& text, int& caret) const override {
        return format_.admits(text, caret) ? Acceptable : Invalid;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            offered_ = isTyping(key)                      ? key.text()
                       : key.matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text()
                                                          : QString();
            break;
        }
        case QEvent::ContextMenu: offered_ = QGuiApplication::clipboard()->text(); break; // For its Paste.
        case QEvent::MouseButtonRelease:
            if (static_cast<const QMouseEvent&>(*event).button() == Qt::MiddleButton)
                offered_ = QGuiApplication::clipboard()->text(QClipboard::Selection);
            break;
        case QEvent::Drop:
            if (const QMimeData* dropped = static_cast<const QDropEvent&>(*event).mimeData())
                offered_ = dropped->text();
            break;
        default: break;
        }
        return false;
    }

private:
    static bool isTyping(const QKeyEvent& key) {
        return !key.text().isEmpty() && key.text().front().isPrint() &&
               !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }

    EntryFormat format_;
    std::function<void(const QString&)> refused_;
    QString offered_; ///< What the last key, menu, middle click or drop offered the box.
};

bool isPlace(QChar maskSymbol) {
    return QStringView(u"9#X!").contains(maskSymbol);
}

bool fitsPlace(QChar symbol, QChar place) {
    const bool digit = symbol >= u'0' && symbol <= u'9';
    return place == u'9' ? digit : place != u'#' || digit || QStringView(u" +-").contains(symbol);
}

int countDigits(QStringView text) {
    return int(std::ranges::count_if(text, [](QChar symbol) { return symbol.isDigit() || symbol == u'#'; }));
}

/// A date may be typed as bare digits: the slashes come by themselves.
bool admitsDate(QString& text, int& caret) {
    static const QRegularExpression overfull(R"(^(\d\d?/)?\d\d(?=\d))");
    static const QRegularExpression partial(R"(^\d{0,2}(/\d{0,2}(/\d{0,4})?)?$)");
    text.replace(u'-', u'/').replace(u'.', u'/');
    for (auto match = overfull.match(text); caret == text.size() && match.hasMatch(); match = overfull.match(text)) {
        text.insert(match.capturedEnd(), u'/');
        ++caret;
    }
    return partial.match(text).hasMatch();
}

} // namespace

EntryFormat::EntryFormat(Field field, QString mask)
    : field_(std::move(field)), mask_(std::move(mask)), wholeDigits_(field_.width), decimals_(field_.decimals),
      signed_(field_.mayBeNegative) {
    if (kind() != Value::Kind::Number || mask_.isEmpty())
        return;
    wholeDigits_ = std::min(field_.width, countDigits(mask_.section('.', 0, 0)));
    decimals_ = countDigits(mask_.section('.', 1));
    grouped_ = mask_.contains(',');
    signed_ = signed_ && mask_.startsWith(u'-');
}

Qt::Alignment EntryFormat::alignment() const {
    return Qt::AlignVCenter | (kind() == Value::Kind::Number ? Qt::AlignRight : Qt::AlignLeft);
}

QString EntryFormat::widestText() const {
    switch (kind()) {
    case Value::Kind::Number: return show(-Decimal::fromScaled(1, 1 - std::clamp(wholeDigits_, 1, usualWholeDigits)));
    case Value::Kind::Date: return "00/00/0000";
    case Value::Kind::DateTime: return "00/00/0000 00:00:00";
    case Value::Kind::Logical: return "Yes";
    case Value::Kind::Text: break;
    }
    const int length = !mask_.isEmpty() ? int(mask_.size()) : field_.isMemo() ? longestUsualText : field_.width;
    return "MM" + QString(std::clamp(length, 2, longestUsualText) - 2, u'n');
}

QString EntryFormat::show(const Value& value) const {
    if (value.kind() == Value::Kind::Number)
        return grouped_ ? value.number().toGroupedString(decimals_) : value.number().toString(decimals_);
    if (kind() != Value::Kind::Text || std::ranges::all_of(mask_, isPlace))
        return value.toString();
    QString text = value.text();
    int caret = 0;
    return admitsMasked(text, caret) ? text : value.text(); // What came from elsewhere may not fit the mask.
}

std::optional<Value> EntryFormat::read(const QString& text) const {
    if (kind() == Value::Kind::Text)
        return withoutLiterals(text);
    // A number without digits, such as a bare sign, is 0. Its commas are judged as in the files: "0,35" is none.
    if (kind() == Value::Kind::Number)
        return countDigits(text) == 0 && !text.contains(u',') ? Value(0) : Value::parse(text, kind());
    return Value::parse(countDigits(text) == 0 ? QString() : text, kind());
}

bool EntryFormat::admits(QString& text, int& caret) const {
    if (kind() == Value::Kind::Number)
        return admitsNumber(text);
    if (kind() == Value::Kind::Date)
        return admitsDate(text, caret);
    if (!mask_.isEmpty())
        return admitsMasked(text, caret);
    return field_.width == 0 || text.size() <= field_.width;
}

bool EntryFormat::admitsNumber(const QString& text) const {
    // Commas may stand anywhere while the number is typed; one that stands wrong refuses it as it is left, with why,
    // rather than be dropped at the key and let the digits after it run on.
    static const QRegularExpression partial(R"(^-?0*([\d,]*)(?:\.([\d,]*))?$)");
    const QRegularExpressionMatch match = partial.match(text);
    return match.hasMatch() && (signed_ || !text.startsWith(u'-')) &&
           countDigits(match.capturedView(1)) <= wholeDigits_ && countDigits(match.capturedView(2)) <= decimals_ &&
           (decimals_ > 0 || !text.contains(u'.'));
}

bool EntryFormat::admitsMasked(QString& text, int& caret) const {
    const bool caretAtEnd = caret == text.size();
    QString masked;
    for (const QChar symbol : std::as_const(text)) {
        while (masked.size() < mask_.size() && !isPlace(mask_[masked.size()]) && mask_[masked.size()] != symbol)
            masked += mask_[masked.size()];
        if (masked.size() == mask_.size() || !fitsPlace(symbol, mask_[masked.size()]))
            return false;
        masked += mask_[masked.size()] == u'!' ? symbol.toUpper() : symbol;
    }
    text = masked;
    caret = caretAtEnd ? int(text.size()) : caret;
    return true;
}

QString EntryFormat::withoutLiterals(const QString& text) const {
    QString stored;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (at >= mask_.size() || isPlace(mask_[at]) || mask_[at] != text[at])
            stored += text[at];
    }
    return stored;
}

bool EntryFormat::isFull(const QString& text) const {
    switch (kind()) {
    case Value::Kind::Number:
        return decimals_ > 0 ? countDigits(text.section('.', 1)) == decimals_ : countDigits(text) == wholeDigits_;
    case Value::Kind::Date: return text.section('/', 2).size() == 4;
    default: return text.size() == (mask_.isEmpty() ? field_.width : mask_.size());
    }
}

bool EntryFormat::holdsMisplacedComma(const QString& text) const {
    return kind() == Value::Kind::Number && text.contains(u',') && !read(text);
}

std::optional<QString> EntryFormat::refusal(const Value& value) const {
    if (refusesSign() && value.kind() == Value::Kind::Number && value.number() < 0)
        return notNegative;
    return std::nullopt;
}

void EntryFormat::guard(QLineEdit& box, std::function<void(const QString& why)> refused) const {
    box.setValidator(new FormatValidator(*this, box, std::move(refused)));
}

} // namespace ordavo
