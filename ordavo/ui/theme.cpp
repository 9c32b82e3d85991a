/*
 * Sets locale, style, font and palette for the whole application, and loads icons from the
 * resources. applyTheme() needs an existing QApplication.
 */
#include "ordavo/ui/theme.h"

#include <QApplication>
#include <QProxyStyle>

namespace ordavo {
namespace {

// Fusion with three hints switched off; the others pass through to the base style.
class HouseStyle : public QProxyStyle {
public:
    HouseStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Long lists scroll instead of filling the screen, buttons are plain, and disabled text stays crisp.
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_EtchDisabledText)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

void applyTheme() {
    // Affects only QLocale objects made by default from here on, so it belongs before the windows.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setStyle(new HouseStyle);
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    QApplication::setFont(font);

    // Qt derives the remaining colours from these two; the calls below then override some.
    QPalette palette(QColor(238, 240, 243), QColor(244, 245, 247));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, colours::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        // Without a group, setColor() sets all of them, so the Disabled colour has to follow.
        palette.setColor(role, colours::text);
        palette.setColor(QPalette::Disabled, role, QColor(140, 146, 156));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, colours::shownOnly);
    QApplication::setPalette(palette);
}

QIcon icon(const QString& name) {
    return QIcon(QString(":/data/icons/%1.svg").arg(name));
}

} // namespace ordavo
